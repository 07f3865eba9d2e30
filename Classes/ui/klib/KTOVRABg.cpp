/*
 * Builds window backgrounds by hanging pictures, stretched panels and titles on one node. The
 * create functions start from a main picture that gives the node its size and coordinates, then
 * place the other parts relative to that size, with z orders below 0 for what lies behind. They
 * give up with null as soon as a part is missing, so a caller never gets a half-built frame. The
 * tab window differs: it fills a holder the caller owns and carries on without the parts that do
 * not load.
 */
#include "ui/klib/KTOVRABg.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KSpineJson.h"

namespace KTOVRA {

namespace {

constexpr int kPanelWidth = 896;
constexpr int kPanelHeight = 540;

// A node holding the main picture at its origin and taking its size.
engine::Node* frameOf(const char* file) {
    engine::Sprite* main = engine::Sprite::create(file);
    if (main == nullptr) return nullptr;
    engine::Node* node = engine::Node::create();
    // With anchor and position both at the lower left corner, the node's coordinates match the
    // picture's, so the callers can place parts by the picture's size.
    main->setAnchorPoint(engine::Point(0, 0));
    main->setPosition(0, 0);
    node->addChild(main);
    node->setContentSize(main->getContentSize());
    return node;
}

// The position is in the parent's coordinates, for the sprite's anchor. On false nothing was
// added, and the caller decides whether that matters.
bool addSprite(engine::Node* parent, const char* file, const engine::Point& anchor, float x, float y, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return false;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return true;
}

bool addPanel(engine::Node* node, int z) {
    engine::NineSliceSprite* panel =
        KCocoUi::create9Sprite("ui/n_gongyong/n_jiemian02.png", kPanelWidth, kPanelHeight, 0, 0);
    if (panel == nullptr) return false;
    panel->setAnchorPoint(engine::Point(0, 0));
    // The panel covers x 10 to 906 and y 12 to 552 of the frame. Callers pass a negative z so that
    // it lies behind the main picture.
    panel->setPosition(10, 12);
    node->addChild(panel, z);
    return true;
}

bool addTitle(engine::Node* parent, const char* title, const char* font, float x, float y, int z) {
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(title, font);
    if (label == nullptr) return false;
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label, z);
    return true;
}

engine::Node* failed() {
    k_gt_InsertBreakpoint(-1);
    return nullptr;
}

}  // namespace

engine::Node* createCommonBgForTab() {
    engine::Node* node = frameOf("ui/renwushuxing/n_renwushuxing13.png");
    if (node == nullptr || !addPanel(node, -1)) return failed();
    return node;
}

engine::Sprite* addTabWindowFrame(engine::Node* holder) {
    // Left edges, since the ornaments are anchored at their lower left corner; the gaps are
    // uneven.
    static const float kOrnamentXs[] = {46, 299, 450, 800};
    // The ornaments are children of the backdrop, so without a backdrop they are left out too.
    // They sit at y 520 of its 571, which is 525 in the holder.
    if (engine::NineSliceSprite* backdrop = qorUtil::create9Sprite("ui/n_gongyong/n_jiemian02.png")) {
        backdrop->setContentSize(engine::Size(903, 571));
        backdrop->setAnchorPoint(engine::Point(0, 0));
        backdrop->setPosition(engine::Point(8, 5));
        holder->addChild(backdrop);
        // The result is ignored on purpose of the loop: an ornament that does not load is just
        // left out.
        for (float x : kOrnamentXs)
            addSprite(backdrop, "ui/n_gongyong/n_jiemian04.png", engine::Point(0, 0), x, 520, 0);
    }
    engine::Sprite* frame = engine::Sprite::create("ui/renwushuxing/n_renwushuxing13.png");
    // The empty sprite keeps the result usable without a null check; the holder then takes the
    // empty sprite's size.
    if (frame == nullptr) frame = engine::Sprite::create();
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(0, 0));
    holder->addChild(frame);
    holder->setContentSize(frame->getContentSize());
    return frame;
}

engine::Node* createCommonBgForTitle(const char* title) {
    engine::Node* node = frameOf("ui/n_gongyong/n_jiemian01.png");
    if (node == nullptr || !addPanel(node, -100)) return failed();
    const engine::Size size = node->getContentSize();
    // A null title is skipped, but a title whose label cannot be made fails the whole frame.
    if (title != nullptr &&
        !addTitle(node, title, "ui/n_fnt_font/xinxi3.fnt", size.width / 2, size.height - 68, 0)) {
        return failed();
    }
    return node;
}

engine::Node* createCommonBgForBox(const char* title) {
    engine::Node* node = frameOf("ui/commoncopy/n_fuben04.png");
    if (node == nullptr) return failed();
    const engine::Size size = node->getContentSize();
    engine::Sprite* plate = engine::Sprite::create("ui/commoncopy/n_fuben05.png");
    if (plate == nullptr) return failed();
    plate->setAnchorPoint(engine::Point(0.5f, 0));
    plate->setPosition(size.width / 2, 20);
    node->addChild(plate);
    // The parts below are children of the plate, so they are placed by its size and not by the
    // frame's.
    const engine::Size box = plate->boundingBox().size;
    const float pw = box.width, ph = box.height;
    const engine::Point centre(0.5f, 0.5f), bottom(0.5f, 0);
    // Mirrored pairs stand 90 in from either side: on a plate 600 wide, at x 90 and 510. The lower
    // pair starts 4 below the plate's top edge; the upper pair is centred at ph - 4 + 36, so 32
    // above that edge. Their z of -1 puts them behind the plate.
    const float insetX = 90, insetY = 4, capRise = 36;
    if (!addSprite(plate, "ui/task/n_renwu1.png", centre, pw / 2, ph / 2, 0) ||
        !addSprite(plate, "ui/n_gongyong/n_jiemian04.png", bottom, insetX, ph - insetY, -1) ||
        !addSprite(plate, "ui/n_gongyong/n_jiemian04.png", bottom, pw - insetX, ph - insetY, -1) ||
        !addSprite(plate, "ui/n_gongyong/n_jiemian13.png", centre, insetX, ph - insetY + capRise, -1) ||
        !addSprite(plate, "ui/n_gongyong/n_jiemian13.png", centre, pw - insetX, ph - insetY + capRise, -1)) {
        return failed();
    }
    if (title != nullptr) {
        engine::Sprite* titlePlate = engine::Sprite::create("ui/activity/n_huodong01.png");
        if (titlePlate == nullptr) return failed();
        titlePlate->setPosition(size.width / 2, size.height - 32);
        node->addChild(titlePlate);
        // The label belongs to the title plate and is centred in its coordinates, so it moves with
        // the plate.
        const engine::Size t = titlePlate->getContentSize();
        if (!addTitle(titlePlate, title, "ui/n_fnt_font/fubiaoti8.fnt", t.width / 2, t.height / 2, 0)) {
            return failed();
        }
    }
    return node;
}

engine::Node* createCommonBgForNote(const char* title) {
    engine::Node* node = frameOf("ui/tishixinxi/n_tishixinxi1.png");
    if (node == nullptr) return failed();
    const engine::Size size = node->getContentSize();
    // Anchoring at the top left lets the offsets count down from the frame's top: at a height of
    // 400 the pictures' top edges lie at 370, 392 and 89.
    const engine::Point topLeft(0, 1);
    if (!addSprite(node, "ui/tishixinxi/n_tishixinxi6.png", topLeft, 8, size.height - 30, -1) ||
        !addSprite(node, "ui/tishixinxi/n_tishixinxi2.png", topLeft, 6, size.height - 8, -1) ||
        !addSprite(node, "ui/tishixinxi/n_tishixinxi3.png", topLeft, 0, size.height - 311, -1)) {
        return failed();
    }
    // The title shares z -1 with the three pictures and is added after them, so it is drawn over
    // them but under the main picture.
    if (title != nullptr &&
        !addTitle(node, title, "ui/n_fnt_font/fubiaoti2.fnt", size.width / 2, size.height - 30, -1)) {
        return failed();
    }
    return node;
}

}  // namespace KTOVRA
