// The mail box. So far only its tab bar (system, personal, GM) and, once the
// GM tab was shown, that tab's detail panel.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
}

class CQTabControl;
class xpMailContentNode;

class xpMail : public qorUiTouchLayer {
  public:
    static constexpr int kGMTab = 2;

    static xpMail* create();
    ~xpMail() override;
    bool init() override;

    void onClickDown_XiTong(engine::Object* sender);
    void onClickDown_GeRen(engine::Object* sender);
    // A new GM detail panel, in reading mode.
    void onClickDown_GM(engine::Object* sender);

    CQTabControl* getTabBar() const { return m_pTabBar; }
    // Null until the GM tab was shown.
    xpMailContentNode* getGMContentNode() const { return m_pGMContentNode; }
    // The tab shown last: 0 system, 1 personal, 2 GM.
    int getShownTab() const { return m_nShownTab; }

    xpMail() = default;

  private:
    void showPanel(xpMailContentNode* panel);

    CQTabControl* m_pTabBar = nullptr;             // a child
    xpMailContentNode* m_pGMContentNode = nullptr;  // retained
    xpMailContentNode* m_pShownPanel = nullptr;     // a child
    int m_nShownTab = -1;
};
