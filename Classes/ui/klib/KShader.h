// The K library's shader programs by name, kept in the engine's shader
// cache: "KShader_ColorOverlayProgram" (uniform vec4 u_inColor, an overlay
// blend of the texture with the colour), "KShader_ColorGrayProgram" (uniform
// float u_inBrightness, grey scaled by the brightness), and for any other name
// the standard position-texture-colour drawing.
#pragma once

namespace engine {
class ShaderProgram;
}

class KShader {
  public:
    // Builds the program of the name and adds it to the shader cache under it.
    static void loadShader(const char* pName);
    // The cached program of the name, built the first time.
    static engine::ShaderProgram* getShaderProgram(const char* pName);
};
