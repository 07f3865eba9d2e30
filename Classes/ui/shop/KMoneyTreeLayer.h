// The money tree: diamonds exchanged for gold a limited number of times. The
// server gives every figure (the diamonds of the next exchange, the gold it
// yields, the exchanges left and a result text); the screen asks for them on
// opening, sends an exchange on the use button and shows the answer.
#pragma once

#include "OPERATION.h"
#include "TRADE.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRATouch.h"

class AbstractData;

class KMoneyTreeLayer : public qorUiScreenLayer, public KCCLayoutDelegate {
  public:
    static constexpr const char* kName = "KMoneyTreeLayer";
    static constexpr const char* kLayoutFile = "ui/routine/KMoneyTreeLayer.json";
    static constexpr int kTradeMainType = 28;
    static constexpr float kLockSeconds = 5;

    // Null when the layout file does not load.
    static KMoneyTreeLayer* create();
    KMoneyTreeLayer();
    ~KMoneyTreeLayer() override;

    bool init() override;
    // Registers its handlers, asks for the figures and lays the mask behind.
    void onEnter() override;
    void onExit() override;
    // Counts the touch lock down.
    void update(float dt) override;
    // The exit and use buttons (use disabled at first); null for every other widget.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override;

    void setNetProtocolCallback(bool on);
    // Takes 28/112; a failure naming 28/111 unlocks and is passed on, as is the rest.
    bool netProtocolCallback(AbstractData* message);
    // 1 asks for the figures, 0 exchanges once.
    void sTRADE_BuyMoney(int ask);
    bool gTRADE_AskBuyMoneyResult(AbstractData* message);
    // Keeps the operation message and redraws the result line; nothing registers it.
    void gOPERATION_Message(AbstractData* message);

    void initUiAskResult();
    void initUiUseResult();

    void onUse(engine::Object* sender);
    void onClose(engine::Object* sender);

    const TRADE_AskBuyMoneyResult& getLastResult() const { return m_tResult; }
    bool isTouchLocked() const { return m_tTouchLock.isDisable(); }
    engine::Node* findNode(const char* name) const;

  private:
    TRADE_AskBuyMoneyResult m_tResult;
    OPERATION_Message m_tOperation;
    KTOVRA::DisableTouch m_tTouchLock;
    engine::Node* m_pRoot = nullptr;  // the layout, a child
};
