/*
 * Passes the path straight on to the one shared texture cache.
 */
#include "qor/sptMap/qorSetDefaultTexturesFile.h"

#include "engine/texture/Textures.h"

void qorSetDefaultTexturesFile(const std::string& file) {
    engine::Textures::getInstance().setDefaultTextureFile(file);
}
