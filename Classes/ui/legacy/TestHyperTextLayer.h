// Developer screen: one colour-tagged rich-text sample on a message-box background.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
}
class qorHyperTextLayer;

class TestHyperTextLayer : public qorUiTouchLayer {
  public:
    static TestHyperTextLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onClickTest(engine::Object* /*sender*/) {}
    void callBack(engine::Object* /*item*/) {}
    qorHyperTextLayer* getText() const { return m_pText; }

    TestHyperTextLayer() = default;

  private:
    qorHyperTextLayer* m_pText = nullptr;  // a child
};
