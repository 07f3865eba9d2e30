// The placeholder panel of a feature that is not open yet: a large frame with
// a centred red text. It claims the touches that reach it.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

class xpUnopenedNode : public qorUiTouchLayer {
  public:
    // The name is not used.
    static xpUnopenedNode* create(const std::string& name, const std::string& text);
    ~xpUnopenedNode() override;

    void initCommon(const std::string& name, const std::string& text);
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    static constexpr const char* kFramePicture = "ui/kuang/ui_kuang03.png";

  private:
    xpUnopenedNode() = default;
};
