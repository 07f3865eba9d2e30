// The left column of the guild hall: the four hall tabs in a vertical scroll
// list (hanging on two chains that scroll with them), the role's position and
// contribution, read every frame, and the button that opens the donation
// dialog, which closes with the list. Building it chooses the first tab,
// which asks for the guild's details. A tab fires on a still tap inside the
// list's clip rectangle.
#pragma once

#include "ui/base/qorUiTouchLayer.h"
#include "ui/guild/GuildPopups.h"

namespace engine {
class Array;
class Node;
class Object;
class TtfLabel;
}  // namespace engine
class qorUiScrollLayer;
class xpUiVirtualMenu;

class xpGuildYiShiTingList : public qorUiTouchLayer {
  public:
    static constexpr int kTabs = 4;
    static constexpr float kContainerHeight = 551;
    static constexpr float kListHeight = 375;
    static constexpr float kListY = 167;

    // Autoreleased; null when the layer cannot be made.
    static xpGuildYiShiTingList* create();
    xpGuildYiShiTingList();
    ~xpGuildYiShiTingList() override;

    // The frame, the two rows, the donation button and the caps; then the tabs.
    void initComponent();
    // The tabs anew, the first one chosen.
    void initScrollList();

    // The position and the contribution of the role's own member record.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // The role left its guild: the donation dialog closes at once.
    void onRoleGuildChanged(engine::Object* sender);

    // Every touch is claimed; one that did not move and ends inside the list's
    // clip rectangle goes to the tabs.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // The donation dialog, at the centre of the window on the shared layer.
    void onClickRecharge(engine::Object* sender);

    // The GBK caption of a tab; null outside 0 to 3.
    static const char* getTabCaption(int index);

    engine::Node* getContainer() const { return m_pContainer; }
    xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    engine::Array* getItemArray() const { return m_pItemArray; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    engine::TtfLabel* getJobLabel() const { return m_pJobLabel; }
    engine::TtfLabel* getContributeLabel() const { return m_pContributeLabel; }

  private:
    GuildPopups m_tPopups;                      // the donation dialog
    engine::Node* m_pContainer = nullptr;       // a child
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    bool m_bMoved = false;
    engine::Array* m_pItemArray = nullptr;           // retained; the tab nodes in list order
    qorUiScrollLayer* m_pScrollLayer = nullptr;      // a child of the container
    engine::TtfLabel* m_pJobLabel = nullptr;         // a descendant
    engine::TtfLabel* m_pContributeLabel = nullptr;  // a descendant
};
