// A full-screen loading view: the default background, a progress bar in its
// frame and one tip from "loadmaptip.plist", picked at random each time the
// view enters the stage.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "ui/base/qorUiProgessBar.h"

namespace engine {
class Array;
class TtfLabel;
}  // namespace engine

class CQLoadingLayer : public engine::Node {
  public:
    static constexpr const char* kTipFile = "loadmaptip.plist";

    static CQLoadingLayer* create();
    CQLoadingLayer() = default;
    ~CQLoadingLayer() override;

    bool init() override;
    // Visible, with a random tip when there is one.
    void onEnter() override;
    // Invisible.
    void onExit() override;

    void setTip(const std::string& text);
    // Retains the new array and releases the old one.
    void setTipsArr(engine::Array* tips);
    engine::Array* getTipsArr() const { return m_pTips; }
    // The tips file as a new autoreleased array (empty when missing or malformed).
    static engine::Array* createTipArray();
    void setAutoRunto100(engine::Object* target, SEL_ProgressBarFunc callback);
    // Removes the view from its parent.
    void finish();

    qorUiProgessBar* getProgressBar() const { return m_pProgressBar; }
    engine::TtfLabel* getTipLabel() const { return m_pTipLabel; }

  private:
    qorUiProgessBar* m_pProgressBar = nullptr;  // retained
    engine::TtfLabel* m_pTipLabel = nullptr;    // retained
    engine::Array* m_pTips = nullptr;           // retained
};
