// Developer screen: the loading view shown for 10 s, gone for about 1 s, again.
#pragma once

#include "engine/scene/Layer.h"

class CQLoadingLayer;

class TestLoadingLayer : public engine::Layer {
  public:
    static TestLoadingLayer* create();
    ~TestLoadingLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    CQLoadingLayer* getLoading() const { return m_pLoading; }

    TestLoadingLayer() = default;

  private:
    CQLoadingLayer* m_pLoading = nullptr;  // retained
    float m_fTime = 0;
};
