// The two extra shader programs of the client, grey and light, registered by
// name in the engine's shader cache, and putting a program by name on a node
// or a whole node tree. A node goes back to normal drawing with the engine's
// standard position-texture-colour program (engine::kPositionTextureColor).
#pragma once

namespace engine {
class Node;
}

extern const char* const qorSpeShaderFragSource_gray;
extern const char* const qorSpeShaderFragSource_light;

class qorSpeShader {
  public:
    static constexpr const char* kGrayShader = "qorSpeSpriteShader_gray";
    static constexpr const char* kLightShader = "qorSpeSpriteShader_light";

    // The first call builds both programs.
    static qorSpeShader* sharedSpeShader();

    // Builds one program over the standard textured vertex shader and
    // registers it under the name.
    void loadDefaultShader(const char* fragmentSource, const char* name);
    // The cached program of that name on the node, or on the node and all its
    // descendants (breadth first); false for a null node or an unknown name.
    bool setShaderType(engine::Node* node, bool recursive, const char* name);

    qorSpeShader(const qorSpeShader&) = delete;
    qorSpeShader& operator=(const qorSpeShader&) = delete;

  private:
    qorSpeShader();
    // After the cache lost them (a purge), both are registered again.
    void ensureLoaded();
};
