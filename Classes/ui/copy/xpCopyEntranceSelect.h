// The copy select dialog over the instance entrance: the copy's name, a
// picture, its possible drops in item cells (a tapped drop asks for its tip)
// and two buttons: enter the copy, or for a cleared copy sweep it. A tap
// outside the dialog closes it.
#pragma once

#include <vector>

#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class MenuItemSprite;
class Node;
class Object;
}  // namespace engine
class qorUiVirtualMenu;
class xpBeiBaoGeDes;
class xpCopyEntranceCopyDescNode;

class xpCopyEntranceSelect : public qorUiTouchLayer {
  public:
    static constexpr int kDropGap = 15;

    // The dialog for the copy node, touches on and claimed; null when init fails.
    static xpCopyEntranceSelect* create(xpCopyEntranceCopyDescNode* node);
    ~xpCopyEntranceSelect() override;

    // Lays the dialog out for the node (retained) and puts the dark mask behind it.
    void initCommon(xpCopyEntranceCopyDescNode* node);

    // Pops in; the frame update is scheduled.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Targeted at -128, swallowing: every touch is the dialog's.
    void registerWithTouchDispatcher() override;
    // Offered to the drops.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    // Outside the dialog: closes it. Inside: a pressed drop asks for its tip.
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Enters the copy (108/6 with its mixed id) and records the role's map as the city map.
    void onClickEnter(engine::Object* sender);
    // Replaces this dialog by the sweep dialog (tag 1 on the entrance).
    void onClickHang(engine::Object* sender);
    // Asks for the tip of the item (item type 1).
    void touchRewardItem(int itemId);
    // Removes the dialog from its parent.
    virtual void onClose(engine::Object* sender);

    xpCopyEntranceCopyDescNode* getCopyNode() const { return m_pCopyNode; }
    engine::Node* getHolder() const { return m_pHolder; }
    engine::MenuItemSprite* getHangButton() const { return m_pHangButton; }
    engine::MenuItemSprite* getEnterButton() const { return m_pEnterButton; }
    qorUiVirtualMenu* getDropMenu() const { return m_pDropMenu; }
    // The drop cells, in drop order.
    std::vector<xpBeiBaoGeDes*> getDropCells() const;
    KItemShowPtl& getItemShow() { return m_tItemShow; }

  private:
    xpCopyEntranceSelect() = default;

    KItemShowPtl m_tItemShow;
    engine::MenuItemSprite* m_pHangButton = nullptr;   // under the footer
    engine::MenuItemSprite* m_pEnterButton = nullptr;  // under the footer
    qorUiVirtualMenu* m_pDropMenu = nullptr;            // retained
    xpCopyEntranceCopyDescNode* m_pCopyNode = nullptr;  // retained
    engine::Node* m_pHolder = nullptr;                  // retained
    engine::Node* m_pDropRow = nullptr;                 // under the holder
};
