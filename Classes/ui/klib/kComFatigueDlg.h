// The buy-fatigue dialog: asks the server for the price when it is built,
// shows the answer's text and buys on yes. Closing calls the result target
// with 2 when a button closed it and 3 otherwise (cancel, a failed request).
#pragma once

#include "engine/base/Callback.h"
#include "ui/base/xpNotifyBox.h"

class AbstractData;

class kComFatigueDlg : public xpNotifyBox {
  public:
    using ResultCallback = engine::Callback<int>;
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 300;
    static constexpr int kResultWithSender = 2;
    static constexpr int kResultWithoutSender = 3;

    // Null when the box cannot be made.
    static kComFatigueDlg* create();
    kComFatigueDlg();
    ~kComFatigueDlg() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The target is retained.
    void setTarget(const ResultCallback& callback);
    template <typename T, typename C>
    void setTarget(T* target, void (C::*fn)(int)) {
        setTarget(ResultCallback(target, fn));
    }

    // 28/105 with the type byte (0 price, 1 purchase), marked for a reply.
    static int sTRADE_BuyFatigue(int type);
    // Main types 28 and -127 at priority 0.
    void registerReceiveCallback(bool on);
    bool onReceiveData(AbstractData* message);
    void gTRADE_PriceResult(AbstractData* message);
    void onClickYesButton(engine::Object* sender);
    void onClickCancelButton(engine::Object* sender);
    void onClose(engine::Object* sender) override;

    engine::Node* getContentNode() const { return m_pContentNode; }

    // True while a fatigue dialog is on stage.
    static bool mIsPopuped;

  private:
    engine::Node* m_pContentNode = nullptr;  // a child of the box
    ResultCallback m_fnResult;               // target retained
};
