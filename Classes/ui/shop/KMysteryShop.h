// The mystery shop: up to six server-chosen offers for gold or diamonds, the
// role's diamonds and gold, the time of the next refresh, a paid refresh and
// a recharge button. Every request is answered by the shop again; the
// buttons stay locked while one is under way.
#pragma once

#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KItemShowPtl.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/shop/KMysteryShopItemInfo.h"

class AbstractData;

class KMysteryShop : public qorUiScreenLayer, public KCCLayoutDelegate {
  public:
    static constexpr const char* kName = "KMysteryShop";
    static constexpr const char* kLayoutFile = "ui/mall/KMysteryShop.json";
    static constexpr const char* kCellImage = "ui/mall/x_shangdian03.png";
    static constexpr const char* kSoldImage = "ui/mall/x_shangdian02.png";
    static constexpr int kTradeMainType = 28;
    static constexpr float kLockSeconds = 5;
    static constexpr float kRefreshLockSeconds = 1;

    // Null when the layout file does not load.
    static KMysteryShop* create();
    KMysteryShop();
    ~KMysteryShop() override;

    bool init() override;
    // Registers its handlers and asks for the shop.
    void onEnter() override;
    void onExit() override;
    // Counts the touch lock down.
    void update(float dt) override;
    // The exit, refresh and recharge buttons; null for every other widget.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override;

    // On: the handler for 28 and for the network failures at priority 0; off:
    // every handler of the screen goes.
    void setNetProtocolCallback(bool on);
    // Takes 28/107; a failure naming 28/106, 28/108 or 28/109 unlocks and is
    // passed on, as is the rest.
    bool netProtocolCallback(AbstractData* message);

    void sTRADE_GetSecretShop();
    void sTRADE_BuySecretShopItem(int id);
    void sTRADE_RefreshSecretShop();
    bool gTRADE_SendSecretShop(AbstractData* message);

    // The offers of a shop's content (int16 count, then the records), read
    // while whole ones remain; a cut record is dropped with the rest. True
    // when every counted record was whole.
    static bool readGoods(const DynArray<signed char>& bytes, std::vector<KMysteryShopItemInfo>& out);

    void initUiInfo();
    void initUiItemList();
    void initUiTime();

    void onClickItemBuyBn(engine::Object* sender);
    void onClickItemIcon(engine::Object* sender);
    void onClickRefreshBn(engine::Object* sender);
    // 2: confirmed.
    void onEndRefreshConfirm(int result);
    void onClickRechargeBn(engine::Object* sender);
    void onClickExitBn(engine::Object* sender);

    const std::vector<KMysteryShopItemInfo>& getGoods() const { return m_vGoods; }
    int getRefreshCost() const { return m_nRefreshCost; }
    const std::string& getNextRefreshTime() const { return m_strNextRefreshTime; }
    bool isTouchLocked() const { return m_tTouchLock.isDisable(); }
    const KItemShowPtl& getItemShowPtl() const { return m_tItemShow; }
    engine::Node* findNode(const char* name) const;

  private:
    std::vector<KMysteryShopItemInfo> m_vGoods;
    int m_nRefreshCost = 0;
    std::string m_strNextRefreshTime;
    KTOVRA::DisableTouch m_tTouchLock;
    KItemShowPtl m_tItemShow;
    engine::Node* m_pRoot = nullptr;  // the layout, a child
};
