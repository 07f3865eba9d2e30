/*
 * Answers the item store, mystery shop and money tree requests. The answer method lets through
 * only what handles accepts, then builds the messages: the store's from a constant table, the
 * shop's and the tree's from m_vOffers and m_nShakesLeft, the two members that requests change.
 * Because shopBytes and treeBytes write those members out as they stand, a case must change them
 * before it calls either. Costs and gains travel in an OPERATION_GetItem message placed ahead of
 * the new shop or tree figures.
 */
#include "peer/world/WorldMall.h"

#include <string>

#include "OPERATION.h"
#include "TRADE.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

constexpr int kShakeCost = 20;
// The result text of a shake spells this amount out as 5000, so a change here needs the same
// change there.
constexpr int kShakeGold = 5000;
constexpr int kRefreshCost = 50;
// The role's properties a purchase takes from.
constexpr int kDiamondProperty = 64;
constexpr int kGoldProperty = 65;
// The kinds of the bag's stacks: goods used up (potions, scrolls, stones) and gems to inlay.
constexpr int kGoodsKind = 3;
constexpr int kGemKind = 6;

// The item store's groups and their items: id, name, icon, diamonds, the line under the name.
struct StoreItem {
    int itemId;
    const char* name;
    int icon;
    int price;
    const char* line;
};
struct StoreGroup {
    int id;
    const char* name;
    std::vector<StoreItem> items;
};
// The table is a function static, so the pointer storeList takes into it stays valid. It must hold
// at least one group, because storeList and the store's opening both call front().
const std::vector<StoreGroup>& storeGroups() {
    static const std::vector<StoreGroup> groups = {
        {1, u8"热卖",
         {{5101, u8"体力药", kPotionIcon, 20, u8"恢复<c00ff00>50</c>点体力"},
          {5102, u8"经验书", kScrollIcon, 50, u8"获得<c00ff00>5000</c>经验"},
          {5103, u8"金币袋", kGoldBagIcon, 30, u8"打开获得<c00ff00>10000</c>金币"},
          {5104, u8"强化石", kStrengthenStoneIcon, 40, u8"装备强化的材料"}}},
        {2, u8"宝石",
         {{5201, u8"红宝石", kRubyIcon, 80, u8"镶嵌后<c00ff00>攻击+20</c>"},
          {5202, u8"蓝宝石", kSapphireIcon, 80, u8"镶嵌后<c00ff00>防御+15</c>"}}},
        {3, u8"坐骑",
         {{5301, u8"白马", kHorseIcon, 680, u8"<cff0000>稀有</c>坐骑，移动速度提高"}}},
    };
    return groups;
}

// The bag's stack of what an offer sells: its item, name, icon and count; its details open with
// its name as every item's do. The gems are the gems the forge inlays.
records::ItemRecord boughtItem(const records::MysteryOfferRecord& offer) {
    records::ItemRecord item;
    item.makeId = offer.itemId;
    item.itemId = offer.itemId;
    item.name = offer.name;
    item.desc = offer.name + u8"#神秘商店购得";
    item.extraText = u8"神秘商店";
    // The condition groups as (ruby or sapphire) ? gem : goods, so offers 303 and 304 get kind 6
    // and the other four kind 3.
    item.kind = offer.iconId == kRubyIcon || offer.iconId == kSapphireIcon ? kGemKind : kGoodsKind;
    item.count = offer.count;
    item.iconId = offer.iconId;
    item.matingInfoId = -1;
    return item;
}

}  // namespace

// Role and bag are kept as references, so both must outlive this object.
WorldMall::WorldMall(const WorldRole& role, WorldBag& bag) : m_rRole(role), m_rBag(bag) {
    const char* const names[] = {u8"\u751f\u547d\u836f\u6c34", u8"\u9b54\u6cd5\u5377\u8f74", u8"\u7ea2\u5b9d\u77f3",
                                 u8"\u84dd\u5b9d\u77f3", u8"\u5f3a\u5316\u77f3", u8"\u91d1\u5e01\u888b"};
    const int32_t icons[] = {kPotionIcon, kScrollIcon, kRubyIcon, kSapphireIcon, kStrengthenStoneIcon, kGoldBagIcon};
    // The bound 6 must match both arrays above. Even i gives a stack of five for gold, odd i a
    // single item for diamonds: i = 0 is offer 301, item 6201, at 100 gold, and i = 5 is offer
    // 306, item 6206, at 600 diamonds. Offer 303 (i = 2) starts out sold.
    for (int i = 0; i < 6; ++i) {
        records::MysteryOfferRecord offer;
        offer.id = kFirstOffer + i;
        offer.itemId = kFirstOfferItem + i;
        offer.iconId = icons[i];
        offer.name = names[i];
        offer.count = i % 2 == 0 ? 5 : 1;
        offer.buyable = i == 2 ? 0 : 1;
        offer.price = kFirstOfferPrice * (i + 1);
        offer.currency = i % 2;
        m_vOffers.push_back(offer);
    }
}

// A subtype added here also needs its own case in answer; without one it lands in the default
// branch, which reads it as a tree request.
bool WorldMall::handles(int mainType, int subType) {
    return mainType == kMainType &&
           (subType == 52 || subType == 106 || subType == 108 || subType == 109 || subType == 111);
}

Bytes WorldMall::storeList(int group) const {
    const std::vector<StoreGroup>& groups = storeGroups();
    // An id that matches no group keeps the first one, and the reply then carries that group's id,
    // not the one asked for.
    const StoreGroup* shown = &groups.front();
    for (const StoreGroup& candidate : groups) {
        if (candidate.id == group) shown = &candidate;
    }
    std::vector<records::ItemRecord> items;
    for (const StoreItem& item : shown->items) {
        records::ItemRecord record;
        // Item 5101 gets make id 101, so store item ids must stay above 5000 for this to be
        // positive.
        record.makeId = item.itemId - 5000;
        record.itemId = item.itemId;
        record.count = 1;
        record.name = item.name;
        record.desc = std::string(item.name) + "#" + item.line;
        record.iconId = item.icon;
        record.extraString = item.line;
        record.withPrices(1, records::diamondPrice(item.price));
        items.push_back(record);
    }
    TRADE_SendStoreList list;
    list.setCrystal(m_rRole.diamonds());
    list.setStoreGroupId(shown->id);
    list.setItems(records::write(records::storeListRows(4, items)));
    list.setTypes(DynArray<std::string>(0));
    list.setStoreGroupIds(DynArray<int>(0));
    list.setStoreGroupNames(DynArray<std::string>(0));
    return GamePacketWriter::messageBytes(list);
}

bool WorldMall::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (!handles(request.mainType, request.subType)) return false;
    switch (request.subType) {
        case 52: {
            auto* asked = request.as<TRADE_GetStoreList>();
            if (asked == nullptr) return false;
            if (asked->getStoreId() != -1) {
                reply = GameTestReply::withMessages({storeList(asked->getStoreId())});
                return true;
            }
            // The opening: the groups, the first selected, then its items.
            std::vector<int> ids;
            std::vector<std::string> names;
            for (const StoreGroup& group : storeGroups()) {
                ids.push_back(group.id);
                names.push_back(group.name);
            }
            TRADE_SendStoreTitle title;
            title.setStoreGroupId(-1);
            title.setStoreGroupIds(records::arrayOf(ids));
            title.setStoreGroupNames(records::arrayOf(names));
            reply = GameTestReply::withMessages(
                {GamePacketWriter::messageBytes(title), storeList(storeGroups().front().id)});
            return true;
        }
        case 106: reply = shop(); return true;
        case 108: {
            auto* buy = request.as<TRADE_BuySecretShopItem>();
            if (buy == nullptr) return false;
            std::vector<Bytes> messages;
            // Iterating by reference lets the sale mark the member itself. An unknown id or a sold
            // offer matches nothing, and the client then gets the shop alone, with no
            // OPERATION_GetItem ahead of it.
            for (records::MysteryOfferRecord& offer : m_vOffers) {
                if (offer.id != buy->getId() || offer.buyable == 0) continue;
                // The bag is asked first and the offer marked sold only once the stack is in, so a
                // bag without room leaves the offer buyable and charges nothing.
                const std::vector<DynArray<signed char>> stack = m_rBag.receive(boughtItem(offer));
                if (stack.empty()) break;
                offer.buyable = 0;
                // The price leaves the role's gold or diamonds and the stack joins the bag.
                std::vector<DynArray<signed char>> changes = {records::write(records::propertyElement(
                    {{offer.currency == 0 ? kGoldProperty : kDiamondProperty, -offer.price}}))};
                // The price goes first, as a negative property change, then the elements the bag
                // returned. Offer 302 sends -200 on property 64, followed by its scroll.
                changes.insert(changes.end(), stack.begin(), stack.end());
                OPERATION_GetItem paid;
                paid.setItems(records::arrayOf<DynArray<signed char>>(changes));
                messages.push_back(GamePacketWriter::messageBytes(paid));
                break;
            }
            messages.push_back(shopBytes());
            reply = GameTestReply::withMessages(messages);
            return true;
        }
        case 109:
            // Offer 303, sold from the start, opens as well; items, counts and prices stay as the
            // constructor set them.
            for (records::MysteryOfferRecord& offer : m_vOffers) offer.buyable = 1;
            reply = shop();
            return true;
        default: {
            auto* ask = request.as<TRADE_BuyMoney>();
            if (ask == nullptr) return false;
            // An ask of 1 only shows the figures; any other value shakes the tree while shakes are
            // left.
            if (ask->getAsk() == 1) {
                reply = tree(u8"\u6bcf\u6b21\u6447\u52a8\u90fd\u6709\u91d1\u5e01\u843d\u4e0b");
            } else if (m_nShakesLeft > 0) {
                // Must come before treeBytes, which prints the counter: the first shake answers
                // 2/3 and the third 0/3.
                --m_nShakesLeft;
                // The diamonds leave the role and the gold comes in, then the tree's next figures.
                OPERATION_GetItem shaken;
                DynArray<DynArray<signed char>> changes(1);
                changes[0] = records::write(
                    records::propertyElement({{kDiamondProperty, -kShakeCost}, {kGoldProperty, kShakeGold}}));
                shaken.setItems(changes);
                reply = GameTestReply::withMessages(
                    {GamePacketWriter::messageBytes(shaken),
                     treeBytes(u8"\u83b7\u5f975000\u91d1\u5e01")});
            } else {
                reply = tree(u8"\u4eca\u5929\u7684\u6b21\u6570\u5df2\u7528\u5b8c");
            }
            return true;
        }
    }
}

GameTestReply WorldMall::shop() const {
    return GameTestReply::withMessages({shopBytes()});
}

// Writes all six offers, sold ones included, whatever the request changed.
Bytes WorldMall::shopBytes() const {
    TRADE_SendSecretShop shop;
    shop.setShopContent(records::write(records::mysteryShopRows(m_vOffers)));
    shop.setRefreshShop(kRefreshCost);
    shop.setNextSysUpdateTime("21:00");
    return GamePacketWriter::messageBytes(shop);
}

GameTestReply WorldMall::tree(const char* line) const {
    return GameTestReply::withMessages({treeBytes(line)});
}

Bytes WorldMall::treeBytes(const char* line) const {
    TRADE_AskBuyMoneyResult result;
    // Text of the form left/total, 3/3 before the first shake; setRemainTimes sends the left count
    // again as a number.
    result.setTimes(std::to_string(m_nShakesLeft) + "/" + std::to_string(kTreeShakes));
    result.setNeedToken(kShakeCost);
    result.setGetMoney(kShakeGold);
    result.setRemainTimes(m_nShakesLeft);
    result.setMsg(line);
    return GamePacketWriter::messageBytes(result);
}

}  // namespace peer::world
