// A loading page with the logo animation: the first page's task with another
// look. Registered, though no screen opens it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class qorUiProgessBar;
namespace engine {
class TtfLabel;
}

class CQFPLoadResource : public qorUiTouchLayer {
  public:
    static CQFPLoadResource* create();
    CQFPLoadResource() = default;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;

    // The bar reached 100: the login screen replaces this page.
    virtual void callBackFunc();

    bool isStarted() const { return m_bStarted; }
    qorUiProgessBar* getProgressBar() const { return m_pProgressBar; }

  private:
    qorUiProgessBar* m_pProgressBar = nullptr;  // child
    engine::TtfLabel* m_pCaption = nullptr;     // child of the bar frame
    bool m_bTouched = false;
    bool m_bStarted = false;
};
