// The forging screen (screen "xpZhuangBei"): a framed window with the tabs
// "强化", "升阶", "精炼", "镶嵌" and "合成", the equipment side panel on the
// left and a close button. One tab page stands in the frame at a time; the
// side panel tells the current tab which worn piece is selected (it hides
// on the compose tab, which works on the bag). Tabs are named by their
// index: 0 strengthen, 1 promote, 2 refine, 3 compose, 4 inlay. A tab the
// tutorial had not opened when the screen was built shows its unlock hint
// when touched. The window takes every touch.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class MenuItem;
class Object;
class Sprite;
}  // namespace engine

class CQTabControl;
class JComPose;
class JEquipmentLefPanel;
class JInlay;
class JPromote;
class JStrengthen;
class xpBeiBaoGeDes;
class xpJingLian;

class xpZhuangBei : public qorUiScreenLayer {
  public:
    static constexpr int kStrengthenTab = 0;
    static constexpr int kPromoteTab = 1;
    static constexpr int kRefineTab = 2;
    static constexpr int kComposeTab = 3;
    static constexpr int kInlayTab = 4;
    static constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";

    // Null when the layer's init fails.
    static xpZhuangBei* create();
    ~xpZhuangBei() override;
    // The frame, the side panel, the five pages, the tab bar (the strengthen
    // tab chosen without the click) and the close button.
    bool init() override;

    // Shows the tab of that index as a touch on its tab would (also a tab
    // that is locked); the item id is not used. Nothing for an index no tab has.
    void OpenTargetPanel(int tabIndex, int itemId);
    // Every tab's callback: that tab's page into the frame; nothing when it is current.
    void onSelectTab(engine::Object* sender);
    // Closes with a fade, shows and refreshes the heads-up layer, and ends
    // the way back into the illusion copy when one was under way.
    void onClose(engine::Object* sender);

    // Every touch is claimed (and swallowed); ends do nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override { (void)touch; }

    virtual int getCurTabIndex() const { return m_nCurTabIndex; }
    virtual void setCurTabIndex(int index) { m_nCurTabIndex = index; }
    // The side panel's selected cell, retained while held; null for none.
    virtual xpBeiBaoGeDes* getcurSelectItem() const { return m_pCurSelectItem; }
    virtual void setcurSelectItem(xpBeiBaoGeDes* cell);

    // ---- parts ----
    JEquipmentLefPanel* getLeftPanel() const { return m_pLeftPanel; }
    CQTabControl* getTabBar() const { return m_pTabBar; }
    engine::Node* getFrame() const { return m_pFrame; }
    engine::Node* getCurPage() const { return m_pCurPage; }
    engine::Node* getWindowLining() const { return m_pWindowLining; }
    // The tab bar's item of the tab index, or null.
    engine::MenuItem* getTabItem(int tabIndex) const;
    engine::MenuItem* getCloseButton() const { return m_pCloseButton; }
    JStrengthen* getStrengthen() const { return m_pStrengthen; }
    JPromote* getPromote() const { return m_pPromote; }
    xpJingLian* getJingLian() const { return m_pJingLian; }
    JComPose* getComPose() const { return m_pComPose; }
    JInlay* getInlay() const { return m_pInlay; }

  private:
    xpZhuangBei() : qorUiScreenLayer(false) {}
    void buildFrame();
    void buildWindowLining(const engine::Point& pagePlace);
    void buildTabs();
    void buildCloseButton();

    JEquipmentLefPanel* m_pLeftPanel = nullptr;  // a child of the frame
    engine::Node* m_pCurPage = nullptr;          // one of the pages, in the frame
    JStrengthen* m_pStrengthen = nullptr;        // retained
    JPromote* m_pPromote = nullptr;              // retained
    xpJingLian* m_pJingLian = nullptr;           // retained
    JComPose* m_pComPose = nullptr;              // retained
    JInlay* m_pInlay = nullptr;                  // retained
    CQTabControl* m_pTabBar = nullptr;           // a child of the frame
    engine::MenuItem* m_pCloseButton = nullptr;  // in a menu of the frame
    xpBeiBaoGeDes* m_pCurSelectItem = nullptr;   // retained
    int m_nCurTabIndex = -1;
    engine::Node* m_pFrame = nullptr;            // a child of the screen
    engine::Node* m_pWindowLining = nullptr;     // a child of the frame
};
