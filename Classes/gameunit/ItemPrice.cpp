/*
 * Reads one price record whose layout depends on its leading kind byte, then answers from those
 * fields whether a role can pay and which label to show. For an item price it also builds a small
 * display item, which it holds by reference count and lets go in the destructor.
 */
#include "gameunit/ItemPrice.h"

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"

namespace TOVRA {

ItemPrice* ItemPrice::create() {
    ItemPrice* price = new ItemPrice();
    price->autorelease();
    return price;
}

ItemPrice::~ItemPrice() {
    assignRetained(m_pPriceItem, static_cast<GameItem*>(nullptr));
}

bool ItemPrice::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nKind = in->readByte();
    switch (m_nKind) {
        case 0:
        case 5:
            m_nAmount = in->readInt();
            m_strCurrencyName = in->readString();
            break;
        case 1: {
            m_nItemId = in->readInt();
            m_nIconId = in->readInt();
            m_strItemName = in->readUTF();
            m_nAmount = in->readInt();
            GameItem* item = GameItem::create();
            item->m_nMakeId = m_nItemId;
            item->m_nItemId = m_nItemId;
            item->m_strName = m_strItemName;
            item->m_nIconId = m_nIconId;
            // The new item is autoreleased, so the price takes its own reference here; loading
            // again replaces the earlier item.
            assignRetained(m_pPriceItem, item);
            break;
        }
        case 4:
            m_nAmount = in->readInt();
            break;
        // For other kinds, 3 among them, nothing past the kind byte is read.
        default:
            break;
    }
    return !in->isOverRead();
}

bool ItemPrice::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

bool ItemPrice::check(Role* role) const {
    switch (m_nKind) {
        case 0:
            return role != nullptr && role->m_nGold >= m_nAmount;
        case 1: {
            // Without a bag to count, only an amount of zero or less can be paid.
            if (role == nullptr || role->m_pBagItems == nullptr) return m_nAmount <= 0;
            // The stacks are added up in 64 bits: stacks of 30 and 25 together meet an amount of
            // 50.
            int64_t pieces = 0;
            for (engine::Object* object : *role->m_pBagItems) {
                const GameItem* item = static_cast<const GameItem*>(object);
                if (item->m_nItemId == m_nItemId) pieces += item->m_nCount;
            }
            return pieces >= m_nAmount;
        }
        case 3:
        case 4:
            return true;
        default:
            return false;
    }
}

String ItemPrice::getPriceString() const {
    switch (m_nKind) {
        case 1:
            return m_strItemName + " x " + m_nAmount;
        case 0:
            return String(qorUtil::atu_rtBuf("金币"));
        case 3:
            return String(qorUtil::atu_rtBuf("免费"));
        case 4:
            return String(qorUtil::atu_rtBuf("钻石"));
        default:
            return String();
    }
}

}  // namespace TOVRA
