// The role screen (screen "xpRenWu"): a framed window with a tab bar over
// the role's attributes, the main star domain, the potential (training),
// the talents and the resonance. Tabs other than the attributes show only
// when the tutorial has unlocked their menu items (all of them while the
// tutorials are off). Every tab is built with the screen and kept for its
// lifetime; switching only moves a tab in or out of the node tree, so each
// keeps its state. The screen takes every touch while open.
#pragma once

#include "ui/base/qorUiMenuScreenLayer.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class CQTabControl;
class xpGongMing;
class xpRenWuShuXing;
class xpRolePeiYang;
class xpTianFu;
class xpXingYu;

class xpRenWu : public qorUiMenuScreenLayer {
  public:
    static constexpr const char* kName = "xpRenWu";
    // The tabs by their handlers' numbers.
    enum Tab {
        kShuXingTab = 0,
        kXingYuTab = 1,
        kPeiYangTab = 2,
        kTianFuTab = 3,
        kGongMingTab = 4,
        kTabCount = 5
    };
    // The menu items that unlock the tabs 1 to 4.
    static constexpr int kXingYuMenu = 4001;
    static constexpr int kPeiYangMenu = 4005;
    static constexpr int kTianFuMenu = 4003;
    static constexpr int kGongMingMenu = 4004;
    static constexpr const char* kOverlayImage = "ui/renwushuxing/n_renwushuxing13.png";
    static constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";

    // The screen on its attributes tab, at the window's centre; null when it cannot be built.
    static xpRenWu* create();
    // Lets go of the five tabs.
    ~xpRenWu() override;

    bool initCommon();

    // Each reports the press; unless its tab is shown, the shown one leaves
    // (kept for later) and this one comes.
    void onClickDown_shuXingBT(engine::Object* sender);
    void onClickDown_xingYuBT(engine::Object* sender);
    void onClickDown_peiYangBT(engine::Object* sender);
    void onClickDown_tianFuBT(engine::Object* sender);
    void onClickDown_gongMingBT(engine::Object* sender);
    // Shows the heads-up layer, closes the screen and, when the illusion copy
    // waits after a battle, ends it.
    void onClose(engine::Object* sender);
    // Closes the screen and opens the bag (no button uses it).
    void onClickDownBeiBao(engine::Object* sender);

    CQTabControl* getTabControl() const { return m_pTabControl; }
    // The bar's button of a tab (by its handler's number), or null when the tab is not shown.
    engine::MenuItem* getTabButton(int tab) const;
    engine::Sprite* getOverlay() const { return m_pOverlay; }
    engine::Node* getFrame() const { return m_pFrame; }
    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }
    // The tab layer by its handler's number, shown or not.
    engine::Node* getTabLayer(int tab) const;
    xpRenWuShuXing* getShuXingTab() const { return m_pShuXing; }
    xpXingYu* getXingYuTab() const { return m_pXingYu; }
    xpRolePeiYang* getPeiYangTab() const { return m_pPeiYang; }
    xpTianFu* getTianFuTab() const { return m_pTianFu; }
    xpGongMing* getGongMingTab() const { return m_pGongMing; }

  private:
    xpRenWu() = default;
    void buildFrame();
    void buildTabs();
    void buildCloseButton();
    void showTab(int tab);
    engine::Node* holderOf(int tab);

    xpRenWuShuXing* m_pShuXing = nullptr;   // retained
    xpXingYu* m_pXingYu = nullptr;          // retained
    xpRolePeiYang* m_pPeiYang = nullptr;    // retained
    xpTianFu* m_pTianFu = nullptr;          // retained
    xpGongMing* m_pGongMing = nullptr;      // retained
    CQTabControl* m_pTabControl = nullptr;  // a child of the overlay
    engine::Sprite* m_pOverlay = nullptr;   // a child of the frame
    engine::Node* m_pFrame = nullptr;       // a child
    engine::MenuItem* m_pCloseButton = nullptr;
};
