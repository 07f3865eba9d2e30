// The first page: the start image and a progress bar while the resource
// manager fetches the DNS document and the resource configuration; once it is
// ready and the start-up video has ended, the login screen replaces it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class qorUiProgessBar;

class CQFPLayer : public qorUiTouchLayer {
  public:
    enum Step { kWaitResource = 0, kBarRunning = 1, kWaitVideo = 2, kLoginOpened = 3 };

    static CQFPLayer* create();
    CQFPLayer() = default;

    bool init() override;
    // Touches claimed, the resource manager started, the update scheduled.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void enterLogin();
    // The bar reached 100.
    void callBackFunc();

    int getStep() const { return m_nStep; }
    qorUiProgessBar* getProgressBar() const { return m_pProgressBar; }

  private:
    qorUiProgessBar* m_pProgressBar = nullptr;  // child
    int m_nStep = kWaitResource;
};
