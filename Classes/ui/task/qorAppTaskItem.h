// One entry of the task list: its background sized by the task's goals, its
// buttons ("自动寻路" always, "放弃任务" on held tasks other than main tasks)
// and, built later, its text: the type label and name, the goals in the met
// or unmet font, and the rewards. The entry itself has no action.
#pragma once

#include "engine/base/Callback.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Geometry.h"

class qorUiVirtualMenu;
namespace engine {
class MenuItemSprite;
class Node;
}  // namespace engine
namespace TOVRA {
class Task;
}

class qorAppTaskItem : public engine::MenuItem {
  public:
    static constexpr int kWidth = 833;
    static constexpr int kTextWidth = 645;

    // The buttons call onButton and are added to the button list; kind 0 for
    // the held list, 1 for the acceptable one. Null without a task.
    static qorAppTaskItem* create(const engine::ObjectCallback& onButton, qorUiVirtualMenu* buttonList,
                                  TOVRA::Task* task, bool accepted, int kind);
    ~qorAppTaskItem() override;

    virtual TOVRA::Task* getTask() const { return m_pTask; }
    virtual void setTask(TOVRA::Task* task);
    virtual bool getResIsReady() const { return m_bResIsReady; }
    virtual void setResIsReady(bool ready) { m_bResIsReady = ready; }

    // Width 833; the height counts the goal states: (n - 1.5) x 22 + 200, at least 168.
    engine::Size getItemSize() const;
    static engine::Size getItemSize(TOVRA::Task* task);
    int getTextWith() const { return kTextWidth; }

    // Builds the text (replacing a stale one) and sets the text-built flag.
    void loadText();
    bool isTextBuilt() const { return m_bTextBuilt; }
    // The next loadText builds the text again from the task; the old text stays until then.
    void setTextStale() { m_bTextBuilt = false; }

    // The button of that index (0 travel, 1 abandon), or null.
    engine::MenuItemSprite* getButton(int index) const;
    int getButtonCount() const { return m_nButtonCount; }
    // The node holding the text, or null before it is built.
    engine::Node* getTextNode() const { return m_pTextNode; }

  private:
    qorAppTaskItem() = default;
    bool initWith(const engine::ObjectCallback& onButton, qorUiVirtualMenu* buttonList, TOVRA::Task* task,
                  bool accepted, int kind);

    TOVRA::Task* m_pTask = nullptr;  // retained
    bool m_bTextBuilt = false;
    bool m_bResIsReady = false;
    engine::MenuItemSprite* m_pButtons[2] = {nullptr, nullptr};  // children
    int m_nButtonCount = 0;
    engine::Node* m_pTextNode = nullptr;  // a child
};
