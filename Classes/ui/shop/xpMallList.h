// The store's left column: the balance line on its bar, the recharge button
// and above them a vertically scrolling list of store-group tabs. It sees each
// touch before the store (same priority, registered later, not swallowing)
// and turns a tap into a tab activation when the finger lifts.
#pragma once

#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class TtfLabel;
}  // namespace engine
class qorUiScrollLayer;
class xpMall;
class xpUiVirtualMenu;

class xpMallList : public qorUiTouchLayer {
  public:
    static constexpr const char* kPanelImage = "ui/n_gongyong/n_jiemian11.png";
    static constexpr const char* kBarImage = "ui/n_gongyong/n_jiemian12.png";
    static constexpr const char* kRechargeImage = "ui/n_gongyong/n_jiemian03.png";
    static constexpr const char* kRechargeFont = "ui/n_fnt_font/anniu2.fnt";
    static constexpr float kHeight = 551;

    static xpMallList* create();
    xpMallList();
    ~xpMallList() override;

    bool init() override;
    void initComponent();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Replaces the tabs by one per name (ids and names used up to the shorter
    // array) and selects one: the given id, else the first; the store's
    // go-to name overrides both. Selecting asks for that group's items.
    void initScrollList(xpMall* store, const DynArray<int>& ids, const DynArray<std::string>& names, int selected);
    // The id initScrollList selects for that list: the given one (-1 for the
    // first), overridden by the last name equal to the store's go-to name.
    static int selectionFor(const xpMall* store, const DynArray<int>& ids, const DynArray<std::string>& names,
                            int selected);
    // The tabs shown are these ids and names, in this order.
    bool shows(const DynArray<int>& ids, const DynArray<std::string>& names) const;
    void onClickRecharge(engine::Object* sender);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    virtual xpMall* getMall() const { return m_pMall; }
    virtual void setMall(xpMall* store) { m_pMall = store; }

    engine::TtfLabel* getBalanceLabel() const { return m_pBalanceLabel; }
    xpUiVirtualMenu* getTabMenu() const { return m_pTabMenu; }
    engine::Array* getEntries() const { return m_pEntries; }
    qorUiScrollLayer* getGroupScroll() const { return m_pGroupScroll; }
    engine::Node* getRechargeButton() const { return m_pRechargeButton; }

  private:
    engine::TtfLabel* m_pBalanceLabel = nullptr;  // on the bar
    engine::Node* m_pContainer = nullptr;         // a child
    xpUiVirtualMenu* m_pTabMenu = nullptr;        // retained
    bool m_bMoved = false;
    engine::Array* m_pEntries = nullptr;  // of xpMallListDesc, retained
    qorUiScrollLayer* m_pGroupScroll = nullptr;  // in the container
    engine::Node* m_pRechargeButton = nullptr;   // in its menu on the panel
    xpMall* m_pMall = nullptr;                   // not owned
};
