// The texture of a map image slot: 16-bit RGBA 4-4-4-4 storage, blank until
// a tile image is uploaded into it.
#pragma once

#include "engine/texture/Texture.h"

class qorTexture2D : public engine::Texture {
  public:
    // A new GL texture name (the previous one deleted) with the data as its
    // level 0; always true.
    bool initWithDataForPvr(const void* data, int pixelsWide, int pixelsHigh, const engine::Size& contentSize);
};

// A new blank texture of that size, autoreleased.
qorTexture2D* newTexture(int width, int height);
// Gives the texture a new GL name with blank content of that size.
void reGenTextureID(qorTexture2D* texture, int width, int height);
