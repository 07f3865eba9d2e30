// The elements of the item message, applied to the role and its mercenaries.
#include "gameunit/xpCommon.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/clampToInt32.h"
#include "platform/qorAnalytics.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/activity/xpShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/task/KRoutineData.h"
#include "ui/yongbing/xpYongBingDes.h"

using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;
using TOVRA::clampToInt32;

namespace {

// These ids need more than storing a number: the level starts a chain of calls, the tip text is
// sent as a string, and the main task progress also moves the guide.
const int kLevelAttribute = 48;
const int kTipTextAttribute = 69;
const int kMainTaskProgressAttribute = 84;
const int kExclamationLevel = 11;

// A big-endian reader over one element, past its kind byte.
class ElementReader {
  public:
    // An empty element is given kind 0 instead of reading its first byte. The kind is kept only
    // for the log lines.
    explicit ElementReader(DynArray<signed char>& element)
        : m_nKind(element.length() > 0 ? element[0] : 0), m_tSource(element), m_tIn(&m_tSource, false) {
        // Steps over the kind byte, so the next read gives the first head field or the entry
        // count.
        m_tIn.readByte();
    }
    DataInputStream* in() { return &m_tIn; }
    // The stream ran past the element's end.
    bool cut() const { return m_tIn.isOverRead(); }
    // An entry count: below 1 (or cut off) means no entries.
    int count() {
        // The byte is read before cut is asked, since only the read can show that the element
        // ended. A count of 0 or a negative one becomes 0, so the callers' loops do not run.
        const int n = m_tIn.readByte();
        return cut() || n < 1 ? 0 : n;
    }
    // An int32 head field; false when it was cut off.
    bool head(int32_t& value) {
        // The value is written even when the read was cut, so a caller must not use it after a
        // false result.
        value = m_tIn.readInt();
        if (!cut()) return true;
        engine::log("xpCommon: element of kind %d ends inside its head", m_nKind);
        return false;
    }
    // Logs the drop of entry index and the ones after it.
    void dropFrom(int index, int count) const {
        // The index counts from 0 and the log from 1: index 0 of 3 entries is logged as entry 1 of
        // 3.
        engine::log("xpCommon: element of kind %d ends inside entry %d of %d; the rest is dropped", m_nKind,
                    index + 1, count);
    }

  private:
    int m_nKind;
    // Must stay declared before the stream below: members are built in declaration order, and the
    // stream is given this one's address.
    ByteArrayInputStream m_tSource;
    DataInputStream m_tIn;
};

// Only an empty element is refused. One that holds just its kind byte passes, and its count then
// reads as 0 because the stream is at its end.
bool usable(const DynArray<signed char>& element) {
    return element.length() > 0;
}

// A record read for nothing but its values lets its icon request go.
void forgetIcon(engine::Object* record) {
    qorNetResMgr::sharedResMgr()->cancleCallBack(record);
}

// ---- role attributes ----

enum class Rule { Set, AddFloorZero, AddNotNegative };

// Ties an attribute id to the role field it fills. Set means the message carries the new value;
// the two add rules mean it carries a change to what the role holds.
struct IntAttribute {
    int id;
    int32_t Role::*field;
    Rule rule;
};

// A further int32 attribute needs only a row here. The first row with a matching id wins and this
// table is searched before the byte table and the switch, so an id must not be used in two of
// these places.
const IntAttribute kIntAttributes[] = {
    {1, &Role::m_nStrength, Rule::Set},
    {2, &Role::m_nAgility, Rule::Set},
    {3, &Role::m_nWisdom, Rule::Set},
    {4, &Role::m_nConstitution, Rule::Set},
    {5, &Role::m_nAttr5, Rule::Set},
    {11, &Role::m_nAttr11, Rule::Set},
    {12, &Role::m_nAttr12, Rule::Set},
    {13, &Role::m_nAttr13, Rule::Set},
    {14, &Role::m_nAttr14, Rule::Set},
    {15, &Role::m_nAttr15, Rule::Set},
    {16, &Role::m_nMinPhyAttack, Rule::Set},
    {17, &Role::m_nMaxPhyAttack, Rule::Set},
    {18, &Role::m_nMinMagAttack, Rule::Set},
    {19, &Role::m_nMaxMagAttack, Rule::Set},
    {20, &Role::m_nArmor, Rule::Set},
    {21, &Role::m_nResistance, Rule::Set},
    {22, &Role::m_nAttr22, Rule::Set},
    {23, &Role::m_nAttr23, Rule::Set},
    {24, &Role::m_nHit, Rule::Set},
    {25, &Role::m_nDodge, Rule::Set},
    {26, &Role::m_nCrit, Rule::Set},
    {27, &Role::m_nToughness, Rule::Set},
    {28, &Role::m_nResist, Rule::Set},
    {29, &Role::m_nSpeed, Rule::Set},
    {30, &Role::m_nMaxHp, Rule::Set},
    {31, &Role::m_nMaxMp, Rule::Set},
    {32, &Role::m_nHp, Rule::Set},
    {33, &Role::m_nMp, Rule::Set},
    {34, &Role::m_nAttr34, Rule::Set},
    {35, &Role::m_nAttr35, Rule::Set},
    {36, &Role::m_nAttr36, Rule::Set},
    {37, &Role::m_nCritDamage, Rule::Set},
    {41, &Role::m_nAttr41, Rule::Set},
    {42, &Role::m_nPower, Rule::Set},
    {49, &Role::m_nMaxExp, Rule::Set},
    {50, &Role::m_nExp, Rule::Set},
    {51, &Role::m_nAttr51, Rule::AddFloorZero},
    {52, &Role::m_nFatigue, Rule::AddFloorZero},
    {53, &Role::m_nMaxFatigue, Rule::Set},
    {54, &Role::m_nPractice, Rule::AddFloorZero},
    {55, &Role::m_nFaith, Rule::AddFloorZero},
    {62, &Role::m_nAttr62, Rule::Set},
    {63, &Role::m_nAttr63, Rule::Set},
    {64, &Role::m_nDiamond, Rule::AddFloorZero},
    {65, &Role::m_nGold, Rule::AddNotNegative},
    {74, &Role::m_nAttr74, Rule::Set},
    {75, &Role::m_nAttr75, Rule::Set},
    {76, &Role::m_nAttr76, Rule::Set},
    {77, &Role::m_nAttr77, Rule::Set},
    {78, &Role::m_nAttr78, Rule::Set},
    {79, &Role::m_nAttr79, Rule::Set},
    {81, &Role::m_nAttr81, Rule::Set},
    {kMainTaskProgressAttribute, &Role::m_nMainTaskProgress, Rule::Set},
};

// For fields of one byte. The value still arrives as an int32 and is narrowed when stored, so 300
// would be kept as 44.
struct ByteAttribute {
    int id;
    signed char Role::*field;
};

const ByteAttribute kByteAttributes[] = {
    {45, &Role::m_nCamp}, {46, &Role::m_nJob}, {47, &Role::m_nSex}, {72, &Role::m_nAttr72}, {73, &Role::m_nAttr73},
};

// The sum is taken in 64 bits and kept within int32 before the floor.
int32_t applyRule(int32_t current, int32_t value, Rule rule) {
    if (rule == Rule::Set) return value;
    // With 2147483647 held and 10 added, the result stays 2147483647; a sum in 32 bits would
    // overflow. With 100 held and -150 added the sum is -50, which the floor below turns into 0.
    const int32_t sum = clampToInt32(static_cast<int64_t>(current) + value);
    if (rule == Rule::AddFloorZero) return sum <= 0 ? 0 : sum;
    return sum < 0 ? 0 : sum;
}

// Runs for each level attribute received, without comparing it with the level the role already
// has. The new level is stored before the effect, routine and guide calls, so whatever they read
// from the role is already up to date.
void levelChangedTo(Role* role, int16_t level) {
    // Needs exactly this level and copy type 0. The main scene layer or its menu may be absent,
    // and then only the mark is skipped.
    if (level == kExclamationLevel && qorSharedData::sharedData()->m_nCopyType == 0) {
        CQMainSceneLayer* hud = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
        if (hud != nullptr && hud->getMainMenuLayer() != nullptr) {
            hud->getMainMenuLayer()->setCurrExclamationState(true);
        }
    }
    role->setLevel(level);
    xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->showRoleLevelUpBegin();
    KRoutineData::shareData()->NotifyRoleLevelChanged();
    // The event name has two digits: level 7 gives "level07" and level 12 gives "level12". Levels
    // outside 2 to 20 log nothing.
    if (level >= 2 && level <= 20) {
        char event[16];
        if (level < 10) {
            std::snprintf(event, sizeof(event), "level0%d", level);
        } else {
            std::snprintf(event, sizeof(event), "level%d", level);
        }
        qorAnalytics::logEvent(event);
    }
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    guide->checkGuideCondition(-1, level, 0);
    guide->setLevelUp(true);
}

// Stores one attribute; true when it was the level.
bool applyRoleAttribute(Role* role, int id, int32_t value) {
    for (const IntAttribute& attribute : kIntAttributes) {
        if (attribute.id != id) continue;
        // The member pointer picks the field, so one line serves the whole table. The add rules
        // need the old value, which is why it is read from the role here.
        role->*attribute.field = applyRule(role->*attribute.field, value, attribute.rule);
        // The guide is given the value after the rule was applied, and its menu item is set before
        // the arrow is updated.
        if (id == kMainTaskProgressAttribute) {
            xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
            guide->setMenuItem(role->m_nMainTaskProgress);
            guide->updatePathGuideArrow();
        }
        return false;
    }
    for (const ByteAttribute& attribute : kByteAttributes) {
        if (attribute.id != id) continue;
        role->*attribute.field = static_cast<signed char>(value);
        return false;
    }
    switch (id) {
        case kLevelAttribute:
            levelChangedTo(role, static_cast<int16_t>(value));
            return true;
        case 67:
            // The two capacities are not stored as sent: capacityOf turns the value into what the
            // role keeps.
            role->m_nBagCapacity = Role::capacityOf(value);
            break;
        case 68:
            role->m_nBankCapacity = Role::capacityOf(value);
            break;
        // An unlisted id changes nothing here, and its value was already read, so the entries
        // after it stay in step. The tip text id also ends here, with value 0.
        default:
            break;
    }
    return false;
}

// ---- mercenary attributes ----

struct MercenaryIntAttribute {
    int id;
    int32_t xpYongBingDes::*field;
};

// Here each value replaces the old one, so no rule is needed. The ids are not fully those of the
// role: strength is 6 here and 1 there. Job, level, stars and attr47 are narrowed and so go
// through the switch.
const MercenaryIntAttribute kMercenaryIntAttributes[] = {
    {6, &xpYongBingDes::strength},   {7, &xpYongBingDes::agility},     {8, &xpYongBingDes::wisdom},
    {9, &xpYongBingDes::constitution}, {16, &xpYongBingDes::minAttack}, {17, &xpYongBingDes::maxAttack},
    {18, &xpYongBingDes::minMagic},  {19, &xpYongBingDes::maxMagic},   {20, &xpYongBingDes::armour},
    {21, &xpYongBingDes::resistance}, {22, &xpYongBingDes::attr22},    {23, &xpYongBingDes::attr23},
    {24, &xpYongBingDes::hit},       {25, &xpYongBingDes::dodge},      {26, &xpYongBingDes::crit},
    {27, &xpYongBingDes::toughness}, {28, &xpYongBingDes::resist},     {29, &xpYongBingDes::speed},
    {30, &xpYongBingDes::hp},        {31, &xpYongBingDes::attr31},     {32, &xpYongBingDes::attr32},
    {33, &xpYongBingDes::attr33},    {34, &xpYongBingDes::attr34},     {37, &xpYongBingDes::critDamage},
    {41, &xpYongBingDes::attr41},    {42, &xpYongBingDes::power},      {49, &xpYongBingDes::nextExp},
    {50, &xpYongBingDes::exp},
};

void applyMercenaryAttribute(xpYongBingDes* mercenary, int id, int32_t value) {
    for (const MercenaryIntAttribute& attribute : kMercenaryIntAttributes) {
        if (attribute.id == id) {
            mercenary->*attribute.field = value;
            return;
        }
    }
    // The fields narrower than int32 are cast here. An id found neither in the table nor here is
    // ignored.
    switch (id) {
        case 46:
            mercenary->job = static_cast<signed char>(value);
            break;
        case 47:
            mercenary->attr47 = static_cast<signed char>(value);
            break;
        case 48:
            mercenary->level = static_cast<int16_t>(value);
            break;
        case 83:
            mercenary->stars = static_cast<signed char>(value);
            break;
        default:
            break;
    }
}

// ---- shared steps ----

// Items of an element: (record, int32 index) entries handed to add.
template <typename Add>
void readIndexedItems(DynArray<signed char>& element, Add add) {
    ElementReader reader(element);
    const int count = reader.count();
    for (int i = 0; i < count; ++i) {
        GameItem* item = GameItem::create();
        const bool whole = item->load(reader.in());
        // The index follows the record and is read even if the record failed. Both results are
        // then checked together, so an item whose index is missing is dropped as well.
        const int32_t index = reader.in()->readInt();
        if (!whole || reader.cut()) {
            forgetIcon(item);
            reader.dropFrom(i, count);
            // Items before this one were already handed to add and stay applied; there is no
            // rollback.
            return;
        }
        // Set before add runs, so add gets an item that already carries its index.
        item->setBagIndex(index);
        add(item, index);
    }
}

// Equipment records of an element (after any head already read), each
// handed to use; false when one was cut.
template <typename Use>
void readEquipments(ElementReader& reader, Use use) {
    // A caller with a head field must read it before calling this, as the count is taken from
    // wherever the stream stands. A cut shows only in the log, and the pieces before it have
    // already been used.
    const int count = reader.count();
    for (int i = 0; i < count; ++i) {
        Equipment* equipment = Equipment::create();
        if (!equipment->load(reader.in())) {
            forgetIcon(equipment);
            reader.dropFrom(i, count);
            return;
        }
        use(equipment);
    }
}

// Every slot of the worn pieces whose piece has the record's make id takes it.
void replaceSameMakeId(engine::Dictionary* worn, Equipment* equipment) {
    // The slots are gathered first because setObject changes the dictionary, which must not happen
    // while it is being walked. If slots 2 and 5 both hold make id 700, a record with make id 700
    // replaces both. The record's own slot is not looked at.
    std::vector<int> slots;
    for (const engine::Dictionary::Element& entry : *worn) {
        GameItem* piece = static_cast<GameItem*>(entry.object);
        if (piece != nullptr && piece->m_nMakeId == equipment->m_nMakeId) slots.push_back(entry.intKey);
    }
    for (int slot : slots) worn->setObject(equipment, slot);
    // With no match nobody keeps the record, so its icon request is dropped.
    if (slots.empty()) forgetIcon(equipment);
}

}  // namespace

void xpCommon::getProperty(DynArray<signed char>& element) {
    xpRolePropertyChangeEffectManagement* effects =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    // Clearing the list here and sorting it at the end enclose the whole update. Both also happen
    // for an empty or cut element, which is why the loop below leaves with break and not return.
    effects->clearChangeList();
    bool levelChanged = false;
    if (usable(element)) {
        Role* role = Role::shareRole();
        ElementReader reader(element);
        const int count = reader.count();
        for (int i = 0; i < count; ++i) {
            const int id = reader.in()->readByte();
            std::string text;
            int32_t value = 0;
            // The id decides how the value is encoded: a string for the tip text, an int32 for the
            // rest. Reading the wrong form would shift every later entry.
            if (id == kTipTextAttribute) {
                text = reader.in()->readString();
            } else {
                value = reader.in()->readInt();
            }
            // Checked before anything is applied, so half an entry cannot change the role.
            if (reader.cut()) {
                reader.dropFrom(i, count);
                break;
            }
            if (id == kTipTextAttribute) xpShareData::shareXpShareData()->setLevelUpStrTips(text);
            // Called while the role still holds the old value; the next line overwrites it.
            role->updateDisplayProperty(id, value);
            if (applyRoleAttribute(role, id, value)) levelChanged = true;
        }
    }
    effects->sortLevelPropertyChange(levelChanged);
}

void xpCommon::getItem(DynArray<signed char>& element) {
    if (!usable(element)) return;
    Role* role = Role::shareRole();
    // Inside this class the plain name finds the member readIndexedItems and not the template
    // above, so the lambda passes through a std::function.
    readIndexedItems(element, [role](GameItem* item, int index) {
        // Only what entered the bag is marked, in the form the bag keeps it.
        GameItem* entry = role->addItem(item, index);
        if (entry != nullptr) role->updateBagShine(entry);
    });
}

void xpCommon::getBankItem(DynArray<signed char>& element) {
    if (!usable(element)) return;
    Role* role = Role::shareRole();
    readIndexedItems(element, [role](GameItem* item, int index) { role->addBankItem(item, index); });
}

// Indexes are removed as they are read, so those before a cut stay removed.
void xpCommon::removeItem(DynArray<signed char>& element) {
    if (!usable(element)) return;
    Role* role = Role::shareRole();
    ElementReader reader(element);
    const int count = reader.count();
    for (int i = 0; i < count; ++i) {
        const int32_t index = reader.in()->readInt();
        if (reader.cut()) {
            reader.dropFrom(i, count);
            return;
        }
        role->removeItem(index);
    }
}

// No check for an empty element is needed here, since readItemUpdates makes it.
void xpCommon::getItemUpdate(DynArray<signed char>& element) {
    Role* role = Role::shareRole();
    readItemUpdates(element, [role](const ItemCountChange& change) {
        GameItem* item = change.store != 0 ? role->findItemInBankByIndex(change.index)
                                           : role->findItemByIndex(change.index);
        // The index alone is not enough: the item there must also have the type and id of the
        // change. If a change names id 500 at index 3 and the bag holds id 501 there, nothing
        // happens.
        if (item != nullptr && item->getItemType() == change.kind && item->getItemId() == change.itemId) {
            // The count is the new amount, not a difference, and 0 is passed on like any other.
            item->setCount(change.count);
        }
    });
}

void xpCommon::readIndexedItems(DynArray<signed char>& element,
                                const std::function<void(GameItem*, int)>& use) {
    // The leading :: on the call below picks the template. Without it the name would find this
    // member again and the function would call itself without end.
    if (!usable(element)) return;
    ::readIndexedItems(element, use);
}

void xpCommon::readItemUpdates(DynArray<signed char>& element,
                               const std::function<void(const ItemCountChange&)>& use) {
    if (!usable(element)) return;
    ElementReader reader(element);
    const int count = reader.count();
    for (int i = 0; i < count; ++i) {
        DataInputStream* in = reader.in();
        ItemCountChange change;
        // An entry takes 10 bytes: 1 + 4 + 1 + 2 + 2. A 17-byte element with count 2 has 15 bytes
        // after its kind and count, so the first change is used and the second is dropped.
        change.store = in->readByte();
        change.itemId = in->readInt();
        change.kind = in->readByte();
        change.index = in->readShort();
        change.count = in->readShort();
        if (reader.cut()) {
            reader.dropFrom(i, count);
            return;
        }
        use(change);
    }
}

void xpCommon::getEquipment(DynArray<signed char>& element) {
    if (!usable(element)) return;
    engine::Dictionary* worn = Role::shareRole()->m_pEquipments;
    ElementReader reader(element);
    readEquipments(reader, [worn](Equipment* equipment) {
        // This message goes by slot: whatever the slot held makes way for the new piece, whether
        // or not they share a make id.
        worn->removeObjectForKey(equipment->m_cSlot);
        worn->setObject(equipment, equipment->m_cSlot);
    });
}

// Unlike getEquipment this goes by make id, so it refreshes pieces already worn and cannot fill an
// empty slot.
void xpCommon::getEquipmentChg(DynArray<signed char>& element) {
    if (!usable(element)) return;
    engine::Dictionary* worn = Role::shareRole()->m_pEquipments;
    ElementReader reader(element);
    readEquipments(reader, [worn](Equipment* equipment) { replaceSameMakeId(worn, equipment); });
}

void xpCommon::resetItem(DynArray<signed char>& element) {
    if (!usable(element)) return;
    Role* role = Role::shareRole();
    ElementReader reader(element);
    const int count = reader.count();
    for (int i = 0; i < count; ++i) {
        GameItem* record = GameItem::create();
        const bool whole = record->load(reader.in());
        // The record only carries values to an item already held and is not kept itself, so its
        // icon request is dropped at once, whether it was read whole or not.
        forgetIcon(record);
        if (!whole) {
            reader.dropFrom(i, count);
            return;
        }
        // The instance the record names, by its make id whatever its kind.
        GameItem* held = role->findItemByMakeId(record->m_nMakeId, record->getItemType());
        // The bag is searched first and the bank only when the bag has no match. A record found in
        // neither is skipped and the loop goes on.
        if (held == nullptr) held = role->findItemInBankByMakeId(record->m_nMakeId, record->getItemType());
        if (held != nullptr) held->refresh(record);
    }
}

void xpCommon::getMercenaryproperty(DynArray<signed char>& element) {
    if (!usable(element)) return;
    ElementReader reader(element);
    int32_t mercenaryId = 0;
    if (!reader.head(mercenaryId)) return;
    // May be null for an id the role does not have. The entries are still read then, so a cut
    // element is logged, but none is applied.
    xpYongBingDes* mercenary = Role::shareRole()->getMercenary(mercenaryId);
    const int count = reader.count();
    for (int i = 0; i < count; ++i) {
        const int id = reader.in()->readByte();
        const int32_t value = reader.in()->readInt();
        if (reader.cut()) {
            reader.dropFrom(i, count);
            return;
        }
        if (mercenary != nullptr) applyMercenaryAttribute(mercenary, id, value);
    }
}

void xpCommon::getMerenaryEquipmentChg(DynArray<signed char>& element) {
    if (!usable(element)) return;
    ElementReader reader(element);
    int32_t mercenaryId = 0;
    if (!reader.head(mercenaryId)) return;
    xpYongBingDes* mercenary = Role::shareRole()->getMercenary(mercenaryId);
    // Without the mercenary each piece is still read, and its icon request is dropped because
    // nothing will keep the piece.
    readEquipments(reader, [mercenary](Equipment* equipment) {
        if (mercenary != nullptr) {
            replaceSameMakeId(mercenary->getEquipments(), equipment);
        } else {
            forgetIcon(equipment);
        }
    });
}

std::string xpCommon::getItemString(DynArray<signed char>& element) {
    std::string joined;
    if (!usable(element)) return joined;
    ElementReader reader(element);
    const int count = reader.count();
    for (int i = 0; i < count; ++i) {
        const std::string text = reader.in()->readString();
        // A text that was cut is left out, and the ones joined before it are returned.
        if (reader.cut()) {
            reader.dropFrom(i, count);
            break;
        }
        // Goes by position and not by what was joined so far, so an empty text keeps its line:
        // "a", "" and "c" give "a", an empty line and "c".
        if (i > 0) joined += "\n";
        joined += text;
    }
    return joined;
}
