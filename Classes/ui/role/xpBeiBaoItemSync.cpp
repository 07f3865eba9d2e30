/*
 * Applies the server's item results to the role's model and detects when the bag list has changed.
 * applyItemResult dispatches each element on its first byte: most kinds go to xpCommon, 31 and 32
 * are read here because the affected mercenary has to be reported, and unlisted kinds go to
 * CQProtocolProcessor. Change detection is independent of that path: an instance keeps a snapshot
 * of the bag and compares it with the live list, so it also notices changes made elsewhere.
 */
#include "ui/role/xpBeiBaoItemSync.h"

#include <algorithm>
#include <cstdint>

#include "OPERATION.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/role/xpGeZiPageLayer.h"
#include "ui/yongbing/xpYongBingDes.h"

using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;

namespace {

using ElementStream = xpBeiBaoItemSync::ElementStream;

// Kind 31: the named mercenary takes off the pieces of the make ids. Returns its id, -1 for a cut head.
int removeMercenaryEquipment(DynArray<signed char>& element) {
    // After the kind byte come a 4-byte id, a 1-byte count and one 4-byte make id per piece: two
    // pieces make 1 + 4 + 1 + 8 = 14 bytes.
    ElementStream stream(element);
    const int32_t id = stream.in.readInt();
    const int count = stream.in.readByte();
    if (stream.cut()) {
        engine::log("xpBeiBao: kind 31 ends inside its head");
        return -1;
    }
    xpYongBingDes* mercenary = Role::shareRole()->getMercenary(id);
    engine::Dictionary* worn = mercenary != nullptr ? mercenary->getEquipments() : nullptr;
    for (int i = 0; i < count; ++i) {
        const int32_t makeId = stream.in.readInt();
        // Pieces taken off before the cut stay off; only the incomplete entry and those after it
        // are lost.
        if (stream.cut()) {
            engine::log("xpBeiBao: kind 31 ends inside entry %d of %d; the rest is dropped", i + 1, count);
            break;
        }
        // For an unknown mercenary the entries are still read, so a cut element is still logged,
        // and the id is still returned. Whoever uses the reported ids must expect one the role
        // does not have.
        if (worn == nullptr) continue;
        // The slots are collected first, because removing from the dictionary while iterating over
        // it would upset the iteration. Every slot holding that make id is emptied.
        std::vector<int> slots;
        for (const engine::Dictionary::Element& entry : *worn) {
            auto* piece = dynamic_cast<GameItem*>(entry.object);
            if (piece != nullptr && piece->m_nMakeId == makeId) slots.push_back(entry.intKey);
        }
        for (int slot : slots) worn->removeObjectForKey(slot);
    }
    return id;
}

// Kind 32: the named mercenary puts on the pieces, each in its slot. Returns its id, -1 for a cut head.
int putOnMercenaryEquipment(DynArray<signed char>& element) {
    ElementStream stream(element);
    const int32_t id = stream.in.readInt();
    const int count = stream.in.readByte();
    if (stream.cut()) {
        engine::log("xpBeiBao: kind 32 ends inside its head");
        return -1;
    }
    xpYongBingDes* mercenary = Role::shareRole()->getMercenary(id);
    engine::Dictionary* worn = mercenary != nullptr ? mercenary->getEquipments() : nullptr;
    for (int i = 0; i < count; ++i) {
        Equipment* equipment = Equipment::create();
        if (!equipment->load(&stream.in)) {
            // The piece is about to be discarded, so any callback registered for it with the
            // resource manager is withdrawn.
            qorNetResMgr::sharedResMgr()->cancleCallBack(equipment);
            engine::log("xpBeiBao: kind 32 ends inside entry %d of %d; the rest is dropped", i + 1, count);
            break;
        }
        // The record has to be loaded even when there is nobody to wear it, since loading is what
        // moves the stream on to the next record.
        if (worn == nullptr) {
            qorNetResMgr::sharedResMgr()->cancleCallBack(equipment);
            continue;
        }
        // The slot is cleared before the new piece goes in. If two entries name the same slot, the
        // later one stays.
        worn->removeObjectForKey(equipment->m_cSlot);
        worn->setObject(equipment, equipment->m_cSlot);
    }
    return id;
}

}  // namespace

bool xpBeiBaoItemSync::applyItemResult(OPERATION_GetItem* message, Changes* changes) {
    if (message == nullptr || message->getFromBattle() == 1) return false;
    // Stands in for a null argument, so the cases below can record changes without testing. A
    // caller's Changes is only added to, never reset: reusing one across messages accumulates
    // their changes.
    Changes ignored;
    Changes& out = changes != nullptr ? *changes : ignored;
    Role* role = Role::shareRole();
    // A copy of the list: it shares the message's elements.
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char>& element = elements[i];
        // An empty element has no kind byte to look at.
        if (element.length() <= 0) continue;
        switch (element[0]) {
            case 1: {
                // A property element reports no difference itself, so the capacity is compared
                // around the call: 40 to 45 sets the flag, while an equal or smaller value leaves
                // it as it was.
                const int before = role->m_nBagCapacity;
                xpCommon::getProperty(element);
                if (role->m_nBagCapacity > before) out.capacityGrew = true;
                break;
            }
            case 2:
                xpCommon::readIndexedItems(element,
                                           [role](GameItem* item, int index) { role->addItem(item, index); });
                break;
            case 3:
                xpCommon::removeItem(element);
                break;
            case 4:
                xpCommon::getItemUpdate(element);
                break;
            case 6:
                xpCommon::getBankItem(element);
                break;
            case 10:
                xpCommon::getEquipment(element);
                out.worn = true;
                break;
            case 12:
                xpCommon::getEquipmentChg(element);
                break;
            case 13:
                xpCommon::resetItem(element);
                break;
            case 30:
                xpCommon::getMercenaryproperty(element);
                break;
            case 31:
            case 32: {
                const int id =
                    element[0] == 31 ? removeMercenaryEquipment(element) : putOnMercenaryEquipment(element);
                // A negative id means a cut head and is not reported. Ids are not made unique:
                // taking off and putting on for mercenary 7 in one result lists 7 twice.
                if (id >= 0) out.mercenaries.push_back(id);
                break;
            }
            case 33:
                xpCommon::getMerenaryEquipmentChg(element);
                break;
            default:
                // Texts (127) show; kinds the bag skips change nothing.
                CQProtocolProcessor::applyItemElement(element);
                break;
        }
    }
    // True means the result was handled here, not that each element was complete or changed
    // something.
    return true;
}

bool xpBeiBaoItemSync::applyArrange(PLAYER_ItemArrangeResult* message) {
    if (message == nullptr || message->getBankMode() != 0) return false;
    DynArray<signed char> bytes = message->getResult();
    if (bytes.length() < 0) return false;
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    // The whole list is replaced, so a position worked out before this call must be looked up
    // again.
    Role::shareRole()->setBagItemList(xpGeZiPageLayer::readItems(&in));
    return true;
}

// Compares object identity, not make ids: an item object that has been replaced in the list gives
// -1 even if its successor has the same make id. Positions count from 0.
int xpBeiBaoItemSync::positionOf(const GameItem* item) {
    if (item == nullptr) return -1;
    engine::Array* bag = Role::shareRole()->getBagItemList();
    if (bag == nullptr) return -1;
    for (unsigned int i = 0; i < bag->count(); ++i) {
        if (bag->objectAtIndex(i) == item) return static_cast<int>(i);
    }
    return -1;
}

// Starting from the current list means the first takeChange reports only what changed after
// construction.
xpBeiBaoItemSync::xpBeiBaoItemSync() : m_vSeen(look()) {}

bool xpBeiBaoItemSync::takeChange() {
    // Compared in place: the list is looked at every frame and seldom changes.
    engine::Array* bag = Role::shareRole()->getBagItemList();
    // A missing list counts as an empty one, so going from none to empty is no change.
    const size_t count = bag != nullptr ? bag->count() : 0;
    bool same = count == m_vSeen.size();
    for (size_t i = 0; same && i < count; ++i)
        same = entryOf(bag->objectAtIndex(static_cast<unsigned int>(i))) == m_vSeen[i];
    if (same) return false;
    // However many changes happened since the last call, they are reported together by this one
    // true.
    m_vSeen = look();
    return true;
}

// The pointer serves only as an identity and is not retained, so it must not be followed later.
// Make id and count are copied beside it: a stack going from 20 to 19 keeps its pointer but still
// differs.
xpBeiBaoItemSync::Entry xpBeiBaoItemSync::entryOf(engine::Object* object) {
    auto* item = dynamic_cast<GameItem*>(object);
    return Entry{item, item != nullptr ? item->m_nMakeId : 0, item != nullptr ? item->getCount() : 0};
}

std::vector<xpBeiBaoItemSync::Entry> xpBeiBaoItemSync::look() {
    std::vector<Entry> entries;
    engine::Array* bag = Role::shareRole()->getBagItemList();
    if (bag == nullptr) return entries;
    entries.reserve(bag->count());
    // An object that is not a GameItem still gets an entry, with null, 0 and 0, so entry i always
    // matches bag position i and the sizes can be compared.
    for (engine::Object* object : *bag) entries.push_back(entryOf(object));
    return entries;
}
