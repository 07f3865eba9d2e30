/*
 * Turns each byte of a text into a textured quad cut from a grid picture. Both create forms end in
 * initWithString, which loads the picture, stores the cell measures and then calls setString. That
 * sizes the atlas and has updateAtlasValues write positions and texture coordinates; colour is
 * added later, in draw. A text change therefore rebuilds the quads, while a colour change needs no
 * rebuild.
 */
#include "engine/label/AtlasLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/Files.h"
#include "engine/shader/Shaders.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureAtlas.h"
#include "engine/texture/Textures.h"

namespace engine {

namespace {

// Null for a missing dictionary, a missing key or a value of another type, so the caller needs one
// check for all three.
String* stringFor(Dictionary* d, const char* key) {
    return d ? dynamic_cast<String*>(d->objectForKey(std::string(key))) : nullptr;
}

}  // namespace

AtlasLabel* AtlasLabel::create(const char* text, const std::string& mapImage, int itemWidth, int itemHeight,
                               int startChar) {
    AtlasLabel* l = new AtlasLabel();
    if (!l->initWithString(text, mapImage, itemWidth, itemHeight, startChar)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

AtlasLabel* AtlasLabel::create(const char* text, const std::string& plist) {
    Dictionary* d = Dictionary::createWithContentsOfFile(plist);
    String* tex = stringFor(d, "textureFilename");
    String* w = stringFor(d, "itemWidth");
    String* h = stringFor(d, "itemHeight");
    String* first = stringFor(d, "firstChar");
    if (!tex || !w || !h || !first || tex->getString().find("..") != std::string::npos) {
        logTag("AtlasLabel", "bad atlas plist %s", plist.c_str());
        return nullptr;
    }
    std::string full = Files::getInstance().fullPathForFilename(plist);
    // The picture is looked for beside the plist: "fonts/num.plist" naming "num.png" gives
    // "fonts/num.png".
    size_t slash = full.rfind('/');
    std::string image =
        (slash == std::string::npos ? std::string() : full.substr(0, slash + 1)) + tex->getString();
    return create(text, image, w->intValue(), h->intValue(), first->intValue());
}

AtlasLabel::AtlasLabel() : m_pAtlas(nullptr), m_nItemWidth(0), m_nItemHeight(0), m_nStartChar(0) {
    setShaderProgram(Shaders::getInstance().programForKey(kPositionTextureColor));
}

AtlasLabel::~AtlasLabel() {
    if (m_pAtlas) m_pAtlas->release();
}

bool AtlasLabel::initWithString(const char* text, const std::string& mapImage, int itemWidth, int itemHeight,
                                int startChar) {
    // updateAtlasValues divides by both measures, so zero must not get past here.
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    Texture* t = Textures::getInstance().addImage(mapImage);
    if (!t) return false;
    // The old atlas goes only once the new picture has loaded; a refused call leaves the label as
    // it was.
    if (m_pAtlas) m_pAtlas->release();
    m_pAtlas = new TextureAtlas();
    m_pAtlas->initWithTexture(t, 0);
    m_nItemWidth = itemWidth;
    m_nItemHeight = itemHeight;
    m_nStartChar = startChar;
    // Comes last because it needs the atlas and the cell measures set above.
    setString(text);
    return true;
}

void AtlasLabel::setString(const char* text) {
    m_strText = text ? text : "";
    if (!m_pAtlas) return;  // no character map: nothing to show
    // Room is made for one quad per byte before updateAtlasValues writes them by index.
    m_pAtlas->resizeCapacity(unsigned(m_strText.size()));
    m_pAtlas->removeAllQuads();
    updateAtlasValues();
    // Bytes are counted, not characters: a three-byte UTF-8 character takes three cells of width.
    // "123" with 20 x 30 cells measures 60 x 30.
    setContentSize(
        Size(float(m_strText.size()) * float(m_nItemWidth), m_strText.empty() ? 0.0f : float(m_nItemHeight)));
}

void AtlasLabel::updateAtlasValues() {
    if (!m_pAtlas) return;
    Texture* t = m_pAtlas->getTexture();
    const float tw = float(t->getPixelsWide()), th = float(t->getPixelsHigh());
    const int perRow = int(tw) / m_nItemWidth;
    const int rows = int(th) / m_nItemHeight;
    for (size_t i = 0; i < m_strText.size(); ++i) {
        // The unsigned cast keeps bytes from 128 up positive, so they can reach cells too.
        int cell = int(static_cast<unsigned char>(m_strText[i])) - m_nStartChar;
        Quad q;  // a character outside the map stays an empty quad
        // perRow is 0 when a cell is wider than the picture, so it is tested before the division.
        // With a 128 x 64 picture, 16 x 32 cells and start 48, '9' (57) is cell 9: column 1, row
        // 1, left 0.125, top 0.5.
        if (perRow > 0 && cell >= 0 && cell / perRow < rows) {
            float left = float((cell % perRow) * m_nItemWidth) / tw;
            float top = float((cell / perRow) * m_nItemHeight) / th;
            float right = left + float(m_nItemWidth) / tw, bottom = top + float(m_nItemHeight) / th;
            float x0 = float(i) * float(m_nItemWidth), x1 = x0 + float(m_nItemWidth);
            float y1 = float(m_nItemHeight);
            // Positions grow upwards while v grows downwards in the picture, so the top corners
            // pair y1 with the smaller v.
            q.tl.x = x0, q.tl.y = y1, q.tl.u = left, q.tl.v = top;
            q.bl.x = x0, q.bl.y = 0, q.bl.u = left, q.bl.v = bottom;
            q.tr.x = x1, q.tr.y = y1, q.tr.u = right, q.tr.v = top;
            q.br.x = x1, q.br.y = 0, q.br.u = right, q.br.v = bottom;
        }
        // Empty quads are written as well, keeping quad i matched to byte i.
        m_pAtlas->updateQuad(q, unsigned(i));
    }
}

bool AtlasLabel::getDrawnBox(Rect* box) const {
    *box = m_pAtlas ? quadsBox(m_pAtlas->getQuads(), m_pAtlas->getTotalQuads()) : Rect();
    return true;
}

void AtlasLabel::draw() {
    if (!m_pAtlas) return;
    unsigned int n = m_pAtlas->getTotalQuads();
    if (n == 0) return;
    Color3 c;
    unsigned char o = 255;
    getDisplayedColorAndOpacity(&c, &o);
    const QuadTint tint = QuadTint::of(m_pAtlas->getTexture()->hasPremultipliedAlpha(), c.r, c.g, c.b, o);
    Quad* quads = m_pAtlas->getQuads();
    // Repainted on every draw, so a changed colour or opacity shows without setString being called
    // again.
    for (unsigned int i = 0; i < n; ++i) tint.paint(quads[i]);
    m_pAtlas->drawNumberOfQuads(n, tint.blend, getShaderProgram());
}

}  // namespace engine
