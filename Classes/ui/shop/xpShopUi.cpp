/*
 * Builds the pieces the shop's screens share and reads their counted lists. The building helpers
 * hang what they make on the node they are given, while closeButton returns its item without a
 * parent, for the caller to put into a menu. readCountedRecords walks a byte array and leaves the
 * meaning of the head and the records to two callbacks.
 */
#include "ui/shop/xpShopUi.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Log.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"

namespace {

constexpr const char* kFrame = "ui/vip/nui_xiaozhushou6.png";
constexpr const char* kPanel = "ui/n_gongyong/n_jiemian01.png";
constexpr const char* kCaptionFont = "ui/n_fnt_font/xinxi3.fnt";

}  // namespace

namespace xpShopUi {

engine::Sprite* placed(engine::Node* parent, const char* file, const engine::Point& anchor,
                       const engine::Point& position) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

// Both pointers in the result are set even when a picture fails to load, so callers can use them
// without a null check.
Frame buildFrame(engine::Node* screen, engine::Node* container, const engine::Point& frameAt,
                 const char* caption) {
    Frame built;
    engine::NineSliceSprite* frame = engine::NineSliceSprite::create(kFrame);
    if (frame != nullptr) {
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPreferredSize(engine::Size(903, 571));
        built.frame = frame;
    } else {
        built.frame = engine::Node::create();
    }
    built.frame->setPosition(frameAt);
    container->addChild(built.frame);
    built.panel = engine::Sprite::create(kPanel);
    if (built.panel == nullptr) built.panel = engine::Sprite::create();
    built.panel->setAnchorPoint(engine::Point(0, 0));
    built.panel->setPosition(engine::Point(-3, -2));
    container->addChild(built.panel);
    // The container's size comes from the panel, not from the 903 x 571 frame, so its centre
    // anchor means the panel's centre.
    const engine::Size panel = built.panel->getContentSize();
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    container->setContentSize(panel);
    screen->addChild(container);
    if (engine::BitmapFontLabel* label =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(caption), kCaptionFont)) {
        label->setAnchorPoint(engine::Point(0.5f, 1));
        label->setPosition(engine::Point(panel.width / 2, panel.height - 45 - 12));
        built.panel->addChild(label);
    }
    return built;
}

engine::MenuItemSprite* closeButton(const char* picture, const engine::ObjectCallback& onClose) {
    engine::MenuItemSprite* close =
        CQCommonClass::createMenuItemForButton(picture, picture, nullptr, nullptr, onClose, false, 0);
    if (close == nullptr) return nullptr;
    close->setPosition(engine::Point(0, 0));
    qorUtil::setMenuItemClickSize(
        close, engine::Size(close->getContentSize().width * 2, close->getContentSize().height));
    return close;
}

bool readCountedRecords(const DynArray<signed char>& bytes, const char* who,
                        const std::function<int(DataInputStream&)>& readCount,
                        const std::function<bool(DataInputStream&)>& readOne) {
    DynArray<signed char> copy = bytes;
    ByteArrayInputStream source(copy);
    DataInputStream in(&source, false);
    const int count = readCount(in);
    // A head that is cut short skips the loop and gives false without a log line; a whole head
    // with a count of 0 gives true.
    bool whole = !in.isOverRead();
    for (int i = 0; whole && i < count; ++i) {
        // Either the callback or the stream can report the cut. With 5 records and the third one
        // cut, readOne has run three times, the log says record 2 of 5 and the result is false.
        // What readOne stored for the first two stays with the caller.
        if (readOne(in) && !in.isOverRead()) continue;
        engine::log("%s: record %d of %d runs past the list's %d bytes; it and the rest are dropped", who, i, count,
                    bytes.length());
        whole = false;
    }
    in.close();
    source.close();
    return whole;
}

}  // namespace xpShopUi
