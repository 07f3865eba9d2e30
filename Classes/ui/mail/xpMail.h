// The mail box (screen "xpMail"): a framed window with the tabs "系统",
// "个人" and "gm" and a close button. One tab screen stands in the frame at a
// time; entering it registers it for the MAIL messages and asks for page 0
// of its list, so a tab starts afresh each time it is shown. The window takes
// every touch, so nothing under it reacts while it is open.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

class CQTabControl;
class xpMailContentNode;
class xpMailGM;
class xpMailPersonal;
class xpMailProtocolManagement;
class xpMailSystem;

class xpMail : public qorUiScreenLayer {
  public:
    static constexpr int kSystemTab = 0;
    static constexpr int kPersonalTab = 1;
    static constexpr int kGMTab = 2;

    // Null when the layer's init fails.
    static xpMail* create();
    ~xpMail() override;
    // The three tab screens, the window and the system tab shown (no click sound).
    bool init() override;

    // The tabs' callbacks: that tab screen into the frame, the others out;
    // nothing when it is already shown.
    void onClickDown_XiTong(engine::Object* sender);
    void onClickDown_GeRen(engine::Object* sender);
    void onClickDown_GM(engine::Object* sender);
    // The guild-mail tab, which the window does not build: does nothing.
    void onClickDown_GongHui(engine::Object* sender) { (void)sender; }
    // The heads-up layer shown again and the box's closing queued.
    void onClose(engine::Object* sender);

    // Every touch is claimed (and swallowed); ends do nothing.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override { (void)touch; }

    CQTabControl* getTabBar() const { return m_pTabBar; }
    engine::Sprite* getFrame() const { return m_pFrame; }
    xpMailSystem* getSystemTab() const { return m_pSystemTab; }
    xpMailPersonal* getPersonalTab() const { return m_pPersonalTab; }
    xpMailGM* getGMTab() const { return m_pGMTab; }
    // The GM tab's detail panel; null while that tab is not shown.
    xpMailContentNode* getGMContentNode() const;
    // The tab in the frame: 0 system, 1 personal, 2 GM; -1 for none.
    int getShownTab() const;

    static constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";

  private:
    xpMail() : qorUiScreenLayer(false) {}
    void buildWindow();
    // The tab screen into the frame, unless it is there; the others leave it first.
    void showTab(xpMailProtocolManagement* tab);

    xpMailSystem* m_pSystemTab = nullptr;      // retained
    xpMailGM* m_pGMTab = nullptr;              // retained
    xpMailPersonal* m_pPersonalTab = nullptr;  // retained
    CQTabControl* m_pTabBar = nullptr;         // a child of the frame
    engine::Sprite* m_pFrame = nullptr;        // a child of the holder
};
