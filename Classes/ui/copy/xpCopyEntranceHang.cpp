/*
 * Lets the player sweep one copy for a chosen number of rounds and shows what each round brought.
 * initCommon builds the results list on the left and the stamina and round buttons on the right,
 * and must run before onEnter, which animates the panel it makes. A round button sends a request
 * through xpCopyEntrance; the reply reaches gINSTANCE_ResponseWipeOut, which turns each round into
 * a block laid out by fillBlock and reveals the blocks one after another. Node tags carry the data
 * between these steps: the number of rounds on a button, the round index on a block, the item id
 * on an icon.
 */
#include "ui/copy/xpCopyEntranceHang.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "INSTANCE.h"
#include "engine/actions/CallNode.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Clamp.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"
#include "ui/copy/xpCopyEntranceCopyDescNode.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"

namespace {

const char* const kPanelImage = "ui/commoncopy/n_fuben04.png";
const char* const kTitlePlateImage = "ui/kuaisurukou/n_kuaisurukou06.png";
const char* const kResultsFrameImage = "ui/beibao/n_beibao05.png";
const char* const kResultsWellImage = "ui/yongbing/n_yongbing36.png";
const char* const kResultsHeaderImage = "ui/yongbing/n_yongbing07.png";
const char* const kHeaderFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kRightBackingImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kRightFrameImage = "ui/xingyu/n_xingyu13.png";
const char* const kStaminaPlateImage = "ui/copyentrance/x_fuben07.png";
const char* const kRowImage = "ui/copyentrance/x_fbsd02.png";
const char* const kRowButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";

const engine::Color3 kNameColour(255, 153, 0);
const engine::Color3 kStaminaColour(2, 242, 2);
const engine::Color3 kRowTextColour(232, 230, 211);
const engine::Color3 kResultColour(51, 12, 6);
// Also sets the layout of the results: the list's width is the width of each round's block, and
// its height is the limit at which fillBlock stops adding entries.
const engine::Size kResultsSize(306, 461);
// The results frame (540 high) 42 above the panel's bottom edge and 40 below its top.
const engine::Size kPanelSize(920, 622);
constexpr float kMarginX = 15;
constexpr float kMarginY = 40;
constexpr float kFrameWidth = 354;
constexpr float kIconRowGap = 6;
const char* const kSeparator = "-------------------------------------";

// A label hanging from (x, -height) with its anchor; the height it adds.
float hangLabel(engine::Node* block, engine::Node* label, const engine::Point& anchor, float x, float height) {
    // A label that could not be made adds no height, so the caller can sum the results without
    // testing each one.
    if (label == nullptr) return 0;
    label->setAnchorPoint(anchor);
    label->setPosition(x, -height);
    block->addChild(label);
    return label->getContentSize().height;
}

// May return null; hangLabel accepts that.
engine::TtfLabel* resultLabel(const std::string& text, const char* font) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font, 18);
    if (label != nullptr) label->setColor(kResultColour);
    return label;
}

}  // namespace

// Returns null for a missing node or a node without a copy description, because initCommon reads
// both unchecked. The dialog is handed to autorelease at the end, so the caller has to add or
// retain it to keep it.
xpCopyEntranceHang* xpCopyEntranceHang::create(xpCopyEntranceCopyDescNode* node) {
    if (node == nullptr || node->getCopyDesc() == nullptr) return nullptr;
    xpCopyEntranceHang* dialog = new xpCopyEntranceHang();
    if (!dialog->init()) {
        // Nothing else holds the dialog yet, so a failed init is undone by a plain delete.
        delete dialog;
        return nullptr;
    }
    dialog->setTouchEnabled(true, true);
    dialog->initCommon(node);
    dialog->autorelease();
    return dialog;
}

xpCopyEntranceHang::~xpCopyEntranceHang() {
    setContentScrollLayer(nullptr);
    setMenuItems(nullptr);
}

// Copies what is needed out of the node and its description, such as the key, the stamina cost,
// the name and the level, and stores no pointer to either. Each picture is optional: where one is
// missing, the parts that hang on it are left out and the rest is still built.
void xpCopyEntranceHang::initCommon(xpCopyEntranceCopyDescNode* node) {
    const xpCopyEntranceCopyDesc* copy = node->getCopyDesc();
    // Chapter and copy id go into one key, which onClickHang later sends with the request.
    m_nCopyKey = xpCopyEntrance::mixChapterCopyId(copy->getChapterId(), copy->getCopyId());
    // Any elite value other than 0 selects the elite cost.
    m_nStaminaPerRound = node->getElite() != 0 ? kEliteStamina : kNormalStamina;

    // The frame picture stretched to hold the results frame and the rows with their margins.
    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kPanelImage);
    if (frame != nullptr) {
        frame->setPreferredSize(kPanelSize);
        m_pPanel = frame;
    } else {
        // An empty node of the same size takes the place of the frame picture. The positions below
        // still work out, and m_pPanel is set in either case, which onEnter relies on.
        m_pPanel = engine::TintNode::create();
        m_pPanel->setContentSize(kPanelSize);
    }
    m_pPanel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pPanel->setPosition(0, 0);
    addChild(m_pPanel);
    const engine::Size panel = m_pPanel->getContentSize();
    // The copy's name over the frames below, which reach up to it.
    if (engine::Sprite* plate = KTOVRA::placeSprite(m_pPanel, kTitlePlateImage, engine::Point(0.5f, 0.5f),
                                       engine::Point(panel.width / 2, panel.height - 35))) {
        // Lifts the plate above siblings that are added later with the default order.
        plate->setZOrder(1);
        if (engine::TtfLabel* name =
                engine::TtfLabel::create(qorServerText::cutName(copy->getCopyName()).c_str(), qorUtil::getFontNameChinese(), 20)) {
            name->setColor(kNameColour);
            name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
            plate->addChild(name);
        }
    }

    // The results: a framed well with its header and the scrolling list.
    if (engine::Sprite* frame =
            KTOVRA::placeSprite(m_pPanel, kResultsFrameImage, engine::Point(0, 0), engine::Point(kMarginX, 42))) {
        const engine::Size frameSize = frame->getContentSize();
        // The well may be missing; the list is then added to the frame itself.
        engine::Sprite* well = KTOVRA::placeSprite(frame, kResultsWellImage, engine::Point(0.5f, 0.5f),
                                      engine::Point(frameSize.width / 2, frameSize.height / 2));
        if (engine::Sprite* header = KTOVRA::placeSprite(frame, kResultsHeaderImage, engine::Point(0.5f, 1),
                                            engine::Point(frameSize.width / 2, frameSize.height - 4))) {
            if (engine::BitmapFontLabel* text =
                    engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("扫荡提示"), kHeaderFont)) {
                text->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
                header->addChild(text);
            }
        }
        // Stays null when the results frame cannot be made. The item list is created together with
        // it, so the reply handler tests the scroll layer for both.
        m_pContentScrollLayer = KUiScrollLayer::create();
        m_pContentScrollLayer->setContentSize(kResultsSize);
        m_pMenuItems = KUiMenuItems::create();
        m_pContentScrollLayer->addMenuItems(m_pMenuItems);
        m_pContentScrollLayer->setPosition(16, 8);
        (well != nullptr ? static_cast<engine::Node*>(well) : frame)->addChild(m_pContentScrollLayer);
    }

    // The right side: the stamina, one row per number of rounds, the copy's level.
    const engine::Point rightAt(kMarginX + kFrameWidth, kMarginY);
    // The frame's corner is at (15 + 354, 40) = (369, 40), which puts this backing at (379, 122).
    // It is added before the frame, so the frame is drawn over it.
    KTOVRA::placeSprite(m_pPanel, kRightBackingImage, engine::Point(0, 0), engine::Point(rightAt.x + 10, rightAt.y + 82));
    engine::Sprite* right = KTOVRA::placeSprite(m_pPanel, kRightFrameImage, engine::Point(0, 0), rightAt);
    if (right != nullptr) {
        const engine::Size rightSize = right->getContentSize();
        if (engine::Sprite* plate = KTOVRA::placeSprite(right, kStaminaPlateImage, engine::Point(0.5f, 0.5f),
                                           engine::Point(rightSize.width / 2, rightSize.height - 60))) {
            m_pStaminaLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 20);
            if (m_pStaminaLabel != nullptr) {
                m_pStaminaLabel->setColor(kStaminaColour);
                m_pStaminaLabel->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
                plate->addChild(m_pStaminaLabel);
            }
        }
        // The top edge of the next row. Rows hang from their top middle and y drops by one row
        // height each time, so they touch: a frame 500 high with rows 90 high has tops at 385,
        // 295, 205 and so on.
        float y = static_cast<float>(static_cast<int>(rightSize.height - 115));
        for (int r = 1; r <= kRounds; ++r) {
            engine::Sprite* row = KTOVRA::placeSprite(right, kRowImage, engine::Point(0.5f, 1), engine::Point(rightSize.width / 2, y));
            // The rows share one picture, so if it fails for one there is no point in trying the
            // others.
            if (row == nullptr) break;
            const engine::Size rowSize = row->getContentSize();
            y -= rowSize.height;
            // The price shown is for the whole sweep, not per round: with 5 stamina per round, the
            // row for 3 rounds shows 15.
            const std::string text = qorUtil::atu_rtStr("扫荡") + std::to_string(r) +
                                     qorUtil::atu_rtStr("轮需要 <c00ff00>") +
                                     std::to_string(r * m_nStaminaPerRound) + qorUtil::atu_rtStr("点</c>  体力值");
            qorHyperTextLayer* rich = qorHyperTextLayer::create(
                text.c_str(), static_cast<int>(rowSize.width), qorUtil::getFontNameChinese(), 18, true);
            rich->setTextColor(kRowTextColour);
            rich->setAnchorPoint(engine::Point(0, 0));
            // Anchored at its lower left corner, so half the text height is taken off to centre
            // it: a row 80 high with text 20 high gives 40 - 10 = 30.
            rich->setPosition(20, rowSize.height / 2 - rich->getContentSize().height / 2);
            row->addChild(rich);
            const std::string caption = qorUtil::atu_rtStr("扫荡") + std::to_string(r) + qorUtil::atu_rtStr("轮");
            engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
                kRowButtonImage, kRowButtonImage, kRowButtonImage, caption.c_str(), kButtonFont,
                engine::ObjectCallback(this, &xpCopyEntranceHang::onClickHang), false, 0, 1);
            // The row keeps its text even when its button cannot be made.
            if (button == nullptr) continue;
            // onClickHang reads this tag as the number of rounds to ask for.
            button->setTag(r);
            button->setAnchorPoint(engine::Point(0, 0.5f));
            // Keeps 20 free at the row's right end: in a row 500 wide, a button 120 wide starts at
            // 360 and ends at 480.
            button->setPosition(rowSize.width - button->getContentSize().width - 20, rowSize.height / 2);
            engine::Menu* menu = engine::Menu::create(button);
            // With the menu at the row's origin, the button's position above is in the row's own
            // coordinates.
            menu->setPosition(0, 0);
            row->addChild(menu);
        }
        const std::string level = qorUtil::atu_rtStr("副本等级:") + std::to_string(copy->getCopyLv());
        KTOVRA::addLabel(right, level, qorUtil::getFontNameChinese(), 18, kRowTextColour, engine::Point(0, 0),
                         engine::Point(50, 160));
    }

    engine::MenuItemSprite* close =
        CQCommonClass::createMenuItemForButton(kCloseImage, kCloseImage, nullptr, nullptr, nullptr,
                                               engine::ObjectCallback(this, &xpCopyEntranceHang::onClose), false, 0, 1);
    if (close != nullptr) {
        KTOVRA::setMenuItemSpriteSizeScale(close, 2);
        close->setScale(0.6f);
        close->setPosition(panel.width - 45, panel.height - 30);
        engine::Menu* menu = engine::Menu::create(close);
        menu->setPosition(0, 0);
        m_pPanel->addChild(menu);
    }
}

void xpCopyEntranceHang::onEnter() {
    qorUiTouchLayer::onEnter();
    // The panel is either the nine-slice frame or the empty node, hence the cast. Cascading has to
    // be on for the fade below to reach the panel's children.
    if (auto* tint = dynamic_cast<engine::Tintable*>(m_pPanel)) tint->setCascadeOpacityEnabled(true);
    // The panel grows from nothing to 1.1 and settles at 1.0 within 0.3 seconds, while the fade
    // takes 0.4.
    m_pPanel->setScale(0);
    m_pPanel->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)),
        engine::FadeIn::create(0.4f)));
    // Starts the calls to update that keep the stamina text current; onExit stops them again.
    scheduleUpdate();
}

void xpCopyEntranceHang::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

// Reads the role's stamina afresh on each call, so a change made anywhere, such as by a sweep,
// shows up without a message to this dialog. The text ends like 30/120.
void xpCopyEntranceHang::update(float /*dt*/) {
    // The label is missing when the right frame, its plate or the label itself could not be made.
    if (m_pStaminaLabel == nullptr) return;
    const TOVRA::Role* role = TOVRA::Role::shareRole();
    const std::string text = qorUtil::atu_rtStr("当前体力:") + std::to_string(role->m_nFatigue) + "/" +
                             std::to_string(role->m_nMaxFatigue);
    m_pStaminaLabel->setString(text.c_str());
}

void xpCopyEntranceHang::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// Claims each touch wherever it lands, also outside the panel. The move and end handlers are empty
// because a claimed touch needs no further action here.
bool xpCopyEntranceHang::touchBegan(engine::Touch* /*touch*/) {
    return true;
}

void xpCopyEntranceHang::touchMoved(engine::Touch* /*touch*/) {}

void xpCopyEntranceHang::touchEnded(engine::Touch* /*touch*/) {}

// Sends the request and changes nothing in the dialog. The old results stay until a reply arrives,
// and the stamina text follows the role through update.
void xpCopyEntranceHang::onClickHang(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    xpCopyEntrance::rINSTANCE_RequestWipeOut(m_nCopyKey, button->getTag());
}

// Replaces the list's content with the rounds of a sweep reply. A message of another type, or a
// dialog without a results list, is ignored.
void xpCopyEntranceHang::gINSTANCE_ResponseWipeOut(AbstractData* message) {
    auto* result = dynamic_cast<INSTANCE_ResponseWipeOut*>(message);
    if (result == nullptr || m_pContentScrollLayer == nullptr) return;
    // Both are emptied together: the icon buttons inside the old blocks are also registered in the
    // item list, which would otherwise keep entries for blocks that are gone.
    m_pContentScrollLayer->removeAllNodes();
    m_pMenuItems->removeAllItems();
    const DynArray<std::string>& rounds = result->getDescription();
    const float width = m_pContentScrollLayer->getContentSize().width;
    float delay = 0;
    float blockY = 0;
    // No more rounds are shown than a sweep can ask for.
    const int shown = std::min(rounds.length(), kRounds);
    if (rounds.length() > shown)
        engine::log("xpCopyEntranceHang: a sweep result of %d rounds; the first %d are shown",
                    rounds.length(), shown);
    for (int i = 0; i < shown; ++i) {
        engine::TintNode* block = engine::TintNode::create();
        // The index in the reply; onCallBackHangResult scrolls by it.
        block->setTag(i);
        m_pContentScrollLayer->addNode(block);
        // A block without a parent was not taken in by the scroll layer, so it is not filled and
        // uses up neither height nor delay.
        if (block->getParent() == nullptr) continue;
        // fillBlock places its children downwards from 0, at negative heights, because the total
        // is known only once it is done. The next line lifts them all by that total: in a block
        // 120 high, the title moves from 0 to 120 and a line at -24 to 96.
        const float height = fillBlock(block, i, rounds[i], width);
        for (engine::Node* child : block->getChildren()) child->setPositionY(child->getPositionY() + height);
        block->setContentSize(engine::Size(width, height));
        block->setAnchorPoint(engine::Point(0, 1));
        // Anchored at the top left, so each block starts where the one before ended: with heights
        // 120 and 90 the tops are at 0 and -120, and a third would start at -210.
        block->setPosition(0, blockY);
        blockY -= height;
        // Hidden until its turn. The first block has a delay of 0 and each later one waits
        // kRoundDelay longer, so the rounds appear in order.
        block->setVisible(false);
        block->runAction(engine::Sequence::create(
            engine::Delay::create(delay), engine::CallNode::create(this, &xpCopyEntranceHang::onCallBackHangResult)));
        delay += kRoundDelay;
    }
    // Comes after the loop, when the blocks have their final sizes and positions.
    m_pContentScrollLayer->fixNodesWithPadding(6);
}

// Fills one round's block from its JSON text and returns the height used. h is the depth reached
// so far: each piece hangs at -h and adds its own height. Order from the top: separator, round
// title, one line per named amount, then the loot caption and its icons in rows of three. The
// caller shifts the children up afterwards.
float xpCopyEntranceHang::fillBlock(engine::Node* block, int round, const std::string& text, float width) {
    float h = 0;
    // The separator stands between rounds, so the first block has none.
    if (round > 0) h += hangLabel(block, resultLabel(kSeparator, KTOVRA::defaultFont()), engine::Point(0.5f, 1), width / 2, h);
    char title[64];
    // Rounds are counted from 0 in the code and from 1 on screen.
    std::snprintf(title, sizeof title, qorUtil::atu_rtBuf("【第%d轮】"), round + 1);
    h += hangLabel(block, resultLabel(title, qorUtil::getFontNameChinese()), engine::Point(0.5f, 1), width / 2, h);

    KSpineJson root;
    // Text that does not parse leaves a block with just the separator and title, and its height is
    // still valid for stacking.
    if (!root.initWithString(text.c_str())) return h;
    const std::string lootName = qorUtil::atu_rtStr(kLootName);
    // A round shows no more than the results list holds: its lines and icon rows end
    // at the list's height, and what lies past it is not made.
    const float limit = m_pContentScrollLayer != nullptr ? m_pContentScrollLayer->getContentSize().height : 0;
    int dropped = 0;
    std::vector<KSpineJson> loot;
    if (root.getType() == 6) {
        // Walks the members as a chain of siblings until an empty one marks the end.
        for (KSpineJson member = root.getItemAt(0); !member.empty(); member = member.getNext()) {
            const char* name = member.getName();
            if (name == nullptr) continue;
            // Loot is set aside instead of drawn at once, so the icons come below all text lines
            // wherever the loot stands in the JSON. The name may occur several times; each
            // occurrence becomes one icon.
            if (lootName == name) {
                loot.push_back(member);
                continue;
            }
            // The test is on where a line would start: with a limit of 461, a line at 450 is still
            // made, while one at 470 is counted as dropped.
            if (h >= limit) {
                ++dropped;
                continue;
            }
            // A long name is cut between characters, never inside one.
            const std::string line =
                KTOVRA::getPrefixForUTF8Bytes(name, kMaxNameBytes) + " +" + std::to_string(member.getInt(0));
            h += hangLabel(block, KTOVRA::createLabelForDefaultIcon(line.c_str(), 18, kResultColour),
                           engine::Point(0, 1), 0, h);
        }
    }
    // No room is left even for the caption. The loot counts as dropped, and emptying the list
    // skips the icon part below.
    if (!loot.empty() && h >= limit) {
        dropped += static_cast<int>(loot.size());
        loot.clear();
    }
    if (!loot.empty()) {
        const std::string caption = lootName + ":";
        h += hangLabel(block, resultLabel(caption, KTOVRA::defaultFont()), engine::Point(0, 1), 0, h);
        const engine::Size slot = KTOVRA::getImageSize(KTOVRA::CIcon::getDefaultBg());
        // What three slots leave free, split over the two gaps between them: a width of 306 with
        // slots of 80 gives (306 - 240) / 2 = 33, so the icons start at 0, 113 and 226.
        const int gap = engine::clampToInt((width - 3 * slot.width) / 2);
        int x = 0;
        // y is the top edge of the current icon row, negative because the block is laid out
        // downwards.
        int y = engine::clampToInt(-h);
        for (size_t k = 0; k < loot.size(); ++k) {
            // The fourth, seventh and later first-in-row icons go back to the left edge, one slot
            // and one gap lower.
            if (k > 0 && k % 3 == 0) {
                x = 0;
                y = engine::clampToInt(y - (slot.height + kIconRowGap));
            }
            // The first row always shows; a later one only while it ends inside the list.
            if (k > 0 && k % 3 == 0 && -y + slot.height > limit) {
                // Takes back the step to the row that does not fit, so the height computed after
                // the loop counts just the rows made. With slots of 80 and a limit of 461, a row
                // at -400 would end at 480, so y returns to -314.
                y = engine::clampToInt(y + (slot.height + kIconRowGap));
                dropped += static_cast<int>(loot.size() - k);
                break;
            }
            // Each loot entry is a list of item id, count and icon id, in that order.
            const int itemId = loot[k].getItemAt(0).getInt(0);
            const int count = loot[k].getItemAt(1).getInt(0);
            const int iconId = loot[k].getItemAt(2).getInt(0);
            KTOVRA::CIconButton* button =
                KTOVRA::CIconButton::create(iconId, engine::ObjectCallback(this, &xpCopyEntranceHang::onClickIcon));
            // x is not advanced, so the next icon in the row takes the free place.
            if (button == nullptr) continue;
            block->addChild(button);
            // The button is the block's child for its position and is also entered in the item
            // list that initCommon gave to the scroll layer.
            m_pMenuItems->addItem(button);
            button->setAnchorPoint(engine::Point(0, 1));
            button->setPosition(static_cast<float>(x), static_cast<float>(y));
            // onClickIcon reads the item id back from this tag.
            button->setTag(itemId);
            const float buttonWidth = button->getContentSize().width;
            x = engine::clampToInt(x + buttonWidth + gap);
            // A single item shows no number.
            if (count > 1) {
                if (engine::BitmapFontLabel* number =
                        engine::BitmapFontLabel::create(std::to_string(count).c_str(), KTOVRA::getResIconLevel())) {
                    number->setAnchorPoint(engine::Point(1, 0));
                    // Anchored at its lower right corner, so the number ends 6 inside the icon's
                    // right edge: at 74 on an icon 80 wide.
                    number->setPosition(buttonWidth - 12 + 6, 6);
                    button->addChild(number, 1);
                }
            }
        }
        // y is the top of the last row, so its depth is -y plus one slot and one gap. With y at
        // -186 and slots of 80 the block is 80 + 6 + 186 = 272 high.
        h = slot.height + kIconRowGap - y;
    }
    if (dropped > 0) {
        engine::log("xpCopyEntranceHang: round %d shows its first entries; %d more are not shown", round + 1,
                    dropped);
    }
    // Comes after the last read of the loot entries, which were taken from root.
    root.dispose();
    return h;
}

// Runs when a block's delay is over: makes it visible and scrolls the list to it, so the view
// follows the rounds as they appear.
void xpCopyEntranceHang::onCallBackHangResult(engine::Node* block) {
    if (block == nullptr) return;
    block->setVisible(true);
    if (m_pContentScrollLayer != nullptr) m_pContentScrollLayer->scrollToNode(1.0f, block->getTag());
}

// Asks for the details of the clicked item, using the item id that fillBlock stored as the icon's
// tag. The id and type must be set before the request goes out.
void xpCopyEntranceHang::onClickIcon(engine::Object* sender) {
    auto* icon = dynamic_cast<engine::Node*>(sender);
    if (icon == nullptr) return;
    m_tItemShow.setItemId(icon->getTag());
    m_tItemShow.setItemType(1);
    m_tItemShow.request();
}

void xpCopyEntranceHang::onClose(engine::Object* /*sender*/) {
    // A dialog already removed has no parent, so a second call does nothing.
    if (getParent() == nullptr) return;
    // Closed from its own button: it lives to the end of the frame.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
