// The recharge screen: asks the game server for the products of the
// player's sales channel, shows one row per product under the VIP strip and
// hands the tapped product's payment JSON to the channel SDK. It keeps no
// order state: the charge result (a notice) and the VIP detail (the role and
// the strip) come back as server messages. It scales in when it opens and
// out before it closes.
#pragma once

#include <string>
#include <vector>

#include "ui/base/qorUiScreenLayer.h"
#include "ui/shop/xpVipChongZhiDesc.h"

namespace engine {
class Action;
class Object;
class Sprite;
}  // namespace engine
class AbstractData;
class TRADE_ChargeResult;
class xpVipTitleLayer;

class xpVipChongZhi : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpVipChongZhi";
    static constexpr int kMaxRows = 6;
    static constexpr int kTradeMainType = 28;
    static constexpr int kPurchaseMainType = 106;

    static xpVipChongZhi* create();
    xpVipChongZhi();
    ~xpVipChongZhi() override;

    bool init() override;
    // Registers for 28, 106 and -127, scales in and asks for the products.
    void onEnter() override;
    void onExit() override;
    // While closing: pops the screen once the exit action is done.
    void update(float dt) override;

    // The close button: disabled at once, then the exit action.
    void onClose(engine::Object* sender);
    // Scales out and fades the container (once), then update pops the screen.
    virtual void exitAction();

    // 106/6 with the leading number of the channel id, waiting for its reply.
    static void sPURCHASE_GetProductIdList();
    // Takes 28/82, 28/96 and 106/13; the rest is passed on.
    bool handleSegmentFunc(AbstractData* message);
    void gTRADE_ChargeResult(TRADE_ChargeResult* message);
    bool gPURCHASE_SendProductIdList(AbstractData* message);
    // Rebuilds the strip from the role's VIP values.
    void refreshTitle();

    // A product row's buy button: pays for its product.
    void onRecharge(engine::Object* sender);
    // The payment JSON of the product and the role, handed to the channel SDK.
    void pay(const _PurchaseDesc& product);
    static std::string paymentJson(const _PurchaseDesc& product);

    engine::Node* getContainer() const { return m_pContainer; }
    engine::Sprite* getPanel() const { return m_pPanel; }
    xpVipTitleLayer* getTitle() const { return m_pTitle; }
    const std::vector<xpVipChongZhiDesc*>& getRows() const { return m_vRows; }
    bool isClosing() const { return m_bClosing; }

  private:
    engine::Action* m_pExitAction = nullptr;  // retained
    engine::Node* m_pContainer = nullptr;     // a child
    engine::Sprite* m_pPanel = nullptr;       // in the container
    xpVipTitleLayer* m_pTitle = nullptr;      // in the frame
    std::vector<xpVipChongZhiDesc*> m_vRows;  // on the panel
    bool m_bClosing = false;
    bool m_bPopQueued = false;
};
