/*
 * Builds a row of reward cards from a server stream and runs a countdown that asks for the cards
 * again when it ends. Entering registers one handler and requests the list; the list reply
 * rebuilds the whole row, while a separate message sets the seconds that update takes down by the
 * clock. A claim goes out with the card's index, and the index is kept because the result is
 * matched to its card from that field and not from the reply. Each claim button is both a child of
 * its card and an item of the virtual menu, so the two are emptied together.
 */
#include "ui/activity/JOnlineAward.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DataInputStream.h"
#include "REWARD.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JAwardCommon.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"

using JAwardCommon::place;

namespace {

constexpr int kRemainTimeSubType = 20;
constexpr int kOnlineInfoSubType = 23;
constexpr int kResultSubType = 4;
constexpr float kLineHeight = 25;
const engine::Color3 kBeige(232, 230, 211);
const engine::Color3 kGreen(2, 242, 2);
const engine::Color3 kGold(255, 217, 64);

// Null when the label cannot be made. A null stroke leaves the text without an outline; a stroke
// in the fill's own colour makes the letters look heavier.
engine::TtfLabel* textLabel(const std::string& text, float size, const engine::Color3& colour,
                            const engine::Color3* stroke) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label == nullptr) return nullptr;
    label->setFontFillColor(colour);
    if (stroke != nullptr) label->enableStroke(*stroke, 1.2f);
    return label;
}

// A state byte of a reward: 0 out of reach, 1 claimable, 2 claimed; other
// values leave the button and the mark as they are.
void applyState(engine::Node* card, int buttonTag, int markTag, int state) {
    // Both children are found by tag, and either may be absent when its picture could not be made;
    // the other one is still updated.
    auto* button = dynamic_cast<engine::MenuItem*>(card->getChildByTag(buttonTag));
    engine::Node* mark = card->getChildByTag(markTag);
    if (state < 0 || state > 2) return;
    if (button != nullptr) button->setEnabled(state == 1);
    if (mark != nullptr) mark->setVisible(state == 2);
}

}  // namespace

JOnlineAward* JOnlineAward::create() {
    auto* layer = new JOnlineAward();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Pairs with the retain in initPanel. The pointer is still null when init failed before the panel
// was built.
JOnlineAward::~JOnlineAward() {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

bool JOnlineAward::init() {
    if (!qorUiTouchLayer::init()) return false;
    m_nRemainSeconds = 0;
    m_dLastTickTime = 0;
    setTouchEnabled(true, false);
    initPanel();
    return true;
}

// All parts hang on the back picture, which sits at the layer's origin, so positions count from
// the bottom left and those near the top are written as h minus a distance: the banner's centre is
// at 570 - 150 = 420.
void JOnlineAward::initPanel() {
    setContentSize(engine::Size(kWidth, kHeight));
    const float w = kWidth;
    const float h = kHeight;
    engine::NineSliceSprite* back = engine::NineSliceSprite::create(kBackImage);
    back->setPreferredSize(engine::Size(w, h));
    place(this, back, engine::Point(0, 0), 0, 0);

    place(back, engine::Sprite::create(kBannerImage), engine::Point(0.5f, 0.5f), w / 2, h - 150);
    place(back, textLabel(qorUtil::atu_rtStr("在线奖励"), 24, kBeige, &kBeige), engine::Point(0.5f, 0.5f),
          230, h - 75);
    place(back, textLabel(qorUtil::atu_rtStr("持续在线可获得更多的奖励！"), 18, kGold, nullptr),
          engine::Point(0.5f, 0.5f), 240, h - 115);
    place(back, textLabel(qorUtil::atu_rtStr("距离下次领奖还有："), 24, kBeige, &kBeige),
          engine::Point(0.5f, 0.5f), w - 240, h - 80);
    // Shows zero until the first remaining time arrives.
    m_pCountdownLabel = textLabel("00:00", 24, kGreen, &kBeige);
    place(back, m_pCountdownLabel, engine::Point(0.5f, 0.5f), w - 250, h - 110);

    // Anchored at its middle, so the size that PaddingPanelWithDis gives it later decides how the
    // row centres on this point.
    m_pCardHolder = engine::Node::create();
    place(back, m_pCardHolder, engine::Point(0.5f, 0.5f), w / 2, 230);
    m_pVirtualMenu = qorUiVirtualMenu::create();
    // The menu is given no parent here, so this reference is what keeps it alive for the touch
    // methods.
    m_pVirtualMenu->retain();
}

void JOnlineAward::onEnter() {
    // Registered before the request goes out, so the reply finds its handler.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&JOnlineAward::segmentHandler), this, kMainType, 0);
    RequestREWARD_GetOnlineRewardInfo();
    scheduleUpdate();
    qorUiTouchLayer::onEnter();
}

void JOnlineAward::onExit() {
    // Undone on every exit because onEnter registers again and asks for a fresh list.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

// ---- requests and replies -------------------------------------------------------------

void JOnlineAward::RequestREWARD_GetOnlineRewardInfo() {
    qorNetConnect::sharedNetConnect()->sendRequest(new REWARD_GetOnlineRewardInfo());
}

void JOnlineAward::RequestREWARD_GetOnlineReward(int index) {
    auto* request = new REWARD_GetOnlineReward();
    // One number serves as the reward's id in the request and as the card's tag on screen.
    request->setOnlineRewardId(index);
    m_nClaimIndex = index;
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// True means the message was taken; false leaves it to other handlers.
bool JOnlineAward::segmentHandler(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case kRemainTimeSubType: {
            auto* remain = dynamic_cast<REWARD_OnlineRewardRemainTime*>(message);
            if (remain == nullptr) return false;
            m_nRemainSeconds = remain->getRemainTime();
            // Set together with the seconds: update measures elapsed time from this moment, in
            // milliseconds.
            m_dLastTickTime = qorUtil::getCurrentTime();
            showCountdown();
            return true;
        }
        case kOnlineInfoSubType: {
            auto* info = dynamic_cast<REWARD_SendOnlineRewardInfo*>(message);
            if (info == nullptr) return false;
            JAwardCommon::readStream(info->getInfo(), "JOnlineAward",
                                     [this](DataInputStream& in) { PaddingPanelWithDis(in); });
            return true;
        }
        case kResultSubType: {
            auto* result = dynamic_cast<REWARD_RewardResult*>(message);
            // Results of other kinds of claim come under the same sub type, so the reward sub type
            // must match too, or a foreign result would mark a card here.
            if (result == nullptr || result->getRewardSubType() != kRewardSubType) return false;
            // Shown for a refused claim as well as for a granted one.
            NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), 1);
            // The card is switched to claimed on the spot, without asking for the list again.
            // There may be no card with that index if the list has been rebuilt since.
            if (result->getSuccess() != 0) {
                if (engine::Node* card = getCard(m_nClaimIndex)) applyState(card, kButtonTag, kMarkTag, 2);
            }
            return true;
        }
        default:
            return false;
    }
}

// The stream holds a short count and then, for each card, a title, a short number of lines, the
// lines and a state byte. The old cards go before the count is judged, so an empty or unreadable
// list leaves an empty panel.
void JOnlineAward::PaddingPanelWithDis(DataInputStream& in) {
    const int count = in.readShort();
    m_pCardHolder->removeAllChildrenWithCleanup(true);
    // The buttons of the last list go with their cards.
    m_pVirtualMenu->removeAllItem(false);
    if (in.isOverRead() || count <= 0) return;

    // Only measured and never added to a parent. Without the picture, 168 by 360 is used, which
    // makes the step 178.
    engine::Sprite* probe = engine::Sprite::create(kCardImage);
    const engine::Size card = probe != nullptr ? probe->getContentSize() : engine::Size(168, 360);
    const float step = card.width + 10;
    qorUiScrollLayer* scroll = nullptr;
    engine::Node* parent = m_pCardHolder;
    // Up to five cards sit in the holder itself, with tags 0 to 4, so they cannot clash with the
    // scroll layer's tag that getCard looks for.
    if (count > kCardsShown) {
        scroll = qorUiScrollLayer::create();
        scroll->setTag(kScrollTag);
        parent = scroll;
    }
    int made = 0;
    for (int i = 0; i < count; ++i) {
        // A card that cannot be read ends the loop, because the bytes after it no longer line up
        // with a card's start. With a step of 178 the cards stand at x 10, 188, 366 and so on.
        if (!addCard(in, parent, i, i * step + 10)) {
            engine::log("JOnlineAward: card %d of %d runs past the end; the list ends there", i, count);
            break;
        }
        ++made;
    }
    if (scroll != nullptr) {
        // The window is five steps wide, 890 for a step of 178, and is moved back by half its
        // size, to -445 and -180 for cards 360 high. Truncating keeps it on whole units.
        const float shown = step * kCardsShown;
        scroll->setClipPosition(engine::Point(0, 0));
        scroll->setClipContentSize(engine::Size(shown, card.height));
        scroll->setPosition(std::trunc(-shown / 2), std::trunc(-card.height / 2));
        scroll->setTouchEnabled(true, false);
        scroll->setScrollType(1);
        scroll->autoCalContentSize();
        m_pCardHolder->addChild(scroll);
        // With no size the holder's middle anchor shifts nothing; the scroll layer's own offset
        // does the centring.
        m_pCardHolder->setContentSize(engine::Size(0, 0));
    } else {
        // Counts the cards read and not the number announced, so a list cut short is still
        // centred: three cards at a step of 178 give 534.
        m_pCardHolder->setContentSize(engine::Size(made * step, card.height));
    }
}

// Reads the whole record before it makes a node, so a record that runs out leaves nothing half
// built on the parent.
bool JOnlineAward::addCard(DataInputStream& in, engine::Node* parent, int index, float x) {
    const std::string title = in.readString();
    const int lineCount = in.readShort();
    // Zero lines are allowed and give a card without text; a negative number ends the list.
    if (in.isOverRead() || lineCount < 0) return false;
    std::vector<std::string> lines;
    for (int k = 0; k < lineCount; ++k) {
        lines.push_back(in.readString());
        // Checked on each turn, so a large line count in a short stream stops at the first missing
        // string.
        if (in.isOverRead()) return false;
    }
    const int state = in.readByte();
    if (in.isOverRead()) return false;

    engine::Sprite* card = engine::Sprite::create(kCardImage);
    // Still true: the record was read in full, so the next card can follow even though this one is
    // not drawn.
    if (card == nullptr) return true;
    card->setTag(index);
    place(parent, card, engine::Point(0, 0), x, 0);
    const engine::Size size = card->getContentSize();
    const float cx = std::trunc(size.width / 2);
    // The running height for the title, the frame and the text, from the top down. On a card 360
    // high it starts at 280; a title 30 high takes it to 240, and a frame 80 high to 160, where
    // the text's top goes.
    float y = std::trunc(size.height - 80);

    engine::TtfLabel* titleLabel = textLabel(title, 24, kGreen, &kGreen);
    if (titleLabel != nullptr) {
        place(card, titleLabel, engine::Point(0.5f, 0), cx, y);
        y -= titleLabel->getContentSize().height + 10;
    }
    engine::Sprite* frame = engine::Sprite::create(kFrameImage);
    if (frame != nullptr) {
        place(card, frame, engine::Point(0.5f, 1), cx, y);
        const engine::Size frameSize = frame->getContentSize();
        place(frame, engine::Sprite::create(kRewardImage), engine::Point(0.5f, 0.5f), frameSize.width / 2,
              frameSize.height / 2);
        y -= frameSize.height;
    }

    engine::Node* text = engine::Node::create();
    std::vector<engine::TtfLabel*> labels;
    float widest = 0;
    for (int k = 0; k < lineCount; ++k) {
        engine::TtfLabel* line = textLabel(lines[k], 18, kGold, nullptr);
        if (line == nullptr) continue;
        line->setAnchorPoint(engine::Point(0.5f, 1));
        // Each line hangs from its top edge: three lines get 75, 50 and 25. A label that could not
        // be made leaves its row empty and the others in place.
        line->setPosition(0, kLineHeight * lineCount - kLineHeight * k);
        text->addChild(line);
        labels.push_back(line);
        widest = std::max(widest, line->getContentSize().width);
    }
    // A second pass, because the widest line is known only after all of them are measured.
    for (engine::TtfLabel* line : labels) line->setPosition(widest / 2, line->getPosition().y);
    text->setContentSize(engine::Size(widest, kLineHeight * lineCount));
    place(card, text, engine::Point(0.5f, 1), cx, y);

    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("领取奖励"), kButtonFont,
        engine::ObjectCallback(this, &JOnlineAward::onAwardGetBtnClicked), true, 0, 1);
    float buttonHeight = 0;
    if (button != nullptr) {
        button->setTag(kButtonTag);
        // The index travels as the user object because the tag is already taken by kButtonTag,
        // which applyState searches for.
        button->setUserObject(engine::Integer::create(index));
        place(card, button, engine::Point(0.5f, 1), cx, 110);
        m_pVirtualMenu->addItem(button);
        buttonHeight = button->getContentSize().height;
    }
    engine::Sprite* mark = engine::Sprite::create(kClaimedImage);
    if (mark != nullptr) {
        mark->setTag(kMarkTag);
        mark->setVisible(false);
        // The button hangs down from 110, so half its height lower is its middle: 90 for a button
        // 40 high. Without a button the mark is centred at 110.
        place(card, mark, engine::Point(0.5f, 0.5f), cx, 110 - buttonHeight / 2);
    }
    // Has to come last, since it looks up the button and the mark among the card's children.
    applyState(card, kButtonTag, kMarkTag, state);
    return true;
}

// Cards are direct children either of the scroll layer or of the holder, so one of the two is
// searched, not both.
engine::Node* JOnlineAward::getCard(int index) const {
    engine::Node* scroll = m_pCardHolder->getChildByTag(kScrollTag);
    return (scroll != nullptr ? scroll : m_pCardHolder)->getChildByTag(index);
}

void JOnlineAward::onAwardGetBtnClicked(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    auto* index = button != nullptr ? dynamic_cast<engine::Integer*>(button->getUserObject()) : nullptr;
    if (index != nullptr) RequestREWARD_GetOnlineReward(index->getValue());
}

// ---- the countdown --------------------------------------------------------------------

void JOnlineAward::update(float /*dt*/) {
    // Nothing runs at zero, which also keeps the request below from being sent again on every
    // frame.
    if (m_nRemainSeconds <= 0) return;
    const double now = qorUtil::getCurrentTime();
    const double elapsed = now - m_dLastTickTime;
    if (elapsed < 1000) return;
    // Whole seconds only: after 2500 ms two seconds come off, the clock moves on by 2000 and the
    // other 500 ms count towards the next one. A long gap between frames is caught up in one step.
    const int64_t whole = static_cast<int64_t>(elapsed / 1000);
    // The part of a second not taken off stays on the clock.
    m_dLastTickTime += static_cast<double>(whole) * 1000;
    const int64_t left = static_cast<int64_t>(m_nRemainSeconds) - whole;
    if (left <= 0) {
        // Held at zero until the next remaining time arrives.
        m_nRemainSeconds = 0;
        m_dLastTickTime = 0;
        // Asks for the cards again, as a reward may have become claimable.
        RequestREWARD_GetOnlineRewardInfo();
    } else {
        m_nRemainSeconds = static_cast<int>(left);
    }
    showCountdown();
}

void JOnlineAward::showCountdown() {
    if (m_pCountdownLabel != nullptr)
        m_pCountdownLabel->setString(qorUtil::formatTime(m_nRemainSeconds).c_str());
}

// ---- touches --------------------------------------------------------------------------

bool JOnlineAward::touchBegan(engine::Touch* touch) {
    m_pVirtualMenu->touchBegan(touch);
    // Claimed wherever it lands, so that touchEnded follows and the menu sees both halves of a
    // tap.
    return true;
}

void JOnlineAward::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}
