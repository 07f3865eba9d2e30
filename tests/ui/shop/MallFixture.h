// Fixture for the item stores, the mystery shop and the money tree: the shop
// fixture with the three screens' real creators, the requests the loopback
// server got by type, and builders of the stores' replies.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "COMMONCOPY.h"
#include "MAGICCOPY.h"
#include "ShopFixture.h"
#include "TRADE.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/ShopRecords.h"
#include "ui/shop/KMoneyTreeLayer.h"
#include "ui/shop/KMysteryShop.h"
#include "ui/shop/xpMall.h"

namespace shoptest {

class MallFixture : public ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        manager()->getLayerInfo("xpMall")->setCreateLayerFunc(&xpMall::createMall);
        manager()->getLayerInfo("KMysteryShop")->setCreateLayerFunc(&qorCreateLayer<KMysteryShop>);
        manager()->getLayerInfo("KMoneyTreeLayer")->setCreateLayerFunc(&qorCreateLayer<KMoneyTreeLayer>);
    }

    // The requests of that type the server got, waiting up to two seconds for the n-th.
    std::vector<peer::GameTestMessage> requests(int mainType, int subType, size_t n = 1) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(n == 0 ? 150 : 2000);
        std::vector<peer::GameTestMessage> found;
        do {
            net()->sendNetData();
            found.clear();
            const std::vector<peer::GameTestMessage> all = m_tServer.messages();
            for (size_t i = m_uSince; i < all.size(); ++i) {
                const peer::GameTestMessage& message = all[i];
                if (message.mainType == mainType && message.subType == subType) found.push_back(message);
            }
            if (n > 0 && found.size() >= n) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
        return found;
    }
    // Requests written so far are left out of requests() from now on.
    void forget() {
        net()->sendNetData();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_uSince = m_tServer.messages().size();
    }
    // The number of such requests after a short settling wait.
    size_t requestCount(int mainType, int subType) { return requests(mainType, subType, 0).size(); }

    static void failure(int mainType, int subType, int kind = qorErrProtocol::kSubError) {
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(static_cast<signed char>(kind));
        error.setErrMainType(static_cast<signed char>(mainType));
        error.setErrSubType(static_cast<signed char>(subType));
        deliver(error);
    }

    // An item of the trade stores: the item id, its name, a diamond price and a text.
    static records::ItemRecord storeItem(int itemId, const std::string& name, int price) {
        records::ItemRecord record;
        record.makeId = itemId - 5000;
        record.itemId = itemId;
        record.count = 1;
        record.name = name;
        record.extraString = u8"<cff0000>\u7a00\u6709</c>\u9053\u5177";
        record.withPrices(1, records::diamondPrice(price));
        return record;
    }
    static std::vector<records::ItemRecord> storeItems(int n) {
        std::vector<records::ItemRecord> items;
        for (int i = 0; i < n; ++i) items.push_back(storeItem(5101 + i, "Item" + std::to_string(i), 10 * (i + 1)));
        return items;
    }
    static std::vector<records::CopyStoreItemRecord> copyItems(int n) {
        std::vector<records::CopyStoreItemRecord> items;
        for (int i = 0; i < n; ++i) {
            records::CopyStoreItemRecord item;
            item.itemId = 6101 + i;
            item.name = "Copy" + std::to_string(i);
            item.price = static_cast<short>(20 + i);
            items.push_back(item);
        }
        return items;
    }

    size_t m_uSince = 0;
};

}  // namespace shoptest
