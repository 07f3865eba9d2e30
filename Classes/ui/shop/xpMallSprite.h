// One item cell of the store's grid: the cell picture with the item's icon,
// name, description, price and a buy button. The icon and the buy button go
// into the store's item menu as well, which feeds them the touches. A tap on
// the icon shows the item: in the copy stores the server describes it, in
// the others the item view opens from the cell's own item.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/sprite/Sprite.h"
#include "ui/klib/KItemShowPtl.h"

namespace TOVRA {
class GameItem;
}
namespace engine {
class MenuItemSprite;
}
class qorUiVirtualMenu;

class xpMallSprite : public engine::Sprite {
  public:
    static constexpr const char* kCellImage = "ui/mall/n_shangchang1.png";
    static constexpr const char* kBuyImage = "ui/n_gongyong/n_jiemian27.png";
    static constexpr const char* kBuyFont = "ui/n_fnt_font/anniu1.fnt";

    // The path is not used; the kind is the store's (0-4). Null when the cell
    // cannot be made.
    static xpMallSprite* create(const char* path, int kind, qorUiVirtualMenu* itemMenu);
    xpMallSprite();
    ~xpMallSprite() override;

    void initCommom(const char* path, int kind);
    // Fills the cell with the item (retained); a price of -1 takes the
    // price text from the item, any other is shown after the currency name.
    void setBuyItemInfo(TOVRA::GameItem* item, const engine::ObjectCallback& onBuy, int price,
                        const std::string& currencyName);
    // The icon is in the cache: its button goes onto the cell and into the menu.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData);
    void onClick_DownIcon(engine::Object* sender);
    void setButtonEnable(bool enable);
    // A cell that leaves the grid gets no icon any more: the store's menu may be gone.
    void onExit() override;

    virtual TOVRA::GameItem* getItemDesc() const { return m_pItemDesc; }
    virtual void setItemDesc(TOVRA::GameItem* item);

    engine::MenuItemSprite* getBuyButton() const { return m_pBuyButton; }
    engine::MenuItemSprite* getIconButton() const { return m_pIconButton; }
    const std::string& getPriceText() const { return m_strPriceText; }
    const KItemShowPtl& getItemShowPtl() const { return m_tItemShow; }

  private:
    TOVRA::GameItem* m_pItemDesc = nullptr;         // retained
    engine::MenuItemSprite* m_pBuyButton = nullptr;   // a child
    engine::MenuItemSprite* m_pIconButton = nullptr;  // a child
    KItemShowPtl m_tItemShow;
    int m_nKind = 0;
    qorUiVirtualMenu* m_pItemMenu = nullptr;  // the store's, not owned
    std::string m_strPriceText;
};
