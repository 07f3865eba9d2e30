/*
 * Shows one mercenary of another player as a role card on the left and a board of attributes and
 * stars on the right. create stores the cell menu and the record before initComponent, which hands
 * both to the role card. initComponent builds the fixed parts once; initPlayerDataDisplay then
 * fills the attribute node and goes on to updateVeinsLevelNode for the stars. These two empty
 * their own node first, so they can be called again to redraw, but only once initComponent has
 * made the nodes.
 */
#include "ui/role/xpOtherYongBingShuXing.h"

#include <algorithm>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/role/xpRenWuShuXing.h"
#include "ui/role/xpRolePanel.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

constexpr float kFontSize = 18;
const engine::Color3 kPlain(232, 230, 211);
const engine::Color3 kBuffed(0, 255, 0);
const engine::Point kCardPlace(15, 15);
const engine::Point kBoardPlace(368, 15);
constexpr float kPlateY = 10;
const engine::Point kStarNodePlace(67, 88);
const engine::Point kCaptionPlace(0, 5);
constexpr float kCaptionGap = 10;
constexpr float kSlotGap = 15;

// The mercenary's value of an attribute of the table; 0 for any other id.
int mercenaryValue(const xpYongBingDes* mercenary, int attribute) {
    // The ids are those the shared table in xpRenWuShuXing asks for. A row added there with a new
    // id shows 0 here until it gets a case.
    switch (attribute) {
        case 30:
            return mercenary->hp;
        case 16:
            return mercenary->minAttack;
        case 17:
            return mercenary->maxAttack;
        case 18:
            return mercenary->minMagic;
        case 19:
            return mercenary->maxMagic;
        case 20:
            return mercenary->armour;
        case 21:
            return mercenary->resistance;
        case 29:
            return mercenary->speed;
        case 24:
            return mercenary->hit;
        case 26:
            return mercenary->crit;
        case 37:
            return mercenary->critDamage;
        case 22:
            return mercenary->attr22;
        case 34:
            return mercenary->attr34;
        case 27:
            return mercenary->toughness;
        case 25:
            return mercenary->dodge;
        case 28:
            return mercenary->resist;
        case 23:
            return mercenary->attr23;
        case 41:
            return mercenary->attr41;
        default:
            return 0;
    }
}

// Anchored at its lower left corner, so children are placed from that corner and the node's own
// position is where they start.
engine::Node* sizedNode(const engine::Size& size, const engine::Point& place) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(engine::Point(0, 0));
    node->setPosition(place);
    return node;
}

}  // namespace

xpOtherYongBingShuXing* xpOtherYongBingShuXing::create(KNetPlayerInfo* player, xpYongBingDes* mercenary,
                                                       qorUiVirtualMenu* cellMenu) {
    xpOtherYongBingShuXing* popup = new xpOtherYongBingShuXing();
    // Nothing is attached before init succeeds, so a failure needs only the delete.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->m_pCellMenu = cellMenu;
    popup->setPlayer(player);
    popup->setTouchEnabled(true, false);
    popup->initComponent(mercenary);
    popup->autorelease();
    return popup;
}

xpOtherYongBingShuXing::~xpOtherYongBingShuXing() {
    // Gives back the reference taken in setPlayer.
    if (m_pPlayer != nullptr) m_pPlayer->release();
}

void xpOtherYongBingShuXing::setPlayer(KNetPlayerInfo* player) {
    if (player == m_pPlayer) return;
    // The new record is retained before the old one is let go, in case the old one is all that
    // keeps it alive.
    if (player != nullptr) player->retain();
    if (m_pPlayer != nullptr) m_pPlayer->release();
    m_pPlayer = player;
}

void xpOtherYongBingShuXing::initComponent(xpYongBingDes* mercenary) {
    // Unlike the record, the mercenary is not retained here, so it has to stay alive for as long
    // as the display may be redrawn.
    m_pMercenary = mercenary;
    m_pCard = xpRolePanel::createRole(m_pCellMenu, m_pPlayer, mercenary);
    if (m_pCard != nullptr) {
        m_pCard->setPosition(kCardPlace);
        addChild(m_pCard);
    }
    m_pBoard = engine::Sprite::create(kBoardImage);
    // An empty sprite takes the place of a board whose picture fails to load, so the nodes below
    // still have a parent and the later fills need no test.
    if (m_pBoard == nullptr) m_pBoard = engine::Sprite::create();
    m_pBoard->setAnchorPoint(engine::Point(0, 0));
    m_pBoard->setPosition(kBoardPlace);
    addChild(m_pBoard);
    const engine::Size board = m_pBoard->getContentSize();
    if (engine::Sprite* plate = engine::Sprite::create(kStarPlateImage)) {
        plate->setAnchorPoint(engine::Point(0.5f, 0));
        plate->setPosition(board.width / 2, kPlateY);
        m_pBoard->addChild(plate);
    }
    // Attributes and stars get a node each, so that clearing one leaves the other and the star
    // plate alone.
    m_pAttributeNode = sizedNode(board, engine::Point(0, 0));
    m_pBoard->addChild(m_pAttributeNode);
    m_pStarNode = sizedNode(board, kStarNodePlace);
    m_pBoard->addChild(m_pStarNode);
    initPlayerDataDisplay();
}

void xpOtherYongBingShuXing::initPlayerDataDisplay() {
    // Without a mercenary the table stays empty, while the star row is still drawn, at level 0.
    m_pAttributeNode->removeAllChildrenWithCleanup(true);
    if (m_pMercenary != nullptr) {
        const xpYongBingDes* mercenary = m_pMercenary;
        for (const xpRenWuShuXing::TableValue& value : xpRenWuShuXing::kTableValues) {
            // The text layout comes from the role's own table; the lambda only swaps in where each
            // value is read from. Place and tag come from the same table row.
            const std::string text = xpRenWuShuXing::tableText(
                value, [mercenary](int attribute) { return mercenaryValue(mercenary, attribute); });
            engine::TtfLabel* label =
                engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), kFontSize);
            if (label == nullptr) continue;
            const bool buffed = TOVRA::Role::getHasBuff(value.attribute, m_pMercenary->getBuffs());
            label->setColor(buffed ? kBuffed : kPlain);
            label->setAnchorPoint(engine::Point(0, 0));
            label->setPosition(value.x, value.y);
            m_pAttributeNode->addChild(label, 0, value.tag);
        }
    }
    updateVeinsLevelNode();
}

// Gives the picture a slot shows, or -1 for no star. Stars fill the slots in rounds of five, each
// round using the next picture. Level 3 gives picture 0 in slots 0 to 2 and none after. Level 13
// has q 2 and r 3: slots 0 to 2 show picture 2 and the rest picture 1. Level 10 has r 0, so all
// show picture 1. Levels past the last picture stay on it.
int xpOtherYongBingShuXing::starFrame(int level, int slot) {
    if (level < 6) return slot < level ? 0 : -1;
    const int q = level / 5;
    const int r = level % 5;
    return std::min(slot < r ? q : q - 1, kStarFrames - 1);
}

void xpOtherYongBingShuXing::updateVeinsLevelNode() {
    m_pStarNode->removeAllChildrenWithCleanup(true);
    float x = 0;
    if (engine::BitmapFontLabel* caption =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("潜能星级"), kCaptionFont)) {
        caption->setAnchorPoint(engine::Point(0, 0));
        caption->setPosition(kCaptionPlace);
        m_pStarNode->addChild(caption);
        x = caption->getContentSize().width;
    }
    // The slots start 10 after the caption, or at 10 when it could not be made.
    x += kCaptionGap;
    // The level is a byte of the server's record, read without its sign.
    const int level = m_pMercenary != nullptr ? static_cast<unsigned char>(m_pMercenary->stars) : 0;
    // Loaded only to measure the strip and never added to the node. If it fails, the slots and
    // covers are still drawn, without stars.
    engine::Sprite* strip = engine::Sprite::create(kStarImage);
    for (int i = 0; i < kStarSlots; ++i) {
        engine::Sprite* slot = engine::Sprite::create(kSlotImage);
        if (slot == nullptr) continue;
        const engine::Size size = slot->getContentSize();
        slot->setAnchorPoint(engine::Point(0, 0));
        // With x at 90 and slots 30 wide the step is 45, so they stand at 90, 135, 180 and so on.
        slot->setPosition(x + i * (size.width + kSlotGap), 0);
        m_pStarNode->addChild(slot, 0, i);
        const engine::Point middle(size.width / 2, size.height / 2);
        const int frame = starFrame(level, i);
        if (frame >= 0 && strip != nullptr) {
            const engine::Size whole = strip->getContentSize();
            // The pictures lie side by side in equal widths, so picture n starts n widths from the
            // left and takes the full height.
            const float width = whole.width / kStarFrames;
            engine::Sprite* star =
                engine::Sprite::create(kStarImage, engine::Rect(frame * width, 0, width, whole.height));
            if (star != nullptr) {
                star->setPosition(middle);
                slot->addChild(star, 0, frame);
            }
        }
        if (engine::Sprite* cover = engine::Sprite::create(kCoverImage)) {
            cover->setPosition(middle);
            // Order 1 keeps the cover above the star, which is added at 0.
            slot->addChild(cover, 1);
        }
    }
}

bool xpOtherYongBingShuXing::touchBegan(engine::Touch* touch) {
    (void)touch;
    // Claims every touch offered to it, wherever it falls.
    return true;
}
