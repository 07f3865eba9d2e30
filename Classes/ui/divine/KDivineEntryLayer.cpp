/*
 * Builds the opening screen of divination, a scrolled page of award rules with buttons to the play
 * screen and to the catalogue. init stacks the rule blocks that the createUi methods make; each of
 * them gives null when a picture or label fails, and the null travels up through the nested calls
 * until init returns false. On entering, the screen asks for the catalogue; the first reply to
 * that shows the screen and sends the request for the player's hand. All data goes through the
 * shared m_pData, but the rules themselves are fixed pictures and texts.
 */
#include "ui/divine/KDivineEntryLayer.h"

#include <algorithm>

#include "AbstractData.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/divine/KDivineData.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"

namespace {

constexpr const char* kPlayScreen = "KDivinePlayLayer";
constexpr const char* kBriefScreen = "KDivineCardBriefLayer";
constexpr const char* kTableFrame = "ui/kuang/ui_kuang14.png";
constexpr float kTableWidth = 868;
constexpr float kGap = 10;

// The nine-slice picture at that size, anchored at its lower-left corner; null when it does not load.
engine::NineSliceSprite* frameOf(const char* file, float width, float height) {
    engine::NineSliceSprite* frame =
        KCocoUi::create9Sprite(file, static_cast<int>(width), static_cast<int>(height), 0, 0);
    if (frame != nullptr) frame->setAnchorPoint(engine::Point(0, 0));
    return frame;
}

// A node laid over the children's row: each child in turn from the left, on
// the row's middle, the row as high as its highest child.
engine::Node* rowOf(const std::vector<engine::Node*>& parts) {
    // The sizes are summed before anything is placed, because the row's middle is known only once
    // the highest child is. Bounding boxes are used so that a scaled child counts with its
    // displayed size. Children of 40 by 20, 10 by 30 and 60 by 20 make a row of 110 by 30, with
    // left edges at 0, 40 and 50 and middles at 15.
    float width = 0;
    float height = 0;
    for (engine::Node* part : parts) {
        const engine::Rect box = part->boundingBox();
        width += box.size.width;
        height = std::max(height, box.size.height);
    }
    engine::Node* row = engine::Node::create();
    row->setContentSize(engine::Size(width, height));
    float x = 0;
    for (engine::Node* part : parts) {
        part->setAnchorPoint(engine::Point(0, 0.5f));
        part->setPosition(engine::Point(x, height / 2));
        row->addChild(part);
        x += part->boundingBox().size.width;
    }
    return row;
}

}  // namespace

KDivineEntryLayer* KDivineEntryLayer::create() {
    return qorNewInitedLayer<KDivineEntryLayer>();
}

KDivineEntryLayer::KDivineEntryLayer() : KDivineScreen(kName, 20, engine::Color3(0, 0, 0), true) {}

bool KDivineEntryLayer::init() {
    if (!KDivineScreen::init()) return false;
    engine::Node* bg = qorUtil::createMessageBoxBg(static_cast<int>(kWidth), static_cast<int>(kHeight));
    if (bg == nullptr) return false;
    bg->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bg->setPosition(engine::Point(0, 0));
    addChild(bg);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    bg->addChild(menu, 10);
    const char* exitImage = KTOVRA::getExitButtonBg();
    engine::MenuItemSprite* exit =
        praynav::imageButton(exitImage, engine::ObjectCallback(this, &KDivineEntryLayer::onClickExitButton));
    if (exit == nullptr) return false;
    exit->setPosition(engine::Point(891, 584));
    menu->addChild(exit);

    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("星象卡牌"), "ui/fnt_font/dbt.fnt");
    if (title == nullptr) return false;
    // Level with the exit button, which has to be placed first.
    title->setPosition(engine::Point(kWidth / 2, exit->getPosition().y));
    bg->addChild(title, 10);

    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(910, 534));
    content->setPosition(engine::Point(10, 10));
    bg->addChild(content);
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(890, 450));
    panel->setAnchorPoint(engine::Point(0, 1));
    // Hung by its upper-left corner: in content, which is 534 high, the panel reaches from y 524
    // down to 74, leaving 10 above it and room for the buttons below.
    panel->setPosition(engine::Point(10, 524));
    content->addChild(panel);
    engine::NineSliceSprite* panelFrame = frameOf("ui/kuang/ui_kuang12.png", 890, 450);
    if (panelFrame == nullptr) return false;
    panel->addChild(panelFrame);

    m_pScroll = qorUiScrollLayer::create();
    m_pScroll->setTouchEnabled(true, false);
    m_pScroll->setPosition(engine::Point(0, 10));
    m_pScroll->setClipPosition(engine::Point(0, 0));
    // 430 of the panel's 450, set 10 up, so that scrolled rules stop 10 short of the frame at the
    // top and the bottom.
    m_pScroll->setClipContentSize(engine::Size(890, 430));
    m_pScroll->setContentSize(engine::Size(890, 430));
    m_pScroll->setScrollType(0);
    panel->addChild(m_pScroll);
    // The rules one under the other from the top, 10 apart.
    engine::Node* blocks[] = {createUiTitle("ui/divine/ui_kapai12_09.png"), createUiSameTypeAward(),
                              createUiTitle("ui/divine/ui_kapai12_10.png"), createUiSameCardAward(),
                              createUiTitle("ui/divine/ui_kapai12_11.png"), createUiSameTeamAward(),
                              createUiTitle("ui/divine/ui_kapai13_11.png"), createUiSameStarAward()};
    // Positions run downwards from 0, as each block is hung by its upper-left corner. A title 60
    // high fills -10 to -70, and the next block starts at -80.
    float top = -kGap;
    for (engine::Node* block : blocks) {
        // All the builders have run by now; one that failed left a null here and makes the whole
        // screen fail.
        if (block == nullptr) return false;
        block->setAnchorPoint(engine::Point(0, 1));
        block->setPosition(engine::Point(kGap, top));
        m_pScroll->addChild(block);
        top -= block->getContentSize().height + kGap;
    }
    // Comes after the loop, when all the blocks are in the layer.
    m_pScroll->autoCalContentSize();

    engine::MenuItemSprite* start = CQCommonClass::createMenuItemForButton(
        KTOVRA::getBigButtonBg(), KTOVRA::getBigButtonBg(), KTOVRA::getBigButtonBg(), qorUtil::atu_rtBuf("开始"),
        "ui/fnt_font/dan.fnt", engine::ObjectCallback(this, &KDivineEntryLayer::onClickEnterButton), false, 0, 1);
    engine::MenuItemSprite* brief = CQCommonClass::createMenuItemForButton(
        KTOVRA::getResetCdBg(), KTOVRA::getResetCdBg(), KTOVRA::getResetCdBg(), qorUtil::atu_rtBuf("卡牌介绍"),
        "ui/fnt_font/zan.fnt", engine::ObjectCallback(this, &KDivineEntryLayer::onClickCardBriefButton), false, 0,
        1);
    if (start == nullptr || brief == nullptr) return false;
    // Anchored at its right edge, so the button ends at 890 whatever its width; brief is anchored
    // at its left edge and begins at 40. brief also takes its height from start, so start is
    // placed first.
    start->setAnchorPoint(engine::Point(1, 0.5f));
    start->setPosition(engine::Point(890, 50));
    menu->addChild(start);
    brief->setAnchorPoint(engine::Point(0, 0.5f));
    brief->setPosition(engine::Point(40, start->getPosition().y));
    menu->addChild(brief);
    return true;
}

void KDivineEntryLayer::onEnter() {
    KDivineScreen::onEnter();
    // Sent at each entering, after the base class has done its part. The answer arrives in
    // onDivineMessage as subtype 2.
    m_pData->sSTARCARD_RequestStarCards();
}

void KDivineEntryLayer::update(float /*dt*/) {}

// ---- messages ------------------------------------------------------------------------------

bool KDivineEntryLayer::onDivineMessage(AbstractData* message) {
    // Messages of other main types are left to others by returning false; subtypes mean something
    // only within 103.
    if (message->getMainType() != KDivineData::kMainType) return false;
    switch (message->getSubType()) {
        case 2: gSTARCARD_ResponseStarCards(message); return true;
        // A change of the jackpot pool is taken as handled, though this page shows no pool and has
        // nothing to redraw.
        case 4: return true;
        default: return false;
    }
}

void KDivineEntryLayer::gSTARCARD_ResponseStarCards(AbstractData* /*message*/) {
    // Only the reply that the screen is still waiting for goes on. A later catalogue reply neither
    // shows the screen again nor asks for the hand again.
    if (!isWaitingFirstReply()) return;
    showOnFirstReply();
    // Asked after the catalogue has come. This screen does not handle the reply itself, as
    // onDivineMessage returns false for subtype 15; the hand is kept in the shared data.
    m_pData->sSTARCARD_RequestPlayerStarCard();
}

// ---- buttons ---------------------------------------------------------------------------------

void KDivineEntryLayer::onClickExitButton(engine::Object* /*sender*/) {
    close();
}

void KDivineEntryLayer::onClickEnterButton(engine::Object* /*sender*/) {
    switchTo(kPlayScreen);
}

void KDivineEntryLayer::onClickCardBriefButton(engine::Object* /*sender*/) {
    switchTo(kBriefScreen);
}

// ---- the rules -------------------------------------------------------------------------------

engine::Node* KDivineEntryLayer::createUiTitle(const char* image) {
    // The picture's size decides both frames, so it is loaded first. A picture of 200 by 40 gets
    // an outer frame of 230 by 70 and an inner one of 220 by 60, which leaves a border of 5
    // between the frames and 10 around the picture.
    engine::Sprite* picture = engine::Sprite::create(image);
    if (picture == nullptr) return nullptr;
    const engine::Size p = picture->getContentSize();
    engine::NineSliceSprite* outer = frameOf("ui/kuang/ui_kuang11.png", p.width + 30, p.height + 30);
    engine::NineSliceSprite* inner = frameOf("ui/kuang/ui_kuang10.png", p.width + 20, p.height + 20);
    if (outer == nullptr || inner == nullptr) return nullptr;
    // frameOf anchors at the lower-left corner; the inner frame is centred instead, so its
    // position is the middle of the outer one.
    inner->setAnchorPoint(engine::Point(0.5f, 0.5f));
    inner->setPosition(engine::Point((p.width + 30) / 2, (p.height + 30) / 2));
    outer->addChild(inner);
    // The middle of the inner frame, in that frame's own coordinates, as the picture becomes its
    // child.
    picture->setPosition(engine::Point((p.width + 20) / 2, (p.height + 20) / 2));
    inner->addChild(picture);
    return outer;
}

// The grade picture is repeated count times between two words, and rowOf sets the parts side by
// side. A count of 3 gives five parts; 0 would leave just the two words. The first part that
// cannot be made ends the work with null.
engine::Node* KDivineEntryLayer::createUiGradeLine(const char* grade, int count) {
    std::vector<engine::Node*> parts;
    engine::Node* first = label(qorUtil::atu_rtStr("获得"));
    if (first == nullptr) return nullptr;
    parts.push_back(first);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* picture = engine::Sprite::create(grade);
        if (picture == nullptr) return nullptr;
        parts.push_back(picture);
    }
    engine::Node* last = label(qorUtil::atu_rtStr("级金币奖励!"));
    if (last == nullptr) return nullptr;
    parts.push_back(last);
    return rowOf(parts);
}

engine::Node* KDivineEntryLayer::createUiAwardRow(const std::vector<std::string>& cards, const std::string& first,
                                                  engine::Node* second) {
    // Tested first, so that callers can pass the result of label or createUiGradeLine directly
    // without looking at it.
    if (second == nullptr) return nullptr;
    engine::Node* row = engine::Node::create();
    float x = 5;
    for (const std::string& file : cards) {
        engine::Sprite* card = engine::Sprite::create(file.c_str());
        if (card == nullptr) return nullptr;
        const engine::Size c = card->getContentSize();
        // The size is a divisor just below, so an empty picture is refused.
        if (c.width <= 0 || c.height <= 0) return nullptr;
        // Width and height are scaled separately, so each picture fills kCardWidth by kRowHeight
        // exactly, even if its proportions change. The advance of x can therefore use kCardWidth
        // and not the picture's size.
        card->setScaleX(kCardWidth / c.width);
        card->setScaleY(kRowHeight / c.height);
        card->setAnchorPoint(engine::Point(0, 0));
        card->setPosition(engine::Point(x, 0));
        row->addChild(card);
        x += kCardWidth + 5;
    }
    // 5 right of the last card: the first line over the middle, the second under it.
    const float textX = x;
    engine::Node* firstLine = label(first);
    if (firstLine == nullptr) return nullptr;
    firstLine->setAnchorPoint(engine::Point(0, 0.5f));
    // Both lines are anchored at their left middle, so three quarters and one quarter of the
    // height centre them in the upper and lower half of the row.
    firstLine->setPosition(engine::Point(textX, kRowHeight * 3 / 4));
    row->addChild(firstLine);
    second->setAnchorPoint(engine::Point(0, 0.5f));
    second->setPosition(engine::Point(textX, kRowHeight / 4));
    row->addChild(second);
    const float widest = std::max(firstLine->getContentSize().width, second->getContentSize().width);
    // The width covers the longer line. createUiThreeRowTable relies on it to place the next row
    // without overlap, and second must have its content size set, as rowOf does.
    row->setContentSize(engine::Size(textX + widest, kRowHeight));
    return row;
}

engine::Node* KDivineEntryLayer::createUiThreeRowTable(const char* const cards[3], const char* const lines[3],
                                                       const char* const grades[3]) {
    // Rows of 4, 3 and 2 cards, in that order.
    engine::Node* rows[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Row i has 4 - i cards and one grade picture fewer: 4 cards with 3 pictures, 3 with 2, 2
        // with 1. Index 0 of cards, lines and grades must therefore describe the case of four.
        const int n = 4 - i;
        rows[i] = createUiAwardRow(std::vector<std::string>(static_cast<size_t>(n), cards[i]),
                                   qorUtil::atu_rtStr(lines[i]), createUiGradeLine(grades[i], n - 1));
        if (rows[i] == nullptr) return nullptr;
    }
    engine::NineSliceSprite* table = frameOf(kTableFrame, kTableWidth, 200);
    if (table == nullptr) return nullptr;
    engine::Node* four = rows[0];
    engine::Node* three = rows[1];
    engine::Node* two = rows[2];
    // The widest case gets the lower line to itself; the rows of two and three cards share the
    // upper one.
    four->setPosition(engine::Point(10, 10));
    // The lower row's own height and a gap of 20 above it.
    const float upper = 10 + four->getContentSize().height + 20;
    two->setPosition(engine::Point(10, upper));
    // The start depends on the measured width of the row of two, so longer text there pushes this
    // row to the right by as much.
    three->setPosition(engine::Point(10 + two->getContentSize().width + 40, upper));
    // Attached after all three rows exist, so a failed row leaves no half-filled table.
    for (engine::Node* row : rows) table->addChild(row);
    return table;
}

engine::Node* KDivineEntryLayer::createUiOneRowTable(engine::Node* row) {
    // Lets a caller nest createUiAwardRow in the call; its null passes straight through.
    if (row == nullptr) return nullptr;
    engine::NineSliceSprite* table = frameOf(kTableFrame, kTableWidth, 100);
    if (table == nullptr) return nullptr;
    row->setPosition(engine::Point(10, 10));
    table->addChild(row);
    return table;
}

// The three arrays run from four equal cards down to two, the order that createUiThreeRowTable
// expects. A new text or picture must go to the same index in each of them.
engine::Node* KDivineEntryLayer::createUiSameTypeAward() {
    static const char* const kCards[3] = {"ui/divine/ui_kapai12_04.png", "ui/divine/ui_kapai12_03.png",
                                          "ui/divine/ui_kapai12_01.png"};
    static const char* const kLines[3] = {"4张卡牌的【卡牌类型】相同!", "3张卡牌的【卡牌类型】相同!",
                                          "2张卡牌的【卡牌类型】相同!"};
    static const char* const kGrades[3] = {"ui/divine/font/a02.png", "ui/divine/font/a01.png",
                                           "ui/divine/font/a00.png"};
    return createUiThreeRowTable(kCards, kLines, kGrades);
}

// The same table for equal cards instead of equal types. The cards shown are fixed examples, not
// the player's own.
engine::Node* KDivineEntryLayer::createUiSameCardAward() {
    static const char* const kCards[3] = {"ui/divine/card/3036.png", "ui/divine/card/3018.png",
                                          "ui/divine/card/3024.png"};
    static const char* const kLines[3] = {"拥有4张一样的【星象卡牌】!", "拥有3张一样的【星象卡牌】!",
                                          "拥有2张一样的【星象卡牌】!"};
    static const char* const kGrades[3] = {"ui/divine/font/s02.png", "ui/divine/font/s01.png",
                                           "ui/divine/font/s00.png"};
    return createUiThreeRowTable(kCards, kLines, kGrades);
}

engine::Node* KDivineEntryLayer::createUiSameTeamAward() {
    // Four copies of one picture stand for the shared camp. The second line is a plain label, as
    // this award has no grade pictures to repeat.
    return createUiOneRowTable(
        createUiAwardRow(std::vector<std::string>(4, "ui/divine/ui_kapai03.png"),
                         qorUtil::atu_rtStr("4张卡牌的【卡牌阵营】（天界众神或炼狱魔鬼）相同!"),
                         label(qorUtil::atu_rtStr("额外获得 【星之砂礼包】奖励!"))));
}

engine::Node* KDivineEntryLayer::createUiSameStarAward() {
    // Four different pictures, since this rule is about matching today's star place by place. They
    // too are fixed examples and do not follow the star held in the shared data.
    const std::vector<std::string> cards = {"ui/divine/card/3018.png", "ui/divine/card/3024.png",
                                            "ui/divine/card/3027.png", "ui/divine/card/3036.png"};
    return createUiOneRowTable(createUiAwardRow(cards,
                                                qorUtil::atu_rtStr("4张卡牌和【今日星象】完全一致（包括位置和阵营）!"),
                                                label(qorUtil::atu_rtStr("额外获得 50%【彩金池】钻石奖励!"))));
}
