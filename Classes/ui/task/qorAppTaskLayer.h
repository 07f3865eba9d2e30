// The task list screen: a tab of the tasks the role holds (its daily random
// task last) and a tab of the tasks it may accept, which the server sends
// when the screen is made. Each entry shows its task's name, goals and
// rewards, built a few entries per frame, with buttons that travel to the
// task, or abandon it. The lists follow the task messages that arrive while
// the screen is open.
#pragma once

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class CQTabControl;
class qorAppTaskItem;
class qorUiListBox;
class qorUiVirtualMenu;
namespace engine {
class Array;
class MenuItem;
class Node;
class Object;
class Sprite;
class Touch;
}  // namespace engine
namespace TOVRA {
class Task;
}

class qorAppTaskLayer : public qorUiTouchLayer {
  public:
    enum { kTagClose = 3 };
    enum { kKindHeld = 0, kKindAcceptable = 1 };
    // Texts built per frame.
    static constexpr int kTextsPerFrame = 3;

    // Null when the screen cannot be built.
    static qorAppTaskLayer* create();
    // Registers for the task messages and asks for the acceptable tasks.
    qorAppTaskLayer();
    ~qorAppTaskLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Builds the texts of at most three entries, of the shown list.
    void update(float dt) override;

    void onClose(engine::Object* sender);
    qorAppTaskItem* createTaskItem(TOVRA::Task* task, bool accepted, int kind);
    void initTaskLayer();
    // The list emptied and filled with an entry per task, in order.
    void initTaskLayerPlus(qorUiListBox* list, engine::Array* tasks, bool accepted, int kind);
    void initUiTab();
    void onClickTabItem(engine::Object* tab);
    // The task of that id in the array, else the role's daily random task of that id, else null.
    static TOVRA::Task* findTaskByTaskID(engine::Array* tasks, int id);
    void onClickDownMyTaskButton(engine::Object* button);
    // Builds the texts of the list's entries still without one, up to limit; how many it built.
    static int loadText(qorUiListBox* list, int limit);
    bool handleSegment(AbstractData* message);

    // Priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // For the screen's readers.
    qorUiListBox* getHeldList() const { return m_pHeldList; }
    qorUiListBox* getAcceptableList() const { return m_pAcceptableList; }
    engine::Array* getAcceptableTasks() const { return m_pAcceptableTasks; }
    qorUiVirtualMenu* getButtons() const { return m_pButtons; }
    CQTabControl* getTabControl() const { return m_pTabControl; }
    engine::Sprite* getPanel() const { return m_pPanel; }
    const engine::Rect& getListRect() const { return m_tListRect; }
    // The entry of that task id in the list, or null.
    static qorAppTaskItem* findItem(qorUiListBox* list, int taskId);

  private:
    qorUiListBox* createList();
    // The entry leaves its list and its buttons leave the button list.
    void removeItem(qorAppTaskItem* item);
    static void layOut(qorUiListBox* list);
    void showList(qorUiListBox* shown, qorUiListBox* hidden);
    void onSendTask(AbstractData* message);
    void onAcceptableList(AbstractData* message);
    void onRemoveAcceptable(AbstractData* message);
    void markStale(int taskId);
    // The shown list that holds the touch's point inside its clip, or null.
    qorUiListBox* shownListUnder(engine::Touch* touch) const;

    qorUiVirtualMenu* m_pButtons = nullptr;       // retained
    qorUiListBox* m_pHeldList = nullptr;          // retained
    qorUiListBox* m_pAcceptableList = nullptr;    // retained
    engine::Array* m_pAcceptableTasks = nullptr;  // of TOVRA::Task, retained
    engine::Sprite* m_pPanel = nullptr;           // a child of the frame
    CQTabControl* m_pTabControl = nullptr;        // a child
    engine::Rect m_tListRect;
    engine::Size m_tBgSize;
    engine::Point m_tTouchStart;
    bool m_bTouchOnButton = false;
};
