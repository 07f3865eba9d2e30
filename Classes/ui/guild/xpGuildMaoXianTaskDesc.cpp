/*
 * Builds and runs one task card whose whole look follows from a stored copy of the task.
 * initCommon is the one place that creates the pieces. It throws away the old ones, keeps the time
 * of the filling and lays out picture, text lines and button for the task's state. While the card
 * is on the stage, update works out the remaining seconds from that time and, when they run out,
 * calls initCommon again with the state set to finished. The button has one callback, which reads
 * the state at the moment of the click and sends the matching request through xpGuildMaoXian.
 * Sending a request does not change the card; only a new filling does.
 */
#include "ui/guild/xpGuildMaoXianTaskDesc.h"

#include <algorithm>

#include "engine/base/Clamp.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/guild/xpGuildMaoXian.h"

namespace {

const char* const kBackground = "ui/guild/n_gonghui7.png";
const char* const kButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const float kFontSize = 18;
// Heights in the background's own coordinates, since the lines and the menu are its children.
const float kLine1Y = 105;
const float kLine2Y = 72;
const float kButtonY = 33;

// By type 1 to 6: the picture and the font of the quality number.
struct TaskType {
    const char* picture;
    const char* font;
};
// The position in the table is the type less 1 and the picture files are not in number order, so
// the rows must not be sorted: type 4 is the fourth row and shows n_gonghui8_06.png.
const TaskType kTypes[] = {
    {"ui/guild/n_gonghui8_02.png", "ui/n_fnt_font/xinxi17_03.fnt"},
    {"ui/guild/n_gonghui8_01.png", "ui/n_fnt_font/xinxi17_01.fnt"},
    {"ui/guild/n_gonghui8_03.png", "ui/n_fnt_font/xinxi17_05.fnt"},
    {"ui/guild/n_gonghui8_06.png", "ui/n_fnt_font/xinxi17_04.fnt"},
    {"ui/guild/n_gonghui8_04.png", "ui/n_fnt_font/xinxi17_02.fnt"},
    {"ui/guild/n_gonghui8_05.png", "ui/n_fnt_font/xinxi17_06.fnt"},
};
// By quality 1 to 5.
const engine::Color3 kQualityColours[] = {
    {254, 254, 254}, {2, 242, 2}, {0, 138, 255}, {239, 19, 255}, {255, 153, 0},
};
// By multiplier 2 to 5.
const char* const kBadges[] = {
    "ui/guild/n_gonghui22_01.png",
    "ui/guild/n_gonghui22_02.png",
    "ui/guild/n_gonghui22_03.png",
    "ui/guild/n_gonghui22_04.png",
};
// By award kind 1 to 3 (GBK).
const char* const kAwardNames[] = {"经验值", "历练值", "信仰值"};

// Looks up a value in a table whose first entry stands for the value first; N comes from the array
// itself, so a table can grow without a change here. Multiplier 2 with first 2 gives index 0,
// multiplier 5 gives index 3, and multiplier 1 gives -1 and so null. The result points into the
// table, which for a table of strings makes it a pointer to a pointer.
template <typename T, size_t N>
const T* entry(const T (&table)[N], int value, int first) {
    const int index = value - first;
    return index >= 0 && index < static_cast<int>(N) ? &table[index] : nullptr;
}

// Makes an empty line centred on x and y, so that text of any length set later stays in the
// middle. Null means that nothing was added to the parent; setText accepts that null.
engine::TtfLabel* line(engine::Node* parent, const engine::Color3& colour, float x, float y) {
    engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kFontSize);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

void setText(engine::TtfLabel* label, const std::string& utf8) {
    if (label != nullptr) label->setString(utf8.c_str());
}

}  // namespace

// Until autorelease the card belongs to this method, so a failed init deletes it directly.
// Afterwards the caller must add it to a parent or retain it to keep it.
xpGuildMaoXianTaskDesc* xpGuildMaoXianTaskDesc::create(int index) {
    auto* card = new xpGuildMaoXianTaskDesc(index);
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

xpGuildMaoXianTaskDesc::~xpGuildMaoXianTaskDesc() {
    // The question box may still be open when the card goes, and it was given this card as its
    // listener.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
}

void xpGuildMaoXianTaskDesc::initCommon(const _GuildMaoXianTaskDesc& task) {
    m_taskDesc = task;
    // The raw duration is kept for the countdown, while the time shown starts at 0 for a negative
    // one.
    m_nDuration = task.finishTime;
    m_nRemainTime = std::max(0, task.finishTime);
    // In milliseconds, as update divides the difference by 1000.
    m_dFillTime = qorUtil::getCurrentTime();
    removeAllChildrenWithCleanup(true);
    // The four pointers lead to descendants that the removal has just taken away. They are cleared
    // before the first early return, so the getters give null for a piece that is not made this
    // time.
    m_pQualityLabel = nullptr;
    m_pLine1Label = nullptr;
    m_pLine2Label = nullptr;
    m_pButton = nullptr;

    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background == nullptr) return;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    addChild(background);
    const engine::Size b = background->getContentSize();
    // The card takes the background's size, so whoever lays out the cards can measure it.
    setContentSize(b);

    const TaskType* type = entry(kTypes, task.typeId, 1);
    if (type != nullptr) {
        m_pQualityLabel =
            engine::BitmapFontLabel::create(qorUtil::intTostring(task.qualityType).c_str(), type->font);
        if (m_pQualityLabel != nullptr) {
            m_pQualityLabel->setAnchorPoint(engine::Point(0.5f, 1));
            m_pQualityLabel->setPosition(b.width / 2, b.height - 15);
            background->addChild(m_pQualityLabel);
        }
        // The picture depends only on the type being known, not on the quality number having been
        // made.
        if (engine::Sprite* picture = engine::Sprite::create(type->picture)) {
            picture->setAnchorPoint(engine::Point(0.5f, 1));
            picture->setPosition(b.width / 2, b.height - 56);
            background->addChild(picture);
            const char* const* badgeFile = entry(kBadges, task.multiple, 2);
            if (badgeFile != nullptr) {
                if (engine::Sprite* badge = engine::Sprite::create(*badgeFile)) {
                    badge->setAnchorPoint(engine::Point(1, 0));
                    // The badge is a child of the picture, so this is measured from the picture's
                    // corner: its lower right corner sits 8 in from the right edge and 2 above the
                    // bottom.
                    badge->setPosition(picture->getContentSize().width - 8, 2);
                    picture->addChild(badge);
                }
            }
        }
    }

    const engine::Color3* quality = entry(kQualityColours, task.qualityType, 1);
    // Quality 3 takes index 2, {0, 138, 255}; quality 0 or 6 has no entry and gives white.
    const engine::Color3 colour = quality != nullptr ? *quality : engine::Color3(255, 255, 255);
    m_pLine1Label = line(background, colour, b.width / 2, kLine1Y);
    m_pLine2Label = line(background, colour, b.width / 2, kLine2Y);

    // The multiplier is written behind the amount and not multiplied in: a contribution of 20 with
    // multiplier 3 reads 20x3. Multiplier 1 still adds x1, though it has no badge.
    const std::string times = "x" + qorUtil::intTostring(task.multiple);
    const char* caption = "";  // GBK
    switch (task.state) {
        case kStateOffered: {
            const char* const* award = entry(kAwardNames, task.rewardType, 1);
            setText(m_pLine1Label,
                    qorUtil::atu_rtStr("贡献度:") + qorUtil::intTostring(task.contribute) + times);
            // With an unknown award kind the line starts at the colon, as in ":50x2".
            setText(m_pLine2Label, (award != nullptr ? qorUtil::atu_rtStr(*award) : std::string()) + ":" +
                                       qorUtil::intTostring(task.rewardValue) + times);
            caption = "接受";
            break;
        }
        case kStateRunning:
            setText(m_pLine1Label, qorUtil::atu_rtStr("任务耗时"));
            setText(m_pLine2Label, qorUtil::formatTime(m_nRemainTime));
            caption = "立即完成";
            break;
        case kStateFinished:
            setText(m_pLine2Label, qorUtil::atu_rtStr("任务完成"));
            caption = "领取奖励";
            break;
        // An unknown state leaves both lines and the caption empty, and onClickItem ignores its
        // button.
        default:
            break;
    }

    m_pButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(caption), kButtonFont,
        engine::ObjectCallback(this, &xpGuildMaoXianTaskDesc::onClickItem), true, 1, 2);
    if (m_pButton == nullptr) return;
    m_pButton->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::createWithItem(m_pButton);
    menu->setPosition(b.width / 2, kButtonY);
    background->addChild(menu);
}

void xpGuildMaoXianTaskDesc::onEnter() {
    engine::Node::onEnter();
    // The countdown ticks only while the card is on the stage. Time spent off it still counts,
    // because update measures from the filling.
    scheduleUpdate();
}

void xpGuildMaoXianTaskDesc::onExit() {
    unscheduleUpdate();
    engine::Node::onExit();
}

void xpGuildMaoXianTaskDesc::update(float dt) {
    (void)dt;
    // Besides saving work, this makes the change to finished happen once, as initCommon then
    // stores the finished state.
    if (m_taskDesc.state != kStateRunning) return;
    // Taken from the clock and not by adding up dt, so slow or missed frames cause no drift. A
    // duration of 60 filled 12000 milliseconds ago leaves 60 - 12 = 48.
    m_nRemainTime = engine::clampToInt(m_nDuration - (qorUtil::getCurrentTime() - m_dFillTime) / 1000);
    if (m_nRemainTime < 1) {
        m_nRemainTime = 0;
        // A changed copy goes through the full filling, so lines, caption and stored state change
        // together. No request is sent here.
        _GuildMaoXianTaskDesc finished = m_taskDesc;
        finished.state = kStateFinished;
        initCommon(finished);
        return;
    }
    setText(m_pLine2Label, qorUtil::formatTime(m_nRemainTime));
}

void xpGuildMaoXianTaskDesc::onClickItem(engine::Object* sender) {
    (void)sender;
    switch (m_taskDesc.state) {
        case kStateOffered:
            xpGuildMaoXian::rCOMMUNITY_AcceptCommunityTask(m_taskDesc.taskId);
            break;
        case kStateRunning: {
            // The answer finishes the task asked about, whatever the card shows by then.
            m_nAskedTaskId = m_taskDesc.taskId;
            // Digits are ASCII, so the amount can be joined in before the whole sentence is
            // converted.
            const std::string question =
                std::string("是否花费") + qorUtil::intTostring(m_taskDesc.finishToken) + "钻石立即完成?";
            NotifyManager::shareNotifyManager()->SendNotifyMsg(
                qorUtil::atu_rtStr(question.c_str()), kNotifyShowBoxOkCancel | kNotifyShowCheckBox, this,
                notifymsg_selector(&xpGuildMaoXianTaskDesc::onConfirmLiJiWanCheng));
            break;
        }
        case kStateFinished:
            xpGuildMaoXian::rCOMMUNITY_AwardCommunityTask(m_taskDesc.taskId);
            break;
        default:
            break;
    }
}

void xpGuildMaoXianTaskDesc::onConfirmLiJiWanCheng(int result) {
    // Every other answer leaves the task running.
    if (result == kNotifyAnswerOk) xpGuildMaoXian::rCOMMUNITY_FinishCommunityTask(m_nAskedTaskId);
}
