/*
 * Draws a details card in one of three forms: equipment, skill or mercenary. Each fill calls
 * beginFrame to empty the card, adds lines from the top down while m_fY records how far they
 * reach, and calls finishFrame to size the background to them. The add helpers therefore work only
 * between those two calls. A fill that stops early leaves the background at its picture's size,
 * without lines.
 */
#include "ui/role/xpOtherRenWuShuXing.h"

#include <vector>

#include "engine/label/TtfLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/Skill.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

constexpr float kGap = 5;
constexpr float kInset = 10;
// With the inset of 10 above the lines this leaves 17 below them: at m_fY -100 the background is
// 127 high, the lines start at 117 and the pen ends at 17.
constexpr float kHeightBase = 27;
// Measured on the line holder, which itself stands 10 in: the level ends at 228 of the card's 243.
constexpr float kLevelX = 218;
constexpr int kEquipWidth = 243;
constexpr int kTextWidth = 233;
const engine::Color3 kName(2, 242, 2);
const engine::Color3 kEquipLevel(0, 255, 0);
const engine::Color3 kPlain(232, 230, 211);
const engine::Color3 kFirstLine(255, 217, 64);
const engine::Color3 kDescription(139, 140, 245);

// Part n of the pieces, or "" when there are fewer.
const std::string& partOf(const std::vector<std::string>& parts, size_t n) {
    // A static string, because the function returns a reference and a local one would be gone by
    // then. Otherwise the reference points into parts and lasts only as long as they do.
    static const std::string none;
    return n < parts.size() ? parts[n] : none;
}

}  // namespace

xpOtherRenWuShuXing* xpOtherRenWuShuXing::create() {
    xpOtherRenWuShuXing* card = new xpOtherRenWuShuXing();
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    card->setTouchEnabled(true, false);
    card->autorelease();
    return card;
}

void xpOtherRenWuShuXing::onEnter() {
    qorUiTouchLayer::onEnter();
    // Paired with onExit, so the card is scheduled only while it is on stage. Its update does
    // nothing.
    scheduleUpdate();
}

void xpOtherRenWuShuXing::onExit() {
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

bool xpOtherRenWuShuXing::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}

engine::Node* xpOtherRenWuShuXing::getLines() const {
    return m_pLines != nullptr && m_pLines->getParent() != nullptr ? m_pLines : nullptr;
}

// ---- the frame -------------------------------------------------------------------------

void xpOtherRenWuShuXing::beginFrame() {
    // Removing the children also drops the old lines, which hang on the background, so both
    // pointers are cleared before anything can use them.
    removeAllChildrenWithCleanup(true);
    m_pBackground = nullptr;
    m_pLines = nullptr;
    setContentSize(engine::Size(kWidth, 0));
    m_pBackground = qorUtil::create9Sprite(kBackgroundImage);
    if (m_pBackground != nullptr) {
        // At the picture's own size until the lines size it.
        m_pBackground->setContentSize(m_pBackground->getOriginalSize());
        addChild(m_pBackground);
    }
    // The holder stays without a parent until finishFrame, since its place on the background
    // depends on the final height.
    m_pLines = engine::Node::create();
    m_fY = 0;
}

void xpOtherRenWuShuXing::finishFrame() {
    const float height = kHeightBase - m_fY;
    if (m_pBackground == nullptr) return;
    m_pBackground->setContentSize(engine::Size(kWidth, height));
    m_pLines->setPosition(kInset, height - kInset);
    m_pBackground->addChild(m_pLines);
    // With its lower left corner at the card's origin, the background grows upward and never moves
    // sideways, however many lines it gets.
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
}

engine::Node* xpOtherRenWuShuXing::addText(const std::string& text, float size, const engine::Color3& colour,
                                           bool advance) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(0, m_fY);
    m_pLines->addChild(label);
    // Without advance the pen stays, so that a level can go on the same line; the addLevel that
    // follows then makes the step for both.
    if (advance) m_fY -= label->getContentSize().height + kGap;
    return label;
}

void xpOtherRenWuShuXing::addRichText(const std::string& text, int width, float size, bool hang,
                                      const engine::Color3& colour) {
    // Another player's texts are the server's: cut to the one bound before layout.
    qorHyperTextLayer* block =
        qorHyperTextLayer::create(qorServerText::cut(text).c_str(), width, qorUtil::getFontNameChinese(), size, hang);
    block->setTextColor(colour);
    const float height = block->getContentSize().height;
    // Its top at the line: a hanging block lies above its origin, the others below it.
    block->setAnchorPoint(engine::Point(0, 0));
    // With the pen at -25 and a block 40 high, a hanging block is placed at -65 and any other at
    // -25. Both cover -25 down to -65, and the pen moves on to -70.
    block->setPosition(0, hang ? m_fY - height : m_fY);
    m_pLines->addChild(block);
    m_fY -= height + kGap;
}

void xpOtherRenWuShuXing::addLevel(const std::string& text, const engine::Color3& colour, bool advance) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), 18);
    if (label == nullptr) return;
    label->setColor(colour);
    // Anchored at its right edge, so a longer number grows to the left, towards the name.
    label->setAnchorPoint(engine::Point(1, 1));
    label->setPosition(kLevelX, m_fY);
    m_pLines->addChild(label);
    if (advance) m_fY -= label->getContentSize().height + kGap;
}

// ---- the fills ---------------------------------------------------------------------------

void xpOtherRenWuShuXing::initEquip(TOVRA::Equipment* equipment) {
    // Runs before the null test, so a null piece still clears what the card showed before.
    beginFrame();
    if (equipment == nullptr) return;
    std::vector<std::string> parts;
    // The description is one string with its parts between '#' signs: part 0 is the name, and
    // parts 2 to 4 hold lines separated by '&'.
    WUtil::stringSplit(qorServerText::cutLong(equipment->m_strDesc.getStlString()), '#', parts);
    // Without a second part the card keeps its bare background.
    if (parts.size() < 2) return;

    const char* font = qorUtil::getFontNameChinese();
    // Laid out by hand and not through addRichText, which would move the pen at once: the level
    // must still go at the name's height. The pen then steps by the name's height, which may be
    // several lines.
    qorHyperTextLayer* name =
        qorHyperTextLayer::create(qorServerText::cut(parts[0]).c_str(), kEquipWidth, font, 18, true);
    const float nameHeight = name->getContentSize().height;
    name->setAnchorPoint(engine::Point(0, 0));
    name->setPosition(0, m_fY - nameHeight);
    m_pLines->addChild(name);
    addLevel("lv:" + qorUtil::intTostring(equipment->m_nRequiredLevel), kEquipLevel, false);
    m_fY -= nameHeight + kGap;

    addText(qorUtil::atu_rtStr("- 战力: ") + qorUtil::intTostring(equipment->m_nBattlePower), 16, kPlain,
            true);
    // A slot outside the nine captions leaves the line without one.
    addText(qorUtil::atu_rtStr("- 类别: ") + xpItemChaKan::slotName(equipment->m_cSlot), 16, kPlain, true);

    // Part 1 is not shown; parts 2 to 4 are blocks of lines, a missing part an empty block.
    for (size_t block = 2; block <= 4; ++block) {
        std::vector<std::string> pieces;
        WUtil::stringSplit(partOf(parts, block), '&', pieces);
        // For a part 2 of "A&B", A is drawn at 18 in the first-line colour and B at 16 in the
        // plain one. In parts 3 and 4 every line is 16, the first in the first-line colour and the
        // rest in the description colour.
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool first = i == 0;
            const float size = block == 2 && first ? 18 : 16;
            const engine::Color3& later = block == 2 ? kPlain : kDescription;
            addRichText(pieces[i], kEquipWidth, size, false, first ? kFirstLine : later);
        }
    }
    finishFrame();
}

void xpOtherRenWuShuXing::initSkill(KNetPlayerInfo::_newPlayerSkill skill) {
    beginFrame();
    // Name and level share a line: the name leaves the pen where it is and the level moves it down
    // by its own height.
    addText(skill.name, 18, kName, false);
    addLevel("lv:" + qorUtil::intTostring(skill.level), kName, true);
    addRichText(skill.description, kTextWidth, 16, true, kDescription);
    finishFrame();
}

void xpOtherRenWuShuXing::initMer(xpYongBingDes* mercenary) {
    beginFrame();
    if (mercenary == nullptr) return;
    addText(mercenary->name, 18, kName, false);
    addLevel("lv:" + qorUtil::intTostring(mercenary->level), kName, true);
    addText(qorUtil::atu_rtStr("- 战力: ") + qorUtil::intTostring(mercenary->power), 16, kPlain, true);
    addText(qorUtil::atu_rtStr("- 职业: ") + mercenary->getJob(), 16, kPlain, true);
    // Shown unless the first entry of skills is set; later entries are not looked at. The length
    // is tested before the entry is read.
    std::string special = qorUtil::atu_rtStr("未学习");
    if (mercenary->skills.length() > 0 && mercenary->skills[0].Ptr() != nullptr) {
        special = mercenary->skills[0]->getName();
    }
    addText(qorUtil::atu_rtStr("绝技: ") + special, 16, kFirstLine, true);
    addRichText(mercenary->description, kTextWidth, 16, true, kDescription);
    finishFrame();
}
