/*
 * Runs the dialog in which a number of sweep runs is picked, waited for and rewarded. A reply with
 * the stamina list and time per run puts it in kSetUp, where the plus and minus buttons change the
 * count and the begin button sends the request. The move to kRunning waits for the server's state
 * message; from then on update() counts the time down against the clock and moves to kFinished by
 * itself. Copy id, time per run, prices and the sweep's flags sit in xpCommonCopyShareData, while
 * the count and the countdown are members. Buttons only send requests through xpCommonCopy, and
 * the message handlers and update() change the state.
 */
#include "ui/copy/xpCommonCopyHang.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "COMMONCOPY.h"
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
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorPrice.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/copy/xpCommonCopy.h"
#include "ui/copy/xpCommonCopyShareData.h"

namespace {

const char* const kFrameImage = "ui/n_gongyong/n_jiemian34.png";
const char* const kMinusImage = "ui/n_gongyong/n_jiemian26_01.png";
const char* const kPlusImage = "ui/n_gongyong/n_jiemian26_02.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian20.png";
const char* const kTitleFont = "ui/n_fnt_font/fubiaoti2.fnt";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Color3 kTextColour(242, 242, 242);
constexpr float kTextSize = 18;
constexpr int kFloatingText = 1;
const engine::Size kFrameSize(156, 46);

engine::TtfLabel* textLabel(engine::Node* parent, const char* gbk, const engine::Point& anchor,
                            const engine::Point& at) {
    engine::TtfLabel* label =
        engine::TtfLabel::create(qorUtil::atu_rtBuf(gbk), qorUtil::getFontNameChinese(), kTextSize);
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Builds a plus or minus button whose tag tells onClidLeftRight which way to step. When the image
// can't be loaded an empty sprite takes its place, so the button still gets a normal and a
// selected sprite.
engine::MenuItemSprite* countButton(const char* image, int tag, xpCommonCopyHang* dialog) {
    engine::Sprite* normal = engine::Sprite::create(image);
    engine::Sprite* selected = engine::Sprite::create(image);
    if (normal == nullptr) normal = engine::Sprite::create();
    if (selected == nullptr) selected = engine::Sprite::create();
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        normal, selected, nullptr, engine::ObjectCallback(dialog, &xpCommonCopyHang::onClidLeftRight));
    button->setTag(tag);
    button->setAnchorPoint(engine::Point(0, 0));
    return button;
}

// Multiplies in 64 bits, so two large ints cannot overflow before the clamp. The double may round
// a product above 2^53, but that is far past the int32 limits, where the clamp decides the result
// anyway.
int32_t clampedProduct(int a, int b) {
    return engine::clampToInt<int32_t>(static_cast<double>(static_cast<int64_t>(a) * b));
}

xpCommonCopyShareData* shared() {
    return xpCommonCopyShareData::sharedXpCommonCopyShareData();
}

}  // namespace

// Touches and children are set up only after init() succeeds; a failed dialog is deleted here and
// null is returned. The result is autoreleased, so a caller that keeps it while it is not a child
// of anything must retain it.
xpCommonCopyHang* xpCommonCopyHang::create() {
    xpCommonCopyHang* dialog = new xpCommonCopyHang();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->setTouchEnabled(true, false);
    dialog->initCommon();
    dialog->autorelease();
    return dialog;
}

xpCommonCopyHang::~xpCommonCopyHang() {
    // A quick-finish box still up answers nobody.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    // Null when init() failed, since initCommon() then never ran. Otherwise this balances the
    // retain made there.
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

void xpCommonCopyHang::initCommon() {
    // The virtual menu is not added as a child, so the retain is what keeps it alive between
    // frames. It gets its touches from touchBegan(), touchMoved() and touchEnded() below.
    m_pVirtualMenu = qorUiVirtualMenu::create();
    m_pVirtualMenu->retain();
    m_pBackground = engine::Sprite::create(kBackgroundImage);
    if (m_pBackground == nullptr) m_pBackground = engine::Sprite::create();
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground);
    const engine::Size size = m_pBackground->getContentSize();

    // One frame behind each of the three value rows: count, time and stamina, from top to bottom.
    for (const engine::Point& at :
         {engine::Point(177, 164), engine::Point(110, 122), engine::Point(110, 80)}) {
        if (engine::NineSliceSprite* frame = qorUtil::create9Sprite(kFrameImage)) {
            frame->setPreferredSize(kFrameSize);
            frame->setAnchorPoint(engine::Point(0, 0));
            frame->setPosition(at);
            m_pBackground->addChild(frame);
        }
    }
    m_pTitleLabel = engine::BitmapFontLabel::create("", kTitleFont);
    if (m_pTitleLabel != nullptr) {
        m_pTitleLabel->setAnchorPoint(engine::Point(0.5f, 0));
        m_pTitleLabel->setPosition(size.width / 2, size.height - 45);
        m_pBackground->addChild(m_pTitleLabel);
    }
    engine::TtfLabel* countCaption =
        textLabel(m_pBackground, "扫荡次数", engine::Point(0, 0), engine::Point(35, 180));
    // The minus and plus buttons are placed from the caption's right edge, so they move with the
    // font's width. With a caption 72 wide the edge is at 35 + 72 = 107, minus starts at 132 and
    // plus at 336, just right of the count frame, which ends at 177 + 156 = 333.
    const float captionRight = countCaption->getPositionX() + countCaption->getContentSize().width;
    m_pMinusButton = countButton(kMinusImage, kMinusTag, this);
    m_pMinusButton->setPosition(captionRight + 25, 167);
    m_pBackground->addChild(m_pMinusButton);
    m_pVirtualMenu->addItem(m_pMinusButton);
    m_pPlusButton = countButton(kPlusImage, kPlusTag, this);
    m_pPlusButton->setPosition(captionRight + 35 + 194, 167);
    m_pBackground->addChild(m_pPlusButton);
    m_pVirtualMenu->addItem(m_pPlusButton);
    m_pCountLabel = textLabel(m_pBackground, "1", engine::Point(0, 0), engine::Point(250, 180));
    m_pTimeCaption = textLabel(m_pBackground, "预计耗时", engine::Point(0, 0), engine::Point(35, 135));
    m_pTimeLabel = textLabel(m_pBackground, "1", engine::Point(0.5f, 0), engine::Point(250, 135));
    m_pStaminaCaption = textLabel(m_pBackground, "体力消耗", engine::Point(0, 0), engine::Point(35, 90));
    m_pStaminaLabel = textLabel(m_pBackground, "1", engine::Point(0, 0), engine::Point(250, 90));

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(size.width / 2, 16);
    m_pBackground->addChild(menu);
    struct Action {
        const char* caption;
        void (xpCommonCopyHang::*callback)(engine::Object*);
        engine::MenuItemSprite** slot;
    };
    // Each entry ties a caption to its callback and to the member that receives the button. A
    // button that could not be created is skipped, so its member is not set here; that is why the
    // rest of the class tests these four for null.
    const Action actions[] = {{"开始扫荡", &xpCommonCopyHang::onClickBegin, &m_pBeginButton},
                              {"快速扫荡", &xpCommonCopyHang::onClickQucik, &m_pQuickButton},
                              {"结束扫荡", &xpCommonCopyHang::onClickFinsh, &m_pFinishButton},
                              {"领取奖励", &xpCommonCopyHang::onClickReward, &m_pRewardButton}};
    for (const Action& action : actions) {
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(action.caption), kButtonFont,
            engine::ObjectCallback(this, action.callback), true, 0, 1);
        if (button == nullptr) continue;
        const float width = button->getContentSize().width;
        button->setAnchorPoint(engine::Point(0, 0));
        // The menu's origin is the middle of the background. Quick and finish are shown together
        // and sit on either side of it: 120 wide, they cover -130 to -10 and 10 to 130. Begin and
        // reward are each shown alone, so both can take the centre.
        if (action.slot == &m_pQuickButton) {
            button->setPosition(-width - 10, 0);
        } else if (action.slot == &m_pFinishButton) {
            button->setPosition(10, 0);
        } else {
            button->setPosition(-width / 2, 0);
        }
        // Hidden and disabled until setState() shows the ones its state needs.
        button->setVisible(false);
        button->setEnabled(false);
        menu->addChild(button);
        *action.slot = button;
    }
}

// Plays on each showing, since the same dialog can be removed and added again. The scale must go
// back to 0 first, or the pop to 1.1 and back to 1.0 would start from the full size left by the
// last showing.
void xpCommonCopyHang::onEnter() {
    qorUiScreenLayer::onEnter();
    setScale(0);
    runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)),
        engine::FadeIn::create(0.4f)));
}

// Only takes the dialog off its parent. Count, state and countdown stay in the object for the next
// showing.
void xpCommonCopyHang::onClose(engine::Object* /*sender*/) {
    removeFromParentAndCleanup(false);
}

// ---- state -------------------------------------------------------------------------------

void xpCommonCopyHang::setState(int state) {
    // update() asks for kRunning or kFinished on every frame of a sweep, so the work below must
    // run only on a real change. Without this return m_dStartTime would be set anew each frame and
    // the time left would never fall.
    if (state == m_nState) return;
    m_nState = state;
    // Start from all four hidden and the count buttons usable; each case then shows its own
    // buttons and locks the count where it must not change any more.
    for (engine::MenuItemSprite* button :
         {m_pBeginButton, m_pQuickButton, m_pFinishButton, m_pRewardButton}) {
        if (button == nullptr) continue;
        button->setVisible(false);
        button->setEnabled(false);
    }
    m_pMinusButton->setEnabled(true);
    m_pPlusButton->setEnabled(true);
    auto show = [](engine::MenuItemSprite* button) {
        if (button == nullptr) return;
        button->setVisible(true);
        button->setEnabled(true);
    };
    xpCommonCopyShareData* data = shared();
    switch (state) {
        case kSetUp:
            show(m_pBeginButton);
            // Also clears m_nElapsedOffset. An offset left from a resumed sweep would otherwise
            // shorten the countdown of the next one.
            resetData();
            break;
        case kRunning:
            data->m_bHangOver = 0;
            // Count and time per run give the whole length. m_nElapsedOffset is left alone: it is
            // 0 for a sweep begun here and holds the time already spent for a resumed one, which
            // update() subtracts.
            m_nTotalTime = clampedProduct(m_nCount, data->m_nPerNeedTime);
            data->m_nHangTime = m_nTotalTime;
            // Copies kept for the kFinished view, which reads the shared data and not the members.
            data->m_sHangNum = engine::clampToInt<int16_t>(m_nCount);
            m_dStartTime = qorUtil::getCurrentTime();
            show(m_pQuickButton);
            show(m_pFinishButton);
            m_pMinusButton->setEnabled(false);
            m_pPlusButton->setEnabled(false);
            break;
        case kFinished:
            show(m_pRewardButton);
            m_pMinusButton->setEnabled(false);
            m_pPlusButton->setEnabled(false);
            break;
        default:
            break;
    }
}

void xpCommonCopyHang::update(float /*dt*/) {
    xpCommonCopyShareData* data = shared();
    // While a sweep is on, the shared flags decide the state, whatever a message handler set
    // before. A countdown that has reached 0 is enough to finish; no server message is needed for
    // it.
    if (data->m_bHangGame != 0) {
        if (data->m_bHangOver != 0 || m_nRemainTime < 1) {
            setState(kFinished);
        } else {
            setState(kRunning);
        }
    }
    std::string title = qorUtil::atu_rtStr("副本扫荡中．．．");
    std::string count = std::to_string(m_nCount);
    std::string time = qorUtil::formatTime(m_nRemainTime);
    const int stamina = getNeedTiLi(0);
    const char* timeCaption = "预计耗时";
    const char* staminaCaption = "体力消耗";
    switch (m_nState) {
        case kSetUp:
            // A sweep of zero runs cannot be requested; resetData() starts the count at 0, so the
            // button wakes with the first plus.
            if (m_pBeginButton != nullptr) m_pBeginButton->setEnabled(m_nCount >= 1);
            // Written only while setting up. The stamina label below reads this value in each
            // state, so it keeps the planned cost once the sweep runs.
            data->m_sHangFatigue = engine::clampToInt<int16_t>(stamina);
            break;
        case kRunning: {
            title +=
                qorUtil::atu_rtStr("(第") + std::to_string(getCurRuningCount()) + qorUtil::atu_rtStr("次)");
            // The clock is in milliseconds, the run times in seconds. The time left is worked out
            // from the start each frame rather than reduced by dt, so slow frames add no drift: 4
            // runs of 30 make 120, and 45 seconds after the start 75 are left.
            const double elapsed = (qorUtil::getCurrentTime() - m_dStartTime) / 1000.0;
            const double left = static_cast<double>(m_nTotalTime) - m_nElapsedOffset - elapsed;
            m_nRemainTime = engine::clampToInt<int>(left);
            if (m_nRemainTime < 1) m_nRemainTime = 0;
            break;
        }
        case kFinished:
            title = qorUtil::atu_rtStr("副本扫荡结束");
            // The figures of the sweep that ended come from the shared data, replacing the texts
            // made from the members above.
            count = std::to_string(data->m_sHangNum);
            time = qorUtil::formatTime(data->m_nHangTime);
            timeCaption = "扫荡耗时";
            staminaCaption = "所耗体力";
            break;
        default:
            break;
    }
    if (m_pTitleLabel != nullptr) m_pTitleLabel->setString(title.c_str());
    m_pCountLabel->setString(count.c_str());
    m_pTimeLabel->setString(qorUtil::atu_rtBuf(time.c_str()));
    m_pTimeCaption->setString(qorUtil::atu_rtBuf(timeCaption));
    m_pStaminaCaption->setString(qorUtil::atu_rtBuf(staminaCaption));
    m_pStaminaLabel->setString(std::to_string(data->m_sHangFatigue).c_str());
}

// ---- figures -----------------------------------------------------------------------------

int xpCommonCopyHang::getNeedTime() const {
    return clampedProduct(m_nCount, shared()->m_nPerNeedTime);
}

// Adds up the first n entries, since each run may cost a different amount: with 5, 5, 6 three runs
// cost 16. An n below 0 or past the list gives 0, which reads as free, so callers must check the
// range themselves.
int xpCommonCopyHang::getConsumeTiLi(int n) const {
    if (n < 0 || n > static_cast<int>(m_vNeedFatigues.size())) return 0;
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum += m_vNeedFatigues[static_cast<size_t>(i)];
    return engine::clampToInt<int>(static_cast<double>(sum));
}

int xpCommonCopyHang::getNeedTiLi(int extra) const {
    return getConsumeTiLi(m_nCount + extra);
}

// Compares the cost of all runs including one more, not just the extra one, with the role's
// stamina. At the end of the list getNeedTiLi(1) is 0 and this returns true, so updateBeginCount()
// tests the list's length first.
bool xpCommonCopyHang::bCanAddCount() const {
    return getNeedTiLi(1) <= TOVRA::Role::shareRole()->m_nFatigue;
}

// Derives the run under way from the time already used. With 5 runs of 60 and 130 left, 170 are
// used and 170 / 60 + 1 = 3. At 0 left the sum gives 6, which the cap brings back to 5.
int xpCommonCopyHang::getCurRuningCount() const {
    const int perRun = shared()->m_nPerNeedTime;
    // Runs that take no time: the first is the one under way.
    if (perRun == 0) return 1;
    const int64_t done = static_cast<int64_t>(m_nTotalTime) - m_nRemainTime;
    // More time left than the runs take, or runs that take negative time,
    // still leave the first run under way, and never one past the last.
    const int64_t run = std::max<int64_t>(1, done / perRun + 1);
    return engine::clampToInt<int>(static_cast<double>(std::min<int64_t>(run, std::max(1, m_nCount))));
}

// Keeps the expected time in step with the count. m_nRemainTime is what the time label shows
// during set-up, and it must be above 0 when the sweep starts or update() would finish it at once.
void xpCommonCopyHang::setCount(int count) {
    m_nCount = count;
    m_nTotalTime = getNeedTime();
    m_nRemainTime = m_nTotalTime;
}

void xpCommonCopyHang::resetData() {
    m_nCount = 0;
    resetTime();
}

void xpCommonCopyHang::resetTime() {
    m_nTotalTime = 0;
    m_nRemainTime = 0;
    m_nElapsedOffset = 0;
}

// One step for either button: minus stops at 0, plus stops at the end of the stamina list without
// a word and shows a floating text when the role lacks stamina. Other tags do nothing.
void xpCommonCopyHang::updateBeginCount(int tag) {
    if (tag == kMinusTag) {
        setCount(std::max(0, m_nCount - 1));
    } else if (tag == kPlusTag) {
        // The list names the stamina of every run the server allows; past its end there is no more run.
        if (m_nCount >= static_cast<int>(m_vNeedFatigues.size())) return;
        if (bCanAddCount()) {
            setCount(m_nCount + 1);
        } else {
            NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("当前体力值不足!"),
                                                               kFloatingText);
        }
    }
}

void xpCommonCopyHang::onClidLeftRight(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node != nullptr) updateBeginCount(node->getTag());
}

void xpCommonCopyHang::onPressLeftRight(int tag) {
    updateBeginCount(tag);
}

// ---- buttons -----------------------------------------------------------------------------

void xpCommonCopyHang::onClickBegin(engine::Object* /*sender*/) {
    xpCommonCopyShareData* data = shared();
    xpCommonCopy::rCOMMONCOPY_HangCommonCopy(data->m_nHangCopyId, m_nCount);
    data->m_nBeginTime = engine::clampToInt<int32_t>(qorUtil::getCurrentTime() / 1000.0);
}

// Prices the time left with the unit and fee stored by gCOMMONCOPY_SendQuickOverHangCopyNeedFee.
// An empty result means there is no price, which is not the same as a fee of 0; onClickQucik()
// then opens no box.
std::optional<int32_t> xpCommonCopyHang::getQuickFee() const {
    const xpCommonCopyShareData* data = shared();
    return qorPrice::perStartedStep(m_nRemainTime, data->m_nClearUnit, data->m_nClearFee);
}

void xpCommonCopyHang::onClickQucik(engine::Object* /*sender*/) {
    const std::optional<int32_t> fee = getQuickFee();
    if (!fee) {
        engine::log("xpCommonCopyHang: the sweep left has no quick-finish price; none is offered");
        return;
    }
    const std::string text =
        qorUtil::atu_rtStr("是否花费") + std::to_string(*fee) + qorUtil::atu_rtStr("钻石快速扫荡?");
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        text, kConfirmBox, this, notifymsg_selector(&xpCommonCopyHang::onClickConfirmQuick));
}

// Any answer but kConfirmed leaves the sweep running. The request carries no amount, and the
// countdown goes on while the box is up, so the fee shown is the one for the moment of the tap.
void xpCommonCopyHang::onClickConfirmQuick(int value) {
    if (value == kConfirmed) xpCommonCopy::rCOMMONCOPY_QuickOverHangCopy();
}

void xpCommonCopyHang::onClickFinsh(engine::Object* /*sender*/) {
    // Both go dead at once, so a second tap cannot send another request. They come back only when
    // setState() enters kRunning anew.
    if (m_pQuickButton != nullptr) m_pQuickButton->setEnabled(false);
    if (m_pFinishButton != nullptr) m_pFinishButton->setEnabled(false);
    xpCommonCopy::rCOMMONCOPY_OverHangCommonCopy();
}

void xpCommonCopyHang::onClickReward(engine::Object* /*sender*/) {
    xpCommonCopy::rCOMMONCOPY_ReceiveHangCommonCopyReward();
}

// ---- touches -----------------------------------------------------------------------------

bool xpCommonCopyHang::touchBegan(engine::Touch* touch) {
    m_pTouchedItem = nullptr;
    m_bMoved = false;
    const engine::Point at = convertTouchToNodeSpace(touch);
    // The touch is converted to the dialog's space because boundingBox() is given in the space of
    // the background's parent, the dialog. A touch outside closes the dialog only when no sweep is
    // on, and false leaves the touch unclaimed.
    if (!m_pBackground->boundingBox().containsPoint(at)) {
        if (shared()->m_bHangGame == 0) onClose(nullptr);
        return false;
    }
    m_pVirtualMenu->touchBegan(touch);
    return true;
}

void xpCommonCopyHang::touchMoved(engine::Touch* touch) {
    m_pVirtualMenu->touchMoved(touch);
}

void xpCommonCopyHang::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}

// ---- messages ----------------------------------------------------------------------------

void xpCommonCopyHang::gCOMMONCOPY_SendHangCommonCopyInfo(AbstractData* message) {
    auto* info = dynamic_cast<COMMONCOPY_SendHangCommonCopyInfo*>(message);
    if (info == nullptr) return;
    xpCommonCopyShareData* data = shared();
    data->m_nHangCopyId = info->getCopyId();
    const DynArray<short>& fatigues = info->getNeedFatigues();
    // Copied into the dialog's own vector, as the list is read long after the message was handled.
    // A negative length counts as an empty list, which leaves plus without effect.
    m_vNeedFatigues.assign(fatigues.getPtr(), fatigues.getPtr() + std::max(0, fatigues.length()));
    data->m_nPerNeedTime = info->getPerNeedTime();
    setState(kSetUp);
}

void xpCommonCopyHang::gCOMMONCOPY_SendQuickOverHangCopyNeedFee(AbstractData* message) {
    auto* fee = dynamic_cast<COMMONCOPY_SendQuickOverHangCopyNeedFee*>(message);
    if (fee == nullptr) return;
    shared()->m_nClearUnit = fee->getClearUnit();
    shared()->m_nClearFee = fee->getClearFee();
}

void xpCommonCopyHang::gCOMMONCOPY_UpdateHangCommonCopyState(AbstractData* message) {
    auto* state = dynamic_cast<COMMONCOPY_UpdateHangCommonCopyState*>(message);
    if (state == nullptr) return;
    shared()->m_bHangGame = state->getHangGame() ? 1 : 0;
    // The flag is stored first because update() reads it each frame. When it is off the dialog
    // closes.
    if (state->getHangGame()) {
        setState(kRunning);
    } else {
        onClose(nullptr);
    }
}

void xpCommonCopyHang::gCOMMONCOPY_ReceiveHangCommonCopyReward(AbstractData* /*message*/) {}

// Restores a sweep begun earlier. It only fills in the figures; update() picks kRunning or
// kFinished from them once m_bHangGame is set.
void xpCommonCopyHang::gCOMMONCOPY_SendLastHangCommonCopyInfo(AbstractData* message) {
    auto* last = dynamic_cast<COMMONCOPY_SendLastHangCommonCopyInfo*>(message);
    if (last == nullptr) return;
    xpCommonCopyShareData* data = shared();
    m_nCount = last->getHangNum();
    m_nRemainTime = last->getCdTime();
    data->m_nPerNeedTime = last->getPerNeedTime();
    data->m_sHangFatigue = last->getNeedFatigue();
    data->m_sHangNum = engine::clampToInt<int16_t>(m_nCount);
    m_nTotalTime = clampedProduct(m_nCount, data->m_nPerNeedTime);
    data->m_nHangTime = m_nTotalTime;
    // The time already spent, so that update()'s formula fits a resumed sweep too: 5 runs of 60
    // with 130 left give 300 - 130 = 170, and the countdown starts at 300 - 170 = 130.
    m_nElapsedOffset =
        engine::clampToInt<int>(static_cast<double>(static_cast<int64_t>(m_nTotalTime) - last->getCdTime()));
    // The time left is counted from now, whatever ran before.
    m_dStartTime = qorUtil::getCurrentTime();
    // Any value but 0 makes update() show the sweep as finished. With 1 the time from the message
    // replaces the computed total as the time the finished view shows.
    data->m_bHangOver = static_cast<uint8_t>(last->getIsDoing());
    if (last->getIsDoing() == 1) data->m_nHangTime = last->getCdTime();
}
