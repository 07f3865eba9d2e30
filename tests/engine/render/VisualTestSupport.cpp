/*
 * Supplies the picture tests with files to load, a clean frame to draw into and ways to measure
 * what was drawn. The file helpers put pictures and text into a folder whose destructor deletes
 * it. A test then calls the frame reset, draws, and scans the shared renderer's frame for lit
 * pixels.
 */
#include "VisualTestSupport.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/render/Gl.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Surface.h"

namespace visualtest {

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. The six X characters are the pattern that
    // mkdtemp replaces.
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/engvisual_XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    // The call edits the name in place, so it needs a writable, terminated copy.
    buf.push_back('\0');
    char* made = mkdtemp(buf.data());
    m_path = made ? made : "/tmp";
}

TempDir::~TempDir() {
    if (DIR* d = opendir(m_path.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") std::remove((m_path + "/" + n).c_str());
        }
        closedir(d);
    }
    // rmdir removes just an empty folder, so the files go first.
    rmdir(m_path.c_str());
}

std::string writeSolidPng(const std::string& path, int w, int h, const engine::Color4& c) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < w * h; ++i) {
        rgba.push_back(c.r);
        rgba.push_back(c.g);
        rgba.push_back(c.b);
        rgba.push_back(c.a);
    }
    return writePng(path, w, h, rgba);
}

std::string writePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba) {
    engine::PngFile::write(path, w, h, rgba.data());
    return path;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void resetFrame(int w, int h) {
    engine::Renderer& r = engine::Renderer::instance();
    r.setFrameSize(w, h);
    // Design size equal to frame size makes one point one pixel.
    r.setDesignSize(float(w), float(h));
    engine::MatrixStack::getInstance().reset();
    engine::gl::disable(engine::gl::SCISSOR_TEST);
    engine::gl::invalidateStateCache();
    engine::gl::getError();
    r.beginFrame();
}

int countLit() {
    const engine::Frame& f = engine::Renderer::instance().frame();
    int n = 0;
    for (int y = 0; y < f.getHeight(); ++y)
        for (int x = 0; x < f.getWidth(); ++x) {
            engine::Color4 c = f.readPixel(x, y);
            // Alpha is not looked at, so black counts as unlit whatever its alpha.
            if (c.r || c.g || c.b) ++n;
        }
    return n;
}

engine::Rect litBounds() {
    const engine::Frame& f = engine::Renderer::instance().frame();
    // The bounds start inside out, so the first lit pixel sets all four; x1 still at -1 means none
    // was lit.
    int x0 = f.getWidth(), y0 = f.getHeight(), x1 = -1, y1 = -1;
    for (int y = 0; y < f.getHeight(); ++y)
        for (int x = 0; x < f.getWidth(); ++x) {
            engine::Color4 c = f.readPixel(x, y);
            if (!(c.r || c.g || c.b)) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return engine::Rect();
    // Both ends are inclusive, hence the 1: lit columns 20 to 79 give a width of 60.
    return engine::Rect(float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1));
}

ScissorBoxNode* ScissorBoxNode::make(const engine::Rect& box) {
    ScissorBoxNode* n = new ScissorBoxNode();
    n->m_box = box;
    n->autorelease();
    return n;
}

// The children are clipped, and siblings visited afterwards are not.
void ScissorBoxNode::visit() {
    engine::Surface* s = engine::Surface::getInstance();
    s->setScissorEnabled(true);
    s->setScissorInPoints(m_box.origin.x, m_box.origin.y, m_box.size.width, m_box.size.height);
    engine::Node::visit();
    s->setScissorEnabled(false);
}

}  // namespace visualtest
