// Helpers for the picture tests: a temporary folder, PNG files written on the
// fly, and a frame set up for direct drawing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

namespace visualtest {

// A fresh folder under the system's temporary folder, removed with its files.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

// Writes a w x h PNG of one straight RGBA colour; returns the path.
std::string writeSolidPng(const std::string& path, int w, int h, const engine::Color4& colour);
// Writes a PNG of the given rows (top first, straight RGBA).
std::string writePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba);
void writeText(const std::string& path, const std::string& text);

// Sizes the renderer's frame to w x h points = pixels, resets the matrix stack,
// gl caches and the frame, ready for direct drawing.
void resetFrame(int w, int h);
// Number of pixels in the frame that are not opaque black.
int countLit();
// The lit pixels' bounding box in frame pixels (empty when none).
engine::Rect litBounds();

// Visits its children inside a scissor box given in points.
class ScissorBoxNode : public engine::Node {
  public:
    static ScissorBoxNode* make(const engine::Rect& box);
    void visit() override;

  private:
    engine::Rect m_box;
};

}  // namespace visualtest
