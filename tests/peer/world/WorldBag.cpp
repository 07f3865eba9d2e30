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
constexpr int kRemovedItems = 3;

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

void WorldBag::reset() {
    m_vItems = WorldForge::bagItems();
    m_nCapacity = records::PlayerDataBlock::full().bagCells;
}

GameTestReply WorldBag::sell(std::vector<int> slots) {
    // Highest first, so that every slot still names the item it named in the request.
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::reverse(slots.begin(), slots.end());
    records::Rows removed;
    int64_t gold = 0;
    int count = 0;
    for (int slot : slots) {
        if (slot < 0 || slot >= static_cast<int>(m_vItems.size())) continue;
        const records::ItemRecord& item = m_vItems[static_cast<size_t>(slot)];
        gold += static_cast<int64_t>(item.count) * item.sellPrice;
        m_vItems.erase(m_vItems.begin() + slot);
        removed.push_back(i32(slot));
        ++count;
    }
    TRADE_NpcShopSellResult done;
    std::vector<Bytes> messages{GamePacketWriter::messageBytes(done)};
    if (count > 0) {
        messages.push_back(itemMessage(
            {records::itemElement(kRemovedItems, records::Rows{i8(count)} + removed),
             records::write(records::propertyElement({{kGoldAttribute, static_cast<int>(gold)}}))}));
    }
    return GameTestReply::withMessages(messages);
}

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
        records::Rows rows{i16(static_cast<int>(m_vItems.size()))};
        for (const records::ItemRecord& item : m_vItems) rows = rows + item.rows();
        arranged.setResult(records::write(rows));
        reply = GameTestReply::of(arranged);
        return true;
    }
    return false;
}

}  // namespace peer::world
