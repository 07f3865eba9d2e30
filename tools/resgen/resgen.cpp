// Writes the pictures that Resources/ ships, and the plain pictures the widget
// tests draw with: tables of pictures (path, size, look, colours) drawn here.
// Run it through the "resources" target; the results are committed.
//
//   resgen <resources folder> [<test fixtures folder>]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/scene/Geometry.h"

namespace {

using engine::Color4;

enum class Look {
    Solid,      // one colour
    CapTop,     // a bar end: the top corners cut round, a lighter line along the top
    CapBottom,  // the same turned over
    Backdrop,   // a vertical blend from body to detail inside a frame of detail
};

struct PictureRow {
    const char* path;
    int width;
    int height;
    Look look;
    Color4 body;
    Color4 detail;
};

// Later widgets add their rows here.
const PictureRow kPictures[] = {
    {"com/com_scrollbar_top.png", 8, 6, Look::CapTop, {150, 160, 175, 255}, {215, 220, 230, 255}},
    {"com/com_scrollbar_mid.png", 8, 4, Look::Solid, {150, 160, 175, 255}, {0, 0, 0, 0}},
    {"com/com_scrollbar_end.png", 8, 6, Look::CapBottom, {150, 160, 175, 255}, {215, 220, 230, 255}},
    {"ui/common/common_bg.png", 960, 640, Look::Backdrop, {38, 30, 24, 255}, {92, 70, 44, 255}},
};

// Pictures only the tests use: flat colours whose pixels a test can count.
const PictureRow kTestPictures[] = {
    {"ui/solid_white_100x100.png", 100, 100, Look::Solid, {255, 255, 255, 255}, {0, 0, 0, 0}},
    {"ui/solid_green_40x40.png", 40, 40, Look::Solid, {0, 255, 0, 255}, {0, 0, 0, 0}},
};

class Canvas {
  public:
    Canvas(int width, int height) : m_nWidth(width), m_nHeight(height), m_vPixels(size_t(width) * height * 4, 0) {}
    // x from the left, y from the top.
    void set(int x, int y, const Color4& c) {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
        unsigned char* p = &m_vPixels[(size_t(y) * m_nWidth + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    void fill(const Color4& c) {
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x) set(x, y, c);
    }
    bool save(const std::string& path) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return engine::PngFile::write(path, m_nWidth, m_nHeight, m_vPixels.data());
    }

  private:
    int m_nWidth;
    int m_nHeight;
    std::vector<unsigned char> m_vPixels;
};

unsigned char mix(unsigned char a, unsigned char b, int num, int den) {
    return static_cast<unsigned char>(a + (int(b) - int(a)) * num / den);
}

// A bar end with its rounded side at the top (row 0).
void drawCap(Canvas& c, const PictureRow& row, bool roundAtTop) {
    c.fill(row.body);
    for (int i = 0; i < 2; ++i) {
        int y = roundAtTop ? i : row.height - 1 - i;
        int cut = 2 - i;  // two pixels cut in the outer row, one in the next
        for (int x = 0; x < cut; ++x) {
            c.set(x, y, Color4(0, 0, 0, 0));
            c.set(row.width - 1 - x, y, Color4(0, 0, 0, 0));
        }
        if (i == 1) {
            for (int x = cut; x < row.width - cut; ++x) c.set(x, y, row.detail);
        }
    }
}

void drawBackdrop(Canvas& c, const PictureRow& row) {
    const int frame = 6;
    for (int y = 0; y < row.height; ++y) {
        Color4 line(mix(row.body.r, row.detail.r, y, row.height), mix(row.body.g, row.detail.g, y, row.height),
                    mix(row.body.b, row.detail.b, y, row.height), 255);
        for (int x = 0; x < row.width; ++x) {
            bool edge = x < frame || y < frame || x >= row.width - frame || y >= row.height - frame;
            c.set(x, y, edge ? row.detail : line);
        }
    }
}

bool writePicture(const std::string& root, const PictureRow& row) {
    Canvas canvas(row.width, row.height);
    switch (row.look) {
        case Look::Solid: canvas.fill(row.body); break;
        case Look::CapTop: drawCap(canvas, row, true); break;
        case Look::CapBottom: drawCap(canvas, row, false); break;
        case Look::Backdrop: drawBackdrop(canvas, row); break;
    }
    std::string path = root + "/" + row.path;
    if (!canvas.save(path)) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: resgen <resources folder> [<test fixtures folder>]\n");
        return 2;
    }
    bool ok = true;
    for (const PictureRow& row : kPictures) ok = writePicture(argv[1], row) && ok;
    if (argc == 3) {
        for (const PictureRow& row : kTestPictures) ok = writePicture(argv[2], row) && ok;
    }
    return ok ? 0 : 1;
}
