// The role login: the player-data block of the role-login message, the
// worn look, the figure, the role's own network handler, the main star level
// request and the reset before a login.
#include "ACCOUNT.h"
#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "STAR.h"
#include "TASK.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/Reputation.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/Task.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/sptMap/qorAppAni.h"
#include "ui/chat/ChatManager.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/task/KRoutineData.h"
#include "ui/task/KTaskGoalData.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace TOVRA {

namespace {

const char* const kShadowFile = "animate/heroShade.png";
// The shadow's child tag, beside the unit's own tags.
const int kTagShadow = 1003;
// The flags sit between the buffs and the mercenaries with no count of their own. Another length
// here would make the mercenary count start at the wrong byte.
const int kFlagBlockBytes = 32;

// The attribute block of the player data, in its order.
int32_t Role::*const kAttributeBlock[] = {
    &Role::m_nAttr81,       &Role::m_nHp,           &Role::m_nMaxHp,        &Role::m_nMp,
    &Role::m_nMaxMp,        &Role::m_nAttr51,       &Role::m_nUnusedAttr,   &Role::m_nExp,
    &Role::m_nMaxExp,       &Role::m_nAttr36,       &Role::m_nFatigue,      &Role::m_nMaxFatigue,
    &Role::m_nPractice,     &Role::m_nFaith,        &Role::m_nStrength,     &Role::m_nAgility,
    &Role::m_nWisdom,       &Role::m_nConstitution, &Role::m_nMinPhyAttack, &Role::m_nMaxPhyAttack,
    &Role::m_nMinMagAttack, &Role::m_nMaxMagAttack, &Role::m_nArmor,        &Role::m_nResistance,
    &Role::m_nAttr22,       &Role::m_nAttr23,       &Role::m_nHit,          &Role::m_nDodge,
    &Role::m_nCrit,         &Role::m_nToughness,    &Role::m_nResist,       &Role::m_nCritDamage,
    &Role::m_nAttr34,       &Role::m_nAttr35,       &Role::m_nSpeed,        &Role::m_nAttr41,
};
// The table is read by position, one readInt for each entry. An entry added, removed or moved
// shifts the meaning of the values after it, and the assert catches only a changed number of
// entries.
static_assert(sizeof(kAttributeBlock) / sizeof(kAttributeBlock[0]) == 36,
              "the attribute block holds 36 values");

// The block's stream with its rule: a record that fails is dropped and ends
// the block, and everything after it reads as past the end.
class PlayerDataStream {
  public:
    explicit PlayerDataStream(const DynArray<signed char>& block)
        : m_arrBytes(block), m_tSource(m_arrBytes), m_tIn(&m_tSource, false) {}

    DataInputStream* in() { return &m_tIn; }

    // A read that wanted more than was left (a refused text length leaves
    // bytes behind) ends the block.
    void settle(const char* what) {
        // Without an over-read the block is still in step and reading goes on. After an over-read
        // with nothing left there is nothing to skip, so only the case with bytes left needs the
        // end. The zeros go to the log because no single record is to blame.
        if (m_tIn.isOverRead() && m_tIn.available() > 0) end(what, 0, 0);
    }
    // The failing record is dropped with its icon requests.
    void drop(engine::Object* record, const char* what, int index, int count) {
        // A dropped record goes into no list, so an icon that arrives later must not call back to
        // it. The requests are cancelled first, then the rest of the block is given up.
        qorNetResMgr::sharedResMgr()->cancleCallBack(record);
        end(what, index, count);
    }

  private:
    void end(const char* what, int index, int count) {
        engine::log(
            "Role: %s %d of %d of the player data failed; the rest of the block reads as past its end", what,
            index, count);
        // Skipping the remainder keeps later reads from taking bytes out of the middle of a broken
        // record as counts and fields. With 40 bytes left, 40 are skipped and none remain
        // available.
        const int left = m_tIn.available();
        if (left > 0) m_tIn.skip(left);
    }

    // The order of these three members matters: the source is built over the bytes and the reader
    // holds the address of the source, and members are constructed in the order of their
    // declaration.
    DynArray<signed char> m_arrBytes;
    ByteArrayInputStream m_tSource;
    DataInputStream m_tIn;
};

// The icon requests of a dropped mercenary's equipment and skills.
void forgetMercenary(xpYongBingDes* mercenary) {
    // Covers only the parts the mercenary holds, since each has requests under its own pointer.
    // The mercenary's own requests are cancelled by the drop that follows, so a failed record
    // needs both calls. A skill slot may be empty, hence the check.
    qorNetResMgr* mgr = qorNetResMgr::sharedResMgr();
    for (const engine::Dictionary::Element& element : *mercenary->getEquipments()) {
        mgr->cancleCallBack(element.object);
    }
    for (int i = 0; i < mercenary->skills.length(); ++i) {
        if (mercenary->skills[i].Ptr() != nullptr) mgr->cancleCallBack(mercenary->skills[i].Ptr());
    }
}

}  // namespace

// Runs once for each login and may run again on the same role, so it first clears what the login
// before left, then stores the plain fields, reads the player-data block, and only then builds the
// figure and registers for messages. A null message leaves the role as it was.
void Role::initPlayerData(ACCOUNT_RoleActorLoginOk* msg) {
    if (msg == nullptr) return;
    xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->setGoInCopy(false);
    freeResource();

    setID(msg->getPlayerId());
    m_strName = String(msg->getPlayerName());
    m_sMapId = msg->getMapId();
    m_nMirrorId = msg->getMirrorId();
    setPixelX(msg->getX());
    setPixelY(msg->getY());
    m_nDiamond = msg->getTokenAmount();
    m_nSessionId = msg->getSessionId();
    (void)msg->getMaxLevel();
    m_nVipLevel = msg->getVipLevel();
    m_nVipExp = msg->getVipExp();
    m_nVipLevelupExp = msg->getVipLevelupExp();
    m_strNextVipDesc = msg->getNextVipDesc();

    // Has to come before the figure: the level and the job used below are set from this block, not
    // from the message's own fields.
    loadPlayerData(msg->getPlayerData());

    // One shadow, whatever the logins before left.
    removeChildByTag(kTagShadow, true);
    if (engine::Sprite* shadow = engine::Sprite::create(kShadowFile)) addChild(shadow, -1, kTagShadow);
    m_cKindFlags = kKindShowLevel;
    // The base class has a level field of its own under the same name. The qualified name reaches
    // that one, while the plain name is the role's, just read from the block.
    BaseUnit::m_nLevel = m_nLevel;
    // The animation path depends on the job and is set before the player is created; the scale is
    // applied to the created player and so comes last.
    setIwcoFullPath(qorAppAni::getRoleAni(m_nJob));
    createAnimatePlayer();
    qorAppAni::setRoleScale(m_pCartoonPlayer, m_nJob);

    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Main types 19 and 75 are the two that handleSegment looks at. Both are registered before the
    // star request goes out, so its reply finds the handler in place.
    net->registerHandleSegment(handlesegment_selector(&Role::handleSegment), this, 19, 0);
    net->registerHandleSegment(handlesegment_selector(&Role::handleSegment), this, 75, 0);
    rSTAR_GetMainStarLevel();
    xpColdTimeManagement::shareColdTimeManagement()->initMerBuffPanel();

    // The role keeps its own reference to the node through retain, so a repeated login must
    // release the former one before the pointer is overwritten. If create fails, the member is
    // null and the next login has nothing to release.
    if (m_pEquipTipsNode != nullptr) m_pEquipTipsNode->release();
    m_pEquipTipsNode = xpEquipmentTipsNode::create();
    if (m_pEquipTipsNode != nullptr) m_pEquipTipsNode->retain();
}

// The block has no tags: each field is known only by its place, so the reads must keep exactly
// this order. Lists are emptied before they are filled, which makes a second login replace the
// contents instead of adding to them. A record that fails ends its own loop, and the sections
// after it still run, clearing their lists and reading from an ended stream.
void Role::loadPlayerData(const DynArray<signed char>& block) {
    PlayerDataStream stream(block);
    DataInputStream* in = stream.in();

    m_nMainTaskProgress = in->readInt();
    m_nSex = in->readByte();
    m_nCamp = in->readByte();
    m_nJob = in->readByte();
    m_nPower = in->readInt();
    // Starts equal to the power just read, so the login itself leaves no difference between the
    // two.
    m_nLastShownPower = m_nPower;
    m_nLevel = in->readShort();
    m_nUnusedShort = in->readShort();
    m_nGold = in->readInt();
    m_nBagCapacity = capacityOf(in->readShort());
    m_nBankCapacity = capacityOf(in->readShort());
    m_strUnusedText = in->readString();
    stream.settle("text");
    for (int32_t Role::*field : kAttributeBlock) this->*field = in->readInt();
    stream.settle("attribute block");

    m_pSkills->removeAllObjects();
    int count = in->readByte();
    for (int i = 0; i < count; ++i) {
        Skill* skill = Skill::create();
        if (!skill->load(in, false)) {
            stream.drop(skill, "skill", i, count);
            break;
        }
        m_pSkills->addObject(skill);
    }

    TaskArr->removeAllObjects();
    // The random task is kept outside TaskArr, so emptying that list does not remove it. Without
    // this line, a login that brings no such task would keep the old one.
    setRandomTask(nullptr);
    count = in->readByte();
    for (int i = 0; i < count; ++i) {
        Task* task = Task::create();
        if (!task->load(in)) {
            stream.drop(task, "task", i, count);
            break;
        }
        // Style 5 marks the random task, which never enters TaskArr. Three records of styles 1, 5
        // and 2 leave two tasks in the list and one set as random.
        if (task->m_nStyle == 5) {
            setRandomTask(task);
        } else {
            TaskArr->addObject(task);
        }
    }
    orderTasks();
    Task::updateGlobalData();

    // Bag equipment takes the form it has on every road; records past what a
    // list holds are read and dropped.
    for (const bool bag : {true, false}) {
        engine::Array* list = bag ? m_pBagItems : m_pBankItems;
        const unsigned int most = bag ? kMaxBagItems : kMaxBankItems;
        list->removeAllObjects();
        count = in->readShort();
        for (int i = 0; i < count; ++i) {
            GameItem* item = GameItem::create();
            if (!item->load(in)) {
                stream.drop(item, bag ? "bag item" : "bank item", i, count);
                break;
            }
            // The test comes after the load because the record's bytes must be consumed even when
            // the item is not kept. The loop continues instead of breaking, so the stream arrives
            // at the next section in step.
            if (list->count() >= most) {
                qorNetResMgr::sharedResMgr()->cancleCallBack(item);
                continue;
            }
            list->addObject(bag ? bagForm(item) : item);
        }
        if (count > static_cast<int>(most)) {
            engine::log("Role: %d items for the %s, which holds %u", count, bag ? "bag" : "bank", most);
        }
    }
    bagChanged();
    bankChanged();

    m_pEquipments->removeAllObjects();
    count = in->readByte();
    for (int i = 0; i < count; ++i) {
        Equipment* equipment = Equipment::create();
        if (!equipment->load(in)) {
            stream.drop(equipment, "worn equipment", i, count);
            break;
        }
        // Worn equipment is stored under its slot number. Slots 0, 4, 6, 7 and 10 also change the
        // figure; the others are only stored.
        m_pEquipments->setObject(equipment, equipment->m_cSlot);
        switch (equipment->m_cSlot) {
            case 0:
                setHelmetType(equipment->m_nLookType);
                setHelmetPalette(equipment->m_cPalette);
                break;
            case 4:
                setClothesType(equipment->m_nLookType);
                setClothesPalette(equipment->m_cPalette);
                break;
            case 6:
                setWeaponType(equipment->m_nLookType);
                setWeaponPalette(equipment->m_cPalette);
                break;
            case 7:
                setShieldType(equipment->m_nLookType);
                setShieldPalette(equipment->m_cPalette);
                break;
            case 10:
                // The ride shows only with m_cValueA of at least 1. With 0 the type becomes -1,
                // the same value as an empty slot, and the direction further down is then left
                // alone.
                setRideType(equipment->m_cValueA >= 1 ? equipment->m_nLookType : static_cast<short>(-1));
                setRidePalette(equipment->m_cPalette);
                break;
            default:
                break;
        }
    }
    // Slots left bare show the default look.
    if (fineEquip(0) == nullptr) setHelmetType(-1);
    if (fineEquip(4) == nullptr) setClothesType(-1);
    if (fineEquip(6) == nullptr) setWeaponType(-1);
    if (fineEquip(7) == nullptr) setShieldType(-1);
    if (fineEquip(10) == nullptr) setRideType(-1);
    // Asked only after the bare slots are reset, so a ride type from an earlier login cannot count
    // here.
    if (getRideType() != -1) setDir(9);
    setEffectType();
    ChatManager::shareChatManager()->releaseChat();
    ChatManager::shareChatManager()->getChat();

    m_pFriends->removeAllObjects();
    count = in->readByte();
    for (int i = 0; i < count; ++i) {
        Friend* entry = Friend::create();
        if (!entry->initWithData(in)) {
            stream.drop(entry, "friend", i, count);
            break;
        }
        // Set after the record is read, so entries of this list carry relation 2 whatever the read
        // left there.
        entry->m_nRelation = 2;
        m_pFriends->addObject(entry);
    }

    count = in->readByte();
    // The pairs are not kept, but they must be read to reach the titles behind them. No record
    // reports a failure here, so the loop watches for the over-read itself.
    for (int i = 0; i < count && !in->isOverRead(); ++i) {
        in->readInt();
        in->readString();
    }
    stream.settle("dropped pair");

    m_pTitles->removeAllObjects();
    count = in->readByte();
    for (int i = 0; i < count; ++i) {
        Reputation* title = Reputation::create();
        if (!title->load(in)) {
            stream.drop(title, "title", i, count);
            break;
        }
        m_pTitles->addObject(title);
    }

    // Noted before the list is emptied, since the count is 0 afterwards. The panel is set up anew
    // only if there were buffs to take away, and before the new ones are added.
    const bool hadBuffs = m_pBuffs->count() > 0;
    m_pBuffs->removeAllObjects();
    if (hadBuffs) xpColdTimeManagement::shareColdTimeManagement()->initRoleBuffPanel();
    count = in->readByte();
    for (int i = 0; i < count; ++i) {
        Buff* buff = Buff::create();
        if (!buff->load(in)) {
            stream.drop(buff, "buff", i, count);
            break;
        }
        addBuff(buff);
    }

    DynArray<signed char> flags(kFlagBlockBytes);
    in->readFully(flags);
    for (int i = 0; i < kFlagBlockBytes; ++i) {
        if (flags[i] < 0 || flags[i] > 1) flags[i] = (i == 15 || i == 16) ? 1 : 0;
    }
    stream.settle("flag block");

    m_pMercenaries->removeAllObjects();
    count = in->readByte();
    for (int i = 0; i < count; ++i) {
        const bool battle = in->readBoolean();
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->setBattle(battle ? 1 : 0);
        mercenary->load(in);
        // The load's outcome is judged by the stream: an over-read means the record was cut. The
        // battle mark stands in front of the record and is read separately.
        if (in->isOverRead()) {
            forgetMercenary(mercenary);
            stream.drop(mercenary, "mercenary", i, count);
            break;
        }
        m_pMercenaries->addObject(mercenary);
    }

    // Goals, notes and routine items share this one stream and must be read in this order. Each is
    // settled on its own, so a broken block is not read on as the next one.
    KTaskGoalData::shareData()->loadGoalWithData(in);
    stream.settle("goal block");
    KTaskGoalData::shareData()->loadNoteWithData(in);
    stream.settle("note block");
    KRoutineData::shareData()->loadItemWithData(in);
    stream.settle("routine block");
    m_bFirstGuideDone = in->readByte();

    go(0, 0);
}

// Each path returns false, including those that used the message. The casts rely on the main and
// sub type tested just before them, so a new case needs its own pair of numbers.
bool Role::handleSegment(AbstractData* msg) {
    if (msg == nullptr) return false;
    if (msg->getMainType() == 75 && msg->getSubType() == 7) {
        auto* pStar = static_cast<STAR_SendMainStarLevel*>(msg);
        m_nMainStarLevel = pStar->getLevel();
        m_nMainStarLightCount = pStar->getLightStarCount();
        // Stored and passed on: the role stands ahead of every screen opened
        // after the login, and a star screen waits for this reply too.
        return false;
    }
    if (msg->getMainType() == 19 && msg->getSubType() == 17) {
        qorSharedData* pShared = qorSharedData::sharedData();
        // The flag is set by update when it sends its request. Without it the list is not taken as
        // an answer for the role, and the current task stays as it is.
        if (!pShared->getIsRoleGetTaskList()) return false;
        DynArray<signed char> block = static_cast<TASK_SendCanAcceptTaskList*>(msg)->getToBytes();
        if (block.length() <= 0) return false;
        ByteArrayInputStream source(block);
        DataInputStream in(&source, false);
        const int count = in.readShort();
        Task* pPicked = nullptr;
        // Stops at the first main task. If the second of three records is one, the third is not
        // read; if none is, the current main task becomes null.
        for (int i = 0; i < count && pPicked == nullptr; ++i) {
            Task* pTask = Task::create();
            // A cut record ends the list.
            if (!pTask->load(&in)) break;
            if (pTask->isMainTask()) pPicked = pTask;
        }
        // The current task has to be saved before it is replaced; in the other order both would
        // name the new task.
        setLastMainTask(getCurMainTask());
        setCurMainTask(pPicked);
        // Cleared once the list has been read, so update can ask again while there is still no
        // main task.
        pShared->setIsRoleGetTaskList(false);
        return false;
    }
    return false;
}

// The answer comes back to handleSegment as main type 75, sub type 7.
void Role::rSTAR_GetMainStarLevel() {
    qorNetConnect::sharedNetConnect()->sendRequest(new STAR_GetMainStarLevel());
}

// With no current main task, update looks for one afresh. The flag is cleared too, because one
// left set by an earlier login would keep update from sending its request.
void Role::freeResource() {
    setLastMainTask(nullptr);
    setCurMainTask(nullptr);
    safeDeleteAnimatePlayer(m_pCartoonPlayer);
    qorSharedData::sharedData()->setIsRoleGetTaskList(false);
}

}  // namespace TOVRA
