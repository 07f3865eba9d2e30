/*
 * Shows a skill's details in a popup and lets the player learn, raise or change it. initCommon
 * builds the whole content from the skill, the owner's level and the player's training points, and
 * is run again when handleSegmentFunc applies a server update to that skill. Owner and position
 * come from the statics of KSkillLearnLayer, which must be set before create. Network messages are
 * handled between onEnter and onExit; onExit also runs the exit callback once. Skill, skill array
 * and callback target are retained, so each setter and the destructor must keep those references
 * balanced.
 */
#include "ui/skill/xpNewJiNengDescLayer.h"

#include <string>

#include "SKILL.h"
#include "net/protocol/AbstractData.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/assignRetained.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/KSkillLearnLayer.h"
#include "ui/skill/xpNewJiNengLayer.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

const engine::Color3 kTitleColour(255, 153, 0);
const engine::Color3 kPointsColour(232, 230, 211);
const engine::Color3 kNameColour(255, 217, 64);
const engine::Color3 kCurEffectColour(2, 242, 2);
const engine::Color3 kTextColour(232, 230, 211);
const engine::Color3 kUnmetColour(255, 42, 42);
constexpr float kPanelWidth = 489;
constexpr float kPanelHeight = 380;
constexpr float kInnerHeight = 231;
constexpr int kRichWidth = 360;

engine::TtfLabel* makeLabel(const std::string& text, float size, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label != nullptr) label->setColor(colour);
    return label;
}

// Adds the node with its top-left corner at the point.
void placeTopLeft(engine::Node* parent, engine::Node* node, float x, float y, int z = 0) {
    // A node that could not be created is skipped here, so callers pass their results on
    // unchecked.
    if (node == nullptr) return;
    node->setAnchorPoint(engine::Point(0, 1));
    node->setPosition(x, y);
    parent->addChild(node, z);
}

}  // namespace

xpNewJiNengDescLayer* xpNewJiNengDescLayer::create(TOVRA::Skill* skill, unsigned char change) {
    xpNewJiNengDescLayer* layer = new xpNewJiNengDescLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true, true);
    layer->initCommon(skill, change);
    layer->autorelease();
    return layer;
}

xpNewJiNengDescLayer::~xpNewJiNengDescLayer() {
    // Both managers may still hold this pointer, so the popup withdraws from them before its
    // members go.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    TOVRA::assignRetained(m_pSkill, static_cast<TOVRA::Skill*>(nullptr));
    setSkillArr(nullptr);
    // Lets go of the callback's target when the popup dies with the callback still unused; after
    // onExit there is none left.
    setExitCallback(engine::VoidCallback());
}

void xpNewJiNengDescLayer::setExitCallback(const engine::VoidCallback& callback) {
    // The new target is retained before the old one is released, so setting a callback on the same
    // target cannot free it in between.
    if (callback.target() != nullptr) callback.target()->retain();
    if (m_fnExit.target() != nullptr) m_fnExit.target()->release();
    m_fnExit = callback;
}

void xpNewJiNengDescLayer::setSkillArr(engine::Array* skills) {
    if (skills == m_pSkillArr) return;
    if (skills != nullptr) skills->retain();
    if (m_pSkillArr != nullptr) m_pSkillArr->release();
    m_pSkillArr = skills;
}

int xpNewJiNengDescLayer::ownerLevel(int ownerId) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // A negative id means the player. Any other id is looked up among the mercenaries, and an
    // unknown one yields level 0, which fails every requirement of level 1 or more.
    if (ownerId < 0) return role->getLevel();
    const xpYongBingDes* mercenary = role->getMercenary(ownerId);
    return mercenary != nullptr ? mercenary->level : 0;
}

void xpNewJiNengDescLayer::initCommon(TOVRA::Skill* skill, unsigned char change) {
    // The skill first: the rebuild may be given the skill the popup holds.
    TOVRA::assignRetained(m_pSkill, skill);
    m_uChange = change;
    removeAllChildrenWithCleanup(true);
    // The nodes behind these pointers went with the children. They are cleared first because the
    // build can stop early or fail to make some of them.
    m_pPointsLabel = nullptr;
    m_pMainButton = nullptr;
    m_pChangeButton = nullptr;
    m_pCloseButton = nullptr;
    m_pBottomBar = nullptr;
    m_pLevelValue = nullptr;
    m_pCostValue = nullptr;
    // Stays false for a popup without a skill, which stops after the mask and the position below.
    m_bConditionsMet = false;
    qorUtil::addBgMask(this);
    const engine::Size win = qorUtil::getWinSize();
    // The layer moves to the middle of the window, and the frame sits at its (0, 0) with a centred
    // anchor.
    setPosition(win.width / 2, win.height / 2);
    if (m_pSkill == nullptr) return;

    // The frame: the panel with its inner panel, title bar and bottom bar, the frame picture over them.
    const engine::Size frameSize = KTOVRA::getImageSize(kFrameImage);
    engine::Node* frame = engine::Node::create();
    // Everything below is placed in the frame's coordinates, so the size of the frame picture
    // governs the layout.
    frame->setContentSize(frameSize);
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    frame->setPosition(0, 0);
    addChild(frame);
    engine::NineSliceSprite* panel = qorUtil::create9Sprite(kPanelImage);
    if (panel != nullptr) {
        panel->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
        panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        panel->setPosition(frameSize.width / 2, frameSize.height / 2);
        frame->addChild(panel, 0);
        if (engine::NineSliceSprite* inner = qorUtil::create9Sprite(kInnerImage)) {
            inner->setContentSize(engine::Size(kPanelWidth, kInnerHeight));
            inner->setAnchorPoint(engine::Point(0.5f, 0));
            // The inner panel covers heights 60 to 291 of the 380, which leaves 60 below it for
            // the bottom bar and 89 above it for the title.
            inner->setPosition(kPanelWidth / 2, 60);
            panel->addChild(inner);
        }
        if (engine::Sprite* bar = KTOVRA::placeSprite(panel, kTitleBarImage, engine::Point(0.5f, 1),
                                                      engine::Point(kPanelWidth / 2, kPanelHeight), 1)) {
            const engine::Size size = bar->getContentSize();
            if (engine::TtfLabel* title = makeLabel(qorUtil::atu_rtStr("技能详情"), 20, kTitleColour)) {
                title->setAnchorPoint(engine::Point(0.5f, 0.5f));
                title->setPosition(size.width / 2, size.height - 20);
                bar->addChild(title);
            }
        }
        m_pBottomBar = KTOVRA::placeSprite(panel, kBottomBarImage, engine::Point(0.5f, 0),
                                           engine::Point(kPanelWidth / 2, -6), 1);
    }
    // The z values stack the frame's children: panel 0, this picture 2, points box 3, text 4 and
    // the button menus 5.
    KTOVRA::placeSprite(frame, kFrameImage, engine::Point(0, 0), engine::Point(0, 0), 2);

    // The training points at the top right, clear of the frame's top rim and of the close button
    // on its corner.
    if (engine::Sprite* box = KTOVRA::placeSprite(frame, kPointsBoxImage, engine::Point(1, 1),
                                                  engine::Point(frameSize.width - 38, frameSize.height - 20), 3)) {
        const engine::Size size = box->getContentSize();
        KTOVRA::placeSprite(box, kPointsIconImage, engine::Point(0.5f, 0.5f), engine::Point(0, size.height / 2));
        m_pPointsLabel = makeLabel("0", 16, kPointsColour);
        if (m_pPointsLabel != nullptr) {
            m_pPointsLabel->setAnchorPoint(engine::Point(0, 0.5f));
            m_pPointsLabel->setPosition(20, size.height / 2);
            box->addChild(m_pPointsLabel);
        }
        // Replaces the placeholder 0 with the current points right away.
        update(0);
    }

    // The text flow, from 55 below the frame's top.
    constexpr float kLeft = 25;
    constexpr int kText = 4;
    // y is the top of the next block and falls as blocks are placed. In a frame 400 high it starts
    // at 345; a name 22 high then takes 22 + 35 off, so the effects begin at 288.
    float y = frameSize.height - 55;
    engine::Sprite* plate = engine::Sprite::create(kNamePlateImage);
    const std::string nameText =
        qorServerText::cutName(m_pSkill->getName()) + "  lv." + qorUtil::intTostring(m_pSkill->getCurLevel());
    engine::TtfLabel* name = makeLabel(nameText, 18, kNameColour);
    float nameHeight = 0;
    if (plate != nullptr) {
        placeTopLeft(frame, plate, kLeft, y, kText);
        // On its plate the name is centred vertically and moves with it; without the plate it goes
        // straight onto the frame.
        if (name != nullptr) {
            name->setAnchorPoint(engine::Point(0, 0.5f));
            name->setPosition(12, plate->getContentSize().height / 2);
            plate->addChild(name);
        }
    } else {
        placeTopLeft(frame, name, kLeft, y, kText);
    }
    if (name != nullptr) nameHeight = name->getContentSize().height;
    y -= nameHeight + 35;

    // The entries point into the skill's own strings, which the popup's reference keeps alive
    // during the loop.
    const std::pair<const char*, std::pair<const std::string*, engine::Color3>> effects[] = {
        {"当前效果: ", {&m_pSkill->m_strCurEffect, kCurEffectColour}},
        {"下级效果: ", {&m_pSkill->m_strNextEffect, kTextColour}},
    };
    for (const auto& effect : effects) {
        engine::Node* caption = KTOVRA::createLabelFixHeight(qorUtil::atu_rtBuf(effect.first), 18, kTitleColour);
        float captionWidth = 0;
        if (caption != nullptr) {
            placeTopLeft(frame, caption, kLeft, y, kText);
            captionWidth = caption->getContentSize().width;
        }
        KChatJsonNode* text = KChatJsonNode::create(kRichWidth, 6, 18, effect.second.second);
        // The caption's height, or 18 without one, is only the fallback. Once the text exists its
        // height counts, as it can wrap over several lines: a text 40 high moves y down by 55.
        float height = caption != nullptr ? caption->getContentSize().height : 18;
        if (text != nullptr) {
            text->initWithString(qorServerText::cut(*effect.second.first));
            placeTopLeft(frame, text, kLeft + captionWidth, y, kText);
            height = text->getContentSize().height;
        }
        y -= height + 15;
    }
    // y already lies 15 below the last effect, so adding 12 puts the separator's top 3 below that
    // text.
    KTOVRA::placeSprite(frame, kSeparatorImage, engine::Point(0.5f, 1), engine::Point(frameSize.width / 2, y + 12),
                        kText);

    // The two conditions of the next level.
    const int needLevel = m_pSkill->getNeedLevel();
    const bool levelMet = needLevel <= ownerLevel(KSkillLearnLayer::mManId);
    // The cost is checked against the player's points even when the skill belongs to a mercenary,
    // while the level is the owner's. With level 30 and 500 points needed, an owner at 30 and a
    // player with 499 points meet the first condition only, so the cost turns red and the main
    // button is disabled.
    const bool costMet = TOVRA::Role::shareRole()->m_nPractice >= m_pSkill->m_nUpgradeCost;
    m_bConditionsMet = levelMet && costMet;
    const struct {
        const char* caption;
        std::string value;
        bool met;
        engine::TtfLabel** shown;
    } conditions[] = {
        {"升级条件:", qorUtil::atu_rtStr("等级 ") + qorUtil::intTostring(needLevel) + qorUtil::atu_rtStr("级"), levelMet,
         &m_pLevelValue},
        {"升级消耗:", qorUtil::atu_rtStr("历练 ") + qorUtil::intTostring(m_pSkill->m_nUpgradeCost), costMet,
         &m_pCostValue},
    };
    for (const auto& condition : conditions) {
        engine::TtfLabel* caption = makeLabel(qorUtil::atu_rtStr(condition.caption), 18, kTitleColour);
        // Without its caption the whole condition is left out: no value is made and y does not
        // move.
        if (caption == nullptr) continue;
        placeTopLeft(frame, caption, kLeft, y, kText);
        const engine::Size size = caption->getContentSize();
        *condition.shown = makeLabel(condition.value, 18, condition.met ? kTextColour : kUnmetColour);
        placeTopLeft(frame, *condition.shown, kLeft + size.width + 15, y, kText);
        y -= size.height + 15;
    }

    // The close button at the top right.
    m_pCloseButton = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, kCloseImage, nullptr, nullptr,
        engine::ObjectCallback(this, &xpNewJiNengDescLayer::onReturn), false, 0, 1);
    if (m_pCloseButton != nullptr) {
        KTOVRA::setMenuItemSpriteSizeScale(m_pCloseButton, 2);
        m_pCloseButton->setScale(0.6f);
        m_pCloseButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pCloseButton->setPosition(frameSize.width - 12, frameSize.height - 12);
        engine::Menu* closeMenu = engine::Menu::create();
        closeMenu->setAnchorPoint(engine::Point(0, 0));
        closeMenu->setPosition(0, 0);
        closeMenu->addChild(m_pCloseButton);
        frame->addChild(closeMenu, 5);
    }

    // The main button and, with the flag, the change button on the bottom bar.
    const char* mainCaption = m_pSkill->getCurLevel() <= 0 ? "学习" : "升级";
    m_pMainButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(mainCaption), kButtonFont,
        engine::ObjectCallback(this, &xpNewJiNengDescLayer::onClickDownLevel), true, 0, 1);
    if (m_uChange != 0) {
        m_pChangeButton = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("更换"), kButtonFont,
            engine::ObjectCallback(this, &xpNewJiNengDescLayer::onClickDownLearn), true, 0, 1);
    }
    engine::Menu* buttons = engine::Menu::create();
    buttons->setAnchorPoint(engine::Point(0, 0));
    // Stands in when the bar is missing. The panel is centred in the frame and the bar hangs 6
    // below its edge: for a frame 420 high, 20 - 6 = 14, so the buttons sit at 24.
    float barBottom = (frameSize.height - kPanelHeight) / 2 - 6;
    // The bar is a child of the panel and the button menu a child of the frame, so both origins
    // are taken to world space and subtracted to get the bar's height within the frame.
    if (m_pBottomBar != nullptr) barBottom = m_pBottomBar->convertToWorldSpace(engine::Point(0, 0)).y -
                                             frame->convertToWorldSpace(engine::Point(0, 0)).y;
    buttons->setPosition(frameSize.width / 2, barBottom + 10);
    frame->addChild(buttons, 5);
    if (m_pMainButton != nullptr) {
        // The menu's origin is the middle of the frame. Two buttons stand kButtonGap to either
        // side of it, the main one on the left; a single button is centred on it.
        m_pMainButton->setAnchorPoint(m_pChangeButton != nullptr ? engine::Point(1, 0) : engine::Point(0.5f, 0));
        m_pMainButton->setPosition(m_pChangeButton != nullptr ? -kButtonGap : 0, 0);
        m_pMainButton->setEnabled(m_bConditionsMet);
        buttons->addChild(m_pMainButton);
    }
    if (m_pChangeButton != nullptr) {
        m_pChangeButton->setAnchorPoint(engine::Point(0, 0));
        m_pChangeButton->setPosition(kButtonGap, 0);
        buttons->addChild(m_pChangeButton);
    }
}

void xpNewJiNengDescLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // Paired with the removal in onExit, so a popup off the stage receives no updates.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpNewJiNengDescLayer::handleSegmentFunc), this, kMainType, 0);
}

void xpNewJiNengDescLayer::onExit() {
    qorUiScreenLayer::onExit();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpNewJiNengDescLayer::handleSegmentFunc), this, kMainType);
    if (!m_fnExit) return;
    // Taken first: the callback may drop this popup's last holder, and it
    // runs once; its target is let go after it has run.
    const engine::VoidCallback callback = m_fnExit;
    engine::Object* target = callback.target();
    // Cleared directly and not through setExitCallback, which would release the target before the
    // callback has run on it.
    m_fnExit = engine::VoidCallback();
    callback();
    if (target != nullptr) target->release();
}

void xpNewJiNengDescLayer::update(float /*dt*/) {
    if (m_pPointsLabel == nullptr) return;
    const std::string text = qorUtil::intTostring(TOVRA::Role::shareRole()->m_nPractice);
    // The label's string is set only when the number has changed, which spares rendering the same
    // text again.
    if (text != m_pPointsLabel->getString()) m_pPointsLabel->setString(text.c_str());
}

bool xpNewJiNengDescLayer::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType || message->getSubType() != 5) return false;
    // Only an update the popup applies is its own: one of another skill, or
    // cut short, is left to the handlers after it.
    auto* update = dynamic_cast<SKILL_SkillUpdate*>(message);
    if (update == nullptr || !xpNewJiNengLayer::applyUpdate(update, m_pSkill)) return false;
    // The skill is held across the rebuild, which lets go of it and takes it again.
    TOVRA::Skill* skill = m_pSkill;
    skill->retain();
    // The rebuild shows the new level, effects and cost, checks the conditions afresh and keeps
    // the change flag the popup was opened with.
    initCommon(skill, m_uChange);
    skill->release();
    return true;
}

void xpNewJiNengDescLayer::onClickDownLevel(engine::Object* /*sender*/) {
    if (m_pSkill == nullptr) return;
    // The position goes along with the skill's id and the owner. The popup stays open and changes
    // when the server's update arrives.
    xpNewJiNengLayer::rSKILL_LearnSkill(m_pSkill->getId(), KSkillLearnLayer::mManId, KSkillLearnLayer::mPos);
}

void xpNewJiNengDescLayer::onClickDownLearn(engine::Object* /*sender*/) {
    // Popping the window or leaving the parent may drop the last other reference while this method
    // runs. The extra one is handed to the autorelease pool at the end.
    retain();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayerAtOnce("xpSkillLayer", false);
    manager->pushLayerAtOnce("KSkillLearnLayer", 0, true);
    removeFromParentAndCleanup(true);
    autorelease();
}

void xpNewJiNengDescLayer::onReturn(engine::Object* /*sender*/) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 2, 1, 7);
    retain();
    // Leaving the parent triggers onExit on a running popup, and with it the exit callback, so the
    // popup must still be alive here; the retain above sees to that.
    removeFromParentAndCleanup(true);
    autorelease();
}
