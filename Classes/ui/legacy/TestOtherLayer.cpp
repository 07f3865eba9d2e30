/*
 * Shows an account panel over a dimming mask and feeds the chat with made-up messages while the
 * layer is on stage. Entering starts the frame updates; each update adds to a clock, and when the
 * clock passes a random threshold one random number is turned into a message and handed to the
 * shared chat layer. Menu clicks are told apart by the sender's tag, and one tag attaches that
 * same chat layer here. The edit-box callbacks only forward to the logging functions in legacylog.
 */
#include "ui/legacy/TestOtherLayer.h"

#include "CHANNEL.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/EditBox.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"
#include "ui/loagin/CQAccountConnected.h"

namespace {

constexpr int kChannels = 12;
// The slot includes the terminating zero, so a tip may take 63 bytes at most; a literal too long
// for its slot does not compile.
constexpr int kTipSlot = 64;

// Game tips (GBK), each within its 64-byte slot.
const char kTips[TestOtherLayer::kTipCount][kTipSlot] = {
    "升级后记得分配属性点，让角色更强大。",
    "魔法等级越高，技能伤害越高。",
    "宠物需要按时喂养，饥饿时战斗力会下降。",
    "坐骑喂食后移动速度会提升。",
    "装备可以在交易行与其他玩家交易。",
    "在装备上镶嵌宝石可以增加属性。",
    "宝石孔可以在铁匠处打开。",
    "完成骑士团的命令可以获得荣誉。",
    "骑士团任务每天都会刷新。",
    "两位好友达到一定亲密度后可以结婚。",
    "结婚后夫妻组队会获得额外经验。",
    "装备耐久过低时请及时修理。",
    "修理装备需要消耗金币。",
    "烹饪的食物可以恢复生命和魔法。",
    "每日抽奖不要忘记参加。",
    "每日抽奖有机会获得稀有道具。",
};

bool isPassword(engine::EditBox* box) {
    return box != nullptr && box->getInputFlag() == engine::EditBox::kInputFlagPassword;
}

}  // namespace

namespace legacylog {

void editBoxBegan(engine::EditBox* box) {
    engine::log("editBox %p DidBegin !", static_cast<void*>(box));
}

void editBoxEnded(engine::EditBox* box) {
    engine::log("editBox %p DidEnd !", static_cast<void*>(box));
}

void editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (isPassword(box)) {
        engine::log("editBox %p TextChanged", static_cast<void*>(box));
    } else {
        engine::log("editBox %p TextChanged, text: %s ", static_cast<void*>(box), text.c_str());
    }
}

}  // namespace legacylog

TestOtherLayer* TestOtherLayer::create() {
    return qorNewInitedLayer<TestOtherLayer>();
}

bool TestOtherLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    // The account panel takes every touch: what lies under the layer is dimmed.
    qorUtil::addBgMask(this);
    m_pAccountPanel = CQAccountConnected::create();
    // The panel is optional: without it the layer still initialises, with the mask alone.
    if (m_pAccountPanel != nullptr) {
        // The panel is placed by its lower left corner: centring its box puts that corner half
        // the panel's size below and left of the window's middle.
        const engine::Size win = qorUtil::getWinSize();
        const engine::Size panel = m_pAccountPanel->getContentSize();
        m_pAccountPanel->setPosition(
            engine::Point((win.width - panel.width) / 2, (win.height - panel.height) / 2));
        addChild(m_pAccountPanel);
    }
    return true;
}

void TestOtherLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

void TestOtherLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, true);
    scheduleUpdate();
}

void TestOtherLayer::onExit() {
    // Pairs with scheduleUpdate in onEnter, so the clock stands still off stage and goes on from
    // its old value at the next entry.
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

const char* TestOtherLayer::getTip(int index) {
    // Any index outside 0 to 15 gives an empty string, never a null pointer.
    return index >= 0 && index < kTipCount ? kTips[index] : "";
}

void TestOtherLayer::fillFakeChat(double u, CHANNEL_Chat& chat) {
    // A value of 1 would give tip index 16, one past the table, and channel -12, so it is folded
    // back to 0 along with anything out of range.
    if (u >= 1.0 || u < 0.0) u = 0.0;
    // One number picks both channel and tip, so the two are tied together: 0.5 gives channel -6
    // and tip 8, while anything below 1/12 gives channel 0.
    const int channel = -static_cast<int>(kChannels * u);
    chat.setSrc(channel);
    chat.setDest(channel);
    chat.setSrcName("");
    chat.setDestName("dest");
    chat.setMsg(qorUtil::atu_rtStr(getTip(static_cast<int>(kTipCount * u))));
    chat.setGameitemId(0);
    chat.setGameitemType(0);
    chat.setTaskId(0);
    chat.setSpeedType(0);
}

void TestOtherLayer::update(float dt) {
    m_fTime += dt;
    // The threshold is drawn anew on each frame, not once per message. At 3 s on the clock a frame
    // has about a 1 in 8 chance of sending, at 6 s 1 in 2, so waits gather towards the short end
    // of the range.
    const double threshold = 2 + 8 * engine::random::uniform();
    if (m_fTime <= threshold) return;
    m_fTime = 0;
    CHANNEL_Chat* chat = new CHANNEL_Chat();
    fillFakeChat(engine::random::uniform(), *chat);
    ChatManager::shareChatManager()->getChat()->addChat4Test(chat);
    // The message belongs to this method and is gone once addChat4Test has returned.
    delete chat;
}

void TestOtherLayer::onClick_MenuItem(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A null sender, or one that is not a node, counts as tag 0 and is still announced.
    const int tag = node != nullptr ? node->getTag() : 0;
    NotifyManager::shareNotifyManager()->SendNotifyMsg("menu command tag:" + std::to_string(tag), 2);
    if (tag == kChatMenuTag) openChatLayer();
}

void TestOtherLayer::openChatLayer() {
    CQChatLayer* chat = ChatManager::shareChatManager()->getChat();
    // The chat layer is shared through the manager and a node can have only one parent, so it is
    // left alone while it is attached anywhere.
    if (chat == nullptr || chat->getParent() != nullptr) return;
    const engine::Size win = qorUtil::getWinSize();
    chat->setAnchorPoint(engine::Point(0.5f, 0.5f));
    chat->setPosition(engine::Point((win.width - chat->getContentSize().width) / 2, 0));
    addChild(chat, 1);
}

void TestOtherLayer::editingDidBegin(engine::EditBox* box) {
    legacylog::editBoxBegan(box);
}

void TestOtherLayer::editingDidEnd(engine::EditBox* box) {
    legacylog::editBoxEnded(box);
}

void TestOtherLayer::textChanged(engine::EditBox* box, const std::string& text) {
    legacylog::editBoxTextChanged(box, text);
}
