// What the two tabs of the cool-down drawer share: the reset buttons' menu,
// the scroll layer of rows, the cool-down rows with their per-frame count-down,
// the touches passed to the reset menu and the tab's buff menu, and the reset
// question with its request.
#pragma once

#include <vector>

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine
class qorUiScrollLayer;
class xpUiVirtualMenu;

class xpColdTimeTab : public qorUiTouchLayer {
  public:
    ~xpColdTimeTab() override;

    void onEnter() override;
    void onExit() override;
    // The rows' count-down; the delta time is not used.
    void update(float dt) override;

    // A hidden tab takes no touch; otherwise both menus see it and it is taken.
    bool touchBegan(engine::Touch* touch) override;
    // Beyond 45 points up or down the touch presses nothing.
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // A reset button: the question for its kind.
    void onClickResetCd(engine::Object* sender);
    // Asks whether to pay the kind's fee to clear it; nothing is asked when
    // the kind has no price.
    void initResetCdByZuanShi(int kind);
    // The question's answer: 2 sends the kind's reset request.
    void resetCdTime(int result);

    xpUiVirtualMenu* getResetMenu() const { return m_pResetMenu; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    int getResetKind() const { return m_nResetKind; }

    // The drawer's background picture, whose size the tabs' clip follows.
    static const char* const kBackground;
    static constexpr float kMoveLimit = 45;

  protected:
    // kinds: the cool-downs the tab shows, in row order.
    xpColdTimeTab(std::vector<int> kinds, bool mercenary) : m_vKinds(std::move(kinds)), m_bMercenary(mercenary) {}
    bool initTab();
    // Fills the scroll layer: a header, the cool-down rows, a header, the buff list.
    void fillPanel();
    // One cool-down row of a kind, its labels and button given to the manager.
    engine::Node* createColdTimeNode(int kind);
    // The tab's buff list, rebuilt by the manager.
    void rebuildBuffs();

  private:
    static engine::Node* createHeader(const char* gbkTitle);
    xpUiVirtualMenu* buffMenu() const;
    void updateRow(int kind);
    void updateBuffs();
    void unselectAll();

    std::vector<int> m_vKinds;
    bool m_bMercenary;
    xpUiVirtualMenu* m_pResetMenu = nullptr;  // retained
    qorUiScrollLayer* m_pScrollLayer = nullptr;
    int m_nResetKind = -1;
    engine::Point m_tTouchBegin;
    bool m_bTouchMoved = false;
};
