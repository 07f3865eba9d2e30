/*
 * Both create overloads run their own initialiser and leave the rest to finish, which deletes a
 * sprite that failed, or gives it the standard program and autoreleases it.
 */
#include "qor/speAction/qorSpeSprite.h"

#include "engine/shader/Shaders.h"
#include "qor/speAction/qorSpeShader.h"

namespace {

qorSpeSprite* finish(qorSpeSprite* sprite, bool initialised) {
    if (!initialised) {
        delete sprite;
        return nullptr;
    }
    sprite->setShaderType(engine::kPositionTextureColor);
    sprite->autorelease();
    return sprite;
}

}  // namespace

qorSpeSprite* qorSpeSprite::create(const std::string& fileName) {
    qorSpeSprite* sprite = new qorSpeSprite();
    // The && skips initWithFile for an empty name, and finish then deletes the sprite.
    return finish(sprite, !fileName.empty() && sprite->initWithFile(fileName));
}

qorSpeSprite* qorSpeSprite::create(engine::Texture* texture) {
    qorSpeSprite* sprite = new qorSpeSprite();
    return finish(sprite, texture != nullptr && sprite->initWithTexture(texture));
}

bool qorSpeSprite::setShaderType(const char* name) {
    return qorSpeShader::sharedSpeShader()->setShaderType(this, false, name);
}
