// The login screen's background picture, offered progress tips it does not show.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class CQTipMsg {
  public:
    virtual ~CQTipMsg() = default;
    virtual void tipMsg(const std::string& text) = 0;
};

class CQLoginBackgroundLayer : public engine::Node, public CQTipMsg {
  public:
    // Null when the background picture cannot be made.
    static CQLoginBackgroundLayer* create();
    // The shared default background at the centre.
    bool init() override;
    // Progress tips are not shown.
    void tipMsg(const std::string& /*text*/) override {}
};
