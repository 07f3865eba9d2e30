/*
 * Draws the boss strip, the damage ranking and the end panel from the shared boss data. A message
 * is stored in that data first and then redraws the part it concerns, while the frame update
 * counts the freeze down and opens the end panel. Parts are looked up by name each time instead of
 * being kept as pointers, so they can be rebuilt freely. The stage runs from kEntered through
 * kEndDue to kEndShown, so the end panel opens once per entry.
 */
#include "ui/copy/KWorldBossPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "AbstractData.h"
#include "BOSS.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/IntervalOf.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/String.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/FontDefinition.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/copy/KWorldBossData.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

const int kBossMainType = 109;
const float kGreyBrightness = 1.0f;

const char* const kBossInfoImage = "ui/worldboss/nui_sjboss2.png";
const char* const kBloodBarImage = "ui/worldboss/nui_sjboss3.png";
const char* const kRankImage = "ui/worldboss/nui_sjboss4.png";
const char* const kUnfoldImage = "ui/worldboss/nui_sjboss5.png";
const char* const kRankDetailImage = "ui/worldboss/nui_sjboss6.png";
const char* const kHelpImage = "ui/worldboss/nui_sjboss1.png";
const char* const kEndBoxImage = "ui/worldboss/nui_sjboss800.png";
const char* const kEndPictureImage = "ui/worldboss/nui_sjboss99.png";
const char* const kDamageDigits = "battle/num/ui_zdsz07.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";

// The screens over the map during which the end panel waits.
const char* const kEndPanelWaitsFor[] = {"KStanceLayer", "xpSkillLayer", "xpBossInspire"};
const char* const kMainScreen = "CQMainSceneLayer";

// The detail's bottom rows show under the folded strip: the own row.
const float kFoldedShown = 41;
const float kRowHeight = 23;
// Measured from the detail's bottom, so the own row falls within the 41 units that stay in view
// when the detail is folded.
const float kOwnRowY = 21;

// May be null; callers test it before changing the figure's look.
TOVRA::AnimatePlayer* roleFigure() {
    return TOVRA::Role::shareRole()->getBodyPlayer();
}

void setName(engine::Node* node, const char* name) {
    // The name travels as the node's user object; the panel's later lookups depend on these names.
    node->setUserObject(engine::String::create(name));
}

engine::TtfLabel* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Color3& colour,
                           const engine::Point& anchor, const engine::Point& at) {
    return KTOVRA::addLabel(parent, text, KTOVRA::defaultFont(), size, colour, anchor, at);
}

// A button of one picture in its normal, pressed (lit) and disabled looks.
engine::MenuItemSprite* pictureButton(const char* file, const engine::ObjectCallback& callback) {
    return CQCommonClass::createMenuItemForButton(file, file, file, nullptr, nullptr, callback, false, 0, 1);
}

std::string hpText(const BOSS_NotifyStatus& status) {
    // Two ints of up to 11 characters each, the slash and the end mark need 24 bytes, so 32 always
    // hold the text.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", status.getBossHP(), status.getBossMaxHP());
    return text;
}

// The bar's fill, a fraction from 0 to 1; false when the full hit points give none.
bool hpFraction(const BOSS_NotifyStatus& status, float& fraction) {
    // Guards the division below. On false the callers leave the bar's fill as it was.
    if (status.getBossMaxHP() <= 0) return false;
    // Divided as doubles, since whole numbers would give 0 for any wounded boss. 250 of 1000 gives
    // 0.25, while 1200 of 1000 is held at 1 and -5 at 0.
    const double part = static_cast<double>(status.getBossHP()) / static_cast<double>(status.getBossMaxHP());
    fraction = static_cast<float>(std::min(1.0, std::max(0.0, part)));
    return true;
}

// The value counts hundredths of a percent: 1234 becomes "12.34%" and 5 becomes "0.05%".
std::string percentText(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<float>(hundredths) / 100);
    return text;
}

std::string placeText(int place) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.", place);
    return text;
}

// The first three rows have colours of their own; the fourth and later ones share the grey.
engine::Color3 rowColour(int row) {
    switch (row) {
        case 0:
            return engine::Color3(240, 254, 13);
        case 1:
            return engine::Color3(239, 19, 255);
        case 2:
            return engine::Color3(0, 138, 255);
        default:
            return engine::Color3(212, 214, 216);
    }
}

// One ranking row: the place, the name and the damage share.
void addRankRow(engine::Node* detail, int place, const std::string& name, int attack, float y,
                const engine::Color3& colour) {
    // The place is anchored at its right and the name at its left, both at x 46, so "9." and "10."
    // end at the same point and the names stay in line.
    const float size = 16;
    addLabel(detail, placeText(place), size, colour, engine::Point(1, 0.5f), engine::Point(46, y));
    addLabel(detail, name, size, colour, engine::Point(0, 0.5f), engine::Point(46, y));
    addLabel(detail, percentText(attack), size, colour, engine::Point(0, 0.5f), engine::Point(170, y));
}

}  // namespace

KWorldBossPanel::KWorldBossPanel() : m_pBossData(KWorldBossData::retainData()) {}

KWorldBossPanel::~KWorldBossPanel() {
    // The callback is dropped before the hold on the data, because the callback uses that data.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    if (m_pBossData != nullptr) m_pBossData->release();
}

KWorldBossPanel* KWorldBossPanel::create() {
    KWorldBossPanel* panel = new KWorldBossPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// Sets up just the two empty strips. Their contents follow with the messages: the boss strip with
// the boss status, the ranking with the first player status or ranking. Any false here makes
// create delete the panel and return null.
bool KWorldBossPanel::init() {
    if (!engine::TintNode::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return false;
    menu->setPosition(0, 0);
    addChild(menu);

    const engine::Size screen = KTOVRA::getScreenSize();
    engine::Sprite* bossInfo = engine::Sprite::create(kBossInfoImage);
    engine::Sprite* rank = engine::Sprite::create(kRankImage);
    if (bossInfo == nullptr || rank == nullptr) return false;
    setName(bossInfo, kBossInfoPanel);
    // Anchored at its top right corner, so the position is a margin of 100 from the screen's right
    // edge and 40 from its top.
    bossInfo->setAnchorPoint(engine::Point(1, 1));
    bossInfo->setPosition(screen.width - 100, screen.height - 40);
    addChild(bossInfo);
    setName(rank, kRankPanel);
    rank->setAnchorPoint(engine::Point(0, 1));
    rank->setPosition(0, screen.height - 144);
    addChild(rank);
    return true;
}

engine::Node* KWorldBossPanel::findNode(const char* name) {
    return KCCLayout::findNodeByName(this, name);
}

void KWorldBossPanel::onEnter() {
    engine::TintNode::onEnter();
    scheduleUpdate();
    // Registered before the request is sent, so that the answer finds the callback.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&KWorldBossPanel::netProtocolCallback), this, kBossMainType, 0);
    KWorldBossData::sBOSS_Request();
    // Stays hidden until a boss status arrives and gBOSS_NotifyStatus shows it; until then there
    // is nothing to draw.
    setVisible(false);
    // Entering again starts the stages over, so the end panel can come up again on a later entry.
    m_nStage = kEntered;
}

void KWorldBossPanel::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    unscheduleUpdate();
    engine::TintNode::onExit();
}

// ---- messages ------------------------------------------------------------------------------

bool KWorldBossPanel::netProtocolCallback(AbstractData* message) {
    if (message == nullptr || m_pBossData == nullptr) return false;
    // Must come first: the handlers below take no message and read what the data has just stored.
    m_pBossData->netProtocolCallback(message);
    bool consumed = false;
    if (message->getMainType() == kBossMainType) {
        // Boss status, hit points and ranking are consumed here. The player status is used but
        // left for other handlers, as are the sub types this panel does not know.
        switch (message->getSubType()) {
            case 2:
                gBOSS_NotifyStatus();
                consumed = true;
                break;
            case 3:
                gBOSS_NotifyPlayerStatus();
                break;
            case 7:
                gBOSS_UpdateHp();
                consumed = true;
                break;
            case 8:
                gBOSS_UpdateRanking();
                consumed = true;
                break;
            default:
                break;
        }
    }
    // A boss request that found no connection: the end button may ask again.
    if (KTOVRA::isProtocolError(message)) m_tTouchLock.setDisable(0);
    return consumed;
}

void KWorldBossPanel::gBOSS_NotifyStatus() {
    setVisible(true);
    initUiBossInfo();
    // State 0 marks the end of the event. Only kEntered moves on, so a repeated status with state
    // 0 cannot open a second end panel. The panel itself is left to update, which may have to wait
    // for other screens.
    if (m_nStage == kEntered && m_pBossData->getBossStatus().getState() == 0) m_nStage = kEndDue;
}

void KWorldBossPanel::gBOSS_NotifyPlayerStatus() {
    // State 0 is the frozen role: its figure turns grey here, and update clears it when the
    // countdown has run out.
    if (m_pBossData->getPlayerStatus().getState() == 0) {
        if (TOVRA::AnimatePlayer* figure = roleFigure()) figure->gray(kGreyBrightness);
    }
    // The role's own row is part of the ranking detail, so a new player status redraws that as
    // well.
    initUiRankDetailPanel();
}

void KWorldBossPanel::gBOSS_UpdateHp() {
    // The update brings the current points but the maximum is in the boss status; merging them
    // lets the text and the bar read one record.
    m_pBossData->setBossHp(m_pBossData->getHp().getHp());
    initUiBossBloodCut();
}

void KWorldBossPanel::gBOSS_UpdateRanking() {
    initUiRankDetailPanel();
}

// ---- the boss strip ------------------------------------------------------------------------

void KWorldBossPanel::initUiBossInfo() {
    engine::Node* panel = findNode(kBossInfoPanel);
    if (panel == nullptr) return;
    // The strip is rebuilt whole for each boss status, so old pieces, including damage numbers
    // still in flight, must go first. If a piece cannot be made, the building stops there, and the
    // later updates skip whatever they do not find.
    panel->removeAllChildren();
    const engine::Size size = panel->getContentSize();
    const BOSS_NotifyStatus& status = m_pBossData->getBossStatus();

    KTOVRA::DownloadImage* icon = KTOVRA::DownloadImage::create(status.getIconId(), 1.0f, nullptr, false);
    if (icon == nullptr) return;
    setName(icon, kBossIcon);
    icon->setPosition(44, size.height / 2);
    panel->addChild(icon);

    KUiLoadingBar* bar = KUiLoadingBar::create();
    if (bar == nullptr ||
        !bar->initWithBariFile(kBloodBarImage, 2, engine::Size(344, 20), engine::Rect(15, 0, 19, 19), false)) {
        return;
    }
    setName(bar, kBloodBar);
    bar->setPosition(259, 23);
    // Without a usable maximum the bar is still added, with the fill it was created with.
    float fraction = 0;
    if (hpFraction(status, fraction)) bar->setPercentage(fraction);
    panel->addChild(bar);

    // Made at the origin, because its place depends on its width, which is known only once the
    // text is set.
    engine::TtfLabel* blood =
        addLabel(panel, hpText(status), 18, engine::Color3(255, 255, 0), engine::Point(1, 0.5f), engine::Point());
    if (blood == nullptr) return;
    setName(blood, kBloodLabel);
    // The right edge stays where the first text ended.
    if (m_nHpLabelWidth == 0) m_nHpLabelWidth = static_cast<int>(blood->getContentSize().width);
    // If the bar's middle is at 259 and the first text was 80 wide, the right edge sits at 259 +
    // 40 = 299. The first text is thus centred, and shorter ones later still end at 299 instead of
    // shifting with each hit.
    const engine::Rect barBox = bar->boundingBox();
    blood->setPosition(barBox.getMidX() + m_nHpLabelWidth / 2, barBox.getMidY());

    engine::FontDefinition nameFont;
    nameFont.fontName = KTOVRA::defaultFont();
    nameFont.fontSize = 24;
    nameFont.fillColor = engine::Color3(255, 153, 0);
    nameFont.strokeEnabled = true;
    // The same colour as the fill, so the stroke thickens the letters instead of outlining them.
    nameFont.strokeColor = engine::Color3(255, 153, 0);
    nameFont.strokeSize = 1.5f;
    engine::TtfLabel* name = engine::TtfLabel::createWithFontDefinition(status.getBossName().c_str(), nameFont);
    if (name == nullptr) return;
    name->setAnchorPoint(engine::Point(0, 0.5f));
    name->setPosition(114, 58);
    panel->addChild(name);

    char level[32];
    std::snprintf(level, sizeof level, "%d级", status.getBossLevel());
    // The level is placed from the name's real box, 30 past its right edge, so a long boss name
    // pushes it along.
    const engine::Rect nameBox = name->boundingBox();
    if (addLabel(panel, qorUtil::atu_rtStr(level), 18, engine::Color3(2, 242, 2), engine::Point(0, 0.5f),
                 engine::Point(nameBox.getMaxX() + 30, nameBox.getMidY())) == nullptr) {
        return;
    }

    // The button gets a menu inside the strip, so it is cleared and made again together with the
    // rest.
    engine::Menu* menu = engine::Menu::create();
    engine::MenuItemSprite* help =
        pictureButton(kHelpImage, engine::ObjectCallback(this, &KWorldBossPanel::onClickHelpBn));
    if (menu == nullptr || help == nullptr) return;
    menu->setPosition(0, 0);
    panel->addChild(menu);
    help->setPosition(size.width - 48, size.height / 2);
    menu->addChild(help);
}

// Changes the bar and the text in place instead of rebuilding the strip, so numbers from earlier
// hits finish their flight. A piece that is not there gives a null cast and is passed over.
void KWorldBossPanel::initUiBossBloodCut() {
    engine::Node* panel = findNode(kBossInfoPanel);
    if (panel == nullptr) return;
    const BOSS_NotifyStatus& status = m_pBossData->getBossStatus();
    if (auto* bar = dynamic_cast<KUiLoadingBar*>(KCCLayout::findNodeByName(panel, kBloodBar))) {
        float fraction = 0;
        if (hpFraction(status, fraction)) bar->setPercentage(fraction);
    }
    if (auto* blood = dynamic_cast<engine::TtfLabel*>(KCCLayout::findNodeByName(panel, kBloodLabel))) {
        blood->setString(hpText(status).c_str());
    }

    const DynArray<int>& damage = m_pBossData->getHp().getDamage();
    // The array may be null, so its length is asked for only after that check; no damage means no
    // numbers.
    const int count = damage.isNull() ? 0 : damage.length();
    for (int i = 0; i < count; ++i) {
        char text[16];
        // The atlas starts at '/', the character just before '0', so the slash draws the picture's
        // first cell and the digits the ten after it. "/250" takes cells 0, 3, 6 and 1, each 19 by
        // 20.
        std::snprintf(text, sizeof text, "/%d", damage[i]);
        engine::AtlasLabel* number = engine::AtlasLabel::create(text, kDamageDigits, 19, 20, '/');
        if (number == nullptr) return;
        number->setAnchorPoint(engine::Point(0.5f, 0.5f));
        number->setPosition(42, 50);
        number->setScale(0.5f);
        // Unseen at first, so that a number waiting for its turn does not show at the starting
        // point.
        number->setOpacity(0);
        panel->addChild(number);
        // Three movements over the same second: up by 70, growing from 0.5 to 1.2, and fading in
        // the last quarter. The fade's 0.75 + 0.25 has to match the 1.0 of the others to end with
        // them.
        engine::FiniteTimeAction* rise = engine::Spawn::create(
            engine::MoveBy::create(1.0f, engine::Point(0, 70)), engine::ScaleTo::create(1.0f, 1.2f),
            engine::Sequence::create(engine::Delay::create(0.75f), engine::FadeOut::create(0.25f)));
        // Numbers start 0.2 seconds apart, the third one after 0.4. The fade of zero length makes
        // the number visible at once, then it rises, and removing itself at the end keeps spent
        // labels from piling up in the strip.
        number->runAction(engine::Sequence::create(engine::Delay::create(0.2f * static_cast<float>(i)),
                                                   engine::FadeTo::create(0, 255), engine::EaseOut::create(engine::IntervalOf::create(rise), 8),
                                                   engine::RemoveSelf::create()));
    }
}

// ---- the ranking strip ---------------------------------------------------------------------

void KWorldBossPanel::initUiRankList() {
    engine::Node* panel = findNode(kRankPanel);
    if (panel == nullptr) return;
    // Clears the old button and detail, so a repeated call cannot leave two details under one
    // name.
    panel->removeAllChildren();
    const engine::Size size = panel->getContentSize();
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return;
    menu->setPosition(0, 0);
    panel->addChild(menu);

    engine::MenuItemSprite* unfold =
        pictureButton(kUnfoldImage, engine::ObjectCallback(this, &KWorldBossPanel::onClickShowRankDetailBn));
    if (unfold == nullptr) return;
    unfold->setPosition(size.width - 28, size.height / 2);
    // Button and detail both follow the remembered state, so a rebuilt strip is as folded or
    // unfolded as before.
    unfold->setRotation(m_bRankDetailShown ? 180 : 0);
    KTOVRA::setMenuItemSpriteSizeScale(unfold, 1.5f);
    menu->addChild(unfold);

    engine::Sprite* detail = engine::Sprite::create(kRankDetailImage);
    KUiClipNode* clip = KUiClipNode::create();
    // With either one missing no detail enters the tree, so the next call of initUiRankDetailPanel
    // finds none and tries again.
    if (detail == nullptr || clip == nullptr) return;
    const engine::Size detailSize = detail->getContentSize();
    setName(detail, kRankDetailPanel);
    detail->setAnchorPoint(engine::Point(0, 0));
    // The clip window is as large as the detail, and folding slides the detail up out of it. A
    // detail 200 high sits at y 159 when folded, leaving only its bottom 41 in the window; at 0
    // all of it shows.
    detail->setPosition(0, m_bRankDetailShown ? 0 : detailSize.height - kFoldedShown);
    // Puts the window's top edge 2 above the strip's lower edge: for a height of 200 it starts at
    // -198 and ends at 2.
    clip->setPosition(0, 2 - detailSize.height);
    clip->setClipSize(detailSize);
    clip->addChild(detail);
    // The negative order keeps the detail beneath the unfold button's menu.
    panel->addChild(clip, -1);
}

void KWorldBossPanel::initUiRankDetailPanel() {
    engine::Node* detail = findNode(kRankDetailPanel);
    // The detail is built on first need, whichever of player status and ranking comes first. The
    // second lookup tells whether that worked.
    if (detail == nullptr) {
        initUiRankList();
        detail = findNode(kRankDetailPanel);
        if (detail == nullptr) return;
    }
    detail->removeAllChildren();
    // The first row's height, cut to a whole number: a detail 224.5 high gives 211.
    const float top = static_cast<float>(static_cast<int>(detail->getContentSize().height - 11 - 2));

    // Rows only as far as all three lists reach.
    const BOSS_UpdateRanking& ranking = m_pBossData->getRanking();
    const DynArray<std::string>& names = ranking.getPlayerName();
    const DynArray<int>& ids = ranking.getPlayerId();
    const DynArray<int>& attacks = ranking.getPlayerAttack();
    const int listed = std::min({names.isNull() ? 0 : names.length(), ids.isNull() ? 0 : ids.length(),
                                 attacks.isNull() ? 0 : attacks.length()});
    // Rows run down from the top in steps of 23, at 211, 188, 165 and so on, and stop at
    // kMaxRankRows however many players were sent.
    const int rows = std::min(listed, kMaxRankRows);
    for (int i = 0; i < rows; ++i) {
        addRankRow(detail, i + 1, names[i], attacks[i], top - kRowHeight * static_cast<float>(i),
                   rowColour(i));
    }

    const BOSS_NotifyPlayerStatus& own = m_pBossData->getPlayerStatus();
    // A ranking below 1 means no place yet, so no own row. A role among the top rows appears
    // twice, there and in its green row at the bottom.
    if (own.getRanking() >= 1) {
        addRankRow(detail, own.getRanking(), TOVRA::Role::shareRole()->m_strName.getStlString(), own.getAttack(),
                   kOwnRowY, engine::Color3(2, 242, 2));
    }
}

void KWorldBossPanel::onClickShowRankDetailBn(engine::Object* sender) {
    engine::Node* rank = findNode(kRankPanel);
    engine::Node* detail = rank != nullptr ? KCCLayout::findNodeByName(rank, kRankDetailPanel) : nullptr;
    if (detail == nullptr) return;
    // Ends a slide still under way, so that a quick second click turns the detail round from where
    // it is instead of leaving two moves pulling at it.
    detail->stopAllActions();
    if (!m_bRankDetailShown) {
        detail->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(0.2f, engine::Point(0, 0))));
    } else {
        // The same folded place as in initUiRankList; the two must agree, or the detail would jump
        // when the strip is rebuilt.
        const engine::Point folded(0, detail->getContentSize().height - kFoldedShown);
        detail->runAction(engine::EaseExponentialIn::create(engine::MoveTo::create(0.2f, folded)));
    }
    // Flipped only after the slide was chosen from the old value; the button's turn uses the new
    // one.
    m_bRankDetailShown = !m_bRankDetailShown;
    if (auto* button = dynamic_cast<engine::Node*>(sender)) button->setRotation(m_bRankDetailShown ? 180 : 0);
}

void KWorldBossPanel::onClickHelpBn(engine::Object* /*sender*/) {}

// ---- the end of the event ------------------------------------------------------------------

void KWorldBossPanel::initUiActivityEndPanel() {
    const engine::Size screen = KTOVRA::getScreenSize();
    // The holder sits at the screen's centre, so its children are placed relative to that point.
    engine::Node* holder = engine::Node::create();
    setName(holder, kEndPanel);
    holder->setPosition(screen.width / 2, screen.height / 2);
    addChild(holder);
    // Mask and touch block go in before the frame, so the frame and its button lie on top of them.
    qorUtil::addBgMask(holder);
    if (KTOVRA::DisableTouchLayer* block = KTOVRA::DisableTouchLayer::create(-1)) holder->addChild(block);

    const engine::Size box(380, 224);
    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kEndBoxImage);
    if (frame != nullptr) {
        frame->setPreferredSize(box);
        holder->addChild(frame);
        if (engine::Sprite* picture = engine::Sprite::create(kEndPictureImage)) {
            // The picture sits two thirds up the box and the button one third: about 149 and 75 in
            // a height of 224.
            picture->setPosition(box.width / 2, box.height - box.height / 3);
            frame->addChild(picture);
        }
        engine::Menu* menu = engine::Menu::create();
        const char* button = KTOVRA::getResBigButton();
        engine::MenuItemSprite* leave = CQCommonClass::createMenuItemForButton(
            button, button, button, qorUtil::atu_rtBuf("确定"), kButtonFont,
            engine::ObjectCallback(this, &KWorldBossPanel::onClickActivityEndBn), false, 0, 1);
        if (menu != nullptr && leave != nullptr) {
            menu->setPosition(0, 0);
            frame->addChild(menu);
            leave->setPosition(box.width / 2, box.height / 3);
            menu->addChild(leave);
        }
    }
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The main screen is hidden only if the manager has it at this moment.
    if (manager->getLayer(kMainScreen) != nullptr) manager->setLayerVisable(kMainScreen, false);
}

void KWorldBossPanel::onClickActivityEndBn(engine::Object* /*sender*/) {
    // After a press, further ones are ignored for kExitLockSeconds so the exit is not requested
    // repeatedly. The lock runs down in update, and a protocol error lifts it early.
    if (m_tTouchLock.isDisable()) return;
    KWorldBossData::sBOSS_Exit();
    m_tTouchLock.setDisable(kExitLockSeconds);
}

// ---- every frame ---------------------------------------------------------------------------

void KWorldBossPanel::update(float dt) {
    // Comes before the early returns, so the lock runs down at every stage, during a battle as
    // well.
    m_tTouchLock.runtime(dt);
    if (m_pBossData == nullptr) return;
    // The freeze stands still while the battle interface is running and goes on afterwards from
    // the value it had.
    if (!TOVRA::qorBattleUI::mIsRunning) {
        const float left = m_pBossData->getFreezeCountdown();
        if (left > 0) {
            // May drop below zero: 0.03 left and a frame of 0.05 give -0.02. The next frame then
            // takes the other branch and frees the role. Setting state 1 there makes that happen
            // once per freeze.
            m_pBossData->setFreezeCountdown(left - dt);
        } else if (m_pBossData->getPlayerStatus().getState() == 0) {
            m_pBossData->setPlayerState(1);
            if (TOVRA::AnimatePlayer* figure = roleFigure()) figure->clearShader();
        }
    }
    // Later frames stop here too, since kEndShown is not kEndDue either.
    if (m_nStage != kEndDue) return;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    for (const char* name : kEndPanelWaitsFor) {
        // One of these screens being open puts the end panel off; the stage stays kEndDue, so the
        // check is repeated every frame until none is left.
        if (manager->getLayer(name) != nullptr) return;
    }
    initUiActivityEndPanel();
    m_nStage = kEndShown;
}
