/*
 * Turns a parsed layout file into a tree of engine nodes. loadFile fills m_tTree, createLayout
 * takes its root widget, and createNode recurses through the children, asking the delegate first
 * and then choosing by class name. Each class pairs a create function, which makes an empty node,
 * with an init function, which applies the class options and ends in initNodeWithJson for the
 * options shared by all widgets. The widget's name ends up as the node's user object, which is
 * what findNodeByName searches for.
 */
#include "ui/klib/KCCLayout.h"

#include <cstring>
#include <deque>

#include "engine/base/String.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Node.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

// A missing key gives 0. The cast keeps the low 8 bits, so 255 stays 255 but 256 wraps to 0.
unsigned char channel(const KSpineJson& options, const char* key) {
    return static_cast<unsigned char>(options.getItemInt(key, 0));
}

// The "path" of a file object of the options; null when missing or empty.
const char* pathOf(const KSpineJson& options, const char* key) {
    const char* path = options.getItem(key).getItemString("path", nullptr);
    return path != nullptr && path[0] != '\0' ? path : nullptr;
}

engine::Rect capInsets(const KSpineJson& options) {
    return engine::Rect(options.getItemFloat("capInsetsX", 0), options.getItemFloat("capInsetsY", 0),
                        options.getItemFloat("capInsetsWidth", 0),
                        options.getItemFloat("capInsetsHeight", 0));
}

// 1 (vertical) for a "direction" of 1, else 2 (horizontal).
int orientation(const KSpineJson& options) {
    return options.getItemInt("direction", 1) == 1 ? 1 : 2;
}

// The common options after the class options; a picture that did not load
// still counts as a failure.
int finish(engine::Node* node, const KSpineJson& options, bool loaded) {
    // The node is placed even when its picture failed, so the rest of the layout keeps its shape;
    // only the result tells of the failure.
    const int result = KCCLayout::initNodeWithJson(node, options);
    return loaded ? result : k_gt_InsertBreakpoint(-1);
}

template <typename T>
T* autoreleased(T* object) {
    // Objects made with plain new are put on the same footing as those from the create functions:
    // the pool drops the first reference, and the parent's addChild keeps the node alive.
    object->autorelease();
    return object;
}

// A new node of the class with the widget's options applied by its initialiser.
engine::Node* withOptions(engine::Node* node, int (*init)(engine::Node*, const KSpineJson&),
                          KSpineJson& widget) {
    if (node == nullptr) return nullptr;
    // The result of init is dropped on purpose of the tree: a widget with bad options still yields
    // a node, so its children are built too.
    init(node, widget.getItem("options"));
    return node;
}

}  // namespace

KCCLayout::~KCCLayout() {
    m_tTree.dispose();
}

int KCCLayout::loadFile(const char* path) {
    // The old tree is freed before the new file is parsed, so a failed load does not bring the
    // earlier layout back.
    m_tTree.dispose();
    KSpineJson tree;
    if (!tree.initWithFile(path)) return k_gt_InsertBreakpoint(-1);
    // The local handle is not disposed: m_tTree now owns the parsed tree, and the next loadFile or
    // the destructor frees it.
    m_tTree = tree;
    return 0;
}

engine::Node* KCCLayout::createLayout() {
    if (m_tTree.empty()) return nullptr;
    KSpineJson root = m_tTree.getItem("widgetTree");
    if (root.empty()) return nullptr;
    return createNode(root);
}

engine::Node* KCCLayout::createLayoutWithFile(const char* path, KCCLayoutDelegate* delegate) {
    if (loadFile(path) != 0) return nullptr;
    // The delegate stays set after this call and also serves later calls of createLayout and
    // createNode.
    setDelegate(delegate);
    return createLayout();
}

engine::Node* KCCLayout::createNode(KSpineJson& widget) {
    if (widget.empty()) return nullptr;
    bool descend = true;
    // descend counts even when the delegate returns null: the loader then builds the node by class
    // name but leaves out its children.
    engine::Node* node = m_pDelegate != nullptr ? m_pDelegate->createNodeWithJson(widget, descend) : nullptr;
    if (node == nullptr) node = createWithJson(widget);
    // Returning here drops the whole subtree, since the children are only reached through a built
    // parent.
    if (node == nullptr) return nullptr;

    const KSpineJson name = widget.getItem("options").getItem("name");
    // Gives a name to nodes the delegate built and to those whose init failed before the common
    // options. A node that already has a user object keeps it; for an effect node from KCCB that
    // is its animation manager, so findNodeByName cannot find such a node by its widget name.
    if (node->getUserObject() == nullptr && name.getType() == 4) {
        node->setUserObject(engine::String::create(name.getString("")));
    }
    if (!descend) return node;

    const KSpineJson children = widget.getItem("children");
    const engine::Point& anchor = node->getAnchorPoint();
    for (KSpineJson childWidget = children.getItemAt(0); !childWidget.empty();
         childWidget = childWidget.getNext()) {
        engine::Node* child = createNode(childWidget);
        // A child that already has a parent was attached elsewhere while it was being built; it
        // keeps that parent and its position.
        if (child == nullptr || child->getParent() != nullptr) continue;
        // The z order from the child's options is passed on explicitly.
        node->addChild(child, child->getZOrder());
        const engine::Size& size = node->getContentSize();
        const engine::Point& at = child->getPosition();
        // File positions count from the parent's anchor point, node positions from its corner. In
        // a 200 x 100 parent with anchor (0.5, 0.5), a child at (-30, 10) moves to (100 - 30, 50 +
        // 10) = (70, 60).
        child->setPosition(anchor.x * size.width + at.x, anchor.y * size.height + at.y);
    }
    return node;
}

// ---- Building by class name ----------------------------------------------------------

engine::Node* KCCLayout::createWithJson(KSpineJson& widget) {
    const KSpineJson classname = widget.getItem("classname");
    // Without a string as class name nothing is built, whereas an unrecognised name falls through
    // to a plain node at the end.
    if (classname.getType() != 4) return nullptr;
    const char* name = classname.getString("");
    if (std::strcmp(name, "ImageView") == 0) return createImageWithJson(widget);
    if (std::strcmp(name, "Label") == 0) return createLabelWithJson(widget);
    if (std::strcmp(name, "LabelBMFont") == 0) return createLabelBMFontWithJson(widget);
    if (std::strcmp(name, "LabelAtlas") == 0) return createLabelAtlasWithJson(widget);
    if (std::strcmp(name, "Button") == 0) return createButtonWithJson(widget);
    if (std::strcmp(name, "ScrollView") == 0) return createScrollViewWithJson(widget);
    if (std::strcmp(name, "ListView") == 0) return createListViewWithJson(widget);
    if (std::strcmp(name, "LoadingBar") == 0) return createLoadingBarWithJson(widget);
    return createNodeWithJson(widget);
}

engine::Node* KCCLayout::createImageWithJson(KSpineJson& widget) {
    const KSpineJson options = widget.getItem("options");
    // The two sprite classes take their picture through different initialisers, so the choice has
    // to be made before the node exists. The init results are ignored here as in withOptions.
    if (options.getItemBoolean("scale9Enable", false)) {
        engine::NineSliceSprite* slice = engine::NineSliceSprite::create();
        initScale9WithJson(slice, options);
        return slice;
    }
    engine::Sprite* sprite = engine::Sprite::create();
    initImageWithJson(sprite, options);
    return sprite;
}

engine::Node* KCCLayout::createLabelWithJson(KSpineJson& widget) {
    // Empty text and size 16 are only a start; initLabelWithJson sets the font, size and text
    // again from the options.
    return withOptions(engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 16), initLabelWithJson,
                       widget);
}

engine::Node* KCCLayout::createLabelBMFontWithJson(KSpineJson& widget) {
    return withOptions(autoreleased(new engine::BitmapFontLabel()), initLabelBMFontWithJson, widget);
}

engine::Node* KCCLayout::createLabelAtlasWithJson(KSpineJson& widget) {
    return withOptions(autoreleased(new engine::AtlasLabel()), initLabelAtlasWithJson, widget);
}

engine::Node* KCCLayout::createButtonWithJson(KSpineJson& widget) {
    // The item starts without images; initButtonWithJson adds those the options name.
    return withOptions(engine::MenuItemSprite::create(nullptr, nullptr, nullptr), initButtonWithJson, widget);
}

engine::Node* KCCLayout::createScrollViewWithJson(KSpineJson& widget) {
    return withOptions(KUiScrollLayer::create(), initScrollViewWithJson, widget);
}

engine::Node* KCCLayout::createListViewWithJson(KSpineJson& widget) {
    return withOptions(KUiListBox::create(), initListViewWithJson, widget);
}

engine::Node* KCCLayout::createLoadingBarWithJson(KSpineJson& widget) {
    return withOptions(KUiLoadingBar::create(), initLoadingBarWithJson, widget);
}

engine::Node* KCCLayout::createNodeWithJson(KSpineJson& widget) {
    const KSpineJson options = widget.getItem("options");
    engine::Node* node = nullptr;
    // A touchable container becomes a Menu, the class that goes with the MenuItemSprite nodes made
    // for "Button" widgets. Both kinds get the same common options.
    if (options.getItemBoolean("touchAble", false)) {
        node = engine::Menu::create();
    } else {
        node = engine::Node::create();
    }
    initNodeWithJson(node, options);
    return node;
}

engine::Node* KCCLayout::createCheckBoxWithJson(KSpineJson& widget) {
    return withOptions(KUiCheckBox::create(), initCheckBoxWithJson, widget);
}

// ---- Options ---------------------------------------------------------------------------

int KCCLayout::initNodeWithJson(engine::Node* node, const KSpineJson& options) {
    // Empty options count as a failure and leave the node untouched, rather than resetting it to
    // the defaults below.
    if (node == nullptr || options.empty()) return k_gt_InsertBreakpoint(-1);
    node->setPosition(options.getItemFloat("x", 0), options.getItemFloat("y", 0));
    node->setAnchorPoint(
        engine::Point(options.getItemFloat("anchorPointX", 0), options.getItemFloat("anchorPointY", 0)));
    // With "ignoreSize" the node keeps the size its class initialiser gave it. Otherwise the size
    // from the file wins, and a missing width or height becomes 0.
    if (!options.getItemBoolean("ignoreSize", false)) {
        node->setContentSize(
            engine::Size(options.getItemFloat("width", 0), options.getItemFloat("height", 0)));
    }
    node->setScaleX(options.getItemFloat("scaleX", 1));
    node->setScaleY(options.getItemFloat("scaleY", 1));
    node->setRotation(options.getItemFloat("rotation", 0));
    node->setTag(options.getItemInt("tag", 0));
    node->setZOrder(options.getItemInt("ZOrder", 0));
    node->setVisible(options.getItemBoolean("visible", true));
    const KSpineJson name = options.getItem("name");
    // An existing user object is kept, so applying options to a node a second time does not rename
    // it.
    if (name.getType() == 4 && node->getUserObject() == nullptr) {
        node->setUserObject(engine::String::create(name.getString("")));
    }
    return 0;
}

int KCCLayout::initImageWithJson(engine::Node* node, const KSpineJson& options) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    const char* path = getFileNameFromOption(options);
    if (sprite == nullptr || path == nullptr || path[0] == '\0') return k_gt_InsertBreakpoint(-1);
    // initWithFile is an argument and therefore runs before finish applies the common options, so
    // the size and anchor from the file override what loading the picture set.
    return finish(node, options, sprite->initWithFile(path));
}

int KCCLayout::initScale9WithJson(engine::Node* node, const KSpineJson& options) {
    auto* slice = dynamic_cast<engine::NineSliceSprite*>(node);
    const char* path = getFileNameFromOption(options);
    if (slice == nullptr || path == nullptr || path[0] == '\0') return k_gt_InsertBreakpoint(-1);
    return finish(node, options, slice->initWithFile(path, engine::Rect(), capInsets(options)));
}

// The font is always the one from qorUtil; no font name is read from the options. A label without
// colour keys comes out black, because each missing channel is 0.
int KCCLayout::initLabelWithJson(engine::Node* node, const KSpineJson& options) {
    auto* label = dynamic_cast<engine::TtfLabel*>(node);
    if (label == nullptr) return k_gt_InsertBreakpoint(-1);
    label->setFontName(qorUtil::getFontNameChinese());
    label->setFontSize(KUi::boundFontSize(float(options.getItemInt("fontSize", 16)), "KCCLayout Label"));
    label->setString(options.getItemString("text", ""));
    engine::Color3 colour;
    getColorFromOption(options, colour);
    label->setColor(colour);
    return initNodeWithJson(node, options);
}

int KCCLayout::initLabelBMFontWithJson(engine::Node* node, const KSpineJson& options) {
    auto* label = dynamic_cast<engine::BitmapFontLabel*>(node);
    const char* path = getFileNameFromOption(options);
    if (label == nullptr || path == nullptr || path[0] == '\0') return k_gt_InsertBreakpoint(-1);
    // The picture font must load before the common options go on, hence the stored result handed
    // to finish.
    const bool loaded = label->initWithString(options.getItemString("text", ""), path, 0,
                                              engine::TextAlignment::Left, engine::Point(), 0);
    return finish(node, options, loaded);
}

int KCCLayout::initLabelAtlasWithJson(engine::Node* node, const KSpineJson& options) {
    auto* label = dynamic_cast<engine::AtlasLabel*>(node);
    // The character map has its own key, "charMapFileData", instead of the "fileNameData" that
    // images and bitmap fonts use.
    const char* path = pathOf(options, "charMapFileData");
    if (label == nullptr || path == nullptr) return k_gt_InsertBreakpoint(-1);
    // Only the first byte counts, as the code of the first character in the map: "0" gives 48, the
    // default space 32. The cast below keeps bytes above 127 from turning negative.
    const char* start = options.getItemString("startCharMap", " ");
    // An item size of 0 leaves the label without a map: it draws nothing.
    const bool loaded = label->initWithString(
        options.getItemString("stringValue", ""), path, options.getItemInt("itemWidth", 0),
        options.getItemInt("itemHeight", 0), static_cast<unsigned char>(start[0]));
    return finish(node, options, loaded);
}

int KCCLayout::initButtonWithJson(engine::Node* node, const KSpineJson& options) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(node);
    if (item == nullptr) return k_gt_InsertBreakpoint(-1);
    // Each image is optional. A state without a path keeps the image it had, and that alone is no
    // failure.
    if (const char* path = pathOf(options, "normalData")) item->setNormalImage(engine::Sprite::create(path));
    if (const char* path = pathOf(options, "pressedData"))
        item->setSelectedImage(engine::Sprite::create(path));
    if (const char* path = pathOf(options, "disabledData"))
        item->setDisabledImage(engine::Sprite::create(path));
    return initNodeWithJson(node, options);
}

int KCCLayout::initScrollViewWithJson(engine::Node* node, const KSpineJson& options) {
    auto* layer = dynamic_cast<KUiScrollLayer*>(node);
    if (layer == nullptr) return k_gt_InsertBreakpoint(-1);
    // Lists and scroll layers share the meaning of "direction": 1 is vertical, also the default,
    // and other values are horizontal.
    layer->setScrollOrientation(orientation(options));
    return initNodeWithJson(node, options);
}

int KCCLayout::initListViewWithJson(engine::Node* node, const KSpineJson& options) {
    auto* list = dynamic_cast<KUiListBox*>(node);
    if (list == nullptr) return k_gt_InsertBreakpoint(-1);
    list->setScrollOrientation(orientation(options));
    return initNodeWithJson(node, options);
}

int KCCLayout::initLoadingBarWithJson(engine::Node* node, const KSpineJson& options) {
    auto* bar = dynamic_cast<KUiLoadingBar*>(node);
    if (bar == nullptr) return k_gt_InsertBreakpoint(-1);
    // For a bar "direction" is the filling direction, not an axis: 0, the default, fills from the
    // left and anything else from the right.
    const bool rightToLeft = options.getItemInt("direction", 0) != 0;
    bar->setIsRightToLeft(rightToLeft);
    // A bar without a "textureData" path is still placed and returns the result of the common
    // options.
    if (const char* path = pathOf(options, "textureData")) {
        // The sprite serves two ends: the plain bar uses it directly, while the nine-slice bar
        // only needs its width below and loads the picture again by path.
        engine::Sprite* image = engine::Sprite::create(path);
        if (image == nullptr) return k_gt_InsertBreakpoint(-1);
        bool built = false;
        if (options.getItemBoolean("scale9Enable", false)) {
            // With a cap of 10 and a centre of 1, a picture 11 wide is taken as a left half (2),
            // and one 21 wide as a full nine-slice picture (9). The comparison is exact, so even a
            // small difference selects 9.
            const engine::Rect insets = capInsets(options);
            // A picture as wide as its left cap and centre is the left half of
            // a symmetric bar.
            const int kind = image->getContentSize().width == insets.origin.x + insets.size.width ? 2 : 9;
            built = bar->initWithBariFile(
                path, kind, engine::Size(options.getItemFloat("width", 0), options.getItemFloat("height", 0)),
                insets, rightToLeft);
        } else {
            built = bar->initWithBarNode(image, rightToLeft);
        }
        // Leaves before initNodeWithJson, so a bar that could not be built gets no position, size
        // or name.
        if (!built) return k_gt_InsertBreakpoint(-1);
    }
    return initNodeWithJson(node, options);
}

int KCCLayout::initCheckBoxWithJson(engine::Node* node, const KSpineJson& options) {
    auto* box = dynamic_cast<KUiCheckBox*>(node);
    const char* background = pathOf(options, "backGroundBoxData");
    // The normal background is the only required picture; the others have a fallback or may be
    // absent.
    if (box == nullptr || background == nullptr) return k_gt_InsertBreakpoint(-1);
    engine::Sprite* normal = engine::Sprite::create(background);
    // The path was there but its picture did not load: the box is still placed and named, with -1
    // as the result.
    if (normal == nullptr) return finish(node, options, false);
    const char* selectedPath = pathOf(options, "backGroundBoxSelectedData");
    // The fallback is a second sprite on the same texture, not the normal sprite itself. The cross
    // becomes a child of the selected image, so a shared sprite would show it in the unselected
    // state too.
    engine::Sprite* selected = selectedPath != nullptr
                                   ? engine::Sprite::create(selectedPath)
                                   : engine::Sprite::createWithTexture(normal->getTexture());
    const char* disabledPath = pathOf(options, "backGroundBoxDisabledData");
    // The disabled image has no fallback; without it "frontCrossDisabledData" is ignored, because
    // addCross returns on a null image.
    engine::Sprite* disabled = disabledPath != nullptr ? engine::Sprite::create(disabledPath) : nullptr;
    // The crosses sit centred on the selected and the disabled box.
    auto addCross = [&options](engine::Node* image, const char* key) {
        const char* path = pathOf(options, key);
        if (image == nullptr || path == nullptr) return;
        if (engine::Sprite* cross = engine::Sprite::create(path)) {
            const engine::Size& size = image->getContentSize();
            // Child positions count from the image's corner, so in a 40 x 40 box the cross goes to
            // (20, 20).
            cross->setPosition(size.width / 2, size.height / 2);
            image->addChild(cross);
        }
    };
    addCross(selected, "frontCrossData");
    addCross(disabled, "frontCrossDisabledData");
    box->setNormalImage(normal);
    if (selected != nullptr) box->setSelectedImage(selected);
    if (disabled != nullptr) box->setDisabledImage(disabled);
    // The state is chosen once the images are in place; a missing "selectedState" means
    // unselected.
    box->setSelectedState(options.getItemBoolean("selectedState", false));
    return initNodeWithJson(node, options);
}

// ---- Readers ---------------------------------------------------------------------------

const char* KCCLayout::getFileNameFromOption(const KSpineJson& options) {
    // Unlike pathOf, this can return an empty string, which is why its callers also test path[0].
    return options.getItem("fileNameData").getItemString("path", nullptr);
}

void KCCLayout::getColorFromOption(const KSpineJson& options, engine::Color3& colour) {
    colour =
        engine::Color3(channel(options, "colorR"), channel(options, "colorG"), channel(options, "colorB"));
}

void KCCLayout::getTextColorFromOption(const KSpineJson& options, engine::Color3& colour) {
    colour = engine::Color3(channel(options, "textColorR"), channel(options, "textColorG"),
                            channel(options, "textColorB"));
}

engine::Node* KCCLayout::addCentredLayout(engine::Node* screen, const char* path,
                                          KCCLayoutDelegate* delegate) {
    if (screen == nullptr) return nullptr;
    const engine::Size window = qorUtil::getWinSize();
    // The screen is moved before the file is read, so it ends up centred even when the layout
    // fails. A 960 x 640 window gives (480, 320).
    screen->setPosition(engine::Point(window.width / 2, window.height / 2));
    // The loader lives only for this call and frees the parsed tree on return, so a delegate must
    // not hold on to the widgets it was handed.
    KCCLayout loader;
    engine::Node* root = loader.createLayoutWithFile(path, delegate);
    // The layout joins the screen only once it is complete; while the delegate is being asked, the
    // screen does not contain it yet.
    if (root != nullptr) screen->addChild(root);
    return root;
}

engine::Node* KCCLayout::findNodeByName(engine::Node* root, const char* name) {
    if (root == nullptr || name == nullptr) return nullptr;
    // The queue makes the search go level by level: of two nodes with the same name the shallower
    // one wins, and on one level the one queued first.
    std::deque<engine::Node*> queue{root};
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        // A user object of another class, or none, gives null here; such a node cannot match, but
        // its children are still searched.
        auto* text = dynamic_cast<engine::String*>(node->getUserObject());
        if (text != nullptr && text->getString() == name) return node;
        for (engine::Node* child : node->getChildren()) queue.push_back(child);
    }
    return nullptr;
}
