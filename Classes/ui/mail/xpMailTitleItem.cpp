/*
 * Builds one selectable mail title from a plate, an envelope and a text label. Creation sets up
 * the plates and an empty icon holder; the record is filled in afterwards and supplies the tag by
 * which the page and menu find the item. Later changes of the read flag rebuild only the holder's
 * contents.
 */
#include "ui/mail/xpMailTitleItem.h"

#include "engine/label/TtfLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorServerText.h"

namespace {

// Makes a new plate on each call, because the normal and selected images each need a node of their
// own.
engine::NineSliceSprite* plate() {
    engine::NineSliceSprite* image = engine::NineSliceSprite::create(xpMailTitleItem::kPlateImage);
    if (image == nullptr) return nullptr;
    image->setContentSize(engine::Size(xpMailTitleItem::kWidth, xpMailTitleItem::kHeight));
    image->setAnchorPoint(engine::Point(0, 0));
    image->setPosition(engine::Point(0, 0));
    return image;
}

}  // namespace

xpMailTitleItem* xpMailTitleItem::create(const engine::ObjectCallback& callback) {
    xpMailTitleItem* item = new xpMailTitleItem();
    item->initSpriteItem(callback);
    item->autorelease();
    return item;
}

bool xpMailTitleItem::initSpriteItem(const engine::ObjectCallback& callback) {
    initWithNormalSprite(nullptr, nullptr, nullptr, callback);
    if (engine::NineSliceSprite* normal = plate()) setNormalImage(normal);
    if (engine::NineSliceSprite* selected = plate()) {
        if (engine::Sprite* marker = engine::Sprite::create(kMarkerImage)) {
            marker->setAnchorPoint(engine::Point(1, 0.5f));
            const engine::Size size = selected->getContentSize();
            // The marker is anchored at its right edge, so on a plate 310 wide and 75 high that
            // edge lies at x 340, 30 points beyond the plate, at height 37.5.
            marker->setPosition(engine::Point(size.width + 30, size.height / 2));
            selected->addChild(marker);
        }
        setSelectedImage(selected);
    }
    // The size must be taken from the plate before the holder and the label are centred on half
    // the item's height.
    if (getNormalImage() != nullptr) setContentSize(getNormalImage()->getContentSize());
    m_pIconHolder = engine::Node::create();
    m_pIconHolder->setAnchorPoint(engine::Point(0, 0.5f));
    m_pIconHolder->setPosition(engine::Point(10, getContentSize().height / 2));
    addChild(m_pIconHolder);
    return true;
}

engine::Node* xpMailTitleItem::addIcon(bool read) {
    engine::Sprite* icon = engine::Sprite::create(read ? kReadImage : kUnreadImage);
    if (icon == nullptr) return nullptr;
    icon->setAnchorPoint(engine::Point(0, 0.5f));
    icon->setPosition(engine::Point(0, 0));
    m_pIconHolder->addChild(icon);
    return icon;
}

// Meant for a newly created item: the envelope and label are added, not replaced. Use
// updateTitleIconNode for a later change of the read flag.
void xpMailTitleItem::setMallTitleDesc(const _xpMailTitleDesc& desc) {
    m_titleDesc = desc;
    setTag(desc.mailId);
    engine::Node* icon = addIcon(desc.read);
    // The title starts 5 points after the envelope, counted in the item's space.
    float x = m_pIconHolder->getPositionX() + 5;
    // With the holder at x 10 and an envelope 40 wide, the title starts at 10 + 5 + 40 = 55;
    // without an envelope picture it starts at 15.
    if (icon != nullptr) x += icon->getPositionX() + icon->getContentSize().width;
    // The server's title: a name's bound.
    engine::TtfLabel* label =
        engine::TtfLabel::create(qorServerText::cutName(desc.title).c_str(), qorUtil::getFontNameChinese(), 20);
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(x, getContentSize().height / 2));
    label->setColor(engine::Color3(0, 0, 0));
    addChild(label);
}

void xpMailTitleItem::updateTitleIconNode(bool read) {
    // The old envelope goes first so that two never overlap. The flag is stored even when the new
    // picture fails to load.
    m_pIconHolder->removeAllChildrenWithCleanup(true);
    m_titleDesc.read = read;
    addIcon(read);
}
