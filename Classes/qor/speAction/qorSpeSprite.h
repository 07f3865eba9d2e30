// A sprite drawn with the engine's standard textured program that can switch
// its own program by name (the grey and light looks of buttons and icons).
#pragma once

#include <string>

#include "engine/sprite/Sprite.h"

namespace engine {
class Texture;
}

class qorSpeSprite : public engine::Sprite {
  public:
    // Null when the picture or texture cannot be used.
    static qorSpeSprite* create(const std::string& fileName);
    static qorSpeSprite* create(engine::Texture* texture);

    // The cached program of that name on this sprite only; false when unknown.
    bool setShaderType(const char* name);
};
