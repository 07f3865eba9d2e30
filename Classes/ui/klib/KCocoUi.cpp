/*
 * Turns layout elements into engine nodes, then finds, hit-tests and outlines the nodes of a tree.
 * A builder reads its own keys, asks an engine or game factory for the node and ends in finish,
 * which applies the shared keys through initNodeByJson; a missing required key or a null from the
 * factory ends in fail and a null result. The tag written by initNodeByJson is what the type
 * searches later decode with a right shift by 24. KKAssit keeps a draw node and a label under the
 * root of the attached node, so initData comes first, then attachNode, then drawBox and
 * showBoxInfo.
 */
#include "ui/klib/KCocoUi.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "engine/base/Clamp.h"
#include "engine/draw/DrawNode.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiRadioButton.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KUi.h"

namespace {

bool has(const KSpineJson& element, const char* key) {
    return !element.getItem(key).empty();
}

// The string of a key, or null when it is missing or not a string.
const char* stringOf(const KSpineJson& element, const char* key) {
    return element.getItemString(key, nullptr);
}

// Common failure exit of the builders: it signals through k_gt_InsertBreakpoint and yields the
// null node, so a caller has just one result to test.
engine::Node* fail() {
    k_gt_InsertBreakpoint(-1);
    return nullptr;
}

// Applies the common keys to a freshly built node (null passes through).
engine::Node* finish(engine::Node* node, const KSpineJson& element) {
    // A null here means the factory call in the argument failed, so builders can pass its result
    // on without testing it first.
    if (node == nullptr) return fail();
    KCocoUi::initNodeByJson(node, element);
    return node;
}

}  // namespace

KSpineJson KCocoUi::createJsonWithFile(const char* path) {
    KSpineJson json;
    // On failure a fresh empty value is returned in place of the one that was being filled, so
    // callers need to test nothing but empty().
    if (path == nullptr || !json.initWithFile(path)) {
        k_gt_InsertBreakpoint(-1);
        return KSpineJson();
    }
    return json;
}

int KCocoUi::initNodeByJson(engine::Node* node, const KSpineJson& element) {
    if (node == nullptr || element.empty()) return k_gt_InsertBreakpoint(-1);
    node->setPosition(element.getItemFloat("x", 0), element.getItemFloat("y", 0));
    node->setAnchorPoint(
        engine::Point(element.getItemFloat("anchorX", 0.5f), element.getItemFloat("anchorY", 0.5f)));
    float width = element.getItemFloat("width", 0);
    float height = element.getItemFloat("height", 0);
    // The size changes when both keys are non-zero; an element that gives width alone keeps the
    // size its builder chose.
    if (width != 0 && height != 0) node->setContentSize(engine::Size(width, height));
    int type = element.getItemInt("type", 0);
    int index = element.getItemInt("index", -1);
    // Both keys are needed for a tag. With type missing or 0, or index missing or -1, the node
    // keeps the tag it already had.
    if (type != 0 && index != -1) {
        // Type 2 with index 5 gives 0x02000005. The index must fit in 24 bits, or it runs into the
        // type, and types 1 to 127 read back unchanged through tag >> 24. Shifting as unsigned
        // keeps a type above 127 from overflowing a signed int.
        node->setTag(static_cast<int>((static_cast<uint32_t>(type) << 24) | static_cast<uint32_t>(index)));
    }
    return 0;
}

// The names are matched exactly, case included. Buttons can't be made here because their builders
// also need a callback.
engine::Node* KCocoUi::createStaticTypeNodeByJson(const char* typeName, const KSpineJson& element) {
    if (typeName == nullptr) return fail();
    if (std::strcmp(typeName, "sprite") == 0) return createSpriteByJson(element);
    if (std::strcmp(typeName, "label") == 0) return createLabelByJson(element);
    if (std::strcmp(typeName, "9sprite") == 0) return create9SpriteByJson(element);
    if (std::strcmp(typeName, "qorMessageBoxBg") == 0) return createQorMessageBoxBgByJson(element);
    return fail();
}

engine::Node* KCocoUi::createSpriteByJson(const KSpineJson& element) {
    const char* image = stringOf(element, "image");
    if (image == nullptr) return fail();
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (sprite == nullptr) return fail();
    // The picture's own size is the divisor below, so both scales must be set before finish, which
    // may replace the content size. A picture 100 wide with a width key of 50 gets an x scale of
    // 0.5. The tests for a positive size keep the division from hitting zero.
    const engine::Size& size = sprite->getContentSize();
    if (has(element, "width") && size.width > 0)
        sprite->setScaleX(element.getItemFloat("width", 0) / size.width);
    if (has(element, "height") && size.height > 0) {
        sprite->setScaleY(element.getItemFloat("height", 0) / size.height);
    }
    return finish(sprite, element);
}

engine::Node* KCocoUi::createLabelByJson(const KSpineJson& element) {
    if (element.empty()) return fail();
    // mapString has to be tested before fntFile: an atlas label may carry both keys, and the other
    // order would turn it into a bitmap font label.
    if (stringOf(element, "mapString") != nullptr) return createLabelAtlasByJson(element);
    if (stringOf(element, "fntFile") != nullptr) return createLabelBMFontByJson(element);
    return createLabelTTFByJson(element);
}

engine::Node* KCocoUi::createLabelAtlasByJson(const KSpineJson& element) {
    const char* map = stringOf(element, "mapString");
    if (map == nullptr) return fail();
    // With a fntFile the glyph measures are left to that file; without one they are worked out
    // from the picture below.
    if (const char* fnt = stringOf(element, "fntFile")) {
        return finish(engine::AtlasLabel::create(map, fnt), element);
    }
    const char* mapFile = stringOf(element, "mapFile");
    if (mapFile == nullptr) return fail();
    // The picture is loaded here to be measured; the label is created from the file name.
    engine::Sprite* picture = engine::Sprite::create(mapFile);
    const size_t length = std::strlen(map);
    if (picture == nullptr || length == 0) return fail();
    // The picture is taken as one row of equally wide glyphs, one for each byte of the map: ten
    // characters on a 200 x 30 picture make cells of 20 x 30. The length was tested above, so this
    // never divides by zero.
    int itemWidth = static_cast<int>(picture->getContentSize().width / static_cast<float>(length));
    int itemHeight = static_cast<int>(picture->getContentSize().height);
    // The cast drops fractions, so a picture with fewer pixels across than the map has characters
    // ends with a cell width of 0 and is refused.
    if (itemWidth <= 0 || itemHeight <= 0) return fail();
    return finish(
        engine::AtlasLabel::create(map, mapFile, itemWidth, itemHeight, static_cast<unsigned char>(map[0])),
        element);
}

engine::Node* KCocoUi::createLabelBMFontByJson(const KSpineJson& element) {
    const char* fnt = stringOf(element, "fntFile");
    if (fnt == nullptr) return fail();
    const char* text = qorUtil::atu_rtBuf(element.getItemString("text", ""));
    return finish(engine::BitmapFontLabel::create(text, fnt), element);
}

engine::Node* KCocoUi::createLabelTTFByJson(const KSpineJson& element) {
    if (element.empty()) return fail();
    qorFontSetting setting;
    // The font comes from one of two places. With uiName the pool's setting for that name and
    // partName is used, and fontSize, fontType and color in the element are ignored; without it
    // those three keys decide. A uiName with no partName is an error, not a fallback.
    if (const char* uiName = stringOf(element, "uiName")) {
        const char* partName = stringOf(element, "partName");
        if (partName == nullptr) return fail();
        std::string group = qorUtil::atu_rtStr(uiName);
        std::string part = qorUtil::atu_rtStr(partName);
        setting = qorFontPool::sharedFontPool()->getFontSetting(group.c_str(), part.c_str());
    } else {
        setting.setFontSize(KUi::boundFontSize(element.getItemFloat("fontSize", 24), "KCocoUi label"));
        setting.setFontType(element.getItemString("fontType", qorUtil::getFontNameChinese()));
        engine::Color3 colour;
        KSpineJson rgb = element.getItem("color");
        unsigned char* parts[3] = {&colour.r, &colour.g, &colour.b};
        KSpineJson part = rgb.getItemAt(0);
        // Walks the color array by its sibling links and stops at the first empty item, so an
        // array of two values sets red and green and leaves blue as Color3 made it. Values belong
        // in 0 to 255, since the cast keeps the low eight bits.
        for (int i = 0; i < 3 && !part.empty(); ++i, part = part.getNext()) {
            *parts[i] = static_cast<unsigned char>(engine::clampToInt(part.getFloat(0)));
        }
        setting.setFontColor(colour);
    }
    const char* text = qorUtil::atu_rtBuf(element.getItemString("text", ""));
    engine::TtfLabel* label = engine::TtfLabel::create(text, setting.getFontType(), setting.getFontSize());
    if (label == nullptr) return fail();
    // The colour is applied apart from creation, which takes just text, font and size.
    label->setColor(setting.getFontColor());
    return finish(label, element);
}

engine::Node* KCocoUi::create9SpriteByJson(const KSpineJson& element) {
    const char* image = stringOf(element, "image");
    if (image == nullptr) return fail();
    // A missing key becomes -1, which create9Sprite reads as "take it from the picture", so an
    // element with nothing but an image gives a sprite of the picture's own size.
    return finish(create9Sprite(image, element.getItemInt("width", -1), element.getItemInt("height", -1),
                                element.getItemInt("rx", -1), element.getItemInt("ry", -1)),
                  element);
}

engine::Node* KCocoUi::createQorMessageBoxBgByJson(const KSpineJson& element) {
    if (element.empty()) return fail();
    return finish(
        qorUtil::createMessageBoxBg(element.getItemInt("width", 0), element.getItemInt("height", 0)),
        element);
}

engine::Node* KCocoUi::createNodeByJson(const KSpineJson& element) {
    if (element.empty()) return fail();
    // A bare node with no picture of its own, useful for a position, a size or a tag.
    return finish(engine::Node::create(), element);
}

engine::Node* KCocoUi::createCQCButtonByJson(const KSpineJson& element,
                                             const engine::ObjectCallback& callback) {
    const char* image = stringOf(element, "image");
    if (image == nullptr) return fail();
    // The selected and disabled pictures fall back to the normal one, so image is the one picture
    // key a button must have.
    const char* selected = element.getItemString("selectedImage", image);
    const char* disabled = element.getItemString("disableImage", image);
    engine::Node* item = nullptr;
    // Three kinds of caption, tried in this order: text in a bitmap font, plain text, and a
    // picture. A fntFile without text fails, while a button with none of these keys is still
    // built, with a null textImage.
    if (const char* fnt = stringOf(element, "fntFile")) {
        const char* text = stringOf(element, "text");
        if (text == nullptr) return fail();
        std::string caption = qorUtil::atu_rtStr(text);
        item = CQCommonClass::createMenuItemForButton(image, selected, disabled, caption.c_str(), fnt,
                                                      callback, true, element.getItemInt("offsetY", 0), 2);
    } else if (const char* text = stringOf(element, "text")) {
        item = CQCommonClass::createMenuItemForButton(image, selected, disabled, qorUtil::atu_rtStr(text),
                                                      callback);
    } else {
        item = CQCommonClass::createMenuItemForButton(image, selected, disabled,
                                                      stringOf(element, "textImage"), callback, true, 0);
    }
    return finish(item, element);
}

engine::Node* KCocoUi::createQorRadioButton(const KSpineJson& element,
                                            const engine::ObjectCallback& callback) {
    const char* image = stringOf(element, "image");
    if (image == nullptr) return fail();
    const char* selected = element.getItemString("selectedImage", image);
    // Only the normal and selected pictures come from the layout; the third argument is null.
    return finish(qorUiRadioButton::create(image, selected, nullptr, callback), element);
}

engine::NineSliceSprite* KCocoUi::create9Sprite(const char* file, int width, int height, int rx, int ry) {
    if (file == nullptr) return nullptr;
    // Loaded to learn the picture's size, which the default insets, the default target size and
    // the source rectangle below all need.
    engine::Sprite* picture = engine::Sprite::create(file);
    if (picture == nullptr) {
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    const float w = picture->getContentSize().width;
    const float h = picture->getContentSize().height;
    if (rx < 1) rx = static_cast<int>(w / 4);
    if (ry < 1) ry = static_cast<int>(h / 4);
    // The rectangle is the stretchable middle, in picture coordinates. For an 80 x 40 picture with
    // default insets, rx is 20 and ry is 10, giving origin 20, 10 and size 40 x 20. A given rx
    // must stay below half the width, and ry below half the height, for a middle to remain.
    engine::Rect insets(static_cast<float>(rx), static_cast<float>(ry), w - 2.0f * rx, h - 2.0f * ry);
    if (width < 1) width = static_cast<int>(w);
    if (height < 1) height = static_cast<int>(h);
    engine::NineSliceSprite* sprite = engine::NineSliceSprite::create(file, engine::Rect(0, 0, w, h), insets);
    if (sprite == nullptr) {
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    // The stretch happens here, after creation: the sprite is made from the whole picture and then
    // given the target size.
    sprite->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    return sprite;
}

engine::Node* KCocoUi::findNodeByTag(engine::Node* root, int tag, bool depthFirst) {
    // The order matters when a tag occurs more than once. If root has children A and B, and both B
    // and a child of A carry tag 7, depth first returns the child of A and breadth first returns
    // B.
    return depthFirst ? findNodeByTagDepthFirst(root, tag) : findNodeByTagBreadthFirst(root, tag);
}

engine::Node* KCocoUi::findNodeByTagBreadthFirst(engine::Node* root, int tag) {
    if (root == nullptr) return nullptr;
    std::deque<engine::Node*> queue{root};
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        if (node->getTag() == tag) return node;
        // Children join the back of the queue, so a whole level is tested before the next one and
        // the match nearest the root wins.
        for (engine::Node* child : node->getChildren()) queue.push_back(child);
    }
    return nullptr;
}

engine::Node* KCocoUi::findNodeByTagDepthFirst(engine::Node* root, int tag) {
    if (root == nullptr) return nullptr;
    if (root->getTag() == tag) return root;
    // A child's whole subtree is searched before its next sibling, and the first hit ends the
    // recursion at every level.
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNodeByTagDepthFirst(child, tag)) return found;
    }
    return nullptr;
}

// The vector is not cleared, so results of several calls can be gathered in one. The pointers are
// not retained and are good only while the tree keeps its nodes.
void KCocoUi::findNodesByType(engine::Node* root, int type, std::vector<engine::Node*>& nodes) {
    if (root == nullptr) return;
    std::deque<engine::Node*> queue{root};
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        // The shift is on a signed int, so an outline node tagged kBoxTag gives a negative number
        // and can't be mistaken for a type from 1 to 127.
        if ((node->getTag() >> 24) == type) nodes.push_back(node);
        for (engine::Node* child : node->getChildren()) queue.push_back(child);
    }
}

void KCocoUi::removeItemsByTypeFromQorVirtualMenu(engine::Node* root, int type, qorUiVirtualMenu* menu) {
    if (root == nullptr || menu == nullptr) return;
    std::vector<engine::Node*> nodes;
    // The search is complete before the first removal, so the menu is never changed in the middle
    // of the walk. The tag alone links a node to a menu item; the nodes themselves stay in the
    // tree.
    findNodesByType(root, type, nodes);
    for (engine::Node* node : nodes) menu->removeItemByTag(node->getTag());
}

bool KCocoUi::isNodeTouched(const engine::Point& worldPoint, engine::Node* node) {
    if (node == nullptr || !node->isVisible()) return false;
    // In the node's own space its rectangle starts at 0, 0 and has the unscaled content size, so
    // scale, rotation and parent offsets are already accounted for in the point. Visibility of the
    // parents is not looked at.
    engine::Point local = node->convertToNodeSpace(worldPoint);
    const engine::Size& size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void KCocoUi::addChildrenOffset(engine::Node* node, const engine::Point& offset) {
    if (node == nullptr) return;
    // Moves direct children only; deeper nodes follow because their positions are relative to
    // their parents.
    for (engine::Node* child : node->getChildren()) child->setPosition(child->getPosition() + offset);
}

void KCocoUi::drawNodeBox(engine::Node* node, int tag, bool recursive) {
    if (node == nullptr) return;
    // A tag of 0 selects by the type bits: they must be above zero, which leaves out untyped nodes
    // and negative tags.
    if (tag == -1 || (tag == 0 && (node->getTag() >> 24) > 0) || node->getTag() == tag)
        drawNodeBoxBase(node, 1);
    if (!recursive) return;
    std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        // Outline nodes added by an earlier pass are passed over, so they are never walked as part
        // of the layout.
        if (child->getTag() != kBoxTag) drawNodeBox(child, tag, true);
    }
}

void KCocoUi::drawNodeBoxBase(engine::Node* node, int radius) {
    if (node == nullptr || !node->isVisible() || node->getTag() == kBoxTag) return;
    // Nodes of these classes get no outline child, but drawNodeBox still goes on to their
    // children.
    if (dynamic_cast<engine::Sprite*>(node) != nullptr ||
        dynamic_cast<engine::SpriteBatch*>(node) != nullptr || dynamic_cast<engine::Menu*>(node) != nullptr) {
        return;
    }
    // The outline is looked up by its tag, so drawing again reuses the one child instead of adding
    // another on each call. As a child at the origin it draws in the node's own coordinates.
    engine::DrawNode* box = dynamic_cast<engine::DrawNode*>(node->getChildByTag(kBoxTag));
    if (box == nullptr) {
        box = engine::DrawNode::create();
        node->addChild(box, 0, kBoxTag);
    }
    box->clear();
    const float r = static_cast<float>(radius);
    const float w = node->getContentSize().width;
    const float h = node->getContentSize().height;
    if (w > 0 && h > 0) {
        const engine::Color4F green(0, 1, 0, 1);
        // The far edges are pulled in by one so the line falls on the last unit inside: a 100 x 50
        // node is outlined up to 99, 49. The modulo in the loop joins the fourth corner back to
        // the first.
        const engine::Point corners[4] = {{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}};
        for (int i = 0; i < 4; ++i) box->drawSegment(corners[i], corners[(i + 1) % 4], r, green);
    }
    const engine::Color4F red(1, 0, 0, 1);
    const engine::Point anchor = node->getAnchorPointInPoints();
    // The red cross marks the anchor with arms of four radii, so radius 1 reaches 4 units each
    // way. It is drawn even when the node has no size and so gets no green box.
    const float d = 4 * r;
    box->drawSegment(engine::Point(anchor.x - d, anchor.y - d), engine::Point(anchor.x + d, anchor.y + d), r,
                     red);
    box->drawSegment(engine::Point(anchor.x - d, anchor.y + d), engine::Point(anchor.x + d, anchor.y - d), r,
                     red);
}

// ---- KKKey -------------------------------------------------------------------------

KCocoUi::KKKey::KKKey() {
    // Both members are true arrays, so sizeof covers all 256 bytes of each. Clearing them makes
    // getKey return 0 until something is recorded.
    std::memset(m_aKeys, 0, sizeof m_aKeys);
    std::memset(m_aLastKeys, 0, sizeof m_aLastKeys);
}

unsigned char KCocoUi::KKKey::getKey(int code) const {
    // A code outside the table reads as 0, the same value as an entry that was never set.
    if (code < 0 || code > 255) return 0;
    return m_aKeys[code];
}

// ---- KKAssit -----------------------------------------------------------------------

KCocoUi::KKAssit::~KKAssit() {
    uninitData();
}

// With reset both helper nodes are dropped and made anew; without it existing ones are kept and
// only missing ones are created. Either way the attached node and root are forgotten, so
// attachNode must be called again before anything is drawn.
int KCocoUi::KKAssit::initData(bool reset) {
    if (reset) uninitData();
    if (m_pDrawNode == nullptr) {
        m_pDrawNode = engine::DrawNode::create();
        if (m_pDrawNode == nullptr) return k_gt_InsertBreakpoint(-1);
        // This reference keeps the draw node alive while it has no parent, and dropHeld gives it
        // back.
        m_pDrawNode->retain();
        m_pDrawNode->setVisible(true);
    }
    if (m_pLabel == nullptr) {
        m_pLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 48);
        // The label is optional: if it can't be created initData still succeeds, and attachNode
        // and showBoxInfo check for null.
        if (m_pLabel != nullptr) {
            m_pLabel->retain();
            m_pLabel->setColor(engine::Color3(0, 0, 255));
            // Anchored by its bottom right corner and placed at the right edge of the window, so
            // longer text grows to the left and stays in view.
            m_pLabel->setAnchorPoint(engine::Point(1, 0));
            m_pLabel->setPosition(engine::Director::getInstance()->getWinSize().width, 0);
        }
    }
    m_pAttachNode = nullptr;
    m_pRoot = nullptr;
    return 0;
}

namespace {

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing. Detaching must come before release, which may destroy the object.
template <typename T>
void dropHeld(T*& held) {
    if (held == nullptr) return;
    held->removeFromParent();
    held->release();
    held = nullptr;
}

}  // namespace

void KCocoUi::KKAssit::uninitData() {
    dropHeld(m_pDrawNode);
    dropHeld(m_pLabel);
    m_pAttachNode = nullptr;
    m_pRoot = nullptr;
}

void KCocoUi::KKAssit::attachNode(engine::Node* node) {
    if (node == nullptr) return;
    m_pAttachNode = node;
    // The helpers hang from the topmost ancestor, not from the attached node, so that drawBox can
    // work in one space for the whole tree. Neither pointer is retained: the attached tree has to
    // outlive its use here, or initData or uninitData must clear them.
    engine::Node* top = node;
    while (top->getParent() != nullptr) top = top->getParent();
    // Moving to another node of the same tree changes only the attached node; the helpers are
    // already in place.
    if (top == m_pRoot) return;
    m_pRoot = top;
    for (engine::Node* held :
         {static_cast<engine::Node*>(m_pDrawNode), static_cast<engine::Node*>(m_pLabel)}) {
        // Skips a missing label, and a helper that is itself the top, which would otherwise become
        // its own child.
        if (held == nullptr || held == top) continue;
        // Detached first because a helper may still hang under an earlier root, even after
        // initData has cleared m_pRoot. The references taken in initData keep it alive between the
        // two calls.
        held->removeFromParentAndCleanup(false);
        top->addChild(held);
    }
}

void KCocoUi::KKAssit::rectIn(engine::Node* node, float& left, float& bottom, float& right,
                              float& top) const {
    // The two points may come in any order: each side is the smaller or larger of the converted
    // coordinates. Points 10, 20 and 110, 70 in an untransformed node give left 10, bottom 20,
    // right 109 and top 69, as the far sides are pulled in by one. Equal coordinates are left
    // alone.
    engine::Point a = node->convertToNodeSpace(m_tPoint1);
    engine::Point b = node->convertToNodeSpace(m_tPoint2);
    left = a.x < b.x ? a.x : b.x;
    bottom = a.y < b.y ? a.y : b.y;
    right = a.x < b.x ? b.x : a.x;
    top = a.y < b.y ? b.y : a.y;
    if (right > left) right -= 1;
    if (top > bottom) top -= 1;
}

void KCocoUi::KKAssit::drawBox() {
    if (m_pDrawNode == nullptr || m_pAttachNode == nullptr) return;
    m_pDrawNode->setVisible(true);
    m_pDrawNode->clear();
    if (m_pRoot == nullptr) return;
    float left = 0, bottom = 0, right = 0, top = 0;
    // Converted to the root's space because the draw node is a child of the root; showBoxInfo uses
    // the attached node's space instead, so its numbers are relative to that node.
    rectIn(m_pRoot, left, bottom, right, top);
    const engine::Color4F yellow(1, 1, 0, 1);
    const engine::Point corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    for (int i = 0; i < 4; ++i) m_pDrawNode->drawSegment(corners[i], corners[(i + 1) % 4], 1, yellow);
}

void KCocoUi::KKAssit::showBoxInfo() {
    if (m_pLabel == nullptr || m_pAttachNode == nullptr) return;
    float left = 0, bottom = 0, right = 0, top = 0;
    rectIn(m_pAttachNode, left, bottom, right, top);
    int l = engine::clampToInt(left), b = engine::clampToInt(bottom), r = engine::clampToInt(right),
        t = engine::clampToInt(top);
    // Subtracted as doubles and clamped again, since two clamped ints far apart could overflow an
    // int subtraction.
    int w = engine::clampToInt(double(r) - double(l));
    int h = engine::clampToInt(double(t) - double(b));
    if (w > 0) --w;
    if (h > 0) --h;
    char text[128];
    // The text can't be cut short: six 32-bit numbers of at most 11 characters, plus 11 letters
    // and spaces, come to 77.
    std::snprintf(text, sizeof text, "l%d b%d r%d t%d w%d h%d", l, b, r, t, w, h);
    m_pLabel->setString(text);
    m_pLabel->setVisible(true);
}
