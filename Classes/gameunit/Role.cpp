/*
 * Keeps the player's character: bag, bank, worn equipment, mercenaries, pets, skills, tasks,
 * titles, friends and buffs, each in a container the role holds a count on. Changes to the bag and
 * bank end in bagChanged or bankChanged, which restore the item positions and, for the bag, the
 * better-equipment marks. Tasks, titles and friends are put back in order after an entry is added.
 * Lookups walk the lists and return the stored objects themselves, so edits through a result alter
 * the role's state.
 */
#include "gameunit/Role.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/Pet.h"
#include "gameunit/Reputation.h"
#include "gameunit/Skill.h"
#include "gameunit/Task.h"
#include "gameunit/assignRetained.h"
#include "gameunit/clampToInt32.h"
#include "net/protocol/Segment.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "scene/SceneLoader.h"
#include "scene/qorAppSceneLayer.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace TOVRA {

namespace {

// Indexed by job number in blocks of four, a base class followed by its three advancements: 8 is
// the mage and 9 its first advancement. isRoleJob must not accept a number above 15, since
// getJobName indexes with it.
const char* const kJobNames[16] = {
    "战士", "战士转职1", "战士转职2", "战士转职3", "牧师", "牧师转职1", "牧师转职2", "牧师转职3",
    "法师", "法师转职1", "法师转职2", "法师转职3", "游侠", "游侠转职1", "游侠转职2", "游侠转职3",
};

const int kShineSlots = 9;
const int kRewardIcons = 10;

GameItem* itemAt(engine::Array* list, int index) {
    // The signed test comes before the cast to unsigned, so the -1 of a failed search gives null
    // instead of a huge index.
    if (index < 0 || index >= static_cast<int>(list->count())) return nullptr;
    return static_cast<GameItem*>(list->objectAtIndex(static_cast<unsigned int>(index)));
}

// The n-th item of the kind: by make id for kind 0, else by item id.
GameItem* findIn(engine::Array* list, int id, int kind, int n) {
    for (engine::Object* object : *list) {
        GameItem* item = static_cast<GameItem*>(object);
        if (item->getItemType() != kind) continue;
        if ((kind == 0 ? item->m_nMakeId : item->getItemId()) != id) continue;
        // The count goes down on full matches alone, so n = 0 gives the first match and n = 1 the
        // second.
        if (n-- == 0) return item;
    }
    return nullptr;
}

// Compares the make id whatever the kind, whereas findIn switches to the item id for kinds other
// than 0.
GameItem* findByMakeId(engine::Array* list, int makeId, int kind) {
    for (engine::Object* object : *list) {
        GameItem* item = static_cast<GameItem*>(object);
        if (item->m_nMakeId == makeId && item->getItemType() == kind) return item;
    }
    return nullptr;
}

// The counts of the item id (of the kind, unless kind is kAnyKind).
const int kAnyKind = INT32_MIN;

int totalIn(engine::Array* list, int itemId, int kind) {
    // Summed in 64 bits so that several large stacks cannot overflow before the result is brought
    // into int range.
    int64_t total = 0;
    for (engine::Object* object : *list) {
        GameItem* item = static_cast<GameItem*>(object);
        if ((kind == kAnyKind || item->getItemType() == kind) && item->getItemId() == itemId) {
            total += item->getCount();
        }
    }
    return clampToInt32(total);
}

void insertItem(engine::Array* list, GameItem* item, int index) {
    // An index outside the list appends. In a list of 3, index 1 inserts before the second item,
    // while 3 and -1 both add at the end.
    if (index >= 0 && index < static_cast<int>(list->count())) {
        list->insertObject(item, static_cast<unsigned int>(index));
    } else {
        list->addObject(item);
    }
}

// An item's bag index is its place in the list, so each insertion or removal makes later indexes
// stale until this runs.
void renumber(engine::Array* list) {
    int index = 0;
    for (engine::Object* object : *list) static_cast<GameItem*>(object)->setBagIndex(index++);
}

// A record that does not go into a list lets its icon request go.
void letGo(GameItem* item) {
    qorNetResMgr::sharedResMgr()->cancleCallBack(item);
}

// Whether a new entry may join the list: a stack of at least one, and room.
bool admitted(engine::Array* list, GameItem* item, unsigned int most, const char* where) {
    if (item->getCount() < 1) return false;
    // The limit is inclusive: an entry is let in while the list is one short of it, so the list
    // can reach the limit but not pass it.
    if (list->count() < most) return true;
    engine::log("Role: the %s holds %u entries already; item %d is dropped", where, most, item->m_nMakeId);
    return false;
}

GameItem* takeItem(engine::Array* list, int index) {
    GameItem* item = itemAt(list, index);
    if (item == nullptr) return nullptr;
    // Removing the item drops the list's count. The extra retain, paired with autorelease, keeps
    // it alive for the caller, who must retain it to hold it longer.
    item->retain();
    item->autorelease();
    list->removeObjectAtIndex(static_cast<unsigned int>(index));
    return item;
}

void replaceList(engine::Array*& slot, engine::Array* array) {
    // A null array is replaced by an empty one, so the bag, bank and mercenary lists can be walked
    // without null checks.
    assignRetained(slot, array != nullptr ? array : engine::Array::create());
}

// Moves the entries of list into a stable order where ranksBefore(a, b)
// puts a ahead of b.
template <typename T, typename Before>
void stableOrder(engine::Array* list, Before ranksBefore) {
    const unsigned int count = list->count();
    for (unsigned int i = 1; i < count; ++i) {
        unsigned int j = i;
        // Each entry moves forward while it ranks strictly ahead of its neighbour. With larger ids
        // first, 3, 5, 4 becomes 5, 3, 4 and then 5, 4, 3. The test must be false for equal
        // entries, or they would swap and lose their order.
        while (j > 0 && ranksBefore(static_cast<T*>(list->objectAtIndex(j)),
                                    static_cast<T*>(list->objectAtIndex(j - 1)))) {
            list->exchangeObjectAtIndex(j, j - 1);
            --j;
        }
    }
}

// The ids come out in list order, as a copy that later changes to the list do not touch.
DynArray<int> idsOf(engine::Array* list, int (*idOf)(engine::Object*)) {
    DynArray<int> ids(static_cast<int>(list->count()));
    for (int i = 0; i < ids.length(); ++i) ids[i] = idOf(list->objectAtIndex(static_cast<unsigned int>(i)));
    return ids;
}

}  // namespace

// Number of showNameChange calls for which one name stays up.
int Role::nameShowTime = 100;

// Containers made with new already carry one count, which belongs to the role. They are not
// retained again, and the destructor releases each one once.
Role::Role()
    : m_arrRewardIconShow(kRewardIcons),
      m_pBagItems(new engine::Array()),
      m_pBankItems(new engine::Array()),
      m_pFriends(new engine::Array()),
      m_pMercenaries(new engine::Array()),
      m_pEquipments(new engine::Dictionary()),
      m_pEquipChanges(new engine::Array()),
      m_pTitles(new engine::Array()),
      TaskArr(new engine::Array()),
      m_pSkills(new engine::Array()),
      m_pPets(new engine::Array()),
      m_pBuffs(new engine::Array()),
      m_arrShowNames(0) {
    m_cClassType = kRole;
    // -1 stands for a slot without a mark, so make ids must not use it.
    for (int& mark : m_arrShineMakeId) mark = -1;
    for (int i = 0; i < kRewardIcons; ++i) m_arrRewardIconShow[i] = 1;
    go(-100, -100);
    setDir(1);
}

Role::~Role() {
    if (m_pEquipTipsNode != nullptr) m_pEquipTipsNode->release();
    engine::Object* held[] = {LastMainTask, CurMainTask,    m_pPets,         m_pBagItems,   m_pBankItems,
                              m_pFriends,   m_pMercenaries, m_pEquipChanges, m_pEquipments, m_pTitles,
                              TaskArr,      m_pSkills,      RandomTask,      m_pBuffs};
    for (engine::Object* object : held) {
        // The last, current and random tasks may be unset, hence the null test.
        if (object != nullptr) object->release();
    }
}

Role* Role::shareRole() {
    // One role for the whole run, kept alive by its own count; nodes that
    // hold it as a child add and drop theirs.
    static Role* s_pRole = new Role();
    return s_pRole;
}

std::string Role::getJobName(int job) {
    return qorUtil::atu_rtStr(kJobNames[isRoleJob(job) ? job : 0]);
}

void Role::setBagItemList(engine::Array* items) {
    // The new list is taken as it is: unlike addItem and reRangeItem, this does not pass entries
    // through bagForm or apply the size limit, so the caller must supply them ready for the bag.
    replaceList(m_pBagItems, items);
    bagChanged();
}

void Role::setMercenaryList(engine::Array* mercenaries) {
    replaceList(m_pMercenaries, mercenaries);
}

void Role::playEffDone() {
    // The effect is removed first, then the property differences gathered by updateDisplayProperty
    // are shown.
    removeEff();
    xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->showProperChange();
}

DynArray<int> Role::getSpeed() const {
    const int speed = getMoveSpeed();
    DynArray<int> step(2);
    step[0] = 0;
    step[1] = 0;
    // Directions come in pairs eight apart that move alike: 0 and 8 lower the first component, 1
    // and 9 raise it, 2 and 10 lower the second, 3 and 11 raise it. With speed 4, direction 10
    // gives {0, -4}. Any other direction gives {0, 0}.
    switch (m_cDir) {
        case 0:
        case 8:
            step[0] = -speed;
            break;
        case 1:
        case 9:
            step[0] = speed;
            break;
        case 2:
        case 10:
            step[1] = -speed;
            break;
        case 3:
        case 11:
            step[1] = speed;
            break;
        default:
            break;
    }
    return step;
}

void Role::setTaskArr(engine::Array* tasks) {
    assignRetained(TaskArr, tasks);
}
void Role::setRandomTask(Task* task) {
    assignRetained(RandomTask, task);
}
void Role::setLastMainTask(Task* task) {
    assignRetained(LastMainTask, task);
}
void Role::setCurMainTask(Task* task) {
    assignRetained(CurMainTask, task);
}

// ---- bag and bank ----

int16_t Role::capacityOf(int32_t value) {
    // The value is cut to 16 bits, and negatives before or after the cut become 0. So 40000 turns
    // into -25536 and yields 0, while 65546 wraps to 10.
    const int16_t cells = static_cast<int16_t>(value);
    return value < 0 || cells < 0 ? 0 : cells;
}

// Returns the object that really sits in the bag, which may be a copy of the argument, so callers
// should go on with the result. Null means the item was refused and its icon request cancelled.
GameItem* Role::addItem(GameItem* item, int index) {
    if (item == nullptr) return nullptr;
    if (!admitted(m_pBagItems, item, kMaxBagItems, "bag")) {
        letGo(item);
        return nullptr;
    }
    // Converted after admission, so a refused item is not copied and its icon request is still
    // registered on the item that letGo receives.
    GameItem* entry = bagForm(item);
    insertItem(m_pBagItems, entry, index);
    bagChanged();
    return entry;
}

GameItem* Role::addBankItem(GameItem* item, int index) {
    if (item == nullptr) return nullptr;
    if (!admitted(m_pBankItems, item, kMaxBankItems, "bank")) {
        letGo(item);
        return nullptr;
    }
    // The bank stores the record as it came, without turning equipment into an Equipment object.
    insertItem(m_pBankItems, item, index);
    bankChanged();
    return item;
}

// Equipment (kind 0) is kept as an Equipment object in the bag, whichever
// road it came by: a plain item record is copied into one, and an icon
// request still out moves to the copy, the record the bag keeps.
GameItem* Role::bagForm(GameItem* item) {
    // The dynamic_cast tests the real type of the object, since a kind 0 item may still be a plain
    // GameItem.
    if (item->getItemType() != 0 || dynamic_cast<Equipment*>(item) != nullptr) return item;
    Equipment* copy = Equipment::create();
    *copy = *item;
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    if (resources->hasCallBack(item)) {
        resources->cancleCallBack(item);
        copy->registerIconDownload();
    }
    return copy;
}

void Role::bagChanged() {
    renumber(m_pBagItems);
    for (int& mark : m_arrShineMakeId) {
        // A mark lasts while some kind 0 item with its make id is in the bag. Selling one of two
        // identical pieces keeps it, losing the last one clears it.
        if (mark != -1 && findItem(mark, 0) == nullptr) mark = -1;
    }
}

void Role::bankChanged() {
    renumber(m_pBankItems);
}

GameItem* Role::findItem(int id, int kind, int n) const {
    return findIn(m_pBagItems, id, kind, n);
}

GameItem* Role::findItemInBank(int id, int kind) const {
    return findIn(m_pBankItems, id, kind, 0);
}

GameItem* Role::findItemByMakeId(int makeId, int kind) const {
    return findByMakeId(m_pBagItems, makeId, kind);
}

GameItem* Role::findItemInBankByMakeId(int makeId, int kind) const {
    return findByMakeId(m_pBankItems, makeId, kind);
}

GameItem* Role::findItemByIndex(int index) const {
    return itemAt(m_pBagItems, index);
}

GameItem* Role::findItemInBankByIndex(int index) const {
    return itemAt(m_pBankItems, index);
}

// The result is a new array, but its entries are the bag's own items and not copies.
engine::Array* Role::findItems(int itemId) const {
    engine::Array* found = engine::Array::create();
    for (engine::Object* object : *m_pBagItems) {
        if (static_cast<GameItem*>(object)->getItemId() == itemId) found->addObject(object);
    }
    return found;
}

int Role::getItemCount(int itemId) const {
    return totalIn(m_pBagItems, itemId, kAnyKind);
}

int Role::getItemTotal(int itemId, int kind) const {
    return totalIn(m_pBagItems, itemId, kind);
}

int Role::getBankItemTotal(int itemId, int kind) const {
    return totalIn(m_pBankItems, itemId, kind);
}

// The items behind the removed one move up: after index 2 is taken out, the old 3 answers to 2. To
// remove several by index, start with the highest.
GameItem* Role::removeItem(int index) {
    GameItem* item = takeItem(m_pBagItems, index);
    if (item != nullptr) bagChanged();
    return item;
}

GameItem* Role::removeItemInBank(int index) {
    GameItem* item = takeItem(m_pBankItems, index);
    if (item != nullptr) bankChanged();
    return item;
}

bool Role::isBagFull() const {
    return static_cast<int>(m_pBagItems->count()) > m_nBagCapacity;
}

engine::Array* Role::equipmentInBag() const {
    engine::Array* found = engine::Array::create();
    for (engine::Object* object : *m_pBagItems) {
        if (static_cast<GameItem*>(object)->getItemType() == 0) found->addObject(object);
    }
    return found;
}

// Replaces the whole bag (flag 0) or bank (any other flag). The block holds a 16-bit count
// followed by the item records. The new list is built apart and swapped in at the end, so the
// current one stays complete while the records are read.
void Role::reRangeItem(Segment* segment) {
    if (segment == nullptr) return;
    const int flag = segment->readInt();
    DynArray<signed char> block = segment->readBytes();
    const bool bank = flag != 0;
    engine::Array* items = engine::Array::create();
    // An empty block skips the reading and leaves the new list empty, which clears the bag or
    // bank. A negative count has the same effect, as the loop does not run.
    if (block.length() > 0) {
        ByteArrayInputStream source(block);
        DataInputStream in(&source, false);
        const int count = in.readShort();
        const unsigned int most = bank ? kMaxBankItems : kMaxBagItems;
        for (int i = 0; i < count; ++i) {
            GameItem* item = GameItem::create();
            if (!item->load(&in)) {
                // A cut record is dropped with its icon request.
                letGo(item);
                // After a cut record the position of the next one is unknown, so reading stops;
                // the items already read are kept.
                break;
            }
            if (items->count() >= most) {
                // Read to keep the block's order; there is no room for it.
                letGo(item);
                continue;
            }
            items->addObject(bank ? item : bagForm(item));
        }
        if (count > static_cast<int>(most)) {
            engine::log("Role: %d items for the %s, which holds %u", count, bank ? "bank" : "bag", most);
        }
    }
    if (bank) {
        replaceList(m_pBankItems, items);
        // The positions and marks describe the old list until this call.
        bankChanged();
    } else {
        replaceList(m_pBagItems, items);
        bagChanged();
    }
}

// ---- better-equipment marks ----

void Role::updateBagShine(GameItem* item) {
    if (item == nullptr || item->getItemType() != 0) return;
    // A mask of 0 fits every job; otherwise bit n stands for job n, so mask 48 (bits 4 and 5)
    // admits jobs 4 and 5. Limiting the job to 0 to 30 keeps the shift within a signed int.
    if (item->m_nJobMask != 0 && (m_nJob < 0 || m_nJob > 30 || (item->m_nJobMask & (1 << m_nJob)) == 0))
        return;
    Equipment* worn = fineEquip(item->m_cSlot);
    // An empty slot counts as an improvement and equal power does not. The piece must also be
    // unbeaten in the bag, so that one slot does not advertise a second-best item.
    if ((worn == nullptr || worn->m_nBattlePower < item->m_nBattlePower) && bCompareEquipPowerBetter(item)) {
        setShineMakeIdArr(item->m_cSlot, item->m_nMakeId);
    }
}

bool Role::bCompareEquipPowerBetter(GameItem* item) const {
    for (engine::Object* object : *m_pBagItems) {
        GameItem* other = static_cast<GameItem*>(object);
        // The comparison is strict, so the item itself, already in the bag, and others of equal
        // power do not stand in its way.
        if (other->getItemType() == 0 && other->m_cSlot == item->m_cSlot &&
            other->m_nBattlePower > item->m_nBattlePower) {
            return false;
        }
    }
    return true;
}

void Role::setShineMakeIdArr(int slot, int makeId) {
    if (slot >= 0 && slot < kShineSlots) m_arrShineMakeId[slot] = makeId;
    // The tip node gets the bag's own item, looked up by make id, so the item has to be in the bag
    // before this is called. A slot outside 0 to 8 sets no mark but still reaches the node.
    if (m_pEquipTipsNode != nullptr) m_pEquipTipsNode->addEquip(findItem(makeId, 0));
}

bool Role::bShineGezi(GameItem* item) const {
    if (item == nullptr || item->getItemType() != 0) return false;
    for (int mark : m_arrShineMakeId) {
        // Marks hold make ids, not single objects, so all bag items with the same make id shine
        // together.
        if (mark == item->m_nMakeId) return true;
    }
    return false;
}

void Role::changeToUnShineState(int makeId) {
    for (int& mark : m_arrShineMakeId) {
        if (mark == makeId) mark = -1;
    }
}

void Role::setAllShineMakeIdToNull() {
    for (int& mark : m_arrShineMakeId) mark = -1;
}

// True when the piece beats what the role or one of the mercenaries wears in that slot. Unlike in
// updateBagShine, an empty slot does not count as an improvement, and the job mask is not
// consulted.
bool Role::compareEquipment(Equipment* equipment) const {
    if (equipment == nullptr) return false;
    Equipment* worn = fineEquip(equipment->m_cSlot);
    if (worn != nullptr && worn->m_nBattlePower < equipment->m_nBattlePower) return true;
    for (engine::Object* object : *m_pMercenaries) {
        xpYongBingDes* mercenary = static_cast<xpYongBingDes*>(object);
        Equipment* held =
            dynamic_cast<Equipment*>(mercenary->getEquipments()->objectForKey(equipment->m_cSlot));
        if (held != nullptr && held->m_nBattlePower < equipment->m_nBattlePower) return true;
    }
    return false;
}

// ---- worn equipment and guide lookups ----

Equipment* Role::fineEquip(int slot) const {
    // The cast turns both a missing entry and an object of another type into null.
    return dynamic_cast<Equipment*>(m_pEquipments->objectForKey(slot));
}

void Role::addEquipChange(engine::Object* equipment) {
    if (equipment != nullptr) m_pEquipChanges->addObject(equipment);
}

void Role::jobAndLevel(xpYongBingDes* mercenary, int& job, int& level) const {
    // A null mercenary stands for the role itself.
    job = mercenary != nullptr ? mercenary->job : m_nJob;
    level = mercenary != nullptr ? mercenary->level : m_nLevel;
}

int Role::firstEquipIndex(int job, int level, bool backwards) const {
    const int count = static_cast<int>(m_pBagItems->count());
    for (int k = 0; k < count; ++k) {
        // Backwards, the index runs from the end: with 5 items, k = 0 looks at 4 and k = 4 at 0.
        // The result is a position in the bag either way.
        const int i = backwards ? count - 1 - k : k;
        GameItem* item = itemAt(m_pBagItems, i);
        if (item->getItemType() != 0) continue;
        // Job -1 switches the job check off, as level -1 does for the level check below. Any other
        // job outside 0 to 30 fits unrestricted items alone.
        if (job != -1 && item->m_nJobMask != 0 &&
            (job < 0 || job > 30 || (item->m_nJobMask & (1 << job)) == 0)) {
            continue;
        }
        if (level != -1 && item->m_nRequiredLevel > level) continue;
        return i;
    }
    return -1;
}

int Role::firstEquipIndex(xpYongBingDes* mercenary) const {
    int job = 0, level = 0;
    jobAndLevel(mercenary, job, level);
    return firstEquipIndex(job, level, false);
}

int Role::firstEquipIndexR(xpYongBingDes* mercenary) const {
    int job = 0, level = 0;
    jobAndLevel(mercenary, job, level);
    return firstEquipIndex(job, level, true);
}

GameItem* Role::getEquipmentForGuide(xpYongBingDes* mercenary) const {
    // When nothing fits, the index is -1, which the lookup answers with null.
    return findItemByIndex(firstEquipIndexR(mercenary));
}

GameItem* Role::getEquipmentForGuide(int job, int level) const {
    return findItemByIndex(getEquipmentIndexForGuide(job, level));
}

int Role::getEquipmentIndexForGuide(int job, int level) const {
    return firstEquipIndex(job, level, true);
}

// ---- pets ----

Pet* Role::addPet(Pet* pet) {
    // Ids are unique in the list: a second pet with a known id is refused and the first one stays.
    if (pet == nullptr || getPet(pet->getID()) != nullptr) return nullptr;
    m_pPets->addObject(pet);
    return pet;
}

Pet* Role::getPet(int id) const {
    for (engine::Object* object : *m_pPets) {
        Pet* pet = static_cast<Pet*>(object);
        if (pet->getID() == id) return pet;
    }
    return nullptr;
}

DynArray<int> Role::getPetIDs() const {
    return idsOf(m_pPets, [](engine::Object* o) { return static_cast<Pet*>(o)->getID(); });
}

void Role::removePet(int id) {
    Pet* pet = getPet(id);
    if (pet == nullptr) return;
    // The pet in use is held apart from the list, so it is cleared here or the role would go on
    // using a removed pet. The list still holds the pet at this point, which keeps the pointer
    // good for the removal below.
    if (pet == m_pUsedPet) assignRetained(m_pUsedPet, static_cast<Pet*>(nullptr));
    m_pPets->removeObject(pet);
}

// ---- mercenaries ----

xpYongBingDes* Role::getMercenary(int id) const {
    for (engine::Object* object : *m_pMercenaries) {
        xpYongBingDes* mercenary = static_cast<xpYongBingDes*>(object);
        if (mercenary->id == id) return mercenary;
    }
    return nullptr;
}

int Role::getSelfPower() const {
    int64_t power = m_nPower;
    for (engine::Object* object : *m_pMercenaries) {
        xpYongBingDes* mercenary = static_cast<xpYongBingDes*>(object);
        // Takes the power of each mercenary in battle off the role's total. With a total of 5000
        // and two of them at 1200 and 800, 3000 is left.
        if (mercenary->getBattle() != 0) power -= mercenary->power;
    }
    return clampToInt32(power);
}

// ---- skills ----

void Role::addSkill(DynArray<signed char>& bytes) {
    if (bytes.length() <= 0) return;
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    Skill* skill = Skill::create();
    if (skill->load(&in, false)) {
        m_pSkills->addObject(skill);
    } else {
        // A skill that did not load whole is not stored, so its icon request is cancelled with it.
        qorNetResMgr::sharedResMgr()->cancleCallBack(skill);
    }
}

// Searches by getId, the number that dependencies use, whereas getSkill and getSkillIDs go by
// getKeyId.
Skill* Role::findSkillById(int id) const {
    for (engine::Object* object : *m_pSkills) {
        Skill* skill = static_cast<Skill*>(object);
        if (skill->getId() == id) return skill;
    }
    return nullptr;
}

Skill* Role::getSkill(int id) const {
    // A key id of -1 marks a skill without one; several may share it, so it is not searchable and
    // getSkillIDs leaves it out.
    if (id == -1) return nullptr;
    for (engine::Object* object : *m_pSkills) {
        Skill* skill = static_cast<Skill*>(object);
        if (skill->getKeyId() == id) return skill;
    }
    return nullptr;
}

DynArray<int> Role::getSkillIDs(int value) const {
    std::vector<int> found;
    for (engine::Object* object : *m_pSkills) {
        Skill* skill = static_cast<Skill*>(object);
        if (skill->getKeyId() == -1) continue;
        // A value of -1 accepts all skills with a key id. Matches are gathered in a vector first
        // because the result array is sized when it is built.
        if (value == -1 || skill->m_uShortByteA == value) found.push_back(skill->getKeyId());
    }
    DynArray<int> ids(static_cast<int>(found.size()));
    for (int i = 0; i < ids.length(); ++i) ids[i] = found[static_cast<size_t>(i)];
    return ids;
}

void Role::updateSkillLevel(int id, int level, int count) {
    Skill* skill = getSkill(id);
    if (skill == nullptr) return;
    // Level 0 takes the skill off the list. Otherwise the level is stored in a signed char, so it
    // must stay within 127.
    if (level == 0) {
        m_pSkills->removeObject(skill);
        return;
    }
    skill->m_cShortLevel = static_cast<signed char>(level);
    // The old description belongs to the former level. It is emptied and, below, the requested
    // flag is reset, so the text counts as not asked for.
    skill->m_strDescText.clear();
    skill->m_nShortCount = static_cast<short>(count);
    skill->m_bDescRequested = false;
}

bool Role::canLearnNewSkill() const {
    for (engine::Object* object : *m_pSkills) {
        Skill* skill = static_cast<Skill*>(object);
        // Skills already learned and those above the role's level are passed over; one remaining
        // skill with its dependencies met is enough for true.
        if (skill->getCurLevel() >= 1 || skill->getNeedLevel() > m_nLevel) continue;
        bool met = true;
        const int depends = skill->m_arrDependIds.length();
        for (int i = 0; i < depends && met; ++i) {
            Skill* needed = findSkillById(skill->m_arrDependIds[i]);
            // A dependency without a listed level needs level 0, yet the skill must still be in
            // the list. With ids {10, 11} and levels {3}, skill 10 must have reached level 3 and
            // skill 11 need only be present.
            const int neededLevel = i < skill->m_arrDependLevels.length() ? skill->m_arrDependLevels[i] : 0;
            met = needed != nullptr && needed->getCurLevel() >= neededLevel;
        }
        if (met) return true;
    }
    return false;
}

engine::Array* Role::Get_SkillTreeNameList(int) const {
    return engine::Array::create();
}

engine::Dictionary* Role::getSkillTreeMap(int) const {
    return engine::Dictionary::create();
}

engine::Array* Role::getSkillTreeNodeMap(int, int) const {
    return engine::Array::create();
}

// ---- tasks ----

void Role::addTask(Task* task) {
    if (task == nullptr) return;
    // The caller may pass the very task that is already listed. Removing the entry with the same
    // id could then drop its last count, so one is held until the end.
    task->retain();
    // The old entry is replaced, not completed, hence false: the finished flag stays untouched.
    if (findTask(task->getTaskId()) != nullptr) removeTask(task->getTaskId(), false);
    if (TaskArr->count() == 0) setCurMainTask(nullptr);
    // Tasks of style 5 live outside TaskArr in a single place, so a new one displaces the one
    // before it and does not raise the received flag.
    if (task->m_nStyle == 5) {
        setRandomTask(task);
    } else {
        TaskArr->addObject(task);
        qorSharedData::sharedData()->setHaveReceiveTask(true);
    }
    task->release();
    orderTasks();
    Task::updateGlobalData();
}

void Role::removeTask(int id, bool finished) {
    for (unsigned int i = 0; i < TaskArr->count(); ++i) {
        Task* task = static_cast<Task*>(TaskArr->objectAtIndex(i));
        if (task->getTaskId() != id) continue;
        if (CurMainTask != nullptr && CurMainTask->getTaskId() == id) {
            // The last main task takes its own count before the current one is cleared, so the
            // task outlives its removal from the list.
            setLastMainTask(CurMainTask);
            setCurMainTask(nullptr);
        }
        TaskArr->removeObjectAtIndex(i);
        orderTasks();
        if (finished) qorSharedData::sharedData()->setHaveTaskFinish(true);
        // orderTasks has rebuilt the list, so the index no longer means anything and the walk must
        // end here.
        break;
    }
    // The random task is not in TaskArr and has to be checked by itself.
    if (RandomTask != nullptr && RandomTask->getTaskId() == id) {
        setRandomTask(nullptr);
        if (finished) qorSharedData::sharedData()->setHaveTaskFinish(true);
    }
    Task::updateGlobalData();
}

// Covers the random task as well, while getTaskByID looks at the list alone.
Task* Role::findTask(int id) const {
    Task* task = getTaskByID(id);
    if (task != nullptr) return task;
    if (RandomTask != nullptr && RandomTask->getTaskId() == id) return RandomTask;
    return nullptr;
}

Task* Role::getTaskByID(int id) const {
    for (engine::Object* object : *TaskArr) {
        Task* task = static_cast<Task*>(object);
        if (task->getTaskId() == id) return task;
    }
    return nullptr;
}

DynArray<int> Role::getTaskIds() const {
    return idsOf(TaskArr, [](engine::Object* o) { return static_cast<Task*>(o)->getTaskId(); });
}

Task* Role::getAcceptMainTask(engine::Array* tasks) {
    if (tasks == nullptr) return nullptr;
    for (engine::Object* object : *tasks) {
        Task* task = static_cast<Task*>(object);
        if (task->isMainTask()) return task;
    }
    return nullptr;
}

Task* Role::getAcceptMainTask() {
    return getAcceptMainTask(shareRole()->TaskArr);
}

void Role::orderTasks() {
    // The copy holds the tasks while TaskArr is emptied and refilled. The array object stays the
    // same, so others pointing to it see the new order.
    engine::Array* sorted = engine::Array::createWithArray(TaskArr);
    TaskArr->removeAllObjects();
    const unsigned int count = sorted->count();
    for (unsigned int j = 0; j < count; ++j) {
        for (unsigned int n = j; n < count; ++n) {
            // Sorts by rising sort order. Swaps reach across the list, so tasks with equal values
            // may change places.
            if (static_cast<Task*>(sorted->objectAtIndex(n))->m_nSortOrder <
                static_cast<Task*>(sorted->objectAtIndex(j))->m_nSortOrder) {
                sorted->exchangeObjectAtIndex(j, n);
            }
        }
    }
    // Two passes put style 0 ahead of the others, each group keeping its sort order. Orders 3, 1,
    // 2 with styles 0, 2, 0 come out as 2, 3, 1.
    for (engine::Object* object : *sorted) {
        if (static_cast<Task*>(object)->m_nStyle == 0) TaskArr->addObject(object);
    }
    for (engine::Object* object : *sorted) {
        if (static_cast<Task*>(object)->m_nStyle != 0) TaskArr->addObject(object);
    }
}

DynArray<int> Role::getTaskLevelClr(int taskLevel) const {
    // The difference is the role's level minus the task's: -6 or less gives row 0, -5 to -3 row 1,
    // -2 to 2 row 2, 3 to 5 row 3, and 6 or more row 4. A level 20 role with a level 24 task has
    // -4 and gets row 1.
    const int d = m_nLevel - taskLevel;
    int row = 3;
    if (d <= -6) {
        row = 0;
    } else if (d < -2) {
        row = 1;
    } else if (d <= 2) {
        row = 2;
    } else if (d > 5) {
        row = 4;
    }
    return BaseUnit::TASK_NAME_CLR[row];
}

// ---- titles ----

bool Role::addTitle(Reputation* title) {
    if (title == nullptr) return false;
    Reputation* old = findTitle(title->m_nId);
    // A title with the same id is replaced, so ids stay unique; the result is true just for an id
    // that was not held before.
    if (old != nullptr) m_pTitles->removeObject(old);
    m_pTitles->addObject(title);
    orderTitle();
    return old == nullptr;
}

Reputation* Role::findTitle(int id) const {
    for (engine::Object* object : *m_pTitles) {
        Reputation* title = static_cast<Reputation*>(object);
        if (title->m_nId == id) return title;
    }
    return nullptr;
}

Reputation* Role::getCurrTitle() const {
    // -1 means that no title is worn. A worn id missing from the list gives null as well.
    return m_nCurTitleId == -1 ? nullptr : findTitle(m_nCurTitleId);
}

void Role::orderTitle() {
    // Larger ids come first.
    stableOrder<Reputation>(m_pTitles, [](Reputation* a, Reputation* b) { return a->m_nId > b->m_nId; });
}

// ---- friends ----

void Role::addFriend(int id, const String& name, signed char sex, signed char status) {
    Friend* entry = Friend::create();
    entry->m_nId = id;
    entry->m_strName = name;
    entry->m_cSex = sex;
    entry->m_cStatus = status;
    m_pFriends->addObject(entry);
    orderFriends();
}

Friend* Role::getFriend(int id) const {
    for (engine::Object* object : *m_pFriends) {
        Friend* entry = static_cast<Friend*>(object);
        if (entry->m_nId == id) return entry;
    }
    return nullptr;
}

DynArray<int> Role::getFriendIDs() const {
    return idsOf(m_pFriends, [](engine::Object* o) { return static_cast<Friend*>(o)->m_nId; });
}

bool Role::removeFriend(int id) {
    Friend* entry = getFriend(id);
    if (entry == nullptr) return false;
    m_pFriends->removeObject(entry);
    return true;
}

void Role::orderFriends() {
    // A higher status comes first, and friends of equal status keep the order in which they were
    // added.
    stableOrder<Friend>(m_pFriends, [](Friend* a, Friend* b) { return a->m_cStatus > b->m_cStatus; });
}

// ---- buffs ----

void Role::addBuff(Buff* buff) {
    if (buff == nullptr) return;
    // Kind 1 lasts by its second value, the other kinds by their remaining seconds.
    const bool stays = buff->m_cKind == 1 ? buff->m_llSecondValue > 0 : buff->m_llRemainSeconds > 0;
    for (unsigned int i = 0; i < m_pBuffs->count(); ++i) {
        // The list keeps one buff per kind. The old one goes even when the new one has nothing
        // left, so an expired buff passed in here ends the effect.
        if (static_cast<Buff*>(m_pBuffs->objectAtIndex(i))->m_cKind == buff->m_cKind) {
            m_pBuffs->removeObjectAtIndex(i);
            break;
        }
    }
    if (stays) m_pBuffs->addObject(buff);
    xpColdTimeManagement::shareColdTimeManagement()->initRoleBuffPanel();
}

bool Role::getHasBuff(int attribute, engine::Array* list) {
    if (list == nullptr) return false;
    for (engine::Object* object : *list) {
        if (static_cast<Buff*>(object)->m_nAttrId == attribute) return true;
    }
    return false;
}

// ---- life and mana ----

namespace {

int32_t limited(int32_t value, int32_t delta, int32_t maximum) {
    // Added in 64 bits so that a large delta cannot wrap. With 80 of 100, +50 gives 100 and -200
    // gives 0. The lower bound is applied last, so even a negative maximum gives 0.
    int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum > maximum) sum = maximum;
    if (sum < 0) sum = 0;
    return static_cast<int32_t>(sum);
}

}  // namespace

void Role::changeHp(int delta) {
    m_nHp = limited(m_nHp, delta, m_nMaxHp);
}

void Role::changeMp(int delta) {
    m_nMp = limited(m_nMp, delta, m_nMaxMp);
}

// ---- look ----

int Role::lookOffset() const {
    // Looks exist for jobs 0 to 8 in two runs: sex 1 takes 0 to 8 and sex 0 takes 9 to 17, so job
    // 4 gives 4 or 13. Anything else is -1, which callers must test before adding it to a base.
    if (m_nJob < 0 || m_nJob > 8) return -1;
    if (m_nSex == 1) return m_nJob;
    if (m_nSex == 0) return 9 + m_nJob;
    return -1;
}

short Role::resIdTrans(short type, signed char part) const {
    if (type == -1) {
        // Type -1 means that nothing is worn there. Parts 3 and 4 then fall back to base 0, while
        // parts 0 and 1 have no resource.
        if (part == 3 || part == 4) {
            type = 0;
        } else if (part == 0 || part == 1) {
            return -1;
        }
    }
    const int offset = lookOffset();
    if (offset < 0) return -1;
    // The type is the base of a run of looks: type 18 for job 4 and sex 0 gives 18 + 13 = 31.
    return static_cast<short>(type + offset);
}

void Role::setEffectType() {
    const int offset = lookOffset();
    // Without a valid look the former effect type stays.
    if (offset >= 0) m_sValues[kEffectType] = static_cast<short>(offset);
}

// ---- icon, texts and display ----

std::string Role::getIconPath() const {
    // Jobs 4 to 7 and those outside 0 to 15 match no range and get an empty path, which callers
    // must expect.
    if (m_nJob >= 0 && m_nJob <= 3) return "ui/gongyong/roleIcon1.png";
    if (m_nJob >= 8 && m_nJob <= 11) return "ui/gongyong/roleIcon2.png";
    if (m_nJob >= 12 && m_nJob <= 15) return "ui/gongyong/roleIcon3.png";
    return std::string();
}

std::string Role::getMoneyStr(int amount) {
    char text[24];
    // Up to 99999 the number is written in full, negatives included. Above that it is cut down to
    // whole units of 10000: 100000 gives 10 and 129999 gives 12, each followed by the unit.
    if (amount <= 99999) {
        std::snprintf(text, sizeof(text), "%d", amount);
        return text;
    }
    std::snprintf(text, sizeof(text), "%d", amount / 10000);
    return std::string(text) + "万";
}

// Records how far a property is about to change but does not store the new value. It must run
// while the field still holds the old one: a hit of 120 going to 150 records 30, but 0 if the
// field was set first.
void Role::updateDisplayProperty(int attributeId, int newValue) {
    const int32_t* field = nullptr;
    switch (attributeId) {
        case 16:
            field = &m_nMinPhyAttack;
            break;
        case 17:
            field = &m_nMaxPhyAttack;
            break;
        case 18:
            field = &m_nMinMagAttack;
            break;
        case 19:
            field = &m_nMaxMagAttack;
            break;
        case 20:
            field = &m_nArmor;
            break;
        case 21:
            field = &m_nResistance;
            break;
        case 24:
            field = &m_nHit;
            break;
        case 25:
            field = &m_nDodge;
            break;
        case 26:
            field = &m_nCrit;
            break;
        case 27:
            field = &m_nToughness;
            break;
        case 28:
            field = &m_nResist;
            break;
        case 29:
            field = &m_nSpeed;
            break;
        case 30:
            field = &m_nMaxHp;
            break;
        case 37:
            field = &m_nCritDamage;
            break;
        default:
            // Attributes without a field here are not announced.
            return;
    }
    // The difference is taken in 64 bits and kept within int32.
    xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->addPropertyChangeData(
        attributeId, clampToInt32(static_cast<int64_t>(newValue) - *field));
}

void Role::showNameChange() {
    // A name is chosen when the counter is at 0 and then stays until nameShowTime calls have
    // passed.
    if (m_nNameShowCounter == 0) {
        m_strShownName = String();
        const int count = m_arrShowNames.length() > 0 ? m_arrShowNames.length() : 0;
        ++m_nNameShowIndex;
        // Wraps to the first name after the last, and also brings the index back in range when the
        // list has become shorter. With no names the shown name stays empty.
        if (m_nNameShowIndex >= count) m_nNameShowIndex = 0;
        if (count > 0) m_strShownName = m_arrShowNames[m_nNameShowIndex];
    }
    if (++m_nNameShowCounter >= nameShowTime) m_nNameShowCounter = 0;
}

// ---- scene queries ----

namespace {

SceneLoader* openScene() {
    // The cast gives null when no scene layer is found, so the queries below fall back to -1 or an
    // empty name.
    return dynamic_cast<SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
}

}  // namespace

int Role::getRoleCurSceneType() {
    SceneLoader* scene = openScene();
    return scene != nullptr ? scene->getCopyType() : -1;
}

std::string Role::getMapName() {
    SceneLoader* scene = openScene();
    return scene != nullptr ? scene->getMapName() : std::string();
}

void Role::saveCurPosition(qorAppSceneLayer* mapLayer) {
    if (mapLayer == nullptr) return;
    // The position is converted to map coordinates by the layer before it is stored as pixels. The
    // casts drop the fraction, and the values must fit into 16 bits.
    const engine::Point at = mapLayer->ccsConvertToMS(getPosition().x, getPosition().y);
    setPixelX(static_cast<short>(at.x));
    setPixelY(static_cast<short>(at.y));
}

}  // namespace TOVRA
