/*
 * Takes server messages by main and sub type and applies them to the role, the cool-down timers,
 * the screens and the notices. Entering the scene registers handleProtocol for the listed main
 * types; each message then runs through the route table, where the first matching row decides. The
 * row's handler returns whether the message is consumed, and that result goes back to the network
 * layer. Larger cases live in member functions, which the rows reach through the processor they
 * are given.
 */
#include "gameunit/CQProtocolProcessor.h"

#include <climits>
#include <cstdlib>

#include "ACCOUNT.h"
#include "AbstractData.h"
#include "COMMUNITY.h"
#include "DAILYTASK.h"
#include "EQUIPMENT.h"
#include "MAIL.h"
#include "MERCENARY.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "REWARD.h"
#include "SKILL.h"
#include "STARCARD.h"
#include "TEMPLEPRAY.h"
#include "TRADE.h"
#include "engine/base/Log.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "gameunit/xpCommon.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/MessageNotify.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "scene/CQFuncMenuLayer.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/xpOperLog.h"
#include "ui/guild/KGuildData.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUi.h"
#include "ui/role/xpColdTimeManagement.h"

using TOVRA::Role;

namespace {

const int kMainAccount = 10;
const int kRefusedReLoginText = 2;
const int kMessageBoxShowType = 2;
const int kFloatingText = 1;
const char* const kDumpPrefix = "DEFAULT PROTOCOL PROCESSOR: ";
// Layer names as qorGameMgr knows them; these screens are closed when the role is left without a
// guild.
const char* const kGuildScreens[] = {"xpGuildYiShiTing", "xpGuildMaoXian", "KGuildMainLayer"};

void showFloating(const std::string& text) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kFloatingText);
}

// The five cool-down messages carry the same values; the cold time is not used.
template <typename Message>
void passColdTime(AbstractData* message,
                  void (xpColdTimeManagement::*set)(double, unsigned char, int, int)) {
    // The cast is unchecked, so the Message type named in a route must be the class that really
    // arrives for that main and sub type. The member pointer picks which timer receives the
    // values.
    Message* cd = static_cast<Message*>(message);
    (xpColdTimeManagement::shareColdTimeManagement()->*set)(static_cast<double>(cd->getCdTime()), cd->getCdCold(),
                                                          cd->getClearFee(), cd->getClearFeeUnit());
}

// A decimal count; 0 when there is none, kept within int.
int readCount(const std::string& text) {
    // Parsing stops at the first character that is no digit: "12x" gives 12, while "x" and an
    // empty text give 0. A number too large for long comes back as the limit of long, and where
    // long is wider than int the checks below bring it into range before the cast.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// ---- the item message's element kinds ----

void showItemString(DynArray<signed char>& element) {
    xpCommon::pushSpeNotify(xpCommon::getItemString(element), kFloatingText);
}

// Ties the first byte of an item element to the function that applies it. The consumed flag is
// separate from applying: a kind can be acted on and still leave the message open to others.
struct ElementKind {
    signed char kind;
    void (*apply)(DynArray<signed char>&);
    bool consumed;
};

// Kind 127 only shows its text and does not count as consumed; the other kinds do. The kinds are
// distinct, so the order of the rows does not matter here, unlike in the route table.
const ElementKind kElementKinds[] = {
    {1, &xpCommon::getProperty, true},  {2, &xpCommon::getItem, true},
    {3, &xpCommon::removeItem, true},   {4, &xpCommon::getItemUpdate, true},
    {6, &xpCommon::getBankItem, true},  {10, &xpCommon::getEquipment, true},
    {30, &xpCommon::getMercenaryproperty, true}, {127, &showItemString, false},
};

// ---- the routes of handleProtocol ----

// A route: the main type, the sub type (kAnySub for every one) and what is
// done; the first route that matches decides.
const int kAnySub = 1000;

// The handler is a plain function pointer, so the lambdas in the table cannot capture anything;
// whatever they need from the processor comes through the first argument. They return true when
// the message is consumed.
struct Route {
    int main;
    int sub;
    bool (*handle)(CQProtocolProcessor* processor, AbstractData* message);
};

// Order matters where a main type has both exact rows and a kAnySub row. For main type 21, the
// rows for 21, 120 and 125 must stay above the general one: sub type 120 is swallowed by its own
// row, while sub type 5 falls through to handlePlayerMsg. With the general row first, the exact
// ones would never be reached.
const Route kRoutes[] = {
    {kMainAccount, kAnySub, [](CQProtocolProcessor* p, AbstractData* m) { return p->handleMainAccount(m); }},
    {12, 9,
     [](CQProtocolProcessor*, AbstractData* m) {
         Role* role = Role::shareRole();
         role->m_arrRewardIconShow = static_cast<REWARD_IconShow*>(m)->getShow();
         role->m_bRewardIconChanged = true;
         return true;
     }},
    {12, 30,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpShareData::shareXpShareData()->gREWARD_CanDoTimesTarget(static_cast<REWARD_CanDoTimesTarget*>(m));
         CQFuncMenuLayer::resetMenuItem();
         return true;
     }},
    {12, 4,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::gREWARD_RewardResult(static_cast<REWARD_RewardResult*>(m));
         return true;
     }},
    {13, 9,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::gDAILYTASK_GetDailyTaskStatusOk(static_cast<DAILYTASK_GetDailyTaskStatusOk*>(m));
         return true;
     }},
    {19, kAnySub,
     [](CQProtocolProcessor*, AbstractData* m) {
         // Applied to the role's tasks and left for the screens.
         TOVRA::Task::handleCommonProtocol(m);
         return false;
     }},
    {20, 50,
     [](CQProtocolProcessor*, AbstractData* m) {
         if (static_cast<OPERATION_OpenUI*>(m)->getUiID() == "mercenary") {
             qorGameMgr::sharedGameMgr()->pushLayer("xpYongBingZhaoMu", 0, false);
         }
         // The message stays unconsumed whether or not the id matched and a layer was pushed.
         return false;
     }},
    {20, 51,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::pushSpeNotify(static_cast<OPERATION_Message*>(m)->getMessage(), 0);
         return true;
     }},
    {20, 52, [](CQProtocolProcessor* p, AbstractData* m) { return p->handleOperationGetItem(m); }},
    {20, 121,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpOperLog::sharedXpOperLog()->setClose(static_cast<OPERATION_ClientOperLogClose*>(m)->getClose());
         return true;
     }},
    {21, 21,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::takeOnOffEquipmentResult(static_cast<PLAYER_EquipmentResult*>(m));
         return true;
     }},
    {21, 120, [](CQProtocolProcessor*, AbstractData*) { return true; }},
    {21, 125,
     [](CQProtocolProcessor*, AbstractData* m) {
         auto* result = static_cast<PLAYER_SendGoInAssistResult*>(m);
         // Only a failure is shown; a success is consumed silently.
         if (result->getSuccess() == 0) showFloating(result->getDesc());
         return true;
     }},
    {21, kAnySub, [](CQProtocolProcessor*, AbstractData* m) { return xpCommon::handlePlayerMsg(m); }},
    {24, 3,
     [](CQProtocolProcessor*, AbstractData* m) {
         // The battle screen takes the message while it is created.
         qorSharedData::sharedData()->setBattleInitProtocol(m);
         qorGameMgr::sharedGameMgr()->pushLayerAtOnce("qorBattleUI", 0, false);
         // The shared pointer is valid only during the push above. Clearing it here keeps it from
         // pointing at a message that may be gone later, so the screen must take what it needs
         // while it is being created.
         qorSharedData::sharedData()->setBattleInitProtocol(nullptr);
         return false;
     }},
    {28, 67,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::gTRADE_BuyResult(static_cast<TRADE_BuyResult*>(m));
         return true;
     }},
    {28, 96,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::gTRADE_VipDetail(static_cast<TRADE_VipDetail*>(m));
         return true;
     }},
    {28, 103, [](CQProtocolProcessor* p, AbstractData* m) { return p->handlePriceResult(m); }},
    {32, 74,
     [](CQProtocolProcessor*, AbstractData* m) {
         const int guildId = static_cast<COMMUNITY_ResetCommunityId*>(m)->getCommunityId();
         // The role's guild and position change at once; the guild screens hear of it.
         KGuildData::setRoleGuild(guildId);
         // Ids start at 1 for a real guild; 0 or less means the role has none now, and whichever
         // guild screens are open are closed. A change to another guild leaves them open.
         if (guildId < 1) {
             qorGameMgr* screens = qorGameMgr::sharedGameMgr();
             for (const char* name : kGuildScreens) {
                 if (screens->getLayer(name) != nullptr) screens->popLayerAtOnce(name, true);
             }
         }
         return true;
     }},
    {38, 1,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::gMAIL_NewMailNotify(static_cast<MAIL_NewMailNotify*>(m));
         return true;
     }},
    {42, 6,
     [](CQProtocolProcessor*, AbstractData* m) {
         // The template argument names the message class and the member pointer names the timer;
         // the two must belong together, as the compiler accepts any pairing.
         passColdTime<SKILL_SkillCDUpdate>(m, &xpColdTimeManagement::setRoleSkillTime);
         return true;
     }},
    {60, 1,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::gMERCENARY_NewMercenary(static_cast<MERCENARY_NewMercenary*>(m));
         return true;
     }},
    {60, 31,
     [](CQProtocolProcessor*, AbstractData* m) {
         passColdTime<MERCENARY_SendMercenarySkillCd>(m, &xpColdTimeManagement::setMercenarySkillTime);
         return true;
     }},
    {60, 53,
     [](CQProtocolProcessor*, AbstractData* m) {
         xpCommon::gMERCENARY_RefreshMercenaryBuff(static_cast<MERCENARY_RefreshMercenaryBuff*>(m));
         return true;
     }},
    {70, 2,
     [](CQProtocolProcessor*, AbstractData* m) {
         passColdTime<EQUIPMENT_SendEquipStrengthedCd>(m, &xpColdTimeManagement::setEquipTime);
         return true;
     }},
    {103, 12,
     [](CQProtocolProcessor*, AbstractData* m) {
         passColdTime<STARCARD_UpdateDivineCD>(m, &xpColdTimeManagement::setDivineTime);
         return true;
     }},
    {104, 12,
     [](CQProtocolProcessor*, AbstractData* m) {
         passColdTime<TEMPLEPRAY_UpdatePrayCD>(m, &xpColdTimeManagement::setPrayerTime);
         return true;
     }},
    {qorErrProtocol::kMainType, kAnySub,
     [](CQProtocolProcessor*, AbstractData* m) {
         // This row takes every sub type, so the class is checked at run time. An error of another
         // class or with an empty cause shows nothing, yet it is consumed all the same.
         qorErrProtocol* error = dynamic_cast<qorErrProtocol*>(m);
         if (error != nullptr && !error->getCause().empty()) {
             engine::log("eeeeeeeeeeeeee= %d", Role::shareRole()->getMapId());
             xpCommon::pushSpeNotify(error->getCause(), 0);
         }
         return true;
     }},
};

}  // namespace

// Registration and removal both walk this list. A new row in kRoutes for a main type not listed
// here would not be reached, because the handler is not registered for it.
const int CQProtocolProcessor::kMainTypes[] = {12, 20, -127, 19, 21, 28, 24, 38, 10, 60, 42, 70, 104, 103, 13, 32};
const int CQProtocolProcessor::kMainTypeCount = sizeof(kMainTypes) / sizeof(kMainTypes[0]);

CQProtocolProcessor* CQProtocolProcessor::create() {
    CQProtocolProcessor* layer = new CQProtocolProcessor();
    if (!layer->init()) {
        // The layer is not yet in the autorelease pool at this point, so it is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CQProtocolProcessor::~CQProtocolProcessor() {
    // Both singletons may have been given this object as a callback target: the network one by
    // initNetProtocol, the notify one by showRepeatLogin. They have to let go of it before its
    // memory is freed.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
}

void CQProtocolProcessor::onEnter() {
    engine::Layer::onEnter();
    initNetProtocol();
}

void CQProtocolProcessor::onExit() {
    engine::Layer::onExit();
    uninitNetProtocol();
}

void CQProtocolProcessor::initNetProtocol() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int i = 0; i < kMainTypeCount; ++i) {
        net->registerHandleSegment(handlesegment_selector(&CQProtocolProcessor::handleProtocol), this, kMainTypes[i],
                                   kPriority);
    }
}

// Mirrors initNetProtocol with the same selector, target and main types, so that each registration
// is matched by a removal.
void CQProtocolProcessor::uninitNetProtocol() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int i = 0; i < kMainTypeCount; ++i) {
        net->unRegisterHandleSegment(handlesegment_selector(&CQProtocolProcessor::handleProtocol), this,
                                     kMainTypes[i]);
    }
}

// Finds the first row whose main type matches and whose sub type is equal or kAnySub, runs it and
// stops, even when that row returns false. A null message or one without a row is reported as
// unconsumed.
bool CQProtocolProcessor::handleProtocol(AbstractData* message) {
    if (message == nullptr) return false;
    const int mainType = message->getMainType();
    const int subType = message->getSubType();
    for (const Route& route : kRoutes) {
        if (route.main != mainType || (route.sub != kAnySub && route.sub != subType)) continue;
        const bool consumed = route.handle(this, message);
        // Only consumed messages are dumped, and only after the handler has run.
        if (consumed) message->dump(kDumpPrefix);
        return consumed;
    }
    return false;
}

bool CQProtocolProcessor::applyItemElement(DynArray<signed char>& element) {
    // The kind is read from element[0], so an empty element has to be turned away first.
    if (element.length() <= 0) return false;
    for (const ElementKind& entry : kElementKinds) {
        if (entry.kind != element[0]) continue;
        entry.apply(element);
        return entry.consumed;
    }
    return false;
}

bool CQProtocolProcessor::handleOperationGetItem(AbstractData* message) {
    // A message of another class is left unconsumed instead of being read as an item list.
    OPERATION_GetItem* items = dynamic_cast<OPERATION_GetItem*>(message);
    if (items == nullptr) return false;
    // A copy of the list: it shares the message's elements.
    DynArray<DynArray<signed char> > elements = items->getItems();
    bool consumed = false;
    for (int i = 0; i < elements.length(); ++i) {
        // The loop goes on after a consuming element, since each one has to be applied. Kinds 127
        // and 2 together give true; 127 alone gives false, and the message stays open to others.
        if (applyItemElement(elements[i])) consumed = true;
    }
    return consumed;
}

// Handles the account messages by sub type; those not named here are left unconsumed.
bool CQProtocolProcessor::handleMainAccount(AbstractData* message) {
    switch (message->getSubType()) {
        case 23:
            // The login screen applies the role login.
            return true;
        case 26: {
            NetSocketConnection* connection = qorNetConnect::sharedNetConnect()->getNetSocketConnection();
            // The connection is the target of the box's callback, so without one there is no box.
            // The message is consumed in both cases.
            if (connection != nullptr) {
                NotifyManager::shareNotifyManager()->SendNotifyMsg(
                    MessageNotify::GetNotifyString(kRefusedReLoginText), kMessageBoxShowType, connection,
                    notifymsg_selector(&NetSocketConnection::reconnectCallback));
            }
            return true;
        }
        case 29:
            // The text is stored in the member because the box is raised again from it after this
            // message is gone.
            m_strRepeatLoginMsg = static_cast<ACCOUNT_RepeatLogin*>(message)->getMessage();
            showRepeatLogin();
            return true;
        case 97: {
            qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
            if (root != nullptr) root->onServerOngoingShow(static_cast<ACCOUNT_ServerMaintenance*>(message)->getMsg());
            // Left unconsumed even after the root layer has shown the text.
            return false;
        }
        default:
            return false;
    }
}

void CQProtocolProcessor::showRepeatLogin() {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(m_strRepeatLoginMsg, kMessageBoxShowType, this,
                                                       notifymsg_selector(&CQProtocolProcessor::onNotifyRepeatLogin));
}

// Whichever button was pressed, the box is raised again with the stored text, so it cannot be
// dismissed for good from here.
void CQProtocolProcessor::onNotifyRepeatLogin(int button) {
    (void)button;
    showRepeatLogin();
}

// Every way out returns true: a refusal, a used-up count, a missing dialog or root layer, and the
// dialog being shown all consume the message.
bool CQProtocolProcessor::handlePriceResult(AbstractData* message) {
    TRADE_PriceResult* offer = static_cast<TRADE_PriceResult*>(message);
    if (offer->getSuccess() != 1) {
        showFloating(offer->getDesc());
        return true;
    }
    std::string text;
    std::string countPart;
    // A successful offer packs two things into its description, the dialog text and the remaining
    // count, with an ampersand between them. "Refill?&3" is meant to give the text "Refill?" and
    // the count 3.
    KUi::splitString(offer->getDesc(), "&", text, countPart, false);
    const int count = readCount(countPart);
    // A count part that is empty or no number reads as 0 and ends here too, with the notice that
    // the purchase limit is reached.
    if (count < 1) {
        showFloating(qorUtil::atu_rtStr("购买次数已达上限!"));
        return true;
    }
    xpCopyEntranceEliteBuy* dialog = xpCopyEntranceEliteBuy::create();
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (dialog == nullptr || root == nullptr) return true;
    // The dialog reports back to onClickBuyTiLi on this layer, and the count just parsed is handed
    // to it along with the price.
    dialog->initCommon(engine::ObjectCallback(this, &CQProtocolProcessor::onClickBuyTiLi), text, offer->getPrice(),
                       count);
    root->addChild(dialog);
    const engine::Size screen = KTOVRA::getScreenSize();
    dialog->setPosition(screen.width / 2, screen.height / 2);
    return true;
}

void CQProtocolProcessor::onClickBuyTiLi(engine::Object* sender) {
    engine::Node* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // The chosen count travels in the tag of the button that was clicked; a tag below 1 sends no
    // request.
    const int count = button->getTag();
    if (count < 1) return;
    TRADE_BuyFatigue* buy = new TRADE_BuyFatigue();
    buy->setType(static_cast<signed char>(count));
    buy->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(buy);
}
