/*
 * Keeps the bag as one list of item records and turns each change to it into item elements that
 * tell the client the same change. A slot is an index into that list, so erasing an item moves the
 * later ones down, and elements must go out in the order the list was changed. A piece taken off
 * is held twice, as a bag item and as its equipment record under its make id, so that it can be
 * worn again as it was. Gold, diamonds and battle power are not stored here; they are only
 * reported.
 */
#include "peer/world/WorldBag.h"

#include <algorithm>
#include <cstdint>

#include "OPERATION.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldForge.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"

namespace peer::world {
namespace {

using records::i16;
using records::i32;
using records::i8;

constexpr int kBagMode = 0;
constexpr int kCapacityAttribute = 67;
constexpr int kGoldAttribute = 65;
constexpr int kDiamondAttribute = 64;
constexpr int kPowerAttribute = 42;
// Kinds of item element: 3 takes slots out of the bag, 2 puts a record into a slot, 10 adds a worn
// piece. A stack whose count changed is sent as a 3 and then a 2 for the same slot.
constexpr int kRemovedItems = 3;
constexpr int kNewItems = 2;
constexpr int kWornPieces = 10;
constexpr int kPutOn = 1;

Bytes itemMessage(const std::vector<DynArray<signed char>>& elements) {
    OPERATION_GetItem items;
    items.setFromBattle(0);
    items.setItems(records::arrayOf<DynArray<signed char>>(elements));
    return GamePacketWriter::messageBytes(items);
}

}  // namespace

WorldBag::WorldBag() {
    reset();
}

// Space bought and pieces taken off since the login are forgotten along with the items.
void WorldBag::reset() {
    m_vItems = WorldForge::bagItems();
    m_mTakenOff.clear();
    m_nCapacity = records::PlayerDataBlock::full().bagCells;
}

GameTestReply WorldBag::sell(std::vector<int> slots) {
    // Highest first, so that every slot still names the item it named in the request.
    std::sort(slots.begin(), slots.end());
    // unique() drops only neighbouring duplicates, so it needs the sort before it. Without it a
    // slot named twice would also sell the item that moved into its place: {1, 3, 1} has to become
    // {3, 1}.
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::reverse(slots.begin(), slots.end());
    records::Rows removed;
    int64_t gold = 0;
    int count = 0;
    for (int slot : slots) {
        if (slot < 0 || slot >= static_cast<int>(m_vItems.size())) continue;
        const records::ItemRecord& item = m_vItems[static_cast<size_t>(slot)];
        // Added before the erase, because item refers into the vector and no longer names this
        // stack afterwards. The count is widened first so that the product is not computed in int.
        gold += static_cast<int64_t>(item.count) * item.sellPrice;
        m_vItems.erase(m_vItems.begin() + slot);
        removed.push_back(i32(slot));
        ++count;
    }
    TRADE_NpcShopSellResult done;
    // The sale result goes out even when nothing was sold; the item message follows only if a slot
    // was removed.
    std::vector<Bytes> messages{GamePacketWriter::messageBytes(done)};
    if (count > 0) {
        messages.push_back(itemMessage(
            {records::itemElement(kRemovedItems, records::Rows{i8(count)} + removed),
             records::write(records::propertyElement({{kGoldAttribute, static_cast<int>(gold)}}))}));
    }
    return GameTestReply::withMessages(messages);
}

int WorldBag::countOf(int itemId) const {
    // Summed in 64 bits and capped on return, so many large stacks cannot wrap to a negative
    // count.
    int64_t count = 0;
    for (const records::ItemRecord& item : m_vItems) {
        if (item.itemId == itemId) count += item.count;
    }
    return static_cast<int>(std::min<int64_t>(count, INT32_MAX));
}

std::vector<Bytes> WorldBag::spend(int itemId, int count) {
    // Checked before any stack is touched, so a spend happens in full or not at all. An empty
    // result means nothing was taken.
    if (count <= 0 || countOf(itemId) < count) return {};
    std::vector<DynArray<signed char>> elements;
    for (size_t slot = 0; slot < m_vItems.size() && count > 0;) {
        records::ItemRecord& item = m_vItems[slot];
        if (item.itemId != itemId) {
            ++slot;
            continue;
        }
        // Spending 4 from stacks of 3 and 5 empties the first, which leaves slot 0; the second has
        // then moved to slot 0, gives 1 and comes back there with 4.
        const int taken = std::min(count, item.count);
        count -= taken;
        item.count -= taken;
        elements.push_back(records::itemElement(kRemovedItems, {i8(1), i32(static_cast<int>(slot))}));
        if (item.count > 0) {
            elements.push_back(records::itemElement(
                kNewItems, records::Rows{i8(1)} + item.rows() + records::Rows{i32(static_cast<int>(slot))}));
            ++slot;
        } else {
            // The slot number stays, since the next stack has just moved into it.
            m_vItems.erase(m_vItems.begin() + static_cast<std::ptrdiff_t>(slot));
        }
    }
    return {itemMessage(elements)};
}

// Returns bare elements rather than a finished message, so the caller can send them together with
// others. An empty result means the bag is unchanged.
std::vector<DynArray<signed char>> WorldBag::receive(const records::ItemRecord& item) {
    if (item.count <= 0) return {};
    for (size_t slot = 0; slot < m_vItems.size(); ++slot) {
        records::ItemRecord& stack = m_vItems[slot];
        if (stack.itemId != item.itemId) continue;
        // A stack stops at 32767: 32760 plus 10 becomes 32767. The sum is made in 64 bits so that
        // it cannot overflow before the cap.
        stack.count = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(stack.count) + item.count, INT16_MAX));
        const int index = static_cast<int>(slot);
        return {records::itemElement(kRemovedItems, {i8(1), i32(index)}),
                records::itemElement(kNewItems, records::Rows{i8(1)} + stack.rows() + records::Rows{i32(index)})};
    }
    // Only a new slot needs room; a full bag still takes more of an item it already holds.
    if (static_cast<int>(m_vItems.size()) >= m_nCapacity) return {};
    const int index = static_cast<int>(m_vItems.size());
    m_vItems.push_back(item);
    return {records::itemElement(kNewItems, records::Rows{i8(1)} + item.rows() + records::Rows{i32(index)})};
}

// The reply is written only when this returns true. A sale request that cannot be read becomes an
// empty list of slots, which is answered with the result alone.
bool WorldBag::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType == 28 && request.subType == 104) {
        TRADE_PriceResult offer;
        offer.setSuccess(1);
        offer.setDesc(u8"花费10钻石开启24格背包空间？");
        offer.setPrice(kSpacePrice);
        reply = GameTestReply::of(offer);
        return true;
    }
    if (request.mainType == 21 && request.subType == 111) {
        m_nCapacity += kSpaceStep;
        PLAYER_ReqBagBankSizeResult done;
        done.setSuccess(1);
        done.setDesc(u8"背包空间已扩充");
        // The capacity is sent as the new total, but the diamonds as a change of -10, because the
        // bag does not know the role's balance.
        reply = GameTestReply::withMessages(
            {GamePacketWriter::messageBytes(done),
             itemMessage({records::write(records::propertyElement(
                 {{kCapacityAttribute, m_nCapacity}, {kDiamondAttribute, -kSpacePrice}}))})});
        return true;
    }
    if (request.mainType == 28 && request.subType == 4) {
        auto* asked = request.as<TRADE_NpcShopSell>();
        reply = sell(asked != nullptr ? std::vector<int>{asked->getItemIndex()} : std::vector<int>{});
        return true;
    }
    if (request.mainType == 28 && request.subType == 7) {
        auto* asked = request.as<TRADE_NpcShopSellGroup>();
        std::vector<int> slots;
        if (asked != nullptr) {
            const DynArray<int>& indexes = asked->getItemIndex();
            for (int i = 0; i < indexes.length(); ++i) slots.push_back(indexes[i]);
        }
        reply = sell(slots);
        return true;
    }
    if (request.mainType == 21 && request.subType == 84) {
        auto* asked = request.as<PLAYER_ItemArrange>();
        PLAYER_ItemArrangeResult arranged;
        arranged.setBankMode(asked != nullptr ? asked->getBankMode() : kBagMode);
        // The count comes first, then the records in their present order. The list itself is not
        // rearranged, so slot numbers mean the same before and after.
        records::Rows rows{i16(static_cast<int>(m_vItems.size()))};
        for (const records::ItemRecord& item : m_vItems) rows = rows + item.rows();
        arranged.setResult(records::write(rows));
        reply = GameTestReply::of(arranged);
        return true;
    }
    return false;
}

GameTestReply WorldBag::takeOnOff(const GameTestMessage& request, WorldForge& forge, int rolePower) {
    auto* asked = request.as<PLAYER_TakeOnOffEquipment>();
    PLAYER_EquipmentResult result;
    // Starts out as a failure, and code 0 is set only at the end. The early returns send this
    // result alone, before the bag has changed.
    result.setCode(1);
    result.setMsg(u8"没有这件装备");
    if (asked == nullptr) return GameTestReply::of(result);
    const int makeId = asked->getItemid();
    result.setItemMakeId(makeId);
    result.setOper(asked->getMode());
    std::vector<DynArray<signed char>> elements;
    // The role's battle power counts what it wears: the piece's rating leaves it or joins it.
    int64_t power = rolePower;
    if (asked->getMode() == kPutOn) {
        auto slot = std::find_if(m_vItems.begin(), m_vItems.end(),
                                 [makeId](const records::ItemRecord& item) { return item.makeId == makeId; });
        auto piece = m_mTakenOff.find(makeId);
        // Both must be found: an ordinary item has no entry among the pieces taken off, and a sale
        // erases the item but leaves its entry.
        if (slot == m_vItems.end() || piece == m_mTakenOff.end()) return GameTestReply::of(result);
        // Only a piece taken off goes back on, into its own slot, which nothing else fills.
        const int index = static_cast<int>(slot - m_vItems.begin());
        // The erase invalidates the iterator, which is why the index was worked out first.
        m_vItems.erase(slot);
        forge.putOn(piece->second);
        elements.push_back(records::itemElement(kRemovedItems, {i8(1), i32(index)}));
        elements.push_back(records::itemElement(kWornPieces, records::Rows{i8(1)} + piece->second.rows()));
        power += piece->second.battlePower;
        // Dropped last, because the forge, the element and the power above still read the record
        // through this iterator.
        m_mTakenOff.erase(piece);
        result.setMsg(u8"装备成功");
    } else {
        records::EquipmentRecord piece;
        if (!forge.takeOff(makeId, piece)) return GameTestReply::of(result);
        records::ItemRecord item;
        item.makeId = piece.makeId;
        item.itemId = piece.itemId;
        item.name = piece.name;
        // Its details keep the worn piece's attribute blocks under a header of its own.
        const size_t header = piece.desc.find('#');
        // Looks for the second '#'. "A#worn#x" keeps "#x" and becomes the name, the new header and
        // "#x". Without a first '#' the search must be skipped, since npos + 1 wraps to 0 and
        // would start over; with fewer than two, no blocks are kept.
        const size_t blocks = header == std::string::npos ? header : piece.desc.find('#', header + 1);
        item.desc = piece.name + u8"#卸下后可重新穿上" +
                    (blocks == std::string::npos ? std::string() : piece.desc.substr(blocks));
        item.extraText = u8"装备";
        item.kind = 0;
        item.count = 1;
        item.slot = piece.slot;
        item.iconId = piece.iconId;
        item.quality = piece.quality;
        item.matingInfoId = -1;
        // The piece as it was worn: its strengthening, its rating, who may wear it.
        item.strengthenLevel = piece.strengthenWord;
        item.battlePower = piece.battlePower;
        item.requiredLevel = piece.requiredLevel;
        item.jobMask = piece.jobMask;
        // The size before the push is the slot the item is about to get.
        const int index = static_cast<int>(m_vItems.size());
        m_vItems.push_back(item);
        m_mTakenOff[makeId] = piece;
        power -= piece.battlePower;
        elements.push_back(
            records::itemElement(kNewItems, records::Rows{i8(1)} + item.rows() + records::Rows{i32(index)}));
        result.setMsg(u8"卸下成功");
    }
    // Power is sent as the new total, not as a change: 5000 less a piece rated 300 goes out as
    // 4700. It is clamped before narrowing, so it stays between 0 and the largest int.
    elements.push_back(records::write(records::propertyElement(
        {{kPowerAttribute, static_cast<int>(std::clamp<int64_t>(power, 0, INT32_MAX))}})));
    result.setCode(0);
    return GameTestReply::withMessages({GamePacketWriter::messageBytes(result), itemMessage(elements)});
}

}  // namespace peer::world
