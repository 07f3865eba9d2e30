// How a TTF label is drawn: font, size, alignment, dimensions, fill and stroke.
#pragma once

#include <string>

#include "engine/label/TextLayout.h"
#include "engine/scene/Geometry.h"

namespace engine {

struct FontDefinition {
    std::string fontName = "Helvetica";
    float fontSize = 12;
    TextAlignment alignment = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    Size dimensions;
    Color3 fillColor = Color3::white();
    bool strokeEnabled = false;
    Color3 strokeColor;
    float strokeSize = 0;
};

}  // namespace engine
