// The activity screen's list: the notice row over one row per entry the
// server names, in a scrolled column; a tap (moved 32 points or less) on a
// row chooses it, and a second after the list arrives the notice row is
// chosen. Status pushes adjust an entry row's count of collectable tasks.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Node;
class Touch;
}  // namespace engine
class DAILYTASK_SendDailyTaskList;
class DAILYTASK_StatusChanged;
class qorUiScrollLayer;
class xpActivity;
class xpActivityListDesc;
class xpUiVirtualMenu;

class xpActivityList : public qorUiTouchLayer {
  public:
    static constexpr float kWidth = 280;
    static constexpr float kHeight = 485;
    static constexpr float kClipHeight = 450;
    static constexpr float kRowGap = 5;
    static constexpr float kShowDelay = 1.0f;
    // Squared distance past which a touch is a drag, not a tap.
    static constexpr float kTapDistanceSq = 1024;

    // Autoreleased; null when the layer cannot be made.
    static xpActivityList* create();
    ~xpActivityList() override;

    // Replaces the rows with the notice row and the server's entries.
    void initScrollList(DAILYTASK_SendDailyTaskList* list, xpActivity* activity);
    // Counts a task of the entry's row as collectable (status 2) or collected (3).
    void updataListReceiveState(DAILYTASK_StatusChanged* change);
    // Chooses the notice row.
    void onDelayShowContent(float dt);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    engine::Node* getListNode() const { return m_pListNode; }
    xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    engine::Array* getRows() const { return m_pRows; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    // The first row of that entry, or null.
    xpActivityListDesc* rowOfEntry(int entryId) const;

  private:
    xpActivityList() = default;
    bool initList();
    void placeRow(xpActivityListDesc* row, float& y);

    engine::Node* m_pListNode = nullptr;        // a child
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    bool m_bTouchMoved = false;
    engine::Array* m_pRows = nullptr;              // retained
    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child of the list node
    engine::Point m_tTouchBeginPoint;
};
