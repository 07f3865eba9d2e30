// The background node of a base screen: one picture, with helpers to move it
// and to centre it in the window.
#pragma once

#include "engine/scene/Node.h"

class UI_BackgroundLayer : public engine::Node {
  public:
    // With a null path, the common background "ui/common/common_bg.png".
    static UI_BackgroundLayer* create(const char* path);

    // Replaces the picture; a null path leaves the node empty. Returns the
    // node's content size (the picture's; unchanged when it does not load).
    virtual engine::Size setBackGround(const char* path);

    void moveX(float dx) { setPositionX(getPositionX() + dx); }
    void moveY(float dy) { setPositionY(getPositionY() + dy); }
    // Centres the content in the window (WUtil::GetWindowSize).
    void setCenter();

    static constexpr const char* kDefaultBackground = "ui/common/common_bg.png";
};
