// The always-present catch-all message layer on the root layer: while it is
// in the running scene its handler sits behind every screen's (priority -1)
// for sixteen main types and applies or shows the server pushes nobody
// consumed. It draws nothing.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "lib/brewlib/DynArray.h"

class AbstractData;

class CQProtocolProcessor : public engine::Layer {
  public:
    // Autoreleased; null when initialisation fails.
    static CQProtocolProcessor* create();
    ~CQProtocolProcessor() override;

    // Registers the handler on entering the running scene, removes it on leaving.
    void onEnter() override;
    void onExit() override;
    void initNetProtocol();
    void uninitNetProtocol();

    // The catch-all handler: true when it consumed the message.
    bool handleProtocol(AbstractData* message);
    // The item message: each element by its kind; true when an element of a
    // consuming kind was there.
    bool handleOperationGetItem(AbstractData* message);
    // The account module.
    bool handleMainAccount(AbstractData* message);
    // The stamina purchase offer: its refusal or the purchase dialog.
    bool handlePriceResult(AbstractData* message);

    // Applies one element of the item message by its kind (the first byte):
    // true when the kind counts as consumed. Empty and unknown elements
    // change nothing. Screens that read some kinds themselves hand the
    // others here, so no element is applied twice or lost.
    static bool applyItemElement(DynArray<signed char>& element);

    // The stamina purchase dialog's buy button: its tag is the count bought.
    void onClickBuyTiLi(engine::Object* sender);
    // The repeat-login box's OK: the box comes back.
    void onNotifyRepeatLogin(int button);

    const std::string& getRepeatLoginMsg() const { return m_strRepeatLoginMsg; }

    // The main types it registers for, in order.
    static const int kMainTypes[];
    static const int kMainTypeCount;
    static constexpr int kPriority = -1;

  private:
    void showRepeatLogin();

    std::string m_strRepeatLoginMsg;
};
