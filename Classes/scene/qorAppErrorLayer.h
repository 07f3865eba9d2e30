// The small notice that the network is too poor, with an OK button that
// closes it. Its parts sit around the layer's origin: whoever adds it centres it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
}

class qorAppErrorLayer : public qorUiTouchLayer {
  public:
    // Null when the initialisation fails.
    static qorAppErrorLayer* create();

    void onEnter() override;
    void onExit() override;

    // The background, the text, the OK button; touches on, not swallowed.
    virtual bool initLayer();
    // The OK button: the layer leaves its parent with clean-up.
    void onClickDown(engine::Object* item);
};
