#include "HostLayoutCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "HostScene.h"
#include "HostScript.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/FontFace.h"
#include "engine/label/LabelProtocol.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/scene/Tintable.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureAtlas.h"
#include "engine/texture/Textures.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/base/qorUiCliper.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KUiClipTouchLayer.h"

using hostscene::SceneNode;

namespace {

using Kind = LayoutFinding::Kind;

// A pixel of a single node's drawing counts as opaque from this alpha on.
constexpr int kOpaqueAlpha = 192;
// A glyph pixel counts in a text's box from this alpha on (the faint edge of anti-aliasing aside).
constexpr int kInkAlpha = 64;
// A covered share of a text's box, and the overlap of two boxes (points, either way), that count.
constexpr double kCoveredShare = 0.25;
constexpr float kOverlapPoints = 2.0f;
// What a box may stick out of the frame or of its clip before it counts as cut (points).
constexpr float kCutPoints = 1.0f;

// A box in frame pixels, origin top left, as whole pixels.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    long area() const { return empty() ? 0 : long(right - left) * long(bottom - top); }
    static PixelBox of(const engine::Rect& box) {
        PixelBox p;
        p.left = int(std::lround(box.origin.x));
        p.top = int(std::lround(box.origin.y));
        p.right = int(std::lround(box.origin.x + box.size.width));
        p.bottom = int(std::lround(box.origin.y + box.size.height));
        return p;
    }
    PixelBox intersect(const PixelBox& o) const {
        PixelBox p;
        p.left = std::max(left, o.left);
        p.top = std::max(top, o.top);
        p.right = std::min(right, o.right);
        p.bottom = std::min(bottom, o.bottom);
        return p;
    }
    bool intersects(const PixelBox& o) const { return !intersect(o).empty(); }
};

// A label a player sees, as the check reads it.
struct SeenLabel {
    engine::Node* node = nullptr;
    std::string text;  // as findings name it
    std::string raw;   // as the label holds it
    std::string screen;
    const engine::Node* screenNode = nullptr;
    size_t drawn = 0;                 // its place in the drawing order
    PixelBox ink;                     // the box of its glyphs
    PixelBox clip;                    // what its clips leave of the frame
    engine::Node* clipper = nullptr;  // the innermost node that clips it, null when none does
    PixelBox visible;                 // ink within the clip and the frame
};

// The order in which the scene's nodes draw themselves: as visit() goes, the children below 0 of a
// node before it and the others after it; hidden nodes draw nothing.
void drawingOrder(engine::Node* node, std::vector<engine::Node*>& out) {
    if (node == nullptr || !node->isVisible()) return;
    std::vector<engine::Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) drawingOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) drawingOrder(children[i], out);
}

// A file name as the game names it: below the resources or the writable folder.
std::string shortPath(const std::string& full) {
    const engine::Files& files = engine::Files::getInstance();
    for (std::string root : {files.getResourceRoot(), files.getWritablePath()}) {
        if (root.empty()) continue;
        if (root.back() != '/') root += '/';
        if (full.compare(0, root.size(), root) == 0) return full.substr(root.size());
    }
    return full;
}

std::string pictureOf(const engine::Node* node) {
    const engine::Texture* texture = nullptr;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) texture = sprite->getTexture();
    if (const auto* slices = dynamic_cast<const engine::NineSliceSprite*>(node))
        texture = slices->getTexture();
    if (texture == nullptr) return std::string();
    const std::string path = engine::Textures::getInstance().pathOf(texture);
    return path.empty() ? std::string() : shortPath(path);
}

// A node as a finding names it: its class, and the picture it shows or the text it draws.
std::string describeNode(const engine::Node* node) {
    std::string name = hostscene::classNameOf(node);
    if (const auto* label = dynamic_cast<const engine::LabelProtocol*>(node)) {
        return name + " \"" + (label->getString() ? label->getString() : "") + "\"";
    }
    const std::string picture = pictureOf(node);
    return picture.empty() ? name : name + " " + picture;
}

// The open screens and panels by their nodes, to name the screen a node is on.
class Screens {
  public:
    Screens() {
        qorGameMgr* manager = qorGameMgr::sharedGameMgr();
        for (const std::string& name : manager->getLayerOrder()) {
            if (engine::Node* layer = manager->getLayer(name)) m_mNames[layer] = name;
        }
        m_pShared = manager->getSharedLayer();
    }
    std::string of(const engine::Node* node) const {
        const engine::Node* screen = nodeOf(node);
        auto it = m_mNames.find(screen);
        return it != m_mNames.end() ? it->second : hostscene::classNameOf(screen);
    }
    // The node of the screen or panel the node is on: the nearest one above it (or itself), else
    // what holds it among the children of the layer that holds the screens (the map, a notice), else
    // the scene's child that holds it.
    const engine::Node* nodeOf(const engine::Node* node) const {
        const engine::Node* top = node;
        const engine::Node* held = nullptr;
        for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
            if (m_mNames.count(up) != 0) return up;
            const std::string name = hostscene::classNameOf(up);
            for (const char* panel : HostScript::scriptPanels()) {
                if (name == panel) return up;
            }
            if (held == nullptr && up->getParent() != nullptr && up->getParent() == m_pShared) held = up;
            if (up->getParent() != nullptr) top = up;
        }
        return held != nullptr ? held : top;
    }

  private:
    std::unordered_map<const engine::Node*, std::string> m_mNames;
    const engine::Node* m_pShared = nullptr;
};

// The box, in the label's own space, of the glyph pixels of a TTF label's texture; false when it
// has none.
bool ttfInkBox(const engine::TtfLabel* label, engine::Rect* box) {
    const engine::Texture* texture = label->getTexture();
    if (texture == nullptr) return false;
    const engine::gl::TextureImage* image = engine::gl::textureImage(texture->getName());
    if (image == nullptr || image->compressed || image->rgba.empty()) return false;
    const engine::Rect& rect = label->getTextureRect();
    const int w = std::min(image->width, int(std::ceil(rect.size.width)));
    const int h = std::min(image->height, int(std::ceil(rect.size.height)));
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = image->rgba.data() + size_t(y) * size_t(image->width) * 4;
        for (int x = 0; x < w; ++x) {
            if (row[size_t(x) * 4 + 3] < kInkAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return false;
    const float height = label->getContentSize().height;
    *box = engine::Rect(float(left), height - float(bottom + 1), float(right - left + 1),
                        float(bottom - top + 1));
    return true;
}

bool inkBoxOf(const engine::Node* node, engine::Rect* box) {
    if (const auto* ttf = dynamic_cast<const engine::TtfLabel*>(node)) return ttfInkBox(ttf, box);
    if (!node->getDrawnBox(box)) {
        const engine::Size& size = node->getContentSize();
        *box = engine::Rect(0, 0, size.width, size.height);
    }
    return box->size.width > 0 && box->size.height > 0;
}

// The text as a finding names it: bytes that are not UTF-8 written as \xNN.
std::string printable(const std::string& text) {
    const std::vector<uint32_t> points = engine::TextLayout::decodeUtf8(text);
    if (std::find(points.begin(), points.end(), 0xFFFDu) == points.end()) return text;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const size_t length = b < 0x80           ? 1
                              : (b >> 5) == 0x6  ? 2
                              : (b >> 4) == 0xE  ? 3
                              : (b >> 3) == 0x1E ? 4
                                                 : 0;
        const std::string piece =
            length > 0 && i + length <= text.size() ? text.substr(i, length) : std::string();
        const std::vector<uint32_t> one = engine::TextLayout::decodeUtf8(piece);
        if (!piece.empty() && one.size() == 1 && one[0] != 0xFFFD) {
            out += piece;
            i += length;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof(escaped), "\\x%02X", unsigned(b));
        out += escaped;
        ++i;
    }
    return out;
}

std::string codePointName(uint32_t c) {
    char name[16];
    std::snprintf(name, sizeof(name), "U+%04X", unsigned(c));
    return name;
}

std::string utf8Of(uint32_t c) {
    if (c < 0x80) return std::string(1, char(c));
    if (c < 0x800) return {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    if (c < 0x10000) return {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    return {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
            char(0x80 | (c & 0x3F))};
}

bool isBlank(uint32_t c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == 0x3000;
}

// Whether the cell of an atlas label's map picture holds no pixel at all.
bool emptyCell(const engine::AtlasLabel* label, int cell) {
    const engine::Texture* texture = label->getTextureAtlas()->getTexture();
    const engine::gl::TextureImage* image = engine::gl::textureImage(texture->getName());
    if (image == nullptr || image->compressed || image->rgba.empty()) return false;
    const int perRow = image->width / label->getItemWidth();
    if (perRow <= 0) return true;
    const int x0 = (cell % perRow) * label->getItemWidth();
    const int y0 = (cell / perRow) * label->getItemHeight();
    for (int y = y0; y < y0 + label->getItemHeight() && y < image->height; ++y) {
        for (int x = x0; x < x0 + label->getItemWidth() && x < image->width; ++x) {
            if (image->rgba[(size_t(y) * size_t(image->width) + size_t(x)) * 4 + 3] != 0) return false;
        }
    }
    return true;
}

// The characters of the label its font cannot draw, named ("U+2605 \"★\", ..."); empty when none.
std::string missingCharacters(const engine::Node* node, const std::string& text) {
    std::vector<std::string> missing;
    auto add = [&missing](const std::string& name) {
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
    };
    if (const auto* atlas = dynamic_cast<const engine::AtlasLabel*>(node)) {
        if (atlas->getTextureAtlas() == nullptr) return std::string();
        const engine::Texture* texture = atlas->getTextureAtlas()->getTexture();
        const int perRow = int(texture->getPixelsWide()) / atlas->getItemWidth();
        const int rows = int(texture->getPixelsHigh()) / atlas->getItemHeight();
        for (unsigned char byte : text) {
            if (byte == ' ') continue;
            const int cell = int(byte) - atlas->getStartChar();
            const std::string name =
                byte >= 0x20 && byte < 0x7F ? "\"" + std::string(1, char(byte)) + "\"" : codePointName(byte);
            if (perRow <= 0 || cell < 0 || cell / perRow >= rows || emptyCell(atlas, cell)) add(name);
        }
    } else {
        const auto* bitmap = dynamic_cast<const engine::BitmapFontLabel*>(node);
        const std::vector<uint32_t> points = engine::TextLayout::decodeUtf8(text);
        // Bytes that are not UTF-8 decode as U+FFFD: text in another encoding.
        bool undecodable = false;
        if (std::find(points.begin(), points.end(), 0xFFFDu) != points.end()) {
            undecodable = text.find("\xEF\xBF\xBD") == std::string::npos;
        }
        if (undecodable) add("bytes that are not UTF-8");
        for (size_t i = 0; i < points.size(); ++i) {
            const uint32_t c = points[i];
            if (isBlank(c) || (c == 0xFFFD && undecodable)) continue;
            const bool has = bitmap != nullptr
                                 ? bitmap->getFont() == nullptr || bitmap->getFont()->glyph(c) != nullptr
                                 : engine::FontFace::instance().hasGlyph(c);
            if (has) continue;
            add(codePointName(c) + " \"" + utf8Of(c) + "\"");
        }
    }
    std::string joined;
    for (const std::string& name : missing) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The pixels of one node's own drawing (its children aside) within its clips, drawn alone into the
// renderer's cleared frame.
class SingleDraw {
  public:
    SingleDraw() : m_rRenderer(engine::Renderer::instance()), m_bRaster(m_rRenderer.isRasterEnabled()) {
        m_rRenderer.setRasterEnabled(true);
    }
    ~SingleDraw() { m_rRenderer.setRasterEnabled(m_bRaster); }

    void draw(engine::Node* node) {
        engine::Frame& frame = m_rRenderer.frame();
        frame.clear(engine::Color4(0, 0, 0, 0));
        engine::MatrixStack& stack = engine::MatrixStack::getInstance();
        stack.pushMultiplied(node->nodeToWorldTransform());
        engine::gl::disable(engine::gl::SCISSOR_TEST);
        node->draw();
        stack.pop();
        m_rRenderer.flush();
    }
    // The opaque pixels of the last drawing in the box (frame pixels, origin top left).
    long opaqueIn(const PixelBox& box) {
        const engine::Frame& frame = m_rRenderer.frame();
        const int w = frame.getWidth(), h = frame.getHeight();
        const PixelBox inFrame = box.intersect(PixelBox{0, 0, w, h});
        long count = 0;
        for (int y = inFrame.top; y < inFrame.bottom; ++y) {
            const unsigned char* row = frame.getPixels() + size_t(h - 1 - y) * size_t(w) * 4;
            for (int x = inFrame.left; x < inFrame.right; ++x) {
                if (row[size_t(x) * 4 + 3] >= kOpaqueAlpha) ++count;
            }
        }
        return count;
    }

    // Marks the opaque pixels of the last drawing in the box in the mask of the bounds (a row after
    // row of the bounds' pixels; the box lies in the bounds).
    void markOpaque(const PixelBox& box, const PixelBox& bounds, std::vector<bool>& mask) {
        const engine::Frame& frame = m_rRenderer.frame();
        const int w = frame.getWidth(), h = frame.getHeight();
        const PixelBox inFrame = box.intersect(PixelBox{0, 0, w, h});
        const int across = bounds.right - bounds.left;
        for (int y = inFrame.top; y < inFrame.bottom; ++y) {
            const unsigned char* row = frame.getPixels() + size_t(h - 1 - y) * size_t(w) * 4;
            for (int x = inFrame.left; x < inFrame.right; ++x) {
                if (row[size_t(x) * 4 + 3] >= kOpaqueAlpha) {
                    mask[size_t(y - bounds.top) * size_t(across) + size_t(x - bounds.left)] = true;
                }
            }
        }
    }

  private:
    engine::Renderer& m_rRenderer;
    bool m_bRaster;
};

// The box in the node's own space outside which nothing under it shows: the clip it tells, or that
// of a clipping widget that does not tell it.
bool clipBoxOf(const engine::Node* node, engine::Rect* box) {
    if (node->getChildClipBox(box)) return true;
    if (const auto* cliper = dynamic_cast<const qorUiCliper*>(node)) {
        if (!cliper->isEnableClip()) return false;
        *box = cliper->getClipRect();
        return true;
    }
    // A clip touch layer clips to its content size across (mode bit 2) and down (bit 1).
    if (const auto* layer = dynamic_cast<const KUiClipTouchLayer*>(node)) {
        const int mode = const_cast<KUiClipTouchLayer*>(layer)->getClipMode();
        if (mode == 0) return false;
        const engine::Size& size = node->getContentSize();
        const float huge = 1e6f;
        *box =
            engine::Rect((mode & 2) != 0 ? 0 : -huge, (mode & 1) != 0 ? 0 : -huge,
                         (mode & 2) != 0 ? size.width : 2 * huge, (mode & 1) != 0 ? size.height : 2 * huge);
        return true;
    }
    return false;
}

// What the clips above the node leave of the frame, and the innermost node that clips.
PixelBox clipOf(const engine::Node* node, const PixelBox& frame, engine::Node** clipper) {
    PixelBox clip = frame;
    if (clipper != nullptr) *clipper = nullptr;
    for (engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        engine::Rect box;
        if (!clipBoxOf(up, &box)) continue;
        clip = clip.intersect(PixelBox::of(hostscene::surfaceBoxOf(up, box)));
        if (clipper != nullptr && *clipper == nullptr) *clipper = up;
    }
    return clip;
}

std::string shareText(double share) {
    char text[48];
    std::snprintf(text, sizeof(text), "%.0f%% of its box", share * 100.0);
    return text;
}

std::string pointsText(float points) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.0f %s", points, std::lround(points) == 1 ? "point" : "points");
    return text;
}

// How far the box sticks out of the bounds, in points, named by side; empty when it stays inside
// (within the tolerance).
std::string overhang(const PixelBox& box, const PixelBox& bounds, float scaleX, float scaleY) {
    std::string sides;
    auto side = [&sides](float points, const char* name) {
        if (points <= kCutPoints) return;
        sides += (sides.empty() ? "" : ", ") + pointsText(points) + " past the " + name + " edge";
    };
    side(float(bounds.left - box.left) / scaleX, "left");
    side(float(box.right - bounds.right) / scaleX, "right");
    side(float(bounds.top - box.top) / scaleY, "top");
    side(float(box.bottom - bounds.bottom) / scaleY, "bottom");
    return sides;
}

bool isAncestorOrSelf(const engine::Node* a, const engine::Node* b) {
    return a == b || hostscene::isAncestor(a, b);
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return PixelBox{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
}

// The box on the surface of what the node and its shown children draw, as far as they tell it.
PixelBox drawnBoxOf(const engine::Node* node) {
    if (!node->isVisible()) return PixelBox();
    PixelBox box;
    engine::Rect drawn;
    if (node->getDrawnBox(&drawn) && drawn.size.width > 0 && drawn.size.height > 0) {
        box = PixelBox::of(hostscene::surfaceBoxOf(node, drawn));
    }
    for (const engine::Node* child : node->getChildren()) box = unite(box, drawnBoxOf(child));
    return box;
}

// Whether the node lies in a layer that does not hold the label but lies over its text, and that
// holds the text's box, is a screen layer (a dialog) or is a quarter of the frame or more: a popup or
// panel opened over it.
bool overLayer(const engine::Node* node, const SeenLabel& label, const PixelBox& frame) {
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (hostscene::isAncestor(up, label.node)) return false;
        const auto* layer = dynamic_cast<const engine::Layer*>(up);
        if (layer == nullptr || dynamic_cast<const engine::Menu*>(up) != nullptr) continue;
        // What the layer draws: its content box need not be where its children are.
        const PixelBox box = drawnBoxOf(up);
        const long over = box.intersect(label.visible).area();
        if (over == label.visible.area() ||
            (over > 0 && (dynamic_cast<const qorUiScreenLayer*>(up) != nullptr ||
                          box.intersect(frame).area() * 4 >= frame.area()))) {
            return true;
        }
    }
    return false;
}

}  // namespace

const char* LayoutFinding::kindName(Kind kind) {
    switch (kind) {
        case Kind::Covered:
            return "covered";
        case Kind::Cut:
            return "cut";
        case Kind::Overlapping:
            return "overlapping";
        case Kind::Unreadable:
            return "unreadable";
    }
    return "";
}

std::string LayoutFinding::describe() const {
    std::string line = screen + ": \"" + label + "\" ";
    switch (kind) {
        case Kind::Covered:
            line += "covered by " + by;
            break;
        case Kind::Cut:
            line += "cut by " + by;
            break;
        case Kind::Overlapping:
            line += "overlapping \"" + by + "\"";
            break;
        case Kind::Unreadable:
            line += "unreadable: " + by;
            break;
    }
    if (!detail.empty()) line += " (" + detail + ")";
    return line;
}

std::vector<LayoutFinding> HostLayoutCheck::check() {
    std::vector<LayoutFinding> findings;
    engine::Scene* root = engine::Director::getInstance()->getRunningScene();
    if (root == nullptr) return findings;
    const std::vector<SceneNode> scene = hostscene::runningScene();
    std::vector<engine::Node*> order;
    drawingOrder(root, order);
    std::unordered_map<const engine::Node*, size_t> drawnAt;
    for (size_t i = 0; i < order.size(); ++i) drawnAt[order[i]] = i;

    const engine::Surface* surface = engine::Surface::getInstance();
    const engine::Size& frameSize = surface->getFrameSize();
    const PixelBox frame{0, 0, int(frameSize.width), int(frameSize.height)};
    const float scaleX = surface->getScaleX(), scaleY = surface->getScaleY();
    const Screens screens;

    // The labels a player sees, and the pictures whose label is empty.
    std::vector<SeenLabel> labels;
    for (size_t i = 0; i < scene.size(); ++i) {
        engine::Node* node = scene[i].node;
        const auto* protocol = dynamic_cast<const engine::LabelProtocol*>(node);
        if (protocol == nullptr || protocol->getString() == nullptr || scene[i].hiddenBy != nullptr) continue;
        SeenLabel label;
        label.node = node;
        label.raw = protocol->getString();
        label.text = printable(label.raw);
        label.screen = screens.of(node);
        label.screenNode = screens.nodeOf(node);
        if (label.raw.empty()) {
            // A plate or title: a picture that holds a label and no text at all.
            engine::Node* plate = node->getParent();
            const std::string picture = plate != nullptr ? pictureOf(plate) : std::string();
            if (picture.empty()) continue;
            const auto* tint = dynamic_cast<const engine::Tintable*>(plate);
            if (tint != nullptr && tint->getDisplayedOpacity() == 0) continue;
            bool worded = false;
            for (const engine::Node* child : plate->getChildren()) {
                const auto* other = dynamic_cast<const engine::LabelProtocol*>(child);
                if (other != nullptr && child->isVisible() && other->getString() != nullptr &&
                    other->getString()[0] != '\0') {
                    worded = true;
                }
            }
            const PixelBox box = PixelBox::of(hostscene::surfaceBoxOf(plate));
            const PixelBox shown = box.intersect(clipOf(plate, frame, nullptr));
            // Only a plate a player sees: half of it or more on the frame, inside its clips.
            if (worded || shown.area() * 2 < box.area()) continue;
            findings.push_back(
                {Kind::Unreadable, label.screen, "", "the picture " + picture + " has an empty label", ""});
            continue;
        }
        if (!hostscene::whyNotSeen(scene, i, hostscene::surfaceBoxOf(node)).empty()) continue;
        engine::Rect ink;
        if (!inkBoxOf(node, &ink)) continue;
        label.ink = PixelBox::of(hostscene::surfaceBoxOf(node, ink));
        label.clip = clipOf(node, frame, &label.clipper);
        label.visible = label.ink.intersect(label.clip);
        // Scrolled out of its clip: not shown, so nothing to read.
        if (label.visible.empty()) continue;
        auto at = drawnAt.find(node);
        if (at == drawnAt.end()) continue;
        label.drawn = at->second;
        labels.push_back(label);
    }

    // Covered: every node that draws after a label over its box, drawn alone. A node of another
    // screen, or of a layer that holds the label's box without holding the label (a popup opened
    // over it), hides the label under that screen or layer once such nodes together paint a quarter
    // of it: the player is not shown it, so it has no findings.
    std::vector<std::vector<bool>> underOther(labels.size());
    std::vector<std::vector<LayoutFinding>> coveredBy(labels.size());
    // What the children of one node cover of a label together, and whether one of them alone did.
    struct Row {
        std::vector<bool> mask;
        bool reported = false;
    };
    std::map<std::pair<size_t, const engine::Node*>, Row> rows;
    SingleDraw single;
    for (size_t n = 0; n < order.size(); ++n) {
        engine::Node* node = order[n];
        engine::Rect drawn;
        PixelBox box = frame;
        if (node->getDrawnBox(&drawn)) {
            if (drawn.size.width <= 0 || drawn.size.height <= 0) continue;
            box = PixelBox::of(hostscene::surfaceBoxOf(node, drawn));
        }
        std::vector<size_t> under;
        for (size_t l = 0; l < labels.size(); ++l) {
            const SeenLabel& label = labels[l];
            if (label.drawn >= n || !label.visible.intersects(box)) continue;
            // The nodes a label lies on, and those it holds, are its own; the same text drawn again
            // over it (another state of a button, a shadow) is one text.
            if (isAncestorOrSelf(node, label.node) || hostscene::isAncestor(label.node, node)) continue;
            const auto* over = dynamic_cast<const engine::LabelProtocol*>(node);
            if (over != nullptr && over->getString() != nullptr && label.raw == over->getString()) continue;
            under.push_back(l);
        }
        if (under.empty()) continue;
        const PixelBox clip = clipOf(node, frame, nullptr);
        const engine::Node* screen = screens.nodeOf(node);
        bool drawnAlone = false;
        for (size_t l : under) {
            const SeenLabel& label = labels[l];
            const PixelBox shown = label.visible.intersect(clip);
            if (shown.empty()) continue;
            if (!drawnAlone) {
                single.draw(node);
                drawnAlone = true;
            }
            // A node of a screen that does not hold the label (one opened over it), or of a popup.
            if (!isAncestorOrSelf(screen, label.node) || overLayer(node, label, frame)) {
                std::vector<bool>& mask = underOther[l];
                if (mask.empty()) mask.assign(size_t(label.visible.area()), false);
                single.markOpaque(shown, label.visible, mask);
                continue;
            }
            const double share = double(single.opaqueIn(shown)) / double(label.visible.area());
            // A row of pictures (the tabs of a tab row) covers the text together.
            // A row of pictures (the tabs of a tab row) covers the text together: the pictures of one
            // node, or of one node's children (the tabs' buttons).
            const engine::Node* holders[2] = {
                node->getParent(), node->getParent() != nullptr ? node->getParent()->getParent() : nullptr};
            for (const engine::Node* holder : holders) {
                if (holder == nullptr || isAncestorOrSelf(holder, label.node)) continue;
                Row& row = rows[{l, holder}];
                if (row.mask.empty()) row.mask.assign(size_t(label.visible.area()), false);
                single.markOpaque(shown, label.visible, row.mask);
                if (share >= kCoveredShare) row.reported = true;
            }
            if (share < kCoveredShare) continue;
            coveredBy[l].push_back(
                {Kind::Covered, label.screen, label.text, describeNode(node), shareText(share)});
        }
    }
    std::vector<bool> rowReported(labels.size(), false);
    for (const auto& entry : rows) {
        const Row& row = entry.second;
        const double share =
            double(std::count(row.mask.begin(), row.mask.end(), true)) / double(row.mask.size());
        if (row.reported || share < kCoveredShare || rowReported[entry.first.first]) continue;
        rowReported[entry.first.first] = true;
        const SeenLabel& label = labels[entry.first.first];
        coveredBy[entry.first.first].push_back({Kind::Covered, label.screen, label.text,
                                                "the pictures of " + describeNode(entry.first.second),
                                                shareText(share)});
    }
    std::vector<SeenLabel> shown;
    for (size_t l = 0; l < labels.size(); ++l) {
        const std::vector<bool>& mask = underOther[l];
        const double hidden = double(std::count(mask.begin(), mask.end(), true));
        if (!mask.empty() && hidden >= kCoveredShare * double(mask.size())) continue;
        shown.push_back(labels[l]);
        findings.insert(findings.end(), coveredBy[l].begin(), coveredBy[l].end());
    }
    labels.swap(shown);

    for (const SeenLabel& label : labels) {
        // Cut by the frame, else by its clip.
        std::string sides = overhang(label.ink, frame, scaleX, scaleY);
        if (!sides.empty()) {
            findings.push_back({Kind::Cut, label.screen, label.text, "the frame", sides});
        } else if (label.clipper != nullptr) {
            sides = overhang(label.ink, label.clip, scaleX, scaleY);
            if (!sides.empty()) {
                findings.push_back({Kind::Cut, label.screen, label.text,
                                    "the clip of " + describeNode(label.clipper), sides});
            }
        }
        const std::string missing = missingCharacters(label.node, label.raw);
        if (!missing.empty()) {
            findings.push_back({Kind::Unreadable, label.screen, label.text, "the font lacks " + missing, ""});
        }
    }

    // Two texts on one another: the one drawn first is named with the other. A text drawn twice
    // a little apart (a shadow) is one text.
    for (size_t a = 0; a < labels.size(); ++a) {
        for (size_t b = a + 1; b < labels.size(); ++b) {
            const SeenLabel& first = labels[a].drawn < labels[b].drawn ? labels[a] : labels[b];
            const SeenLabel& second = &first == &labels[a] ? labels[b] : labels[a];
            // Texts of one screen: a screen opened over another, or a notice, is not its layout.
            if (!isAncestorOrSelf(first.screenNode, second.node) &&
                !isAncestorOrSelf(second.screenNode, first.node)) {
                continue;
            }
            const PixelBox both = first.visible.intersect(second.visible);
            if (both.empty()) continue;
            const float across = float(both.right - both.left) / scaleX;
            const float down = float(both.bottom - both.top) / scaleY;
            if (across <= kOverlapPoints || down <= kOverlapPoints) continue;
            if (first.text == second.text && std::abs(first.ink.left - second.ink.left) <= 3 * scaleX &&
                std::abs(first.ink.top - second.ink.top) <= 3 * scaleY) {
                continue;
            }
            char detail[64];
            std::snprintf(detail, sizeof(detail), "%.0f x %.0f points", across, down);
            findings.push_back({Kind::Overlapping, first.screen, first.text, second.text, detail});
        }
    }

    return findings;
}

bool LayoutAcceptedList::load(const std::string& path, std::string& error) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path + ": not a readable file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return parse(content.str(), path, error);
}

bool LayoutAcceptedList::parse(const std::string& content, const std::string& fileName, std::string& error) {
    m_vEntries.clear();
    std::istringstream lines(content);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            const size_t bar = line.find(" | ", start);
            std::string field =
                line.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            const size_t lo = field.find_first_not_of(" \t"), hi = field.find_last_not_of(" \t");
            fields.push_back(lo == std::string::npos ? std::string() : field.substr(lo, hi - lo + 1));
            if (bar == std::string::npos) break;
            start = bar + 3;
        }
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        if (fields.size() != 5) {
            error = where + "an entry has five fields: KIND | SCREEN | TEXT | BY | REASON";
            return false;
        }
        LayoutFinding entry;
        bool known = false;
        for (Kind kind : {Kind::Covered, Kind::Cut, Kind::Overlapping, Kind::Unreadable}) {
            if (fields[0] == LayoutFinding::kindName(kind)) {
                entry.kind = kind;
                known = true;
            }
        }
        if (!known) {
            error = where + "unknown kind \"" + fields[0] + "\" (covered, cut, overlapping or unreadable)";
            return false;
        }
        if (fields[1].empty() || fields[3].empty() || fields[4].empty()) {
            error = where + "the screen, what it is by and the reason must be given";
            return false;
        }
        entry.screen = fields[1];
        entry.label = fields[2];
        entry.by = fields[3];
        m_vEntries.push_back(entry);
    }
    return true;
}

bool LayoutAcceptedList::accepts(const LayoutFinding& finding) const {
    for (const LayoutFinding& entry : m_vEntries) {
        if (entry.kind == finding.kind && entry.screen == finding.screen && entry.label == finding.label &&
            entry.by == finding.by) {
            return true;
        }
    }
    return false;
}
