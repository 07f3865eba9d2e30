#include "peer/world/WorldMall.h"

#include <string>

#include "TRADE.h"
#include "peer/world/WorldIds.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

constexpr int kShakeCost = 20;
constexpr int kShakeGold = 5000;
constexpr int kRefreshCost = 50;

}  // namespace

WorldMall::WorldMall() {
    const char* const names[] = {u8"\u751f\u547d\u836f\u6c34", u8"\u9b54\u6cd5\u5377\u8f74", u8"\u7ea2\u5b9d\u77f3",
                                 u8"\u84dd\u5b9d\u77f3", u8"\u5f3a\u5316\u77f3", u8"\u91d1\u5e01\u888b"};
    for (int i = 0; i < 6; ++i) {
        records::MysteryOfferRecord offer;
        offer.id = 301 + i;
        offer.itemId = 6201 + i;
        offer.iconId = kShopIcons[i % 3];
        offer.name = names[i];
        offer.count = i % 2 == 0 ? 5 : 1;
        offer.buyable = i == 2 ? 0 : 1;
        offer.price = 100 * (i + 1);
        offer.currency = i % 2;
        m_vOffers.push_back(offer);
    }
}

bool WorldMall::handles(int mainType, int subType) {
    return mainType == kMainType && (subType == 106 || subType == 108 || subType == 109 || subType == 111);
}

bool WorldMall::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (!handles(request.mainType, request.subType)) return false;
    switch (request.subType) {
        case 106: reply = shop(); return true;
        case 108: {
            auto* buy = request.as<TRADE_BuySecretShopItem>();
            if (buy == nullptr) return false;
            for (records::MysteryOfferRecord& offer : m_vOffers) {
                if (offer.id == buy->getId()) offer.buyable = 0;
            }
            reply = shop();
            return true;
        }
        case 109:
            for (records::MysteryOfferRecord& offer : m_vOffers) offer.buyable = 1;
            reply = shop();
            return true;
        default: {
            auto* ask = request.as<TRADE_BuyMoney>();
            if (ask == nullptr) return false;
            if (ask->getAsk() == 1) {
                reply = tree(u8"\u6bcf\u6b21\u6447\u52a8\u90fd\u6709\u91d1\u5e01\u843d\u4e0b");
            } else if (m_nShakesLeft > 0) {
                --m_nShakesLeft;
                reply = tree(u8"\u83b7\u5f975000\u91d1\u5e01");
            } else {
                reply = tree(u8"\u4eca\u5929\u7684\u6b21\u6570\u5df2\u7528\u5b8c");
            }
            return true;
        }
    }
}

GameTestReply WorldMall::shop() const {
    TRADE_SendSecretShop shop;
    shop.setShopContent(records::write(records::mysteryShopRows(m_vOffers)));
    shop.setRefreshShop(kRefreshCost);
    shop.setNextSysUpdateTime("21:00");
    return GameTestReply::of(shop);
}

GameTestReply WorldMall::tree(const char* line) const {
    TRADE_AskBuyMoneyResult result;
    result.setTimes(std::to_string(m_nShakesLeft) + "/" + std::to_string(kTreeShakes));
    result.setNeedToken(kShakeCost);
    result.setGetMoney(kShakeGold);
    result.setRemainTimes(m_nShakesLeft);
    result.setMsg(line);
    return GameTestReply::of(result);
}

}  // namespace peer::world
