// The buy-item dialog: asks the server for one catalogue item's details,
// shows its name, icon, price and description with an editable quantity, the
// total cost (red when the role's diamonds do not cover it) and the diamonds
// owned, and buys. The bought pieces arrive in the item message: each goes
// into the role's bag and to the caller's callback. A successful purchase
// closes the dialog and shows the server's text as a floating notice.
//
// While it has a parent it stands ahead of the message processor for main
// types 20, 28 and -127 and consumes only what it acts on, so bag updates,
// notices and other requests' time-outs still reach the processor.
#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "lib/brewlib/DynArray.h"
#include "ui/base/xpNotifyBox.h"

namespace engine {
class EditBox;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
namespace TOVRA {
class GameItem;
}
class AbstractData;
class OPERATION_GetItem;

// The callback of each item received: a member function of the target.
typedef void (engine::Object::*SEL_BuyItemFunc)(TOVRA::GameItem*);

// Turns &Screen::onItem into a SEL_BuyItemFunc.
template <typename T>
SEL_BuyItemFunc buyitem_selector(void (T::*fn)(TOVRA::GameItem*)) {
    return static_cast<SEL_BuyItemFunc>(fn);
}

class xpBuyItemBox : public xpNotifyBox, public engine::EditBoxDelegate {
  public:
    // Autoreleased, with the item id and the callback set; null when the
    // initialisation fails. The caller adds it to a layer of its own.
    static xpBuyItemBox* createBuyItemBox(int itemId, engine::Object* target, SEL_BuyItemFunc selector);
    xpBuyItemBox();
    // Cancels its resource callbacks and gives back the target.
    ~xpBuyItemBox() override;

    void initBuyInfo(int itemId, engine::Object* target, SEL_BuyItemFunc selector);

    // Registers for 20, 28 and -127, asks for the details (no reply check)
    // and clears the inherited frame: nothing shows until the details come.
    void onEnter() override;
    // Unregisters 20 and 28 and cancels the icon request; the -127 handler
    // goes when the dialog is destroyed.
    void onExit() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    // Removes the dialog at once, without the closing animation.
    void onClose(engine::Object* sender) override;

    // Places the icon in the icon frame; a file that could not be had leaves the frame empty.
    virtual void downloadRes_itemIcon_CB(const char* fullPath, const char* name, int userData);

    void editingDidBegin(engine::EditBox* box) override;
    void editingDidEnd(engine::EditBox* box) override;
    // The total follows the leading number of the text (0 without one).
    void textChanged(engine::EditBox* box, const std::string& text) override;
    void returned(engine::EditBox* box) override;

    virtual int getItemid() const { return m_nItemId; }
    virtual void setItemid(int itemId) { m_nItemId = itemId; }
    virtual int getItemPrice() const { return m_nItemPrice; }
    virtual void setItemPrice(int price) { m_nItemPrice = price; }
    virtual int getItemCount() const { return m_nItemCount; }
    virtual void setItemCount(int count) { m_nItemCount = count; }
    virtual engine::Object* getTarget() const { return m_pTarget; }
    // Retains the new target and releases the old one.
    virtual void setTarget(engine::Object* target);
    virtual SEL_BuyItemFunc getSelector() const { return m_pSelector; }
    virtual void setSelector(SEL_BuyItemFunc selector) { m_pSelector = selector; }

    // True when consumed: 20/52 not from a battle, 28/5, 28/64 and 28/67 of
    // code 0, while the dialog has a parent. An error answer before the
    // details removes the dialog and is passed on.
    bool handleSegmentFunc(AbstractData* message);
    // The item message's elements: new items, updates and attributes here,
    // every other kind through the processor's element table.
    void getItemResult(OPERATION_GetItem* message);
    // New items: each into the bag at its index, then to the callback.
    void getItem(DynArray<signed char>& element);
    // Count changes of items whose kind and id match; the item found at each
    // index goes to the callback whether it matched or not.
    void getItemUpdate(DynArray<signed char>& element);
    void callBack(TOVRA::GameItem* item);

    // The details: frame, icon, texts, quantity field, total, owned diamonds
    // and the recharge, buy and close buttons. A later call lays out anew.
    void setBuyItemBoxInfo(int iconId, const std::string& name, int price, const std::string& desc, int unused);
    // Count and total (price x count in 64 bits), red when the diamonds fall short.
    void changeTotalPrice(int count);

    void rTRADE_GetBuyItemDetail(int itemId);
    // Sent for a count of 1 to 99 only.
    void rTRADE_BuyItem();
    void onBuy(engine::Object* sender);
    // Queues the recharge screen; the dialog stays.
    void onReChange(engine::Object* sender);

    engine::EditBox* getEditBox() const { return m_pEditBox; }
    engine::Sprite* getIconFrame() const { return m_pIconFrame; }
    engine::TtfLabel* getTotalLabel() const { return m_pTotalLabel; }

    static constexpr int kWidth = 500;
    static constexpr int kHeight = 400;
    static constexpr int kTotalTag = 3;
    static constexpr int kOwnedTag = 4;
    static constexpr int kMaxCount = 99;

  private:
    engine::EditBox* m_pEditBox = nullptr;  // child
    int m_nItemId = 0;
    int m_nItemPrice = 0;
    int m_nItemCount = 0;
    engine::Object* m_pTarget = nullptr;  // retained
    SEL_BuyItemFunc m_pSelector = nullptr;
    engine::Sprite* m_pIconFrame = nullptr;    // a descendant
    engine::TtfLabel* m_pTotalLabel = nullptr;  // a descendant
};
