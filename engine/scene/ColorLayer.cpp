/*
 * Builds a layer at a given or window size and draws its content rectangle as one blended quad of
 * a single colour. The shorter create() overloads end in the sized one, which allocates the layer
 * and runs initWithColor(). draw() reads size, tint and shader back from the layer at each call,
 * so later changes show without rebuilding anything.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Gl.h"
#include "engine/scene/Director.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"

namespace engine {

ColorLayer* ColorLayer::create() {
    return create(Color4(0, 0, 0, 0));
}

ColorLayer* ColorLayer::create(const Color4& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    ColorLayer* layer = new ColorLayer();
    if (layer->initWithColor(color, width, height)) {
        // A layer that initialised goes to the autorelease pool, so whoever keeps it must retain
        // it; a failed one is deleted here.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ColorLayer::initWithColor(const Color4& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    setShaderProgram(Shaders::getInstance().programForKey(kPositionColor));
    return true;
}

bool ColorLayer::getDrawnBox(Rect* box) const {
    *box = Rect(Point(), getContentSize());
    return true;
}

void ColorLayer::draw() {
    const Size& size = getContentSize();
    // Corners run bottom left, bottom right, top left, top right: the order a four-vertex strip
    // needs to cover the rectangle with two triangles.
    const float positions[8] = {0, 0, size.width, 0, 0, size.height, size.width, size.height};
    Color3 c;
    unsigned char a = 255;
    getDisplayedColorAndOpacity(&c, &a);
    unsigned char colours[16];
    for (int i = 0; i < 4; ++i) {
        colours[i * 4 + 0] = c.r;
        colours[i * 4 + 1] = c.g;
        colours[i * 4 + 2] = c.b;
        colours[i * 4 + 3] = a;
    }
    if (ShaderProgram* program = getShaderProgram()) {
        program->use();
        program->setUniformsForBuiltins();
    }
    gl::blendFunc(gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POSITION | gl::ATTRIB_FLAG_COLOR);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 2, gl::FLOAT, false, 0, positions);
    // The bytes are normalised, so 255 reaches the shader as 1.0.
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, 0, colours);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
    gl::addDrawCalls(1);
}

}  // namespace engine
