// Plays a stream of pushed changes, built from the input, against a role
// whose bag and bank are full: new bag and bank stacks (equipment among
// them, stacks of 0 and indices past the end), removals, count changes,
// worn equipment, item resets, attribute and mercenary attribute changes,
// new mercenaries (some sent again, some cut), line-up changes, equipment
// taken off, bag rearrangements and raw elements of any kind. After every
// message the model must be consistent: the lists within their bounds,
// every bag index its position, bag equipment kept as equipment, marks only
// on bag equipment, the totals and the role's own power what 64-bit sums
// clamped to int32 give, capacities and currencies not negative, one record
// per mercenary id.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "DynArray.h"
#include "MERCENARY.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/clampToInt32.h"
#include "gameunit/xpCommon.h"
#include "engine/platform/TempFolder.h"
#include "net/protocol/Segment.h"
#include "platform/IFileManager.h"
#include "qor/base/qorNetResMgr.h"
#include "support/records/GameRecords.h"
#include "support/records/RoleModel.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::Rows;
using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;

const int kMostMessages = 300;
// Item ids the stream and the stock use, so that totals meet.
const int kItemIds = 8;

void check(bool condition) {
    if (!condition) std::abort();
}

// Reads the input front to back; past its end every value is 0.
class Cursor {
  public:
    Cursor(const uint8_t* data, size_t size) : m_pData(data), m_uSize(size) {}
    bool done() const { return m_uAt >= m_uSize; }
    int byte() { return m_uAt < m_uSize ? m_pData[m_uAt++] : 0; }
    int signedByte() { return static_cast<signed char>(byte()); }
    int16_t shortValue() { return static_cast<int16_t>((byte() << 8) | byte()); }
    int32_t intValue() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint32_t>(byte());
        return static_cast<int32_t>(value);
    }
    // A small count of entries: 0 to most.
    int count(int most) { return byte() % (most + 1); }
    // A value that is mostly ordinary, sometimes at the edges of int32.
    int32_t amount() {
        switch (byte() % 8) {
            case 0: return INT32_MAX;
            case 1: return INT32_MIN;
            case 2: return intValue();
            default: return signedByte() * 1000;
        }
    }

  private:
    const uint8_t* m_pData;
    size_t m_uSize;
    size_t m_uAt = 0;
};

records::ItemRecord itemRecord(Cursor& in) {
    records::ItemRecord record;
    record.makeId = in.byte() % 200;
    record.itemId = 1 + in.byte() % kItemIds;
    record.kind = in.byte() % 3 == 0 ? 0 : (in.byte() % 4 == 0 ? -1 : 1);
    record.count = in.byte() % 5 == 0 ? in.shortValue() : 1 + in.byte() % 20;
    record.slot = in.byte() % 11;
    record.battlePower = in.amount();
    record.jobMask = 0;
    return record;
}

records::EquipmentRecord equipmentRecord(Cursor& in) {
    records::EquipmentRecord record;
    record.makeId = in.byte() % 200;
    record.slot = in.byte() % 11;
    record.battlePower = in.amount();
    record.jobMask = 0;
    return record;
}

Rows entries(Cursor& in, int most, Rows (*entry)(Cursor&)) {
    const int n = in.count(most);
    Rows all = {i8(n)};
    for (int i = 0; i < n; ++i) all = all + entry(in);
    return all;
}

Rows indexedItem(Cursor& in) {
    return itemRecord(in).rows() + Rows{i32(in.signedByte() * 2)};
}
Rows removal(Cursor& in) {
    return {i32(in.signedByte())};
}
Rows countRow(Cursor& in) {
    return {i8(in.byte() % 2), i32(1 + in.byte() % kItemIds), i8(in.byte() % 2), i16(in.byte() % 130),
            i16(in.shortValue())};
}
Rows attribute(Cursor& in) {
    static const int kIds[] = {42, 64, 65, 67, 68, 52, 53, 54, 55};
    const int pick = in.byte();
    const int id = pick < 200 ? kIds[pick % 9] : in.byte();
    return id == 69 || id == 48 || id == 84 ? Rows{i8(65), i32(in.amount())} : Rows{i8(id), i32(in.amount())};
}
Rows mercenaryAttribute(Cursor& in) {
    const int id = in.byte() % 2 == 0 ? 42 : in.byte();
    return {i8(id), i32(in.amount())};
}
Rows wornPiece(Cursor& in) {
    return equipmentRecord(in).rows();
}
Rows resetRecord(Cursor& in) {
    return itemRecord(in).rows();
}

void newMercenary(Cursor& in) {
    records::MercenaryRecord record;
    record.id = 1 + in.byte() % 5;
    record.level = in.byte();
    Rows rows = record.rows();
    if (in.byte() % 4 == 0) rows.resize(static_cast<size_t>(in.byte()) % rows.size());
    MERCENARY_NewMercenary message;
    message.setData(records::write(rows));
    xpCommon::gMERCENARY_NewMercenary(&message);
}

void rearrange(Cursor& in) {
    const int flag = in.byte() % 2;
    // Mostly a few records, now and then more than the list holds.
    const int pick = in.byte();
    const int n = pick < 224 ? pick % 8 : Role::kMaxBagItems - 8 + pick % 32;
    Rows block = {i16(n)};
    for (int i = 0; i < n; ++i) {
        records::ItemRecord record;
        record.makeId = 300 + i;
        record.itemId = 1 + i % kItemIds;
        record.kind = i % 3 == 0 ? 0 : 1;
        const Rows rows = record.rows();
        block.insert(block.end(), rows.begin(), rows.end());
    }
    TOVRA::Segment out(20, 1);
    out.writeInt(flag);
    DynArray<signed char> items = records::write(block);
    out.writeBytes(items);
    out.flush();
    DynArray<signed char> packet = out.getData();
    TOVRA::Segment segment(packet);
    segment.reset();
    Role::shareRole()->reRangeItem(&segment);
}

// One message of the stream.
void play(Cursor& in) {
    Role* role = Role::shareRole();
    DynArray<signed char> bytes;
    switch (in.byte() % 16) {
        case 0: bytes = records::itemElement(1, entries(in, 4, &attribute)); break;
        case 1: bytes = records::itemElement(2, entries(in, 3, &indexedItem)); break;
        case 2: bytes = records::itemElement(3, entries(in, 4, &removal)); break;
        case 3: bytes = records::itemElement(4, entries(in, 4, &countRow)); break;
        case 4: bytes = records::itemElement(6, entries(in, 3, &indexedItem)); break;
        case 5: bytes = records::itemElement(10, entries(in, 2, &wornPiece)); break;
        case 6: {
            DynArray<signed char> reset = records::itemElement(13, entries(in, 3, &resetRecord));
            xpCommon::resetItem(reset);
            return;
        }
        case 7: bytes = records::itemElement(30, Rows{i32(1 + in.byte() % 5)} + entries(in, 3, &mercenaryAttribute)); break;
        case 8: newMercenary(in); return;
        case 9: {
            xpYongBingDes* mercenary = role->getMercenary(1 + in.byte() % 5);
            if (mercenary != nullptr) mercenary->setBattle(mercenary->getBattle() != 0 ? 0 : 1);
            return;
        }
        case 10: {
            PLAYER_EquipmentResult result;
            result.setCode(0);
            result.setOper(1);
            result.setItemMakeId(in.byte() % 200);
            xpCommon::takeOnOffEquipmentResult(&result);
            return;
        }
        case 11: rearrange(in); return;
        default: {
            const int length = in.byte();
            bytes = DynArray<signed char>(length);
            for (int i = 0; i < length; ++i) bytes[i] = static_cast<signed char>(in.byte());
            break;
        }
    }
    CQProtocolProcessor::applyItemElement(bytes);
}

int32_t expectedTotal(engine::Array* list, int itemId, bool anyKind, int kind) {
    int64_t total = 0;
    for (engine::Object* object : *list) {
        GameItem* item = static_cast<GameItem*>(object);
        if (item->getItemId() == itemId && (anyKind || item->getItemType() == kind)) total += item->getCount();
    }
    return TOVRA::clampToInt32(total);
}

void checkList(engine::Array* list, int most, bool bag) {
    check(list->count() <= static_cast<unsigned int>(most));
    int position = 0;
    for (engine::Object* object : *list) {
        GameItem* item = dynamic_cast<GameItem*>(object);
        check(item != nullptr && item->m_nBagIndex == position++);
        if (bag && item->getItemType() == 0) check(dynamic_cast<Equipment*>(item) != nullptr);
    }
}

// The totals of one item id, which moves on with every check.
void checkModel(int itemId) {
    Role* role = Role::shareRole();
    checkList(role->m_pBagItems, Role::kMaxBagItems, true);
    checkList(role->m_pBankItems, Role::kMaxBankItems, false);
    for (int mark : role->m_arrShineMakeId) check(mark == -1 || role->findItem(mark, 0) != nullptr);
    check(role->getItemCount(itemId) == expectedTotal(role->m_pBagItems, itemId, true, 0));
    for (int kind : {0, 1}) {
        check(role->getItemTotal(itemId, kind) == expectedTotal(role->m_pBagItems, itemId, false, kind));
        check(role->getBankItemTotal(itemId, kind) == expectedTotal(role->m_pBankItems, itemId, false, kind));
    }
    int64_t power = role->m_nPower;
    std::set<int> ids;
    for (engine::Object* object : *role->m_pMercenaries) {
        xpYongBingDes* mercenary = static_cast<xpYongBingDes*>(object);
        check(ids.insert(mercenary->id).second);
        if (mercenary->getBattle() != 0) power -= mercenary->power;
    }
    check(role->getSelfPower() == TOVRA::clampToInt32(power));
    check(role->m_nBagCapacity >= 0 && role->m_nBankCapacity >= 0);
    check(role->m_nGold >= 0 && role->m_nDiamond >= 0 && role->m_nFatigue >= 0);
}

// Full stacks of every item id, equipment among them, a worn piece and
// mercenaries in and out of the line-up.
void stock() {
    Role* role = Role::shareRole();
    role->m_nBagCapacity = Role::kMaxBagItems;
    role->m_nBankCapacity = Role::kMaxBankItems;
    role->m_nPower = 5000;
    for (int i = 0; i < Role::kMaxBagItems + Role::kMaxBankItems; ++i) {
        const bool bag = i < Role::kMaxBagItems;
        GameItem* item = nullptr;
        if (i % 4 == 0) {
            Equipment* piece = Equipment::create();
            piece->m_cSlot = static_cast<signed char>(i % 9);
            piece->m_nBattlePower = 10 * i;
            item = piece;
        } else {
            item = GameItem::create();
            item->m_nKind = 1;
        }
        item->m_nMakeId = i;
        item->m_nItemId = 1 + i % kItemIds;
        item->m_nCount = 32767;
        check((bag ? role->addItem(item, -1) : role->addBankItem(item, -1)) == item);
    }
    Equipment* worn = Equipment::create();
    worn->m_cSlot = 6;
    role->m_pEquipments->setObject(worn, 6);
    for (int id = 1; id <= 3; ++id) {
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->id = id;
        mercenary->power = 1000 * id;
        mercenary->setBattle(id != 2 ? 1 : 0);
        role->m_pMercenaries->addObject(mercenary);
    }
}

// A picture of one red pixel.
const unsigned char kIcon[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
    0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The shared resource manager made ready on local copies alone, with the one
// icon the stream's records name in its cache: every icon request is
// answered two ticks after it was made, so that requests do not pile up over
// a run. Nothing is downloaded.
void readyResources() {
    static enginetest::TempFolder s_tWritable;
    IFileManager::m_strWriteablePath = s_tWritable.path();
    s_tWritable.write("cache/dnsjson/default.json",
                      "{\"gameHttp\":\"http://127.0.0.1:9/\",\"resposthttp\":\"http://127.0.0.1:9/res\"}");
    s_tWritable.write("cache/resconfig/resconfig_iphone", "");
    s_tWritable.write("cache/itemimage/itemImage_1000.png",
                      std::string(reinterpret_cast<const char*>(kIcon), sizeof(kIcon)));
    CQDataGlobal::sharedData()->setGameAreaServer("http://127.0.0.1:9/");
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    resources->setIsEffectDnsByNetwork(false);
    resources->startConnectDns("http://127.0.0.1:9/dns");
    for (int i = 0; i < 20 && !resources->getIsReady(); ++i) resources->tick();
    check(resources->getIsReady());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The model logs every dropped record on stdout.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 0;
    readyResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    records::clearRoleModel();
    stock();
    checkModel(1);
    Cursor in(data, size);
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    for (int n = 0; n < kMostMessages && !in.done(); ++n) {
        play(in);
        checkModel(1 + n % kItemIds);
        // Icons arrive between messages, as on later frames.
        resources->tick();
        resources->tick();
    }
    records::clearRoleModel();
    engine::PoolManager::drainMainPool();
    return 0;
}
