#include "HostLayoutCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <typeinfo>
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
#include "engine/menu/MenuItem.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TintLayer.h"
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
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TextField.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/FadeOutNotifyLabel.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/base/uiMessageBox.h"
#include "ui/klib/kPropertyChangedToast.h"
#include "ui/base/qorUiCliper.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/klib/KUiScrollBase.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KUiClipTouchLayer.h"
#include "ui/klib/KUiSmallWidgets.h"

using hostscene::SceneNode;

namespace {

using Kind = LayoutFinding::Kind;

// A pixel of a single node's drawing counts as opaque from this alpha on.
constexpr int kOpaqueAlpha = 192;
// A glyph pixel counts in a text's box from this alpha on (the faint edge of anti-aliasing aside).
constexpr int kInkAlpha = 64;
// A colour channel of the picture that the check's own drawings give back within this many steps
// is read alike.
constexpr int kUnreadColour = 8;
// A covered share of a text's box, and the overlap of two boxes (points, either way), that count.
constexpr double kCoveredShare = 0.25;
// A covered share of one character's strokes that counts (a fifth of its strokes gone, the
// character no longer reads).
constexpr double kCharacterShare = 0.2;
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

// The open screens and panels by their nodes, to name the screen a node is on. What it learns of
// a node (and of the nodes above it) is kept, so that naming the screens of a whole scene walks
// each node once; a class is named once.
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
        const Above& above = aboveOf(node);
        if (above.named != nullptr) return above.named;
        return above.held != nullptr ? above.held : above.top;
    }

    // Whether the node (as nodeOf gives it) is an open screen, a panel, or what the layer that
    // holds the screens holds beside them (a notice).
    bool isScreen(const engine::Node* node) const {
        if (node == nullptr) return false;
        if (m_mNames.count(node) != 0 || (node->getParent() != nullptr && node->getParent() == m_pShared)) {
            return true;
        }
        return isPanel(node);
    }
    // Whether the screen manager opened the node as a screen.
    bool isOpenScreen(const engine::Node* node) const { return m_mNames.count(node) != 0; }

  private:
    // For a node: the nearest screen or panel at or above it, the node at or above it that the
    // layer holding the screens holds, and the highest node above it below the scene.
    struct Above {
        const engine::Node* named = nullptr;
        const engine::Node* held = nullptr;
        const engine::Node* top = nullptr;
    };
    const Above& aboveOf(const engine::Node* node) const {
        auto known = m_mAbove.find(node);
        if (known != m_mAbove.end()) return known->second;
        Above above;
        const engine::Node* parent = node->getParent();
        if (parent == nullptr) {
            above.top = node;
        } else {
            const Above up = aboveOf(parent);
            above.held = up.held != nullptr ? up.held : (parent == m_pShared ? node : nullptr);
            above.top = parent->getParent() == nullptr ? node : up.top;
            above.named = up.named;
        }
        if (m_mNames.count(node) != 0 || isPanel(node)) above.named = node;
        // Found from the parent's, which the nearest screen above the node overrides: the
        // nearest one wins.
        return m_mAbove.emplace(node, above).first->second;
    }
    bool isPanel(const engine::Node* node) const {
        const std::type_info& type = typeid(*node);
        auto known = m_mPanelTypes.find(&type);
        if (known != m_mPanelTypes.end()) return known->second;
        const std::string name = hostscene::classNameOf(node);
        bool panel = false;
        for (const char* one : HostScript::scriptPanels()) panel = panel || name == one;
        m_mPanelTypes.emplace(&type, panel);
        return panel;
    }

    std::unordered_map<const engine::Node*, std::string> m_mNames;
    const engine::Node* m_pShared = nullptr;
    mutable std::unordered_map<const engine::Node*, Above> m_mAbove;
    mutable std::unordered_map<const std::type_info*, bool> m_mPanelTypes;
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

// The pixels of one node's own drawing (its children aside), drawn alone into the renderer's
// frame. Only the box the last drawing covered is cleared before the next one, so that a drawing
// costs what it covers, not the frame.
class SingleDraw {
  public:
    // Each node is drawn by its own transform to the surface, whatever the matrix stack holds
    // when the check is called.
    explicit SingleDraw(const PixelBox& frame)
        : m_rRenderer(engine::Renderer::instance()), m_bRaster(m_rRenderer.isRasterEnabled()), m_tFrame(frame) {
        m_rRenderer.setRasterEnabled(true);
        m_rRenderer.frame().clear(engine::Color4(0, 0, 0, 0));
        engine::MatrixStack::getInstance().push();
        engine::MatrixStack::getInstance().loadIdentity();
    }
    ~SingleDraw() {
        m_rRenderer.flush();
        engine::MatrixStack::getInstance().pop();
        m_rRenderer.setRasterEnabled(m_bRaster);
    }

    // Draws the node alone into the cleared frame; box is where it draws (frame pixels, origin top
    // left), the frame when it cannot tell.
    void draw(engine::Node* node, const PixelBox& box) {
        clear();
        over(node, box);
    }
    // Draws the node over what the frame holds, within the clip when one is given (a drawing
    // that builds up several nodes, as the screen draws them).
    void over(engine::Node* node, const PixelBox& box, const PixelBox* clip = nullptr) {
        m_tDirty = unite(m_tDirty, box.intersect(m_tFrame));
        engine::MatrixStack& stack = engine::MatrixStack::getInstance();
        stack.pushMultiplied(node->nodeToWorldTransform());
        if (clip != nullptr) {
            engine::gl::enable(engine::gl::SCISSOR_TEST);
            engine::gl::scissor(clip->left, m_rRenderer.frame().getHeight() - clip->bottom,
                                std::max(0, clip->right - clip->left), std::max(0, clip->bottom - clip->top));
        } else {
            engine::gl::disable(engine::gl::SCISSOR_TEST);
        }
        node->draw();
        stack.pop();
        m_rRenderer.flush();
        engine::gl::disable(engine::gl::SCISSOR_TEST);
    }
    // Clears what the drawings since the last clear covered.
    void clear() {
        engine::Frame& frame = m_rRenderer.frame();
        const PixelBox box = m_tDirty.intersect(PixelBox{0, 0, frame.getWidth(), frame.getHeight()});
        for (int y = box.top; y < box.bottom; ++y) {
            std::fill_n(frame.pixelsAt(box.left, frame.getHeight() - 1 - y), size_t(box.right - box.left) * 4, 0);
        }
        m_tDirty = PixelBox();
    }
    // The alpha of the frame's pixel (frame pixels, origin top left; inside the frame).
    int alphaAt(int x, int y) const { return pixelAt(x, y)[3]; }
    // The frame's pixels as a box.
    PixelBox bounds() const {
        return PixelBox{0, 0, m_rRenderer.frame().getWidth(), m_rRenderer.frame().getHeight()};
    }
    // The frame's pixel, r, g, b and a (frame pixels, origin top left; inside the frame).
    const unsigned char* pixelAt(int x, int y) const {
        const engine::Frame& frame = m_rRenderer.frame();
        return frame.getPixels() + (size_t(frame.getHeight() - 1 - y) * size_t(frame.getWidth()) + size_t(x)) * 4;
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
    static PixelBox unite(const PixelBox& a, const PixelBox& b) {
        if (a.empty()) return b;
        if (b.empty()) return a;
        return PixelBox{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                        std::max(a.bottom, b.bottom)};
    }

    engine::Renderer& m_rRenderer;
    bool m_bRaster;
    PixelBox m_tFrame;
    PixelBox m_tDirty;
};

// The ids of boxes by the cells of a grid over the frame they lie in, to find the boxes a box
// meets without looking at every one.
class BoxGrid {
  public:
    explicit BoxGrid(const PixelBox& frame) : m_tFrame(frame) {
        m_nColumns = std::max(1, (frame.right - frame.left + kCell - 1) / kCell);
        m_nRows = std::max(1, (frame.bottom - frame.top + kCell - 1) / kCell);
        m_vCells.resize(size_t(m_nColumns) * size_t(m_nRows));
    }
    void add(size_t id, const PixelBox& box) {
        if (id >= m_vStamp.size()) m_vStamp.resize(id + 1, 0);
        forCells(box, [&](std::vector<size_t>& cell) { cell.push_back(id); });
    }
    // Calls f once for every id whose box lies in a cell that the box meets (the caller tests
    // the boxes themselves).
    template <typename F>
    void query(const PixelBox& box, F f) {
        ++m_nStamp;
        forCells(box, [&](std::vector<size_t>& cell) {
            for (size_t id : cell) {
                if (m_vStamp[id] == m_nStamp) continue;
                m_vStamp[id] = m_nStamp;
                f(id);
            }
        });
    }

  private:
    static constexpr int kCell = 32;
    template <typename F>
    void forCells(const PixelBox& box, F f) {
        const PixelBox in = box.intersect(m_tFrame);
        if (in.empty()) return;
        const int c0 = (in.left - m_tFrame.left) / kCell, c1 = (in.right - 1 - m_tFrame.left) / kCell;
        const int r0 = (in.top - m_tFrame.top) / kCell, r1 = (in.bottom - 1 - m_tFrame.top) / kCell;
        for (int r = r0; r <= r1 && r < m_nRows; ++r) {
            for (int c = c0; c <= c1 && c < m_nColumns; ++c) f(m_vCells[size_t(r) * size_t(m_nColumns) + size_t(c)]);
        }
    }

    PixelBox m_tFrame;
    int m_nColumns = 1, m_nRows = 1;
    std::vector<std::vector<size_t>> m_vCells;
    std::vector<unsigned> m_vStamp;
    unsigned m_nStamp = 0;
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
    // A clip node of the K library clips to its clip box.
    if (const auto* clip = dynamic_cast<const KUiClipNode*>(node)) {
        *box = engine::Rect(clip->getClipOrg(), clip->getClipSize());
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

// What the check reads once of every node in the drawing order.
struct Drawn {
    engine::Node* node = nullptr;
    const engine::LabelProtocol* label = nullptr;
    // A sprite or a nine-slice picture, or a picture stretched to a length (its pieces aside).
    bool picture = false;
    // A layer opened over what it lies on: one that takes every touch on it (a dialog, a popup,
    // a screen), as opening it over a screen makes it.
    bool popup = false;
    // What its own drawing covers on the surface: the frame when it cannot tell, empty when it
    // draws nothing.
    PixelBox box;
    bool boxKnown = false;
    // Its box read from its own pixels (a panel drawn by hand that does not tell its box).
    bool measured = false;
};

// The innermost popup at or above each node (null when none), found once for each node.
class Popups {
  public:
    explicit Popups(const std::unordered_map<const engine::Node*, bool>& popups) : m_rPopups(popups) {}
    const engine::Node* above(const engine::Node* node) {
        if (node == nullptr) return nullptr;
        auto known = m_mAbove.find(node);
        if (known != m_mAbove.end()) return known->second;
        auto own = m_rPopups.find(node);
        const engine::Node* found = own != m_rPopups.end() && own->second ? node : above(node->getParent());
        m_mAbove.emplace(node, found);
        return found;
    }
    // Whether the node lies in a popup that does not hold the label: one opened over it.
    bool opensOver(const engine::Node* node, const engine::Node* label) {
        const engine::Node* popup = above(node);
        return popup != nullptr && popup != label && !hostscene::isAncestor(popup, label);
    }

  private:
    const std::unordered_map<const engine::Node*, bool>& m_rPopups;
    std::unordered_map<const engine::Node*, const engine::Node*> m_mAbove;
};

// Whether a player sees a node of the scene, by the rule of the script's text steps
// (hostscene::whyNotSeen) but for the layers over it: only a popup (a layer opened over the screens
// that takes every touch) hides it; they are found once for the scene.
class Seen {
  public:
    Seen(const std::vector<SceneNode>& scene, const Screens& screens) : m_rScene(scene) {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        for (size_t i = 0; i < scene.size(); ++i) {
            if (scene[i].hiddenBy != nullptr) continue;
            auto* layer = dynamic_cast<engine::Layer*>(scene[i].node);
            if (layer == nullptr || dynamic_cast<engine::Menu*>(layer) != nullptr || !touches->isSwallowing(layer)) {
                continue;
            }
            // Only a layer opened over the screens hides what it lies on: a list of the screen that
            // takes its touches lies beside its texts.
            if (!screens.isScreen(layer) &&
                (layer->getParent() == nullptr || !screens.isOpenScreen(layer->getParent()))) {
                continue;
            }
            m_vSwallowing.push_back({i, hostscene::surfaceBoxOf(layer)});
        }
    }
    // Whether a player sees the node at index at of the scene's nodes, whose box on the surface
    // is box.
    bool seen(size_t at, const engine::Rect& box) const {
        const SceneNode& node = m_rScene[at];
        if (node.hiddenBy != nullptr) return false;
        const auto* tint = dynamic_cast<const engine::Tintable*>(node.node);
        if (tint != nullptr && tint->getDisplayedOpacity() == 0) return false;
        const engine::Size& frame = engine::Surface::getInstance()->getFrameSize();
        const engine::Point centre(box.getMidX(), box.getMidY());
        if (box.size.width <= 0 || box.size.height <= 0) return false;
        if (centre.x < 0 || centre.y < 0 || centre.x >= frame.width || centre.y >= frame.height) return false;
        for (const Layer& layer : m_vSwallowing) {
            if (layer.at <= at || hostscene::isAncestor(node.node, m_rScene[layer.at].node)) continue;
            if (layer.box.containsPoint(centre)) return false;
        }
        return true;
    }
    // Its index among the scene's nodes.
    size_t indexOf(const engine::Node* node) const {
        if (m_mIndex.empty()) {
            for (size_t i = 0; i < m_rScene.size(); ++i) m_mIndex[m_rScene[i].node] = i;
        }
        auto it = m_mIndex.find(node);
        return it != m_mIndex.end() ? it->second : m_rScene.size();
    }

  private:
    struct Layer {
        size_t at;
        engine::Rect box;
    };
    const std::vector<SceneNode>& m_rScene;
    std::vector<Layer> m_vSwallowing;
    mutable std::unordered_map<const engine::Node*, size_t> m_mIndex;
};

// ---- pictures ----

// What a picture may stick out of its bounds, or a frame over it may cover of its edge, before it
// counts as cut (points); a band over an edge counts from this share of the picture's extent on.
constexpr float kPictureCutPoints = 2.0f;
constexpr double kBandShare = 0.1;
// A pixel of a picture's own drawing counts in its outline from this alpha on.
constexpr int kOutlineAlpha = 64;

// A picture a player sees, as the picture rules read it.
struct SeenPicture {
    engine::Sprite* sprite = nullptr;
    std::string name;  // its file, else its class
    std::string screen;
    size_t drawn = 0;
    PixelBox box;      // its content box on the surface
};

// Whether the sprite is a piece of a picture stretched to a length (its edges are the stretched
// panel's, not a thing's).
bool isStretchedPiece(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent != nullptr && dynamic_cast<const qorScale2Sprite*>(parent) != nullptr;
}

// How far the box sticks out of the bounds (points) on the sides where it is not larger than the
// room it is shown in (a backdrop is), named by side; empty when it stays inside within the tolerance.
std::string pictureOverhang(const PixelBox& box, const PixelBox& bounds, const PixelBox& room, float scaleX,
                            float scaleY) {
    std::string sides;
    auto side = [&sides](float points, const char* name) {
        if (points <= kPictureCutPoints) return;
        sides += (sides.empty() ? "" : ", ") + pointsText(points) + " past the " + name + " edge";
    };
    if (box.right - box.left <= room.right - room.left) {
        side(float(bounds.left - box.left) / scaleX, "left");
        side(float(box.right - bounds.right) / scaleX, "right");
    }
    if (box.bottom - box.top <= room.bottom - room.top) {
        side(float(bounds.top - box.top) / scaleY, "top");
        side(float(box.bottom - bounds.bottom) / scaleY, "bottom");
    }
    return sides;
}

// Whether the picture lies in an item of a list that runs on past its clip: on the way up to the
// clip, a node (the picture or one that holds it) that sticks out of the clip where the picture
// does, and whose parent scrolls or is larger than the clip that way (a list, a strip of pages). Such an item is scrolled to; a picture sticking out of its item is cut.
bool runsOn(const engine::Node* picture, const engine::Node* clipper, const PixelBox& clip) {
    const PixelBox box = PixelBox::of(hostscene::surfaceBoxOf(picture));
    const bool across = box.left < clip.left || box.right > clip.right;
    const bool down = box.top < clip.top || box.bottom > clip.bottom;
    for (const engine::Node* node = picture; node != nullptr && node != clipper; node = node->getParent()) {
        const engine::Node* parent = node->getParent();
        if (parent == nullptr) return false;
        const PixelBox item = PixelBox::of(hostscene::surfaceBoxOf(node));
        if (item.empty()) continue;
        const bool itemAcross = item.left < clip.left || item.right > clip.right;
        const bool itemDown = item.top < clip.top || item.bottom > clip.bottom;
        if (!((across && itemAcross) || (down && itemDown))) continue;
        if (dynamic_cast<const qorUiScrollLayer*>(parent) != nullptr ||
            dynamic_cast<const KUiScrollBase*>(parent) != nullptr) {
            return true;
        }
        const PixelBox content = PixelBox::of(hostscene::surfaceBoxOf(parent));
        if ((across && content.right - content.left > clip.right - clip.left) ||
            (down && content.bottom - content.top > clip.bottom - clip.top)) {
            return true;
        }
    }
    return false;
}

// The alpha of a single drawing within a box (frame pixels, origin top left), kept while other
// nodes are drawn; 0 outside the box.
class DrawnAlpha {
  public:
    DrawnAlpha(const engine::Frame& frame, const PixelBox& box)
        : m_tBox(box.intersect(PixelBox{0, 0, frame.getWidth(), frame.getHeight()})) {
        const int w = frame.getWidth(), h = frame.getHeight();
        m_vAlpha.reserve(size_t(std::max(0L, m_tBox.area())));
        for (int y = m_tBox.top; y < m_tBox.bottom; ++y) {
            const unsigned char* row = frame.getPixels() + size_t(h - 1 - y) * size_t(w) * 4;
            for (int x = m_tBox.left; x < m_tBox.right; ++x) m_vAlpha.push_back(row[size_t(x) * 4 + 3]);
        }
    }
    int at(int x, int y) const {
        if (x < m_tBox.left || y < m_tBox.top || x >= m_tBox.right || y >= m_tBox.bottom) return 0;
        return m_vAlpha[size_t(y - m_tBox.top) * size_t(m_tBox.right - m_tBox.left) + size_t(x - m_tBox.left)];
    }

  private:
    PixelBox m_tBox;
    std::vector<unsigned char> m_vAlpha;
};

// How deep (pixels) the opaque band of the last drawing reaches into the box from each side:
// the rows (or columns) from that side on which nine tenths of the box's pixels are opaque.
struct Bands {
    int left = 0, right = 0, top = 0, bottom = 0;
};
Bands opaqueBands(const DrawnAlpha& alpha, const PixelBox& box) {
    auto rowOpaque = [&](int y) {
        int count = 0;
        for (int x = box.left; x < box.right; ++x) count += alpha.at(x, y) >= kOpaqueAlpha ? 1 : 0;
        return count * 10 >= (box.right - box.left) * 9;
    };
    auto columnOpaque = [&](int x) {
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y) count += alpha.at(x, y) >= kOpaqueAlpha ? 1 : 0;
        return count * 10 >= (box.bottom - box.top) * 9;
    };
    Bands bands;
    while (box.top + bands.top < box.bottom && rowOpaque(box.top + bands.top)) ++bands.top;
    while (box.bottom - 1 - bands.bottom >= box.top && rowOpaque(box.bottom - 1 - bands.bottom)) ++bands.bottom;
    while (box.left + bands.left < box.right && columnOpaque(box.left + bands.left)) ++bands.left;
    while (box.right - 1 - bands.right >= box.left && columnOpaque(box.right - 1 - bands.right)) ++bands.right;
    return bands;
}

// The sides where a frame drawn over a picture covers a band of it, with how deep; empty when the
// frame does not cut it: a frame opaque over all of it hides it rather than cuts it, and one that
// leaves less than a quarter of it clear is no window.
std::string frameBands(const DrawnAlpha& alpha, const DrawnAlpha& own, const PixelBox& box, float scaleX,
                       float scaleY) {
    long clear = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) clear += alpha.at(x, y) < kOutlineAlpha ? 1 : 0;
    }
    if (clear * 4 < box.area()) return std::string();
    const Bands bands = opaqueBands(alpha, box);
    const float across = float(box.right - box.left), down = float(box.bottom - box.top);
    std::string sides;
    // What the picture draws under a band: a band over its clear margin hides nothing.
    auto drawsUnder = [&](const PixelBox& band) {
        long drawn = 0;
        for (int y = band.top; y < band.bottom; ++y) {
            for (int x = band.left; x < band.right; ++x) drawn += own.at(x, y) >= kOutlineAlpha ? 1 : 0;
        }
        return drawn * 10 >= band.area();
    };
    auto side = [&](int pixels, float extent, float scale, const char* name, const PixelBox& band) {
        const float points = float(pixels) / scale;
        if (points <= kPictureCutPoints || pixels <= kBandShare * extent || !drawsUnder(band)) return;
        sides += (sides.empty() ? "" : ", ") + pointsText(points) + " over its " + name + " edge";
    };
    side(bands.left, across, scaleX, "left", PixelBox{box.left, box.top, box.left + bands.left, box.bottom});
    side(bands.right, across, scaleX, "right", PixelBox{box.right - bands.right, box.top, box.right, box.bottom});
    side(bands.top, down, scaleY, "top", PixelBox{box.left, box.top, box.right, box.top + bands.top});
    side(bands.bottom, down, scaleY, "bottom", PixelBox{box.left, box.bottom - bands.bottom, box.right, box.bottom});
    return sides;
}

// Whether the picture's own drawing is round (its outline row by row a circle's) and the circle
// runs past the picture's edges: the sides past which, in points, or empty.
std::string roundCut(const engine::Sprite* sprite, float scaleX, float scaleY) {
    const engine::Texture* texture = sprite->getTexture();
    if (texture == nullptr || sprite->isTextureRectRotated()) return std::string();
    const engine::gl::TextureImage* image = engine::gl::textureImage(texture->getName());
    if (image == nullptr || image->compressed || image->rgba.empty()) return std::string();
    const engine::Rect& rect = sprite->getTextureRect();
    const int x0 = int(std::lround(rect.origin.x)), y0 = int(std::lround(rect.origin.y));
    const int w = int(std::lround(rect.size.width)), h = int(std::lround(rect.size.height));
    if (w < 16 || h < 16 || x0 < 0 || y0 < 0 || x0 + w > image->width || y0 + h > image->height) {
        return std::string();
    }
    auto opaque = [&](int x, int y) {
        return image->rgba[(size_t(y0 + y) * size_t(image->width) + size_t(x0 + x)) * 4 + 3] >= kOutlineAlpha;
    };
    // The outline's ends on every row that does not reach the side edges.
    struct Row {
        double y, centre, half;
    };
    std::vector<Row> rows;
    bool topRow = false, bottomRow = false, leftColumn = false, rightColumn = false;
    for (int y = 0; y < h; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y)) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left < 0) continue;
        if (y == 0) topRow = true;
        if (y == h - 1) bottomRow = true;
        if (left == 0) leftColumn = true;
        if (right == w - 1) rightColumn = true;
        if (left == 0 || right == w - 1) continue;
        rows.push_back({y + 0.5, (left + right + 1) / 2.0, (right - left + 1) / 2.0});
    }
    // A round drawing reaches an edge it is cut by; a third of its rows at least show its outline.
    if (!(topRow || bottomRow || leftColumn || rightColumn) || rows.size() < 8 || rows.size() * 3 < size_t(h)) {
        return std::string();
    }
    double centre = 0;
    for (const Row& row : rows) centre += row.centre;
    centre /= double(rows.size());
    // half^2 + y^2 = 2 cy y + (r^2 - cy^2): a straight line in y for a circle.
    double sy = 0, sz = 0, syy = 0, syz = 0;
    for (const Row& row : rows) {
        if (std::fabs(row.centre - centre) > 1.5) return std::string();
        const double z = row.half * row.half + row.y * row.y;
        sy += row.y;
        sz += z;
        syy += row.y * row.y;
        syz += row.y * z;
    }
    const double n = double(rows.size());
    const double spread = n * syy - sy * sy;
    if (spread <= 0) return std::string();
    const double slope = (n * syz - sy * sz) / spread;
    const double cy = slope / 2;
    const double radius2 = (sz - slope * sy) / n + cy * cy;
    const double radius = std::sqrt(std::max(0.0, radius2));
    // A circle that bends within the picture: straight sides fit a huge one as well.
    double narrowest = rows.front().half, widest = narrowest;
    for (const Row& row : rows) {
        narrowest = std::min(narrowest, row.half);
        widest = std::max(widest, row.half);
    }
    if (radius < 8 || radius > double(std::max(w, h)) || widest - narrowest < 4) return std::string();
    for (const Row& row : rows) {
        const double d = radius2 - (row.y - cy) * (row.y - cy);
        if (d < 0 || std::fabs(std::sqrt(d) - row.half) > 1.5) return std::string();
    }
    // Texture pixels to points on the surface.
    const float pointsX = w > 0 ? sprite->getContentSize().width / float(w) : 1.0f;
    const float pointsY = h > 0 ? sprite->getContentSize().height / float(h) : 1.0f;
    (void)scaleX;
    (void)scaleY;
    // A half (or a quarter) drawn on its diameter, its centre on the edge, is whole as drawn.
    std::string sides;
    auto side = [&sides](double past, bool reached, float points, const char* name) {
        const float p = float(past) * points;
        if (!reached || p <= kPictureCutPoints) return;
        sides += (sides.empty() ? "" : ", ") + pointsText(p) + " past the " + name + " edge";
    };
    side(radius - centre, leftColumn && std::fabs(centre) > 2, pointsX, "left");
    side(centre + radius - w, rightColumn && std::fabs(w - centre) > 2, pointsX, "right");
    side(radius - cy, topRow && std::fabs(cy) > 2, pointsY, "top");
    side(cy + radius - h, bottomRow && std::fabs(h - cy) > 2, pointsY, "bottom");
    return sides;
}

// The pictures a player sees that stand for a thing, in the drawing order.
std::vector<SeenPicture> seenPictures(const std::vector<SceneNode>& scene, const Seen& seen,
                                      const std::unordered_map<const engine::Node*, size_t>& drawnAt,
                                      const Screens& screens) {
    std::vector<SeenPicture> pictures;
    for (size_t i = 0; i < scene.size(); ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(scene[i].node);
        if (sprite == nullptr || scene[i].hiddenBy != nullptr || sprite->getTexture() == nullptr) continue;
        if (sprite->getDisplayedOpacity() == 0 || isStretchedPiece(sprite)) continue;
        // A text's picture, or a glyph of one, is a label's: the label rules read it.
        if (dynamic_cast<const engine::LabelProtocol*>(sprite) != nullptr ||
            (sprite->getParent() != nullptr &&
             dynamic_cast<const engine::LabelProtocol*>(sprite->getParent()) != nullptr)) {
            continue;
        }
        // Only the pictures of a screen or a panel: the map and its figures are not a layout.
        if (!screens.isScreen(screens.nodeOf(sprite))) continue;
        const engine::Rect surface = hostscene::surfaceBoxOf(sprite);
        if (!seen.seen(i, surface)) continue;
        SeenPicture picture;
        picture.sprite = sprite;
        picture.box = PixelBox::of(surface);
        if (picture.box.empty()) continue;
        auto at = drawnAt.find(sprite);
        if (at == drawnAt.end()) continue;
        picture.drawn = at->second;
        const std::string file = pictureOf(sprite);
        picture.name = file.empty() ? describeNode(sprite) : file;
        picture.screen = screens.of(sprite);
        pictures.push_back(picture);
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const SeenPicture& a, const SeenPicture& b) { return a.drawn < b.drawn; });
    return pictures;
}

// The cut pictures among those a player sees.
void pictureFindings(const std::vector<SeenPicture>& pictures, const PixelBox& frame, float scaleX, float scaleY,
                     SingleDraw& single, std::vector<LayoutFinding>& findings) {
    std::vector<bool> cut(pictures.size(), false);
    std::vector<PixelBox> clips(pictures.size());
    for (size_t p = 0; p < pictures.size(); ++p) {
        const SeenPicture& picture = pictures[p];
        engine::Node* clipper = nullptr;
        const PixelBox clip = clipOf(picture.sprite, frame, &clipper);
        clips[p] = clip;
        // Scrolled out of its clip: not shown.
        if (picture.box.intersect(clip).empty()) continue;
        // A picture in a clip is shown in what the clip leaves of the frame: one larger than that
        // (a map sliding in a window) is a backdrop there.
        // What lies past the frame but also past the clips (a folded panel waiting out of its
        // clip) is not seen: only what the clips show can run past the frame.
        const PixelBox huge{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20};
        const PixelBox held = clipper != nullptr ? picture.box.intersect(clipOf(picture.sprite, huge, nullptr)) : picture.box;
        std::string sides = pictureOverhang(held, frame, clip, scaleX, scaleY);
        std::string by = "the frame";
        if (sides.empty() && clipper != nullptr && !runsOn(picture.sprite, clipper, clip)) {
            sides = pictureOverhang(picture.box, clip, clip, scaleX, scaleY);
            by = "the clip of " + describeNode(clipper);
        }
        if (sides.empty()) {
            sides = roundCut(picture.sprite, scaleX, scaleY);
            by = "its own edges";
        }
        if (sides.empty()) continue;
        cut[p] = true;
        findings.push_back({Kind::Cut, picture.screen, picture.name, by, sides});
    }

    // A frame drawn over pictures of its screen: each picture drawn before it inside its box.
    BoxGrid grid(frame);
    for (size_t p = 0; p < pictures.size(); ++p) grid.add(p, pictures[p].box);
    for (size_t f = 0; f < pictures.size(); ++f) {
        const SeenPicture& frameSprite = pictures[f];
        std::unique_ptr<DrawnAlpha> over;
        std::vector<size_t> inside;
        grid.query(frameSprite.box, [&](size_t p) {
            const SeenPicture& picture = pictures[p];
            if (cut[p] || picture.drawn >= frameSprite.drawn || picture.screen != frameSprite.screen) return;
            const PixelBox& outer = frameSprite.box;
            if (picture.box.left < outer.left || picture.box.top < outer.top ||
                picture.box.right > outer.right || picture.box.bottom > outer.bottom) {
                return;
            }
            inside.push_back(p);
        });
        std::sort(inside.begin(), inside.end());
        for (size_t p : inside) {
            const SeenPicture& picture = pictures[p];
            if (isAncestorOrSelf(frameSprite.sprite, picture.sprite) ||
                hostscene::isAncestor(picture.sprite, frameSprite.sprite)) {
                continue;
            }
            const PixelBox shown = picture.box.intersect(clips[p]);
            if (shown.empty()) continue;
            if (!over) {
                single.draw(frameSprite.sprite, frameSprite.box);
                over.reset(new DrawnAlpha(engine::Renderer::instance().frame(), frameSprite.box));
            }
            single.draw(picture.sprite, picture.box);
            const DrawnAlpha own(engine::Renderer::instance().frame(), shown);
            const std::string sides = frameBands(*over, own, shown, scaleX, scaleY);
            if (sides.empty()) continue;
            cut[p] = true;
            findings.push_back(
                {Kind::Cut, picture.screen, picture.name, describeNode(frameSprite.sprite), sides});
        }
    }
}

// ---- what is left over the screen pictured ----

// A toast, message box or busy spinner seen on a frame, and the screen that was the newest open
// one when it came up.
struct Overlay {
    const engine::Node* node;
    uint64_t arrival;
    std::string screen;  // empty: none was open
};
std::vector<Overlay>& overlays() {
    static std::vector<Overlay> s_overlays;
    return s_overlays;
}

// The newest open screen, with its name; null when none is open.
engine::Node* newestScreen(std::string* name) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    engine::Node* newest = nullptr;
    for (const std::string& open : manager->getLayerOrder()) {
        if (engine::Node* layer = manager->getLayer(open)) {
            newest = layer;
            if (name != nullptr) *name = open;
        }
    }
    return newest;
}

bool shownWithParents(const engine::Node* node) {
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (!up->isVisible()) return false;
    }
    const auto* tint = dynamic_cast<const engine::Tintable*>(node);
    return tint == nullptr || tint->getDisplayedOpacity() > 0;
}

// What floats over the screens: the toasts, message boxes and the spinner of the notice layer,
// and the toasts the layer that holds the screens holds; with what a finding names them.
struct Floating {
    const engine::Node* node;
    std::string text;
    const char* kind;
};
void collectFloating(const engine::Node* node, std::vector<Floating>& out) {
    for (const engine::Node* child : node->getChildren()) {
        if (!shownWithParents(child)) continue;
        if (dynamic_cast<const uiCircleLoading*>(child) != nullptr) {
            out.push_back({child, "the busy spinner", "a wait"});
        } else if (const auto* toast = dynamic_cast<const FadeOutNotifyLabel*>(child)) {
            out.push_back({child, toast->getString() != nullptr ? toast->getString() : "", "a toast"});
        } else if (const auto* rising = dynamic_cast<const kPropertyChangedToast*>(child)) {
            out.push_back({child, rising->getDisplayText(), "a toast"});
        } else if (dynamic_cast<const uiMessageBox*>(child) != nullptr) {
            std::string text;
            for (const engine::Node* part : child->getChildren()) {
                const auto* label = dynamic_cast<const engine::LabelProtocol*>(part);
                if (label != nullptr && label->getString() != nullptr && text.empty()) text = label->getString();
            }
            out.push_back({child, text, "a message box"});
        }
    }
}
std::vector<Floating> floating() {
    std::vector<Floating> out;
    if (const ErrShowLayer* notices = NotifyManager::shareNotifyManager()->getErrShowLayer()) {
        collectFloating(notices, out);
    }
    if (const engine::Node* shared = qorGameMgr::sharedGameMgr()->getSharedLayer()) collectFloating(shared, out);
    return out;
}

void overlayFindings(const std::unordered_map<const engine::Node*, size_t>& drawnAt,
                     std::vector<LayoutFinding>& findings) {
    std::string pictured;
    const engine::Node* screen = newestScreen(&pictured);
    if (screen == nullptr) return;
    for (const Floating& item : floating()) {
        std::string from;
        for (const Overlay& seen : overlays()) {
            if (seen.node == item.node && seen.arrival == item.node->getOrderOfArrival()) from = seen.screen;
        }
        if (from == pictured) continue;
        findings.push_back({Kind::Overlaid, pictured, printable(item.text),
                            std::string(item.kind) + " of " + (from.empty() ? "no open screen" : from), ""});
    }
    // The heads-up layer belongs under the screens opened over the town.
    // The map scene is what it is drawn over.
    if (pictured == "SceneLoader") return;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    const engine::Node* heads = manager->getLayer("CQMainSceneLayer");
    if (heads == nullptr || heads == screen || !shownWithParents(heads) || !shownWithParents(screen)) return;
    const auto over = drawnAt.find(heads), under = drawnAt.find(screen);
    if (over == drawnAt.end() || under == drawnAt.end() || over->second < under->second) return;
    if (!drawnBoxOf(heads).intersects(drawnBoxOf(screen))) return;
    findings.push_back({Kind::Overlaid, pictured, "the heads-up layer", "CQMainSceneLayer", ""});
}

// ---- the window pictured ----

// A window's pixel counts as opaque from this alpha on: what lies under a window shows through
// anything less (a faint trace of it still reads as something under the window).
constexpr int kWindowOpaqueAlpha = 250;
// A pixel of what lies under a window shows through it when this much of its alpha comes through.
constexpr int kThroughAlpha = 10;
// What of a piece must come through (points, across and down together) before it shows through.
constexpr float kThroughPoints = 12.0f;
// A layer over this share of the frame or more whose colour is not opaque is a dim, not a window.
constexpr double kDimShare = 0.9;
// A window's body covers a tenth of the frame at least: smaller pictures are buttons.
constexpr double kBodyShare = 0.1;
// A body of this share of the frame or more is a window's frame, that holds its pieces.
constexpr double kFrameShare = 0.4;

// The newest window: the newest open screen, or a popup opened over it, with its body (its
// largest picture) and its nodes' places in the drawing order.
struct Window {
    engine::Node* root = nullptr;
    std::string screen;
    size_t first = 0, last = 0;
    size_t body = 0;
    PixelBox box;
    bool popup = false;
    std::vector<size_t> dims;  // its dims: what it lays over the whole frame
    bool dimmedUnder = false;  // a popup over a dim its own screen lays under it
};

bool isDim(const Drawn& drawn, const PixelBox& frame) {
    if (dynamic_cast<const engine::TintLayer*>(drawn.node) == nullptr || drawn.box.empty()) return false;
    if (double(drawn.box.intersect(frame).area()) < kDimShare * double(frame.area())) return false;
    const auto* tint = dynamic_cast<const engine::TintLayer*>(drawn.node);
    return tint->getDisplayedOpacity() < 255;
}

// The places in the drawing order of the node and all it holds (they are drawn one after
// another), or false when it is not drawn.
bool drawnRange(const std::vector<Drawn>& drawn, const std::unordered_map<const engine::Node*, size_t>& drawnAt,
                const engine::Node* root, size_t* first, size_t* last) {
    auto at = drawnAt.find(root);
    if (at == drawnAt.end()) return false;
    size_t lo = at->second, hi = at->second;
    while (lo > 0 && hostscene::isAncestor(root, drawn[lo - 1].node)) --lo;
    while (hi + 1 < drawn.size() && hostscene::isAncestor(root, drawn[hi + 1].node)) ++hi;
    *first = lo;
    *last = hi;
    return true;
}

bool newestWindow(const std::vector<Drawn>& drawn, const std::unordered_map<const engine::Node*, size_t>& drawnAt,
                  const Screens& screens, const PixelBox& frame, Window* window) {
    std::string name;
    engine::Node* screen = newestScreen(&name);
    // The map and the heads-up layer over it are no window.
    if (screen == nullptr || name == "SceneLoader" || name == "CQMainSceneLayer") return false;
    size_t first = 0, last = 0;
    if (!drawnRange(drawn, drawnAt, screen, &first, &last)) return false;
    engine::Node* root = screen;
    bool popup = false;
    // A popup the screen opened (a layer of its own that takes every touch), or one opened beside
    // the screens after it (a panel, a dialog): the one drawn last.
    for (size_t i = drawn.size(); i-- > first;) {
        const Drawn& one = drawn[i];
        if (!one.popup || one.node == screen) continue;
        const bool ownPopup = one.node->getParent() == screen;
        const bool beside = i > last && screens.isScreen(one.node) && !screens.isOpenScreen(one.node);
        if (!ownPopup && !beside) continue;
        root = one.node;
        popup = true;
        break;
    }
    // A dim the screen lays before the popup (a mask under its panels) dims what lies under both.
    const size_t screenFirst = first;
    if (!drawnRange(drawn, drawnAt, root, &first, &last)) return false;
    for (size_t i = screenFirst; popup && i < first && !window->dimmedUnder; ++i) {
        window->dimmedUnder = isDim(drawn[i], frame);
    }
    window->root = root;
    window->screen = screens.of(root);
    window->first = first;
    window->last = last;
    window->popup = popup;
    long largest = 0;
    for (size_t i = first; i <= last; ++i) {
        const Drawn& one = drawn[i];
        if (isDim(one, frame)) {
            window->dims.push_back(i);
            continue;
        }
        const bool colour = dynamic_cast<const engine::ColorLayer*>(one.node) != nullptr;
        if (!(one.picture || colour || one.measured) || !one.boxKnown) continue;
        const long area = one.box.intersect(frame).area();
        if (area > largest) {
            largest = area;
            window->body = i;
        }
    }
    if (double(largest) < kBodyShare * double(frame.area())) return false;
    window->box = drawn[window->body].box.intersect(frame);
    return true;
}

// The box of the last drawing's pixels in the box whose alpha is at least the given one (empty
// when there are none).
PixelBox pixelsOf(const SingleDraw& single, const PixelBox& in, int alpha) {
    PixelBox box{in.right, in.bottom, in.left, in.top};
    for (int y = in.top; y < in.bottom; ++y) {
        for (int x = in.left; x < in.right; ++x) {
            if (single.alphaAt(x, y) < alpha) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x + 1);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

// The nodes of the newest open screen that draw without telling where (a panel drawn by hand)
// get the box of their own pixels, drawn alone.
void measureUntold(std::vector<Drawn>& drawn, const std::unordered_map<const engine::Node*, size_t>& drawnAt,
                   const PixelBox& frame, SingleDraw& single) {
    engine::Node* screen = newestScreen(nullptr);
    size_t first = 0, last = 0;
    if (screen == nullptr || !drawnRange(drawn, drawnAt, screen, &first, &last)) return;
    for (size_t i = first; i <= last; ++i) {
        Drawn& one = drawn[i];
        if (one.boxKnown || one.picture || one.label != nullptr) {
            continue;
        }
        single.draw(one.node, frame);
        const PixelBox box = pixelsOf(single, frame, 1);
        if (box.empty()) continue;
        one.box = box;
        one.boxKnown = true;
        one.measured = true;
    }
}

// The name of a piece as a finding gives it: a label's text, a picture's file, else its class.
std::string pieceName(const Drawn& drawn) {
    if (drawn.label != nullptr && drawn.label->getString() != nullptr) return printable(drawn.label->getString());
    const std::string picture = pictureOf(drawn.node);
    return picture.empty() ? describeNode(drawn.node) : picture;
}

// Shows through: what lies under the window (drawn before it) shows inside the box of its body,
// where the window's own pixels are not opaque. What comes through of each piece is read front to
// back: a piece shows only what the window and the pieces between leave of it.
void throughFindings(const std::vector<Drawn>& drawn, const Window& window, const Screens& screens,
                     const PixelBox& frame, float scaleX, float scaleY, SingleDraw& single,
                     std::vector<LayoutFinding>& findings) {
    const PixelBox& box = window.box;
    const int across = box.right - box.left;
    single.clear();
    for (size_t i = window.first; i <= window.last; ++i) {
        const Drawn& one = drawn[i];
        if (one.box.empty() || std::find(window.dims.begin(), window.dims.end(), i) != window.dims.end()) continue;
        const PixelBox clip = clipOf(one.node, frame, nullptr);
        if (one.box.intersect(clip).intersect(box).empty()) continue;
        single.over(one.node, one.box, &clip);
    }
    std::vector<unsigned char> cover(size_t(box.area()));
    bool holes = false;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const int a = single.alphaAt(x, y);
            cover[size_t(y - box.top) * size_t(across) + size_t(x - box.left)] = static_cast<unsigned char>(a);
            holes = holes || a < kWindowOpaqueAlpha;
        }
    }
    if (!holes) return;
    const double needed = double(kThroughPoints) * double(scaleX) * double(scaleY);
    std::map<std::pair<std::string, std::string>, long> through;
    std::vector<std::pair<std::string, std::string>> order;
    for (size_t i = window.first; i-- > 0;) {
        const Drawn& one = drawn[i];
        if (one.box.empty() || hostscene::isAncestor(one.node, window.root)) continue;
        const PixelBox clip = clipOf(one.node, frame, nullptr);
        const PixelBox part = one.box.intersect(clip).intersect(box);
        if (part.empty()) continue;
        const auto* tint = dynamic_cast<const engine::Tintable*>(one.node);
        if (tint != nullptr && tint->getDisplayedOpacity() == 0) continue;
        single.draw(one.node, one.box);
        long shown = 0;
        for (int y = part.top; y < part.bottom; ++y) {
            for (int x = part.left; x < part.right; ++x) {
                unsigned char& above = cover[size_t(y - box.top) * size_t(across) + size_t(x - box.left)];
                const int own = single.alphaAt(x, y);
                if (own == 0) continue;
                const int comes = own * (255 - above) / 255;
                if (comes >= kThroughAlpha) ++shown;
                above = static_cast<unsigned char>(std::min(255, above + comes));
            }
        }
        if (shown == 0) continue;
        const std::pair<std::string, std::string> key{pieceName(one), screens.of(one.node)};
        if (through.count(key) == 0) order.push_back(key);
        through[key] += shown;
    }
    for (const auto& key : order) {
        const long shown = through[key];
        if (double(shown) < needed) continue;
        char detail[64];
        std::snprintf(detail, sizeof(detail), "%.0f square points inside the window",
                      double(shown) / double(scaleX) / double(scaleY));
        findings.push_back({Kind::ShowsThrough, window.screen, key.first, key.second, detail});
    }
}

// A popup smaller than the frame over a screen it neither dims nor covers.
void undimmedFindings(const std::vector<Drawn>& drawn, const Window& window, const PixelBox& frame,
                      std::vector<LayoutFinding>& findings) {
    if (!window.popup || !window.dims.empty() || window.dimmedUnder) return;
    if (double(window.box.area()) >= kDimShare * double(frame.area())) return;
    for (size_t i = window.first; i <= window.last; ++i) {
        if (double(drawn[i].box.intersect(frame).area()) >= kDimShare * double(frame.area())) return;
    }
    std::string under;
    newestScreen(&under);
    findings.push_back({Kind::ShowsThrough, window.screen, "the screen under it",
                        under.empty() ? std::string("no open screen") : under, "not dimmed"});
}

// Sticks out: a picture of the window (a panel, a card, a band, a cell, a button) runs past the
// box of the window's body.
void sticksOutFindings(const std::vector<Drawn>& drawn, const Window& window, const PixelBox& frame,
                       float scaleX, float scaleY, std::vector<LayoutFinding>& findings) {
    const Drawn& body = drawn[window.body];
    // Only a window's frame holds its pieces: a bar along the frame's foot (the battle's) does not.
    if (double(window.box.area()) < kFrameShare * double(frame.area())) return;
    for (size_t i = window.first; i <= window.last; ++i) {
        const Drawn& one = drawn[i];
        if (i == window.body || !one.picture || !one.boxKnown || one.box.empty()) continue;
        if (std::find(window.dims.begin(), window.dims.end(), i) != window.dims.end()) continue;
        if (hostscene::isAncestor(one.node, body.node)) continue;
        const auto* tint = dynamic_cast<const engine::Tintable*>(one.node);
        if (tint != nullptr && tint->getDisplayedOpacity() == 0) continue;
        const PixelBox shown = one.box.intersect(clipOf(one.node, frame, nullptr));
        if (shown.empty()) continue;
        const std::string sides = pictureOverhang(shown, window.box, window.box, scaleX, scaleY);
        if (sides.empty()) continue;
        findings.push_back({Kind::SticksOut, window.screen, pieceName(one), describeNode(body.node), sides});
    }
}

// A card counts as filled when its own drawing is opaque over this share of its box or more.
constexpr double kFilledShare = 0.8;

// The button the node is or lies in (below the root), null when none.
const engine::Node* buttonOf(const engine::Node* node, const engine::Node* root) {
    for (const engine::Node* up = node; up != nullptr && up != root; up = up->getParent()) {
        if (dynamic_cast<const engine::MenuItem*>(up) != nullptr) return up;
    }
    return nullptr;
}
bool inButton(const engine::Node* node, const engine::Node* root) { return buttonOf(node, root) != nullptr; }

// Whether the drawing is a picture of the window that shows (not its body, nor a dim of it).
bool shownPiece(const std::vector<Drawn>& drawn, const Window& window, size_t i) {
    const Drawn& one = drawn[i];
    if (i == window.body || !one.picture || !one.boxKnown || one.box.empty()) return false;
    if (std::find(window.dims.begin(), window.dims.end(), i) != window.dims.end()) return false;
    const auto* tint = dynamic_cast<const engine::Tintable*>(one.node);
    return tint == nullptr || tint->getDisplayedOpacity() != 0;
}

// Sticks out of its card: a picture of the window that stands on a card of it (the smallest
// filled picture of the window drawn before it whose box holds its middle, half as large again
// at least, the body aside) and runs a little past the card's box: a band wider than its panel,
// a panel past the one it lies on, a portrait over its card's top. A button is set over an edge
// on purpose (a close button on a corner, a tab on a band).
void cardFindings(const std::vector<Drawn>& drawn, const Window& window, const PixelBox& frame, float scaleX,
                  float scaleY, SingleDraw& single, std::vector<LayoutFinding>& findings) {
    BoxGrid grid(frame);
    std::vector<size_t> pieces;
    for (size_t i = window.first; i <= window.last; ++i) {
        if (!shownPiece(drawn, window, i)) continue;
        grid.add(i, drawn[i].box);
        pieces.push_back(i);
    }
    std::unordered_map<size_t, bool> filled;
    auto isFilled = [&](size_t c) {
        auto known = filled.find(c);
        if (known != filled.end()) return known->second;
        const Drawn& card = drawn[c];
        const PixelBox in = card.box.intersect(frame);
        single.draw(card.node, card.box);
        const bool full = !in.empty() && double(single.opaqueIn(in)) >= kFilledShare * double(card.box.area());
        filled.emplace(c, full);
        return full;
    };
    for (size_t i : pieces) {
        const Drawn& one = drawn[i];
        if (inButton(one.node, window.root)) continue;
        const PixelBox shown = one.box.intersect(clipOf(one.node, frame, nullptr));
        if (shown.empty()) continue;
        const int cx = (one.box.left + one.box.right) / 2, cy = (one.box.top + one.box.bottom) / 2;
        std::vector<size_t> under;
        grid.query(PixelBox{cx, cy, cx + 1, cy + 1}, [&](size_t c) {
            const Drawn& card = drawn[c];
            if (c >= i || cx < card.box.left || cx >= card.box.right || cy < card.box.top || cy >= card.box.bottom) return;
            if (2 * card.box.area() < 3 * one.box.area() || hostscene::isAncestor(one.node, card.node)) return;
            under.push_back(c);
        });
        std::sort(under.begin(), under.end(),
                  [&](size_t a, size_t b) { return drawn[a].box.area() < drawn[b].box.area(); });
        for (size_t c : under) {
            if (!isFilled(c)) continue;
            const PixelBox& card = drawn[c].box;
            // How far past each side, and how far the piece reaches that way.
            const int past[4] = {card.left - shown.left, shown.right - card.right, card.top - shown.top,
                                 shown.bottom - card.bottom};
            const int extent[4] = {shown.right - shown.left, shown.right - shown.left, shown.bottom - shown.top,
                                   shown.bottom - shown.top};
            const float scale[4] = {scaleX, scaleX, scaleY, scaleY};
            const char* names[4] = {"left", "right", "top", "bottom"};
            bool out[4];
            for (int k = 0; k < 4; ++k) out[k] = float(past[k]) / scale[k] > kPictureCutPoints;
            // Set on a corner (past two sides that meet), or hung on an edge (a quarter of it or
            // more past it: a medallion, a peg, a price tag on a card's foot), it is placed there.
            const bool corner = (out[0] || out[1]) && (out[2] || out[3]);
            bool hung = false;
            for (int k = 0; k < 4; ++k) hung = hung || (out[k] && 4 * past[k] >= extent[k]);
            std::string sides;
            for (int k = 0; k < 4 && !corner && !hung; ++k) {
                if (!out[k]) continue;
                sides += (sides.empty() ? "" : ", ") + pointsText(float(past[k]) / scale[k]) + " past the " + names[k] +
                         " edge";
            }
            if (!sides.empty()) {
                findings.push_back({Kind::SticksOut, window.screen, pieceName(one), describeNode(drawn[c].node), sides});
            }
            break;
        }
    }
}

// A step of this much between the mean colours of two lines of a picture (the three channels
// together) is a rim's line; faces this far apart are two panels' faces.
constexpr int kRimStep = 48;
constexpr int kSideStep = 24;

// Whether the texture rect of the sprite holds no pixel at all.
bool blankPicture(const engine::Sprite* sprite) {
    const engine::Texture* texture = sprite->getTexture();
    if (texture == nullptr) return false;
    const engine::gl::TextureImage* image = engine::gl::textureImage(texture->getName());
    if (image == nullptr || image->compressed || image->rgba.empty()) return false;
    const engine::Rect& rect = sprite->getTextureRect();
    const int x0 = std::max(0, int(std::lround(rect.origin.x))), y0 = std::max(0, int(std::lround(rect.origin.y)));
    const int w = int(std::lround(sprite->isTextureRectRotated() ? rect.size.height : rect.size.width));
    const int h = int(std::lround(sprite->isTextureRectRotated() ? rect.size.width : rect.size.height));
    if (w <= 0 || h <= 0) return false;
    for (int y = y0; y < y0 + h && y < image->height; ++y) {
        for (int x = x0; x < x0 + w && x < image->width; ++x) {
            if (image->rgba[(size_t(y) * size_t(image->width) + size_t(x)) * 4 + 3] != 0) return false;
        }
    }
    return true;
}

// Whether the last drawing (a plate drawn alone) carries a mark of its own in its middle, as a
// word or a pictogram drawn into its picture: of the middle half of its height and the middle
// three quarters of its width, a twentieth or more differs by a rim's step from the face of its
// row (the colour most of the row has), over a fifth of the middle's width. A band's rim, a rule
// or a stripe, each one colour along its rows, counts for nothing.
bool carriesOwnMark(const SingleDraw& single, const PixelBox& shown) {
    const int h = shown.bottom - shown.top, w = shown.right - shown.left;
    const PixelBox middle =
        PixelBox{shown.left + w / 8, shown.top + h / 4, shown.right - w / 8, shown.bottom - h / 4}.intersect(
            single.bounds());
    if (middle.empty()) return false;
    long marked = 0;
    int first = middle.right, last = middle.left - 1;
    std::map<int, int> counts;
    for (int y = middle.top; y < middle.bottom; ++y) {
        // The row's face: the colour most of the row has, by channels cut to 16 steps.
        counts.clear();
        for (int x = middle.left; x < middle.right; ++x) {
            const unsigned char* p = single.pixelAt(x, y);
            if (p[3] >= kOpaqueAlpha) ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
        }
        int face = 0, most = 0;
        for (const auto& [key, n] : counts) {
            if (n > most) face = key, most = n;
        }
        if (most == 0) continue;
        const int faceColour[3] = {((face >> 8) & 15) * 16 + 8, ((face >> 4) & 15) * 16 + 8, (face & 15) * 16 + 8};
        for (int x = middle.left; x < middle.right; ++x) {
            const unsigned char* p = single.pixelAt(x, y);
            const int d = std::abs(p[0] - faceColour[0]) + std::abs(p[1] - faceColour[1]) + std::abs(p[2] - faceColour[2]);
            if (p[3] < kOpaqueAlpha || d <= kRimStep) continue;
            ++marked;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return marked * 20 >= middle.area() && (last - first + 1) * 5 >= middle.right - middle.left;
}

// Empty plates: a ribbon, band or plate of the window (wide, low and filled) with nothing drawn
// on it nor a mark of its own, and a picture of it that is blank.
void emptyPlateFindings(const std::vector<Drawn>& drawn, const Window& window, const PixelBox& frame,
                        float scaleX, float scaleY, SingleDraw& single, const std::vector<const engine::Node*>& worded,
                        std::vector<LayoutFinding>& findings) {
    BoxGrid grid(frame);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].boxKnown && !drawn[i].box.empty()) grid.add(i, drawn[i].box);
    }
    for (size_t i = window.first; i <= window.last; ++i) {
        const Drawn& plate = drawn[i];
        if (!plate.picture || !plate.boxKnown || plate.box.empty() || i == window.body) continue;
        const auto* tint = dynamic_cast<const engine::Tintable*>(plate.node);
        if (tint != nullptr && tint->getDisplayedOpacity() == 0) continue;
        const PixelBox shown = plate.box.intersect(clipOf(plate.node, frame, nullptr));
        if (shown.area() * 2 < plate.box.area()) continue;
        if (std::find(worded.begin(), worded.end(), plate.node) != worded.end()) continue;
        const auto* sprite = dynamic_cast<const engine::Sprite*>(plate.node);
        if (sprite != nullptr && blankPicture(sprite)) {
            findings.push_back({Kind::EmptyPlate, window.screen, pieceName(plate), "a blank picture", ""});
            continue;
        }
        const float wide = float(plate.box.right - plate.box.left) / scaleX;
        const float high = float(plate.box.bottom - plate.box.top) / scaleY;
        if (wide < 60 || high < 16 || high > 90 || wide < 2.5f * high) continue;
        single.draw(plate.node, plate.box);
        if (single.opaqueIn(shown) * 2 < shown.area() || carriesOwnMark(single, shown)) continue;
        // Something on it: a text, a picture or any drawing of the screen (not a button at one of
        // its ends) whose middle lies on what it draws (an ornament standing on its edge, as a medallion over a ribbon's top,
        // is not on it), drawn over it or held by it.
        bool holds = false;
        grid.query(plate.box, [&](size_t j) {
            if (holds || j == i) return;
            const Drawn& other = drawn[j];
            const int cx = (other.box.left + other.box.right) / 2, cy = (other.box.top + other.box.bottom) / 2;
            if (cx < shown.left || cx >= shown.right || cy < shown.top || cy >= shown.bottom) return;
            if (single.alphaAt(cx, cy) < kOpaqueAlpha) return;
            if (other.box.area() > plate.box.area() || hostscene::isAncestor(other.node, plate.node)) return;
            if (j < i && !hostscene::isAncestor(plate.node, other.node)) return;
            // A button at an end of the band (a close button) is not what the band carries.
            const int reach = std::max((plate.box.right - plate.box.left) / 10, other.box.right - other.box.left);
            const engine::Node* button = buttonOf(other.node, window.root);
            if (button != nullptr && !isAncestorOrSelf(button, plate.node) &&
                (cx - plate.box.left < reach || plate.box.right - cx < reach)) {
                return;
            }
            holds = true;
        });
        if (holds) continue;
        findings.push_back({Kind::EmptyPlate, window.screen, pieceName(plate), "nothing on it", ""});
    }
}

// Whether the node lies in a field the player types into (its words wait for the input).
bool inField(const engine::Node* node) {
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (dynamic_cast<const engine::EditBox*>(up) != nullptr || dynamic_cast<const engine::TextField*>(up) != nullptr) {
            return true;
        }
    }
    return false;
}

// Whether the text ends with a colon: a caption, whose value follows it.
bool isCaption(const std::string& text) {
    const size_t end = text.find_last_not_of(" \t");
    if (end == std::string::npos) return false;
    if (text[end] == ':') return end > 0;
    return end >= 3 && text.compare(end - 2, 3, "\xEF\xBC\x9A") == 0;  // a full-width colon
}

// A caption without its value: a text ending with a colon with nothing of its screen drawn after
// it on its line (starting within four of its heights of its end and sharing half its height) or
// under it on the card it lies on (starting within two of its heights below it, across its run).
void captionFindings(const std::vector<Drawn>& drawn, const std::vector<SeenLabel>& labels, const Screens& screens,
                     const PixelBox& frame, std::vector<LayoutFinding>& findings) {
    BoxGrid grid(frame);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& one = drawn[i];
        if (one.boxKnown && !one.box.empty()) grid.add(i, one.box);
    }
    for (const SeenLabel& label : labels) {
        if (!isCaption(label.raw) || inField(label.node)) continue;
        const int high = label.ink.bottom - label.ink.top;
        // The card it lies on (the picture drawn last under its middle), if any: what stands under
        // a caption belongs to it only on its card.
        const int cx = (label.ink.left + label.ink.right) / 2, cy = (label.ink.top + label.ink.bottom) / 2;
        const Drawn* card = nullptr;
        grid.query(PixelBox{cx, cy, cx + 1, cy + 1}, [&](size_t j) {
            const Drawn& one = drawn[j];
            if (!one.picture || j >= label.drawn || screens.nodeOf(one.node) != label.screenNode) return;
            if (cx < one.box.left || cx >= one.box.right || cy < one.box.top || cy >= one.box.bottom) return;
            if (card == nullptr || &one > card) card = &one;
        });
        const PixelBox after{label.ink.right - 2, label.ink.top, label.ink.right + 4 * high, label.ink.bottom};
        const PixelBox below{label.ink.left, label.ink.bottom - 2, label.ink.right, label.ink.bottom + 2 * high};
        bool value = false;
        auto look = [&](size_t j, bool right) {
            const Drawn& one = drawn[j];
            if (value || one.node == label.node || hostscene::isAncestor(one.node, label.node)) return;
            if (screens.nodeOf(one.node) != label.screenNode) return;
            if (one.label != nullptr && (one.label->getString() == nullptr || one.label->getString()[0] == '\0')) return;
            const auto* tint = dynamic_cast<const engine::Tintable*>(one.node);
            if (tint != nullptr && tint->getDisplayedOpacity() == 0) return;
            if (right) {
                if (one.box.left < after.left || one.box.left >= after.right) return;
                const int shared = std::min(one.box.bottom, label.ink.bottom) - std::max(one.box.top, label.ink.top);
                if (shared * 2 < std::min(high, one.box.bottom - one.box.top)) return;
            } else {
                if (one.box.top < below.top || one.box.top >= below.bottom) return;
                if (one.box.right <= label.ink.left || one.box.left >= label.ink.right) return;
                const int mx = (one.box.left + one.box.right) / 2, my = (one.box.top + one.box.bottom) / 2;
                if (card != nullptr && (mx < card->box.left || mx >= card->box.right || my < card->box.top ||
                                        my >= card->box.bottom || one.box.area() >= card->box.area())) {
                    return;
                }
            }
            value = true;
        };
        grid.query(after, [&](size_t j) { look(j, true); });
        grid.query(below, [&](size_t j) { look(j, false); });
        if (!value) findings.push_back({Kind::EmptyPlate, label.screen, label.text, "no value after it", ""});
    }
}

// Rows of cells: three or more pictures of one size side by side at one height, each no more
// than a quarter of its width from the next (a row of slots, of reward cells), none of them a
// button. A row with cells of its size right above or below it is a grid.
struct CellRow {
    std::vector<size_t> cells;  // left to right
    PixelBox box;
};

std::vector<CellRow> cellRows(const std::vector<Drawn>& drawn, const Window& window, const PixelBox& frame) {
    std::vector<size_t> pieces;
    for (size_t i = window.first; i <= window.last; ++i) {
        if (!shownPiece(drawn, window, i)) continue;
        if (inButton(drawn[i].node, window.root) || drawn[i].box.intersect(frame).empty()) continue;
        pieces.push_back(i);
    }
    auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    auto alike = [&](size_t a, size_t b) {
        const PixelBox &p = drawn[a].box, &q = drawn[b].box;
        return near(p.right - p.left, q.right - q.left) && near(p.bottom - p.top, q.bottom - q.top);
    };
    std::sort(pieces.begin(), pieces.end(), [&](size_t a, size_t b) {
        return drawn[a].box.top != drawn[b].box.top ? drawn[a].box.top < drawn[b].box.top
                                                    : drawn[a].box.left < drawn[b].box.left;
    });
    std::vector<CellRow> rows;
    std::vector<bool> taken(pieces.size(), false);
    for (size_t s = 0; s < pieces.size(); ++s) {
        if (taken[s]) continue;
        // The pieces of the first one's size and line, left to right.
        std::vector<size_t> line;
        for (size_t t = s; t < pieces.size() && drawn[pieces[t]].box.top <= drawn[pieces[s]].box.top + 1;
             ++t) {
            if (!taken[t] && near(drawn[pieces[t]].box.bottom, drawn[pieces[s]].box.bottom) &&
                alike(pieces[s], pieces[t]))
                line.push_back(t);
        }
        std::sort(line.begin(), line.end(),
                  [&](size_t a, size_t b) { return drawn[pieces[a]].box.left < drawn[pieces[b]].box.left; });
        const int wide = drawn[pieces[s]].box.right - drawn[pieces[s]].box.left;
        CellRow row;
        for (size_t k = 0; k <= line.size(); ++k) {
            const bool joins =
                k < line.size() && !row.cells.empty() &&
                drawn[pieces[line[k]]].box.left - drawn[row.cells.back()].box.right <= wide / 4 &&
                drawn[pieces[line[k]]].box.left >= drawn[row.cells.back()].box.right - 1;
            if (k < line.size() && (row.cells.empty() || joins)) {
                row.cells.push_back(pieces[line[k]]);
                taken[line[k]] = true;
                continue;
            }
            if (row.cells.size() >= 3) rows.push_back(row);
            row.cells.clear();
            if (k < line.size()) {
                row.cells.push_back(pieces[line[k]]);
                taken[line[k]] = true;
            }
        }
    }
    for (CellRow& row : rows) {
        row.box = drawn[row.cells.front()].box;
        for (size_t c : row.cells) row.box = unite(row.box, drawn[c].box);
    }
    // A grid: two cells of the row's size or more right above or below its cells, in their columns
    // (a single slot over a row is a row of its own).
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const CellRow& row) {
                                  const PixelBox& first = drawn[row.cells.front()].box;
                                  const int high = first.bottom - first.top;
                                  int stacked = 0;
                                  for (size_t p : pieces) {
                                      const PixelBox& b = drawn[p].box;
                                      if (!alike(p, row.cells.front()) || std::abs(b.top - first.top) <= 1)
                                          continue;
                                      const int gap = std::max(b.top - first.bottom, first.top - b.bottom);
                                      if (gap > high / 2) continue;
                                      for (size_t c : row.cells) {
                                          if (std::abs(drawn[c].box.left - b.left) <= 2) ++stacked;
                                      }
                                  }
                                  return stacked >= 2;
                              }),
               rows.end());
    return rows;
}

// A panel drawn inside the smallest picture under a row of cells (a column of a page's backdrop):
// the line between the row's top and its middle (or its middle and its foot) where the picture's
// colour steps across the whole row, with another colour beyond it than on the row's own end.
// The picture, with the side and depth the row runs past the line, or null when there is none.
const Drawn* panelEdgeUnder(const std::vector<Drawn>& drawn, const Window& window, const CellRow& row,
                            SingleDraw& single, bool* foot, int* past) {
    const PixelBox& r = row.box;
    const Drawn* under = nullptr;
    for (size_t c = window.first; c < row.cells.front(); ++c) {
        const Drawn& one = drawn[c];
        if (!one.picture || !one.boxKnown) continue;
        const PixelBox& b = one.box;
        if (r.left < b.left || r.right > b.right || r.top < b.top || r.bottom > b.bottom) continue;
        if (under == nullptr || b.area() <= under->box.area()) under = &one;
    }
    if (under == nullptr) return nullptr;
    single.draw(under->node, under->box);
    const engine::Frame& picture = engine::Renderer::instance().frame();
    const int w = picture.getWidth(), h = picture.getHeight();
    if (r.left < 0 || r.top < 0 || r.right > w || r.bottom > h) return nullptr;
    // The mean colour of a line across the row, r, g and b; false where it is not opaque.
    auto line = [&](int y, int* colour) {
        const unsigned char* pixels = picture.getPixels() + size_t(h - 1 - y) * size_t(w) * 4;
        long sum[4] = {0, 0, 0, 0};
        for (int x = r.left; x < r.right; ++x) {
            for (int k = 0; k < 4; ++k) sum[k] += pixels[size_t(x) * 4 + size_t(k)];
        }
        const long n = r.right - r.left;
        for (int k = 0; k < 3; ++k) colour[k] = int(sum[k] / n);
        return sum[3] / n >= kOpaqueAlpha;
    };
    auto apart = [](const int* a, const int* b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    const int cy = (r.top + r.bottom) / 2;
    int top[3], middle[3], bottom[3], a[3], b[3];
    if (!line(r.top, top) || !line(cy, middle) || !line(r.bottom - 1, bottom)) return nullptr;
    for (int y = r.top + 1; y < cy; ++y) {
        if (!line(y - 1, a) || !line(y, b)) return nullptr;
        if (apart(a, b) > kRimStep && apart(top, middle) >= kSideStep) {
            *foot = true;
            *past = r.bottom - y;
            return under;
        }
    }
    for (int y = r.bottom - 1; y > cy; --y) {
        if (!line(y - 1, a) || !line(y, b)) return nullptr;
        if (apart(a, b) > kRimStep && apart(bottom, middle) >= kSideStep) {
            *foot = false;
            *past = y - r.top;
            return under;
        }
    }
    return nullptr;
}

// A row of cells that starts on a filled card of the window and hangs past its foot (or rises
// past its top): the skill slots under a caption on a panel, run out of the panel. A single
// piece hung on an edge is placed so (a peg, a medallion); a row of cells is laid on the card.
void rowPastCardFindings(const std::vector<Drawn>& drawn, const Window& window,
                         const std::vector<CellRow>& rows, const PixelBox& frame, float scaleY,
                         SingleDraw& single, std::vector<LayoutFinding>& findings) {
    for (const CellRow& given : rows) {
        // The row as its cells draw it: their opaque pixels (a star's clear margin is no part of it).
        CellRow row = given;
        PixelBox ink{frame.right, frame.bottom, frame.left, frame.top};
        for (size_t c : row.cells) {
            single.draw(drawn[c].node, drawn[c].box);
            const PixelBox cell = pixelsOf(single, drawn[c].box.intersect(frame), kOpaqueAlpha);
            if (!cell.empty()) ink = ink.empty() ? cell : unite(ink, cell);
        }
        if (ink.empty()) continue;
        row.box = ink;
        const PixelBox& r = row.box;
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        const Drawn* card = nullptr;
        for (size_t c = window.first; c < row.cells.front(); ++c) {
            const Drawn& one = drawn[c];
            if (c == window.body || !one.picture || !one.boxKnown || one.box.empty()) continue;
            const PixelBox& b = one.box;
            // It holds the row across, and one of the row's edges but not its middle.
            if (r.left < b.left - 2 || r.right > b.right + 2 || cx < b.left || cx >= b.right) continue;
            const bool foot = r.top >= b.top && r.top < b.bottom && cy >= b.bottom;
            const bool head = r.bottom <= b.bottom && r.bottom > b.top && cy < b.top;
            if (!foot && !head) continue;
            if (card != nullptr && card->box.area() <= b.area()) continue;
            bool inRow = false;
            for (size_t cell : row.cells) inRow = inRow || hostscene::isAncestor(one.node, drawn[cell].node);
            if (inRow) continue;
            single.draw(one.node, b);
            const PixelBox in = b.intersect(frame);
            if (in.empty() || double(single.opaqueIn(in)) < kFilledShare * double(b.area())) continue;
            card = &one;
        }
        bool foot = false;
        int past = 0;
        if (card != nullptr) {
            foot = r.bottom > card->box.bottom;
            past = foot ? r.bottom - card->box.bottom : card->box.top - r.top;
        } else {
            card = panelEdgeUnder(drawn, window, row, single, &foot, &past);
        }
        if (card == nullptr || float(past) / scaleY <= 2.0f) continue;
        char detail[96];
        std::snprintf(detail, sizeof(detail), "a row of %zu, %s past the %s edge", row.cells.size(),
                      pointsText(float(past) / scaleY).c_str(), foot ? "bottom" : "top");
        findings.push_back({Kind::SticksOut, window.screen, pieceName(drawn[row.cells.front()]),
                            describeNode(card->node), detail});
    }
}

// A row of cells that each hold a picture (an item, a reward) with no word of the window on any of
// them, beside the row or under it: rewards without their names or counts.
void wordlessRowFindings(const std::vector<Drawn>& drawn, const Window& window,
                         const std::vector<CellRow>& rows, const PixelBox& frame,
                         std::vector<LayoutFinding>& findings) {
    BoxGrid grid(frame);
    for (size_t i = window.first; i <= window.last; ++i) {
        if (drawn[i].boxKnown && !drawn[i].box.empty()) grid.add(i, drawn[i].box);
    }
    for (const CellRow& row : rows) {
        const PixelBox& first = drawn[row.cells.front()].box;
        const int wide = first.right - first.left, high = first.bottom - first.top;
        size_t held = 0;
        for (size_t c : row.cells) {
            const PixelBox& cell = drawn[c].box;
            bool holds = false;
            grid.query(cell, [&](size_t j) {
                const Drawn& one = drawn[j];
                if (holds || j <= c || !one.picture || one.box.area() >= cell.area()) return;
                const int mx = (one.box.left + one.box.right) / 2, my = (one.box.top + one.box.bottom) / 2;
                holds = mx >= cell.left && mx < cell.right && my >= cell.top && my < cell.bottom;
            });
            held += holds ? 1 : 0;
        }
        if (held < row.cells.size()) continue;
        const PixelBox around{row.box.left - wide, row.box.top, row.box.right + wide, row.box.bottom + high};
        bool worded = false;
        grid.query(around, [&](size_t j) {
            const Drawn& one = drawn[j];
            if (worded || one.label == nullptr || one.label->getString() == nullptr) return;
            if (one.label->getString()[0] == '\0' || inButton(one.node, window.root)) return;
            const auto* tint = dynamic_cast<const engine::Tintable*>(one.node);
            if (tint != nullptr && tint->getDisplayedOpacity() == 0) return;
            const int mx = (one.box.left + one.box.right) / 2, my = (one.box.top + one.box.bottom) / 2;
            worded = mx >= around.left && mx < around.right && my >= around.top && my < around.bottom;
        });
        if (worded) continue;
        char detail[64];
        std::snprintf(detail, sizeof(detail), "a row of %zu", row.cells.size());
        findings.push_back({Kind::EmptyPlate, window.screen, pieceName(drawn[row.cells.front()]),
                            "no name or count", detail});
    }
}

// A column head with no cell under it: of a row of three or more heads (texts of one screen on
// one line, of one height, none in a button), those under which nothing of their screen stands
// within a few rows while the others of the row head their cells.
void columnFindings(const std::vector<Drawn>& drawn, const std::vector<SeenLabel>& labels,
                    const Screens& screens, const PixelBox& frame, std::vector<LayoutFinding>& findings) {
    BoxGrid grid(frame);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].boxKnown && !drawn[i].box.empty()) grid.add(i, drawn[i].box);
    }
    std::vector<size_t> order;
    for (size_t l = 0; l < labels.size(); ++l) {
        if (!labels[l].ink.empty() && !inButton(labels[l].node, nullptr)) order.push_back(l);
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return labels[a].ink.left < labels[b].ink.left; });
    // The same labels by the height of their middles, to find those of a line without a pass
    // over all of them.
    auto middle = [&](size_t l) { return labels[l].ink.top + labels[l].ink.bottom; };
    std::vector<size_t> byMiddle = order;
    std::stable_sort(byMiddle.begin(), byMiddle.end(),
                     [&](size_t a, size_t b) { return middle(a) < middle(b); });
    std::vector<bool> taken(labels.size(), false);
    for (size_t s : order) {
        if (taken[s]) continue;
        const SeenLabel& lead = labels[s];
        const int high = lead.ink.bottom - lead.ink.top, mid = lead.ink.top + lead.ink.bottom;
        std::vector<size_t> heads;
        auto from = std::lower_bound(byMiddle.begin(), byMiddle.end(), mid - 4,
                                     [&](size_t l, int value) { return middle(l) < value; });
        for (auto at = from; at != byMiddle.end() && middle(*at) <= mid + 4; ++at) {
            const size_t t = *at;
            const SeenLabel& one = labels[t];
            const int h = one.ink.bottom - one.ink.top;
            if (taken[t] || one.screenNode != lead.screenNode ||
                std::abs(one.ink.top + one.ink.bottom - mid) > 4)
                continue;
            if (4 * std::abs(h - high) > high) continue;
            heads.push_back(t);
        }
        if (heads.size() < 3) continue;
        std::sort(heads.begin(), heads.end(),
                  [&](size_t a, size_t b) { return labels[a].ink.left < labels[b].ink.left; });
        for (size_t t : heads) taken[t] = true;
        // Heads are words (not figures), short, and stand apart: a line of text set in pieces is none.
        bool apart = true;
        for (size_t k = 0; k < heads.size() && apart; ++k) {
            const SeenLabel& head = labels[heads[k]];
            const int h = head.ink.bottom - head.ink.top;
            bool word = false;
            for (unsigned char c : head.raw) word = word || c >= 0x80 || std::isalpha(c);
            apart = word && head.ink.right - head.ink.left <= 4 * h &&
                    (k == 0 || head.ink.left - labels[heads[k - 1]].ink.right >= h);
        }
        if (!apart) continue;
        std::vector<bool> headsCells(heads.size(), false);
        size_t heading = 0;
        for (size_t k = 0; k < heads.size(); ++k) {
            const SeenLabel& head = labels[heads[k]];
            const int centre = (head.ink.left + head.ink.right) / 2;
            const int before =
                k > 0 ? (labels[heads[k - 1]].ink.left + labels[heads[k - 1]].ink.right) / 2 : -1;
            const int after = k + 1 < heads.size()
                                  ? (labels[heads[k + 1]].ink.left + labels[heads[k + 1]].ink.right) / 2
                                  : -1;
            const int half = std::max(head.ink.right - head.ink.left,
                                      (before < 0  ? after - centre
                                       : after < 0 ? centre - before
                                                   : std::min(centre - before, after - centre))) /
                             2;
            const PixelBox column{centre - half, head.ink.bottom + 1, centre + half,
                                  head.ink.bottom + 5 * high};
            bool cell = false;
            grid.query(column, [&](size_t j) {
                const Drawn& one = drawn[j];
                if (cell || one.node == head.node || screens.nodeOf(one.node) != head.screenNode) return;
                if (!one.picture && one.label == nullptr) return;
                if (one.label != nullptr &&
                    (one.label->getString() == nullptr || one.label->getString()[0] == '\0'))
                    return;
                const auto* tint = dynamic_cast<const engine::Tintable*>(one.node);
                if (tint != nullptr && tint->getDisplayedOpacity() == 0) return;
                if (one.box.right - one.box.left > 2 * (column.right - column.left)) return;
                const int mx = (one.box.left + one.box.right) / 2, my = (one.box.top + one.box.bottom) / 2;
                cell = mx >= column.left && mx < column.right && my >= column.top && my < column.bottom;
            });
            headsCells[k] = cell;
            heading += cell ? 1 : 0;
        }
        if (heading < 2 || heading == heads.size()) continue;
        for (size_t k = 0; k < heads.size(); ++k) {
            if (headsCells[k]) continue;
            const SeenLabel& head = labels[heads[k]];
            findings.push_back({Kind::EmptyPlate, head.screen, head.text, "no cell under it", ""});
        }
    }
}

// Taller than its plate: the glyphs of a label are taller than the bar or plate it is centred on
// (the picture drawn last under its middle, of its screen, its drawn rows there).
void tallerFindings(const std::vector<Drawn>& drawn, const std::vector<SeenLabel>& labels,
                    const Screens& screens, const PixelBox& frame, float scaleY, SingleDraw& single,
                    std::vector<LayoutFinding>& findings) {
    BoxGrid grid(frame);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].picture && drawn[i].boxKnown && !drawn[i].box.empty()) grid.add(i, drawn[i].box);
    }
    std::unordered_map<size_t, std::unique_ptr<DrawnAlpha>> plates;
    for (const SeenLabel& label : labels) {
        const int cx = (label.ink.left + label.ink.right) / 2, cy = (label.ink.top + label.ink.bottom) / 2;
        const int inkHigh = label.ink.bottom - label.ink.top;
        size_t plate = drawn.size();
        grid.query(PixelBox{cx, cy, cx + 1, cy + 1}, [&](size_t j) {
            const Drawn& one = drawn[j];
            if (j >= label.drawn || (plate < drawn.size() && j < plate)) return;
            if (cx < one.box.left || cx >= one.box.right || cy < one.box.top || cy >= one.box.bottom) return;
            if (screens.nodeOf(one.node) != label.screenNode || hostscene::isAncestor(label.node, one.node))
                return;
            plate = j;
        });
        if (plate >= drawn.size()) continue;
        const Drawn& one = drawn[plate];
        if (one.box.bottom - one.box.top > 3 * inkHigh) continue;
        auto& alpha = plates[plate];
        if (!alpha) {
            single.draw(one.node, one.box);
            alpha.reset(new DrawnAlpha(engine::Renderer::instance().frame(), one.box));
        }
        const int left = std::max(label.ink.left, one.box.left), right = std::min(label.ink.right, one.box.right);
        if (right <= left) continue;
        auto filled = [&](int y) {
            int count = 0;
            for (int x = left; x < right; ++x) count += alpha->at(x, y) >= 128 ? 1 : 0;
            return count * 10 >= (right - left) * 6;
        };
        if (!filled(cy)) continue;
        int top = cy, bottom = cy + 1;
        while (top > one.box.top && filled(top - 1)) --top;
        while (bottom < one.box.bottom && filled(bottom)) ++bottom;
        int high = bottom - top;
        // A line the text crosses is no plate; a text off the plate's middle is not centred on it.
        if (high * 10 < inkHigh * 4 || std::abs((top + bottom) - 2 * cy) > high / 2 + 2) continue;
        // A plate with a rim: its face is the rows round the middle whose colour runs on without a
        // step (a rim's line is one; a gradient is none). The mean colour of each of its rows
        // across the label, r, g and b a row.
        std::vector<int> colours;
        {
            single.draw(one.node, one.box);
            colours.assign(size_t(one.box.bottom - one.box.top) * 3, 0);
            for (int y = one.box.top; y < one.box.bottom; ++y) {
                if (y < 0 || y >= frame.bottom) continue;
                long sum[3] = {0, 0, 0};
                for (int x = left; x < right; ++x) {
                    const engine::Color4 c = engine::Renderer::instance().readPixel(x, frame.bottom - 1 - y);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
                for (int k = 0; k < 3; ++k) colours[size_t(y - one.box.top) * 3 + size_t(k)] = int(sum[k] / (right - left));
            }
        }
        auto step = [&](int y) {  // between the rows y - 1 and y
            int d = 0;
            for (int k = 0; k < 3; ++k) {
                d += std::abs(colours[size_t(y - one.box.top) * 3 + size_t(k)] -
                              colours[size_t(y - 1 - one.box.top) * 3 + size_t(k)]);
            }
            return d > kRimStep;
        };
        int faceTop = cy, faceBottom = cy + 1;
        while (faceTop > top && !step(faceTop)) --faceTop;
        while (faceBottom < bottom && !step(faceBottom)) ++faceBottom;
        // A rim is a line along the plate's edge: a quarter of its height at most on either side.
        const bool rim = faceBottom - faceTop < high && (faceBottom - faceTop) * 10 >= inkHigh * 4 &&
                         (faceTop - top) * 4 <= high && (bottom - faceBottom) * 4 <= high;
        if (rim) high = faceBottom - faceTop;
        const float over = float(inkHigh - high) / scaleY;
        if (over <= 1.0f) continue;
        char detail[96];
        std::snprintf(detail, sizeof(detail), "glyphs %.0f points high on a plate %.0f points high%s",
                      float(inkHigh) / scaleY, float(high) / scaleY, rim ? " inside its rim" : "");
        findings.push_back({Kind::TallerThanPlate, label.screen, label.text, describeNode(one.node), detail});
    }
}

// The largest share of a character's strokes that the cover's opaque pixels hide, a character
// being a square of the text's height along it (the last one takes what is left), strokes the
// pixels of the text's own drawing; 0 when no character has strokes to speak of.
double worstCharacter(const DrawnAlpha& cover, const DrawnAlpha& ink, const PixelBox& box) {
    const int side = box.bottom - box.top;
    if (side <= 0) return 0.0;
    double worst = 0.0;
    for (int x0 = box.left; x0 < box.right; x0 += side) {
        int x1 = std::min(box.right, x0 + side);
        if (box.right - x1 < side / 2) x1 = box.right;
        long strokes = 0, hidden = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (ink.at(x, y) < kInkAlpha) continue;
                ++strokes;
                if (cover.at(x, y) >= kOpaqueAlpha) ++hidden;
            }
        }
        if (strokes * 20 >= long(side) * long(x1 - x0)) worst = std::max(worst, double(hidden) / double(strokes));
        if (x1 == box.right) break;
    }
    return worst;
}

// The share of the picture's pixels that the nodes drawn one by one, each over the last in the
// drawing order within its clips, do not give back: a colour channel off by more than a few steps.
// The picture was drawn over opaque black, the single drawings over clear black; colours come out
// alike.
double unreadShare(const std::vector<Drawn>& drawn, const std::vector<unsigned char>& picture,
                   const PixelBox& frame, SingleDraw& single) {
    engine::Frame& composed = engine::Renderer::instance().frame();
    const size_t pixels = size_t(composed.getWidth()) * size_t(composed.getHeight());
    if (pixels == 0 || picture.size() != pixels * 4) return 1.0;
    single.clear();
    for (const Drawn& one : drawn) {
        if (one.box.empty()) continue;
        const PixelBox clip = clipOf(one.node, frame, nullptr);
        if (one.box.intersect(clip).empty()) continue;
        single.over(one.node, one.box, &clip);
    }
    const unsigned char* mine = engine::Renderer::instance().frame().getPixels();
    size_t differ = 0;
    for (size_t i = 0; i < pixels * 4; i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(int(mine[i + c]) - int(picture[i + c])) > kUnreadColour) {
                ++differ;
                break;
            }
        }
    }
    single.clear();
    return double(differ) / double(pixels);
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
        case Kind::Overlaid:
            return "overlaid";
        case Kind::ShowsThrough:
            return "shows through";
        case Kind::SticksOut:
            return "sticks out";
        case Kind::TallerThanPlate:
            return "taller than its plate";
        case Kind::EmptyPlate:
            return "empty plate";
    }
    return "";
}

std::string LayoutFinding::summary() const {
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
        case Kind::Overlaid:
            line = screen + ": overlaid by \"" + label + "\", " + by;
            break;
        case Kind::ShowsThrough:
            line += "shows through, from " + by;
            break;
        case Kind::SticksOut:
            line += "sticks out of " + by;
            break;
        case Kind::TallerThanPlate:
            line += "taller than its plate " + by;
            break;
        case Kind::EmptyPlate:
            line += "an empty plate: " + by;
            break;
    }
    return line;
}

std::string LayoutFinding::describe() const {
    std::string line = summary();
    if (!detail.empty()) line += " (" + detail + ")";
    return line;
}

std::vector<LayoutFinding> HostLayoutCheck::check(double* unread) {
    std::vector<LayoutFinding> findings;
    if (unread != nullptr) *unread = 0.0;
    engine::Scene* root = engine::Director::getInstance()->getRunningScene();
    if (root == nullptr) return findings;
    // The picture, as the frame holds it before the check draws into it.
    std::vector<unsigned char> picture;
    if (unread != nullptr) {
        const engine::Frame& held = engine::Renderer::instance().frame();
        picture.assign(held.getPixels(), held.getPixels() + size_t(held.getWidth()) * size_t(held.getHeight()) * 4);
    }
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
    const Seen seen(scene, screens);

    // What each node is and draws, read once.
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    std::vector<Drawn> drawn(order.size());
    std::unordered_map<const engine::Node*, bool> popupNodes;
    for (size_t i = 0; i < order.size(); ++i) {
        Drawn& one = drawn[i];
        engine::Node* node = order[i];
        one.node = node;
        one.label = dynamic_cast<const engine::LabelProtocol*>(node);
        const bool glyph = node->getParent() != nullptr &&
                           dynamic_cast<const engine::LabelProtocol*>(node->getParent()) != nullptr;
        one.picture = one.label == nullptr && !glyph && !isStretchedPiece(node) &&
                      (dynamic_cast<const engine::Sprite*>(node) != nullptr ||
                       dynamic_cast<const engine::NineSliceSprite*>(node) != nullptr ||
                       dynamic_cast<const qorScale2Sprite*>(node) != nullptr);
        auto* layer = dynamic_cast<engine::Layer*>(node);
        // Opened over a screen: a screen, a panel or what lies beside the screens, or a layer a
        // screen holds itself; a list or page deeper in a screen that takes its touches is no
        // popup.
        one.popup = layer != nullptr && dynamic_cast<engine::Menu*>(layer) == nullptr &&
                    (screens.isScreen(node) || (node->getParent() != nullptr && screens.isOpenScreen(node->getParent()))) &&
                    touches->isSwallowing(layer);
        if (one.popup) popupNodes[node] = true;
        engine::Rect box;
        if (dynamic_cast<const qorScale2Sprite*>(node) != nullptr) {
            // Its pieces draw it: its box is theirs.
            one.box = PixelBox::of(hostscene::surfaceBoxOf(node));
            one.boxKnown = !one.box.empty();
        } else if (node->getDrawnBox(&box)) {
            if (box.size.width > 0 && box.size.height > 0) one.box = PixelBox::of(hostscene::surfaceBoxOf(node, box));
            one.boxKnown = true;
        } else {
            one.box = frame;
        }
    }
    Popups popups(popupNodes);

    // The labels a player sees, and the plates whose label is empty.
    std::vector<SeenLabel> labels;
    std::vector<const engine::Node*> worded;
    for (size_t i = 0; i < scene.size(); ++i) {
        engine::Node* node = scene[i].node;
        auto at = drawnAt.find(node);
        if (at == drawnAt.end()) continue;
        const engine::LabelProtocol* protocol = drawn[at->second].label;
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
            bool words = false;
            for (const engine::Node* child : plate->getChildren()) {
                const auto* other = dynamic_cast<const engine::LabelProtocol*>(child);
                if (other != nullptr && child->isVisible() && other->getString() != nullptr &&
                    other->getString()[0] != '\0') {
                    words = true;
                }
            }
            const PixelBox box = PixelBox::of(hostscene::surfaceBoxOf(plate));
            const PixelBox shown = box.intersect(clipOf(plate, frame, nullptr));
            // Only a plate a player sees: half of it or more on the frame, inside its clips.
            if (words || shown.area() * 2 < box.area()) continue;
            if (std::find(worded.begin(), worded.end(), plate) != worded.end()) continue;
            worded.push_back(plate);
            findings.push_back({Kind::EmptyPlate, label.screen, picture, "an empty label", ""});
            continue;
        }
        if (!seen.seen(i, hostscene::surfaceBoxOf(node))) continue;
        engine::Rect ink;
        if (!inkBoxOf(node, &ink)) continue;
        label.ink = PixelBox::of(hostscene::surfaceBoxOf(node, ink));
        label.clip = clipOf(node, frame, &label.clipper);
        label.visible = label.ink.intersect(label.clip);
        // Scrolled out of its clip: not shown, so nothing to read.
        if (label.visible.empty()) continue;
        label.drawn = at->second;
        labels.push_back(label);
    }
    BoxGrid labelGrid(frame);
    for (size_t l = 0; l < labels.size(); ++l) labelGrid.add(l, labels[l].visible);

    // Covered: every node that draws after a label over its box, drawn alone. A node of another
    // screen, or of a popup opened over the label (a layer that takes every touch and does not
    // hold the label), hides the label under that screen or popup once such nodes together paint
    // a quarter of it: the player is not shown it, so it has no findings. A layer of the label's
    // own screen that is no popup (a page, a list) covers it as any picture does.
    std::vector<std::vector<bool>> underOther(labels.size());
    std::vector<std::vector<LayoutFinding>> coveredBy(labels.size());
    // What the children of one node cover of a label together, and whether one of them alone did.
    struct Row {
        std::vector<bool> mask;
        bool reported = false;
    };
    std::map<std::pair<size_t, const engine::Node*>, Row> rows;
    std::vector<bool> characterHidden(labels.size(), false);
    SingleDraw single(frame);
    std::vector<size_t> under;
    for (size_t n = 0; n < order.size(); ++n) {
        const Drawn& one = drawn[n];
        engine::Node* node = one.node;
        if (one.box.empty()) continue;
        under.clear();
        labelGrid.query(one.box, [&](size_t l) {
            const SeenLabel& label = labels[l];
            if (label.drawn >= n || !label.visible.intersects(one.box)) return;
            // The nodes a label lies on, and those it holds, are its own; the same text drawn again
            // over it (another state of a button, a shadow) is one text.
            if (isAncestorOrSelf(node, label.node) || hostscene::isAncestor(label.node, node)) return;
            if (one.label != nullptr && one.label->getString() != nullptr && label.raw == one.label->getString()) {
                return;
            }
            under.push_back(l);
        });
        if (under.empty()) continue;
        std::sort(under.begin(), under.end());
        const PixelBox clip = clipOf(node, frame, nullptr);
        const engine::Node* screen = screens.nodeOf(node);
        bool drawnAlone = false;
        for (size_t l : under) {
            const SeenLabel& label = labels[l];
            const PixelBox shown = label.visible.intersect(clip);
            if (shown.empty()) continue;
            if (!drawnAlone) {
                single.draw(node, one.box);
                drawnAlone = true;
            }
            // A node of a screen that does not hold the label (one opened over it), or of a popup.
            if (!isAncestorOrSelf(screen, label.node) || popups.opensOver(node, label.node)) {
                std::vector<bool>& mask = underOther[l];
                if (mask.empty()) mask.assign(size_t(label.visible.area()), false);
                single.markOpaque(shown, label.visible, mask);
                continue;
            }
            const double share = double(single.opaqueIn(shown)) / double(label.visible.area());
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
            if (share >= kCoveredShare) {
                coveredBy[l].push_back(
                    {Kind::Covered, label.screen, label.text, describeNode(node), shareText(share)});
                continue;
            }
            // Text drawn on text overlaps it (its own kind).
            if (share <= 0 || one.label != nullptr) continue;
            // Less than a quarter of the text, but maybe a fifth of one of its characters: the
            // label is drawn alone to see its strokes, and the node again for the next label.
            const DrawnAlpha cover(engine::Renderer::instance().frame(), label.visible);
            single.draw(label.node, drawn[label.drawn].box);
            const DrawnAlpha ink(engine::Renderer::instance().frame(), label.visible);
            drawnAlone = false;
            const double character = worstCharacter(cover, ink, label.visible);
            if (character < kCharacterShare) continue;
            char detail[48];
            std::snprintf(detail, sizeof(detail), "%.0f%% of a character", character * 100.0);
            coveredBy[l].push_back({Kind::Covered, label.screen, label.text, describeNode(node), detail});
            characterHidden[l] = true;
        }
    }
    // A row whose pieces each hid a character of the text is told by them.
    std::vector<bool> rowReported(characterHidden);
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
    BoxGrid shownGrid(frame);
    for (size_t l = 0; l < labels.size(); ++l) shownGrid.add(l, labels[l].visible);
    for (size_t a = 0; a < labels.size(); ++a) {
        std::vector<size_t> near;
        shownGrid.query(labels[a].visible, [&](size_t b) {
            if (b > a) near.push_back(b);
        });
        std::sort(near.begin(), near.end());
        for (size_t b : near) {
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

    tallerFindings(drawn, labels, screens, frame, scaleY, single, findings);
    captionFindings(drawn, labels, screens, frame, findings);
    columnFindings(drawn, labels, screens, frame, findings);
    pictureFindings(seenPictures(scene, seen, drawnAt, screens), frame, scaleX, scaleY, single, findings);
    measureUntold(drawn, drawnAt, frame, single);
    Window window;
    if (newestWindow(drawn, drawnAt, screens, frame, &window)) {
        throughFindings(drawn, window, screens, frame, scaleX, scaleY, single, findings);
        undimmedFindings(drawn, window, frame, findings);
        sticksOutFindings(drawn, window, frame, scaleX, scaleY, findings);
        cardFindings(drawn, window, frame, scaleX, scaleY, single, findings);
        emptyPlateFindings(drawn, window, frame, scaleX, scaleY, single, worded, findings);
        const std::vector<CellRow> rows = cellRows(drawn, window, frame);
        rowPastCardFindings(drawn, window, rows, frame, scaleY, single, findings);
        wordlessRowFindings(drawn, window, rows, frame, findings);
    }
    overlayFindings(drawnAt, findings);
    if (unread != nullptr) *unread = unreadShare(drawn, picture, frame, single);
    return findings;
}

void HostLayoutCheck::observeFrame() {
    std::vector<Overlay>& seen = overlays();
    const std::vector<Floating> now = floating();
    // What has gone is forgotten: a spinner shown again comes up anew.
    std::vector<Overlay> kept;
    for (const Overlay& old : seen) {
        for (const Floating& item : now) {
            if (item.node == old.node && item.node->getOrderOfArrival() == old.arrival) {
                kept.push_back(old);
                break;
            }
        }
    }
    std::string newest;
    const bool open = newestScreen(&newest) != nullptr;
    for (const Floating& item : now) {
        bool known = false;
        for (const Overlay& old : kept) known = known || (old.node == item.node && old.arrival == item.node->getOrderOfArrival());
        if (!known) kept.push_back({item.node, item.node->getOrderOfArrival(), open ? newest : std::string()});
    }
    seen.swap(kept);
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

namespace {

const char* const kSideNames[] = {"left", "right", "top", "bottom"};

// The sides a finding's detail names ("15 points past the right edge, 3 points over its top
// edge"), with how deep (points).
std::vector<std::pair<std::string, float>> sidesOf(const std::string& detail) {
    std::vector<std::pair<std::string, float>> sides;
    std::istringstream parts(detail);
    std::string part;
    while (std::getline(parts, part, ',')) {
        float points = 0;
        if (std::sscanf(part.c_str(), " %f point", &points) != 1) continue;
        for (const char* side : kSideNames) {
            if (part.find(std::string(" ") + side + " edge") != std::string::npos) sides.push_back({side, points});
        }
    }
    return sides;
}

}  // namespace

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
        if (fields.size() != 5 && fields.size() != 6) {
            error = where + "an entry has five fields, or six with the sides: KIND | SCREEN | TEXT | BY | [SIDES |] REASON";
            return false;
        }
        Entry entry;
        bool known = false;
        for (Kind kind : {Kind::Covered, Kind::Cut, Kind::Overlapping, Kind::Unreadable, Kind::Overlaid,
                          Kind::ShowsThrough, Kind::SticksOut, Kind::TallerThanPlate, Kind::EmptyPlate}) {
            if (fields[0] == LayoutFinding::kindName(kind)) {
                entry.finding.kind = kind;
                known = true;
            }
        }
        if (!known) {
            error = where + "unknown kind \"" + fields[0] +
                    "\" (covered, cut, overlapping, unreadable, overlaid, shows through, sticks out, "
                    "taller than its plate or empty plate)";
            return false;
        }
        if (fields[1].empty() || fields[3].empty() || fields.back().empty()) {
            error = where + "the screen, what it is by and the reason must be given";
            return false;
        }
        if (fields.size() == 6) {
            // SIDE or SIDE up to N (points), comma-separated.
            std::istringstream terms(fields[4]);
            std::string term;
            while (std::getline(terms, term, ',')) {
                char side[16] = {0};
                float depth = 0;
                const int read = std::sscanf(term.c_str(), " %15s up to %f", side, &depth);
                bool named = false;
                for (const char* one : kSideNames) named = named || std::string(side) == one;
                if (read < 1 || !named) {
                    error = where + "sides are left, right, top or bottom, each with \"up to N\" points or not: \"" +
                            fields[4] + "\"";
                    return false;
                }
                entry.sides.push_back({side, read == 2 ? depth : -1.0f});
            }
        }
        entry.finding.screen = fields[1];
        entry.finding.label = fields[2];
        entry.finding.by = fields[3];
        m_vEntries.push_back(entry);
    }
    return true;
}

bool LayoutAcceptedList::accepts(const LayoutFinding& finding) const {
    const std::vector<std::pair<std::string, float>> sides = sidesOf(finding.detail);
    // A field of the file is read without the blanks round it: so is the text it is held to.
    const size_t lo = finding.label.find_first_not_of(" \t"), hi = finding.label.find_last_not_of(" \t");
    const std::string label = lo == std::string::npos ? std::string() : finding.label.substr(lo, hi - lo + 1);
    for (const Entry& entry : m_vEntries) {
        const LayoutFinding& accepted = entry.finding;
        if (accepted.kind != finding.kind || accepted.screen != finding.screen || accepted.label != label ||
            accepted.by != finding.by) {
            continue;
        }
        // Every side the finding names, as deep as it is, is one the entry names.
        bool covered = true;
        for (const auto& side : sides) {
            bool named = false;
            for (const auto& allowed : entry.sides) {
                named = named || (allowed.first == side.first && (allowed.second < 0 || side.second <= allowed.second));
            }
            covered = covered && named;
        }
        if (covered) return true;
    }
    return false;
}
