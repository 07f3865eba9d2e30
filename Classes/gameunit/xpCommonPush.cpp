// The pushed messages besides the item message, written into the role or shown.
#include "AbstractData.h"
#include "ByteArrayInputStream.h"
#include "DAILYTASK.h"
#include "DataInputStream.h"
#include "MAIL.h"
#include "MERCENARY.h"
#include "PLAYER.h"
#include "REWARD.h"
#include "SKILL.h"
#include "TRADE.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "gameunit/Buff.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/xpCommon.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/speAction/qorSpeNotify.h"
#include "scene/CQFuncMenuLayer.h"
#include "ui/chat/ChatManager.h"
#include "ui/shop/xpVipLayer.h"
#include "ui/yongbing/xpGetYongBingShow.h"
#include "ui/yongbing/xpYongBingDes.h"

using TOVRA::Buff;
using TOVRA::Role;
using TOVRA::Skill;

namespace {

const int kNewMercenaryZOrder = 127998;
// Used both as the kind given to NotifyManager and as the show type of a queued notice in
// handlePlayerMsg; changing it changes both.
const int kFloatingText = 1;

void showFloating(const std::string& text) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kFloatingText);
}

// A buff of the bytes, or null when its record was not whole.
Buff* readBuff(DynArray<signed char> bytes) {
    // The stream takes its array by non-const reference, which the by-value parameter provides,
    // and the bytes live until the load is over.
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    Buff* buff = Buff::create();
    if (!buff->load(&in)) {
        engine::log("xpCommon: a buff record ends early; it is dropped");
        return nullptr;
    }
    return buff;
}

// The icon requests of a mercenary record that is dropped.
void forgetMercenary(xpYongBingDes* mercenary) {
    // Each request is cancelled by the object it was made for, so this has to run while the
    // mercenary still holds its skills and equipment.
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    for (int i = 0; i < mercenary->skills.length(); ++i) {
        // A slot can be empty, and then there is nothing to cancel for it.
        if (mercenary->skills[i].Ptr() != nullptr) resources->cancleCallBack(mercenary->skills[i].Ptr());
    }
    for (const engine::Dictionary::Element& element : *mercenary->getEquipments()) {
        resources->cancleCallBack(element.object);
    }
}

}  // namespace

void xpCommon::pushSpeNotify(const std::string& text, short showType) {
    if (text.empty()) return;
    qorSpeNotify* notify = qorSpeNotify::create();
    if (notify == nullptr) return;
    notify->initWithText(text.c_str());
    // Text and show type are set before the notice is queued, so whoever takes it from the queue
    // finds it complete.
    notify->setShowType(showType);
    qorSharedData::sharedData()->pushNotifyMsg(notify);
}

void xpCommon::gREWARD_RewardResult(REWARD_RewardResult* msg) {
    if (msg == nullptr) return;
    showFloating(msg->getMsg());
}

void xpCommon::gDAILYTASK_GetDailyTaskStatusOk(DAILYTASK_GetDailyTaskStatusOk* msg) {
    if (msg == nullptr) return;
    // A status of 0 forces the count to 0, whatever task number the message carries. The menu is
    // reset after this, so the role already holds the new count by then.
    Role::shareRole()->m_nDailyTaskCount = msg->getStatus() != 0 ? msg->getTaskNum() : 0;
    CQFuncMenuLayer::resetMenuItem();
}

void xpCommon::takeOnOffEquipmentResult(PLAYER_EquipmentResult* msg) {
    if (msg == nullptr) return;
    showFloating(msg->getMsg());
    // The text above is shown for every result, but the role's item state changes only when code 0
    // and oper 1 come together.
    if (msg->getCode() == 0 && msg->getOper() == 1) {
        Role::shareRole()->changeToUnShineState(msg->getItemMakeId());
    }
}

// The sub type decides which class the message is cast to, so each case must match the class that
// carries that number. True means that the sub type belongs here, not that something was applied:
// a buff record that ends early is dropped and still gives true. False leaves the message to the
// caller.
bool xpCommon::handlePlayerMsg(AbstractData* msg) {
    if (msg == nullptr) return false;
    Role* role = Role::shareRole();
    switch (msg->getSubType()) {
        case 3: {
            Buff* buff = readBuff(static_cast<PLAYER_RefreshPlayerBuff*>(msg)->getBuff());
            if (buff != nullptr) role->addBuff(buff);
            return true;
        }
        case 31: {
            auto* added = static_cast<PLAYER_AddFriendOk*>(msg);
            // The name cut as a chat line's names are: the friend page lays it out.
            const std::string name =
                ChatManager::cutReceivedText(added->getName(), ChatManager::kMaxNameBytes, -1);
            // The state arrives wider than the friend entry keeps it and is narrowed to one signed
            // byte, as in case 32.
            role->addFriend(added->getId(), String(name), added->getSex(),
                            static_cast<signed char>(added->getState()));
            return true;
        }
        case 32: {
            auto* states = static_cast<PLAYER_FriendState*>(msg);
            const DynArray<int>& ids = states->getIds();
            const DynArray<int>& values = states->getStates();
            // Ids and states are parallel lists, paired by index. The shorter one sets the bound,
            // so 3 ids with 2 states update two friends and the third id is ignored.
            const int count = ids.length() < values.length() ? ids.length() : values.length();
            for (int i = 0; i < count; ++i) {
                TOVRA::Friend* entry = role->getFriend(ids[i]);
                // An id that is not among the role's friends is skipped, and the rest of the list
                // still applies.
                if (entry != nullptr) entry->m_cStatus = static_cast<signed char>(values[i]);
            }
            // Ordering once after the loop is enough, since by then all the new states are
            // written.
            role->orderFriends();
            return true;
        }
        case 51:
            showFloating(static_cast<PLAYER_UseItemResult*>(msg)->getMsg());
            return true;
        case 98: {
            auto* desc = static_cast<PLAYER_SendSkillDesc*>(msg);
            Skill::updateDesc(desc->getSkillId(), desc->getLevel(), desc->getDesc());
            return true;
        }
        case 106:
            // This text goes through the notice queue with the show type for the world scene,
            // while sub type 51 hands its text straight to NotifyManager.
            pushSpeNotify(static_cast<PLAYER_SysNotify*>(msg)->getDesc(), kFloatingText);
            return true;
        default:
            return false;
    }
}

void xpCommon::gTRADE_BuyResult(TRADE_BuyResult* msg) {
    // Code 1 ends without any text; every other code shows the message's own.
    if (msg == nullptr || msg->getCode() == 1) return;
    showFloating(msg->getMsg());
}

void xpCommon::gTRADE_VipDetail(TRADE_VipDetail* msg) {
    if (msg == nullptr) return;
    Role* role = Role::shareRole();
    role->m_nVipLevel = msg->getVipLevel();
    role->m_nVipExp = msg->getVipExp();
    role->m_nVipLevelupExp = msg->getVipLevelupExp();
    role->m_strNextVipDesc = msg->getNextVipNeedMoneyDesc();
    role->m_nMaxFatigue = msg->getMaxFatigue();
    // Called last, when the role already holds all the new VIP values.
    xpVipLayer::rPLAYER_ReqVipContent();
}

void xpCommon::gMAIL_NewMailNotify(MAIL_NewMailNotify* msg) {
    if (msg == nullptr) return;
    // The count replaces the old one and is not added to it: 5 followed by a message with 2 leaves
    // 2.
    Role::shareRole()->m_nNewMailCount = msg->getCount();
}

void xpCommon::gMERCENARY_NewMercenary(MERCENARY_NewMercenary* msg) {
    if (msg == nullptr) return;
    DynArray<signed char> data = msg->getData();
    ByteArrayInputStream source(data);
    DataInputStream in(&source, false);
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->load(&in);
    // The result of load is not used here, so the record is judged afterwards: a read past the end
    // marks it as cut short, and an empty one is refused by its length. Nothing has reached the
    // role yet, so dropping it leaves the held mercenaries as they were.
    if (data.length() <= 0 || in.isOverRead()) {
        engine::log("xpCommon: a new mercenary's record ends early; it is dropped");
        forgetMercenary(mercenary);
        return;
    }
    // A mercenary already held is replaced in place (keeping its line-up
    // flag, which the record does not carry), so later updates reach it.
    engine::Array* held = Role::shareRole()->m_pMercenaries;
    // The lookup has to come before the new object enters the array, because both carry the same
    // id and the search could then find the new one.
    xpYongBingDes* before = Role::shareRole()->getMercenary(mercenary->id);
    if (before != nullptr) {
        // The flag is taken over while the old mercenary is still in the array; after the
        // replacement that pointer should not be relied on.
        mercenary->setBattle(before->getBattle());
        held->replaceObjectAtIndex(static_cast<unsigned int>(held->indexOfObject(before)), mercenary);
    } else {
        held->addObject(mercenary);
    }
    xpGetYongBingShow* popup = xpGetYongBingShow::create(mercenary);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    // The popup comes last and for a replaced mercenary too. Without a root layer it is not shown,
    // but the role's list is already up to date.
    if (popup != nullptr && root != nullptr) root->addChild(popup, kNewMercenaryZOrder);
}

void xpCommon::gMERCENARY_RefreshMercenaryBuff(MERCENARY_RefreshMercenaryBuff* msg) {
    if (msg == nullptr) return;
    xpYongBingDes* mercenary = nullptr;
    for (engine::Object* object : *Role::shareRole()->m_pMercenaries) {
        xpYongBingDes* candidate = static_cast<xpYongBingDes*>(object);
        if (candidate->id == msg->getMercenaryId()) {
            mercenary = candidate;
            break;
        }
    }
    // An unknown mercenary ends the call before the buff bytes are decoded.
    if (mercenary == nullptr) return;
    Buff* buff = readBuff(msg->getBuff());
    if (buff != nullptr) mercenary->addBuff(buff);
}

void xpCommon::updateMerSkill(SKILL_SkillUpdate* msg) {
    // An id of -1 names no mercenary, and the message is ignored before any lookup.
    if (msg == nullptr || msg->getMerId() == -1) return;
    xpYongBingDes* mercenary = Role::shareRole()->getMercenary(msg->getMerId());
    if (mercenary == nullptr) return;
    DynArray<signed char> bytes = msg->getSkillBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    Skill* skill = Skill::create();
    if (!skill->load(&in, false)) {
        engine::log("xpCommon: an updated skill's record ends early; it is dropped");
        // The load may already have asked for the skill's icon before it failed, so the request is
        // cancelled before the skill is given up. The mercenary keeps the skill it had.
        qorNetResMgr::sharedResMgr()->cancleCallBack(skill);
        return;
    }
    mercenary->updateSkill(skill);
}
