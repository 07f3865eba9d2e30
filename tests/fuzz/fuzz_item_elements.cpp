// Feeds arbitrary elements of the item message to each element operation of
// xpCommon (and to the processor's kind table, and to the buy-item dialog's
// own item and count readers) on a fresh role that holds a little of
// everything. The first byte picks the operation, the rest is the
// element, kind byte included. Nothing may crash, and what the rules keep
// must hold: currencies added to never go negative, the lists hold only
// whole records of their kind, and no more entries arrive than the element
// could carry, nor more dialog callbacks.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "OPERATION.h"
#include "gameunit/xpCommon.h"
#include "support/records/RoleModel.h"
#include "ui/base/xpBuyItemBox.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;

void check(bool condition) {
    if (!condition) std::abort();
}

// The buy-item dialog's caller: counts the items handed to it.
class Caller : public engine::Object {
  public:
    void onItem(GameItem* entry) {
        check(entry != nullptr);
        ++calls;
    }
    unsigned int calls = 0;
};

// The dialog's readers (12 and 13) and its handling of a one-element message (14).
void feedBuyItemBox(int operation, DynArray<signed char>& element) {
    Caller* caller = new Caller();
    xpBuyItemBox* box = xpBuyItemBox::createBuyItemBox(1, caller, buyitem_selector(&Caller::onItem));
    check(box != nullptr);
    if (operation == 12) {
        box->getItem(element);
    } else if (operation == 13) {
        box->getItemUpdate(element);
    } else {
        OPERATION_GetItem message;
        DynArray<DynArray<signed char> > elements(1);
        elements[0] = element;
        message.setItems(elements);
        box->getItemResult(&message);
    }
    check(caller->calls <= static_cast<unsigned int>(element.length()));
    caller->release();
}

GameItem* item(int makeId, int itemId) {
    GameItem* entry = GameItem::create();
    entry->m_nMakeId = makeId;
    entry->m_nItemId = itemId;
    entry->m_nKind = 1;
    entry->m_nCount = 2;
    return entry;
}

Equipment* piece(int makeId, int slot) {
    Equipment* entry = Equipment::create();
    entry->m_nMakeId = makeId;
    entry->m_cSlot = static_cast<signed char>(slot);
    return entry;
}

// Two bag items, a bank item, a worn piece and a mercenary whose id is the
// element's int32 head (when it has one), wearing a piece too.
void stock(Role* role, const DynArray<signed char>& element) {
    role->m_nGold = 100;
    role->m_nDiamond = 100;
    role->m_nFatigue = 10;
    role->addItem(item(101, 101), -1);
    role->addItem(item(102, 5001), -1);
    role->addBankItem(item(103, 5001), -1);
    role->m_pEquipments->setObject(piece(201, 0), 0);
    xpYongBingDes* mercenary = xpYongBingDes::create();
    if (element.length() >= 5) {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(element.getPtr());
        mercenary->id = static_cast<int32_t>((uint32_t(b[1]) << 24) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 8) | b[4]);
    }
    mercenary->getEquipments()->setObject(piece(201, 0), 0);
    role->m_pMercenaries->addObject(mercenary);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16)) return 0;
    records::clearRoleModel();
    Role* role = Role::shareRole();
    DynArray<signed char> element(static_cast<int>(size - 1));
    if (size > 1) std::memcpy(element.getPtr(), data + 1, size - 1);
    stock(role, element);
    // An entry takes at least one byte after the kind and count bytes.
    const unsigned int most = static_cast<unsigned int>(size);
    switch (data[0] % 15) {
        case 0: xpCommon::getProperty(element); break;
        case 1: xpCommon::getItem(element); break;
        case 2: xpCommon::removeItem(element); break;
        case 3: xpCommon::getItemUpdate(element); break;
        case 4: xpCommon::getBankItem(element); break;
        case 5: xpCommon::getEquipment(element); break;
        case 6: xpCommon::getEquipmentChg(element); break;
        case 7: xpCommon::resetItem(element); break;
        case 8: xpCommon::getMercenaryproperty(element); break;
        case 9: xpCommon::getMerenaryEquipmentChg(element); break;
        case 10: (void)xpCommon::getItemString(element); break;
        case 11: (void)CQProtocolProcessor::applyItemElement(element); break;
        default: feedBuyItemBox(data[0] % 15, element); break;
    }
    check(role->m_nGold >= 0 && role->m_nDiamond >= 0 && role->m_nFatigue >= 0);
    check(role->m_pBagItems->count() <= 2 + most && role->m_pBankItems->count() <= 1 + most);
    for (engine::Array* list : {role->m_pBagItems, role->m_pBankItems}) {
        for (engine::Object* entry : *list) check(dynamic_cast<GameItem*>(entry) != nullptr);
    }
    for (const engine::Dictionary::Element& entry : *role->m_pEquipments) {
        check(dynamic_cast<Equipment*>(entry.object) != nullptr);
    }
    for (engine::Object* object : *role->m_pMercenaries) {
        for (const engine::Dictionary::Element& entry : *static_cast<xpYongBingDes*>(object)->getEquipments()) {
            check(dynamic_cast<Equipment*>(entry.object) != nullptr);
        }
    }
    records::clearRoleModel();
    engine::PoolManager::drainMainPool();
    return 0;
}
