// The mercenary screen (screen "xpYongBing"): a framed window with the
// inheritance tab "传承" and the star-up tab "升星", and a close button. Both
// tabs are built with the screen; one stands in the tab holder at a time and
// the other waits detached. The screen keeps the mercenary the tabs work on.
// It takes every touch while open; a role without mercenaries is told so and
// the screen closes as it enters.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class MenuItem;
class Object;
class Sprite;
}  // namespace engine
class AbstractData;
class CQTabControl;
class JRisingStar;
class KMercenaryInheritLayer;

class xpYongBing : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpYongBing";
    static constexpr int kInheritTab = 0;
    static constexpr int kStarTab = 1;
    // The menu item whose unlock hint the star-up tab shows while it is locked.
    static constexpr int kStarMenuItem = 4402;
    static constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";

    // Null when the layer cannot be built.
    static xpYongBing* create();
    xpYongBing() : qorUiScreenLayer(false) {}
    ~xpYongBing() override;
    bool init() override;

    // Without mercenaries: the notice, then the screen hides and closes (alive
    // until the end of the frame); otherwise the base layer's enter.
    void onEnter() override;
    // Every touch is claimed (and swallowed); moves and ends do nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override { (void)touch; }
    void touchEnded(engine::Touch* touch) override { (void)touch; }

    // The tab item's page into the tab holder; the tab bar calls it only for a new tab.
    void onTabMenuSelected(engine::Object* sender);
    // Closes at once with a fade and lets the heads-up layer refresh the role's attributes.
    void onClose(engine::Object* sender);
    // The mercenary and the tab of that index, selected on the tab bar.
    void ForcedSelMc(int tabIndex, int mercenaryId);
    // The screen's MERCENARY watch: consumes nothing.
    bool SegmentHandler(AbstractData* message);

    // The tabs of the screen's pages (never null once made).
    CQTabControl* getTabControl() const { return m_pTabControl; }
    engine::MenuItem* getTabItem(int index) const;
    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }
    engine::Sprite* getFrame() const { return m_pFrame; }
    engine::Node* getTabHolder() const { return m_pTabHolder; }
    JRisingStar* getStarTab() const { return m_pStarTab; }
    KMercenaryInheritLayer* getInheritTab() const { return m_pInheritTab; }

    int getCurMercenaryId() const { return m_nCurMercenaryId; }
    void setCurMercenaryId(int id) { m_nCurMercenaryId = id; }
    int getCurTab() const { return m_nCurTab; }

  private:
    void buildFrame();
    void buildTabs();
    void buildCloseButton();

    JRisingStar* m_pStarTab = nullptr;               // retained
    KMercenaryInheritLayer* m_pInheritTab = nullptr;  // retained
    CQTabControl* m_pTabControl = nullptr;           // retained, a child of the frame
    engine::Sprite* m_pFrame = nullptr;              // a child
    engine::Node* m_pTabHolder = nullptr;            // in the frame's panel
    engine::MenuItem* m_pCloseButton = nullptr;      // in a menu of the frame
    int m_nCurMercenaryId = -1;
    int m_nCurTab = -1;
};
