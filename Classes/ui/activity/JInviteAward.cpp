/*
 * Builds a tab with a scrolling list of reward rows on the left and the role's own code with a
 * copy button on the right. Entering the stage asks for the list, and each list that arrives
 * replaces all the rows. Icons and claim buttons carry their ids in their tags, so a tap needs no
 * pointer to row data. A claim puts its condition id at the end of a queue; results are matched to
 * claims by order alone, and the button is then looked up by id, because the rows may have been
 * rebuilt in between.
 */
#include "ui/activity/JInviteAward.h"

#include <cmath>

#include "DataInputStream.h"
#include "PLAYER.h"
#include "REWARD.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JAwardCommon.h"
#include "ui/activity/JContinuousLogin.h"
#include "ui/activity/JCpyToPsb.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/klib/CIcon.h"

using JAwardCommon::place;

namespace {

constexpr int kResultSubType = 4;
constexpr int kListSubType = 46;
constexpr int kDescItemSubType = 123;
const engine::Color3 kBeige(232, 230, 211);
const engine::Color3 kOrange(255, 153, 0);
const engine::Color3 kGrey(127, 127, 119);

// Returns null when the label cannot be made; the caption in initPanel tests for that before it
// reads the label's height.
engine::TtfLabel* textLabel(const std::string& text, float size, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label != nullptr) label->setFontFillColor(colour);
    return label;
}

// One row as 12/46 carries it.
struct InviteRow {
    int conditionId = 0;
    int itemId = 0;
    int iconId = 0;
    std::string title;
    std::string subtitle;
    std::string description;
    int state = 0;

    // False when the record ran past the end.
    bool load(DataInputStream& in) {
        // The fields must be read in exactly this order, as each read starts where the last one
        // stopped. The end is tested once, after the last field, so a false result means the
        // values may be partly made up and the row must be dropped.
        conditionId = in.readInt();
        itemId = in.readInt();
        iconId = in.readInt();
        title = in.readString();
        subtitle = in.readString();
        description = in.readString();
        state = in.readByte();
        return !in.isOverRead();
    }
};

}  // namespace

JInviteAward* JInviteAward::create() {
    auto* layer = new JInviteAward();
    if (!layer->init()) {
        // The pool does not own the layer until autorelease is called, so a failed init deletes it
        // here.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool JInviteAward::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, false);
    initPanel();
    return true;
}

void JInviteAward::initPanel() {
    setContentSize(engine::Size(kWidth, kHeight));
    engine::NineSliceSprite* back = engine::NineSliceSprite::create(kBackImage);
    back->setPreferredSize(engine::Size(kWidth, kHeight));
    place(this, back, engine::Point(0, 0), 0, 0);
    place(back, engine::Sprite::create(kTitleImage), engine::Point(0.5f, 0.5f), 250, kHeight - 63);

    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(kListWidth, kListHeight));
    m_pScrollLayer->setScrollType(0);
    place(back, m_pScrollLayer, engine::Point(0, 0), 0, 10);
    place(back, engine::Sprite::create(kListEdgeImage), engine::Point(0.5f, 0), kListWidth, 0, 1);

    // The right-hand column is centred on x = 903 - 195 = 708 and starts at y = 570 - 120 = 450.
    // Each element hangs from y by its top edge and then lowers y by its own height and a gap: a
    // caption 24 high leaves 450 - 34 = 416, and the box then leaves 416 - 61 = 355.
    const float x = kWidth - 195;
    float y = kHeight - 120;
    if (engine::TtfLabel* caption = textLabel(qorUtil::atu_rtStr("我的邀请码："), 20, kBeige)) {
        place(back, caption, engine::Point(0.5f, 1), x, y);
        y = std::trunc(y - (caption->getContentSize().height + 10));
    }
    engine::NineSliceSprite* box = engine::NineSliceSprite::create(kCodeBoxImage);
    box->setPreferredSize(engine::Size(231, 46));
    place(back, box, engine::Point(0.5f, 1), x, y);
    // The invite code is the role id in decimal digits, so it needs no request to the server.
    const std::string code = std::to_string(TOVRA::Role::shareRole()->getRoleId());
    m_pCodeLabel = textLabel(code, 20, kBeige);
    place(box, m_pCodeLabel, engine::Point(0.5f, 0.5f), 231 / 2.0f, 46 / 2.0f);
    y -= 46 + 15;

    engine::MenuItemSprite* copy = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("复制"), kCopyFont,
        engine::ObjectCallback(this, &JInviteAward::onCopyBtnClicked), false, 0, 1);
    if (copy != nullptr) {
        copy->setAnchorPoint(engine::Point(0.5f, 1));
        copy->setPosition(x, y);
        // The button carries the code itself, so onCopyBtnClicked does not depend on the label,
        // which may be null.
        copy->setUserObject(engine::String::create(code));
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(copy);
        place(back, menu, engine::Point(0, 0), 0, 0);
        y = std::trunc(y - (copy->getContentSize().height + 20));
        m_pCopyButton = copy;
    }
    qorHyperTextLayer* help = qorHyperTextLayer::create("", 310, qorUtil::getFontNameChinese(), 18, false);
    help->setTextColor(kGrey);
    help->setText(
        qorUtil::atu_rtStr(
            "　　您邀请的好友需要安装游戏并在角色等级达到10级后，在 奖励→激活码 界面输入您的邀请码即可。")
            .c_str());
    place(back, help, engine::Point(0.5f, 0), x, y);
}

void JInviteAward::onEnter() {
    // Both handlers are registered before the list is requested, so the reply finds one in place.
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&JInviteAward::SegmentHandler), this, kRewardMainType,
                               0);
    net->registerHandleSegment(handlesegment_selector(&JInviteAward::SegmentHandler), this, kPlayerMainType,
                               0);
    m_pScrollLayer->autoCalContentSize();
    RequestREWARD_GetInviteRewardList();
    qorUiTouchLayer::onEnter();
}

void JInviteAward::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiTouchLayer::onExit();
}

// ---- requests and replies -------------------------------------------------------------

void JInviteAward::RequestREWARD_GetInviteRewardList() {
    qorNetConnect::sharedNetConnect()->sendRequest(new REWARD_GetInviteRewardList());
}

void JInviteAward::RequestREWARD_GetInviteReward(int conditionId) {
    auto* request = new REWARD_GetInviteReward();
    request->setConditionId(conditionId);
    // The result handler reads no condition id from the result, so the id is queued here, in
    // sending order. A claim sent without this step would shift the later results onto the wrong
    // rows.
    m_dPendingClaims.push_back(conditionId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

bool JInviteAward::SegmentHandler(AbstractData* message) {
    if (message == nullptr) return false;
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == kPlayerMainType && sub == kDescItemSubType) {
        auto* details = dynamic_cast<PLAYER_SendDescItem*>(message);
        if (details == nullptr) return false;
        // The message counts as taken even when the details could not be opened.
        JContinuousLogin::showItemDesc(details, this);
        return true;
    }
    if (main != kRewardMainType) return false;
    if (sub == kListSubType) {
        auto* list = dynamic_cast<REWARD_SendInviteRewardList*>(message);
        if (list == nullptr) return false;
        JAwardCommon::readStream(list->getInfo(), "JInviteAward",
                                 [this](DataInputStream& in) { RecieveREWARD_SendInviteRewardList(in); });
        return true;
    }
    if (sub == kResultSubType) {
        auto* result = dynamic_cast<REWARD_RewardResult*>(message);
        // Claims made elsewhere are answered with the same 12/4, for example those with sub type
        // 44 from the continuous-login tab, so only results for 47 may touch the queue.
        if (result == nullptr || result->getRewardSubType() != kRewardSubType) return false;
        NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), 1);
        // The server's text is shown even when no claim is waiting; there is then no button to
        // update.
        if (m_dPendingClaims.empty()) return true;
        const int conditionId = m_dPendingClaims.front();
        // A refused claim leaves the queue too. With 3 and 5 waiting, a failure for 3 removes it,
        // so the next result is matched to 5.
        m_dPendingClaims.pop_front();
        if (result->getSuccess() != 0) {
            // The button is null when a newer list no longer has the row; the claim is then simply
            // done.
            if (engine::MenuItem* button = getClaimButton(conditionId)) {
                button->setEnabled(false);
                if (engine::Node* mark = button->getChildByTag(kMarkTag)) mark->setVisible(true);
            }
        }
        return true;
    }
    return false;
}

void JInviteAward::RecieveREWARD_SendInviteRewardList(DataInputStream& in) {
    // This deletes the old rows with their buttons, so pointers from getClaimButton must not be
    // kept across a list.
    m_pScrollLayer->removeAllChildrenWithCleanup(true);
    const int count = in.readShort();
    float y = 0;
    // A count of zero or less leaves the list empty, and a count larger than the data stops at the
    // first cut row, keeping the rows before it.
    for (int i = 0; i < count && !in.isOverRead(); ++i) {
        InviteRow row;
        if (!row.load(in)) {
            engine::log("JInviteAward: row %d of %d runs past the end; the list ends there", i, count);
            break;
        }
        engine::Node* node = CreateAwardNode(i % 2 == 1, row.conditionId, row.itemId, row.iconId, row.title,
                                             row.subtitle, row.description, row.state);
        // Rows stack downwards from 0 with their origin at the bottom left, so y is lowered before
        // placing: two rows 103 high land at -103 and -206.
        y -= node->getContentSize().height;
        place(m_pScrollLayer, node, engine::Point(0, 0), 0, y);
    }
    // The content size is worked out again once all rows are in place, as their number and heights
    // come from the message.
    m_pScrollLayer->autoCalContentSize();
}

engine::Node* JInviteAward::CreateAwardNode(bool odd, int conditionId, int itemId, int iconId,
                                            const std::string& title, const std::string& subtitle,
                                            const std::string& description, int state) {
    engine::Node* row = engine::Layer::create();
    qorScale2Sprite* back = qorScale2Sprite::create(odd ? kOddRowImage : kEvenRowImage, 0);
    // This size stands in when the background picture cannot be made, so the row still has a
    // height to stack by.
    engine::Size size(kListWidth, 100);
    if (back != nullptr) {
        back->setLength(kListWidth);
        place(row, back, engine::Point(0, 0), 0, 0);
        // The size is read after the stretch, since the separator, icon, texts and button are all
        // placed from it.
        size = back->getContentSize();
    }
    place(row, engine::Sprite::create(kSeparatorImage), engine::Point(0.5f, 0.5f), size.width / 2,
          size.height, 1);
    // The extra 3 leave room for the separator on the top edge: a background 100 high gives a row
    // of 103.
    row->setContentSize(engine::Size(size.width, size.height + 3));

    engine::Menu* menu = engine::Menu::create();
    menu->setTag(kMenuTag);
    place(row, menu, engine::Point(0, 0), 0, 0);
    KTOVRA::CIcon* normal = KTOVRA::CIcon::create(iconId, kIconFrame);
    KTOVRA::CIcon* selected = KTOVRA::CIcon::create(iconId, kIconFrame);
    // Both pictures are needed for the menu item; if either is missing, the row is built without
    // an icon.
    if (normal != nullptr && selected != nullptr) {
        engine::MenuItemSprite* icon = engine::MenuItemSprite::create(
            normal, selected, nullptr, engine::ObjectCallback(this, &JInviteAward::onIconClicked));
        // The item id travels in the tag, where onIconClicked reads it to ask for the details.
        icon->setTag(itemId);
        place(menu, icon, engine::Point(0.5f, 0.5f), 50, size.height / 2);
    }

    float y = std::trunc(size.height - 22);
    place(row, textLabel(title, 20, kOrange), engine::Point(0, 1), 100, y);
    y -= 30;
    place(row, textLabel(subtitle, 18, kBeige), engine::Point(0, 1), 100, y);
    y -= 10;
    qorHyperTextLayer* text = qorHyperTextLayer::create("", 200, qorUtil::getFontNameChinese(), 18, false);
    text->setText(qorServerText::cut(description).c_str());
    place(row, text, engine::Point(0, 1), 100, y);

    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("领取奖励"), kButtonFont,
        engine::ObjectCallback(this, &JInviteAward::onAwardGetBtnClicked), true, 0, 1);
    if (button != nullptr) {
        // The condition id in the tag serves twice: onAwardGetBtnClicked sends it, and
        // getClaimButton finds the button by it.
        button->setTag(conditionId);
        place(menu, button, engine::Point(0.5f, 0.5f), size.width - 100, size.height / 2);
        if (engine::Sprite* mark = engine::Sprite::create(kClaimedImage)) {
            mark->setTag(kMarkTag);
            // The mark is made for every button and only hidden, so a later successful result just
            // has to show it.
            mark->setVisible(false);
            const engine::Size own = button->getContentSize();
            place(button, mark, engine::Point(0.5f, 0.5f), own.width / 2, own.height / 2, 1);
        }
        // State 1 can be claimed and state 2 shows the mark with the button off. Any other value,
        // such as 0, gives a disabled button without a mark.
        button->setEnabled(state == 1);
        if (engine::Node* mark = button->getChildByTag(kMarkTag)) mark->setVisible(state == 2);
    }
    return row;
}

// Searches the rows now in the list, going through each row's menu. An item id can equal a
// condition id, so the tag alone does not settle which child is meant. With equal condition ids
// the first row found wins.
engine::MenuItem* JInviteAward::getClaimButton(int conditionId) const {
    for (engine::Node* row : m_pScrollLayer->getChildren()) {
        engine::Node* menu = row->getChildByTag(kMenuTag);
        if (menu == nullptr) continue;
        for (engine::Node* child : menu->getChildren()) {
            // The icon shares the menu; only the button carries the mark.
            if (child->getTag() == conditionId && child->getChildByTag(kMarkTag) != nullptr)
                return dynamic_cast<engine::MenuItem*>(child);
        }
    }
    return nullptr;
}

// ---- taps -----------------------------------------------------------------------------

void JInviteAward::onAwardGetBtnClicked(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The button stays enabled until a successful result arrives, so each tap before that sends
    // and queues another claim.
    if (button != nullptr) RequestREWARD_GetInviteReward(button->getTag());
}

void JInviteAward::onIconClicked(engine::Object* sender) {
    auto* icon = dynamic_cast<engine::Node*>(sender);
    if (icon != nullptr) JContinuousLogin::requestItemDesc(icon->getTag());
}

void JInviteAward::onCopyBtnClicked(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    auto* code = button != nullptr ? dynamic_cast<engine::String*>(button->getUserObject()) : nullptr;
    // A sender without an attached text copies nothing and shows no notice.
    if (code == nullptr) return;
    // Only a text the shell took is reported as copied.
    if (JCpyToPsb::CopyToPasteboard(code->getString()))
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("已将邀请码复制到剪切板"), 1);
}
