/*
 * Builds one product card and finds the card again from a tapped button. setInfo throws away the
 * old children, keeps the product and stacks header, button and price plate on a background
 * picture, whose size becomes the row's size. It also stores the row in the button's user data,
 * which rowOf reads back when the tap arrives.
 */
#include "ui/shop/xpVipChongZhiDesc.h"

#include <algorithm>
#include <cstdio>

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/klib/KTOVRA.h"

namespace {

constexpr const char* kBackground = "ui/chongzhi/nui_chongzhi11.png";
constexpr const char* kHeader = "ui/chongzhi/nui_chongzhi2.png";
constexpr const char* kPricePlate = "ui/chongzhi/nui_chongzhi12.png";

engine::TtfLabel* label(engine::Node* parent, const std::string& text, const char* font, float size,
                        const engine::Color3& colour, const engine::Point& anchor, const engine::Point& at) {
    // A label that cannot be made gives null and is not added, so callers check before they place
    // anything by it.
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), font, size);
    if (made == nullptr) return nullptr;
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made);
    return made;
}

// The bonus stands 30 right of the amount's centre, but none of it past the card: a bonus
// too long for that place ends at the card's right margin (one wider than the card starts at
// its left margin). The label hangs from the header, which is centred on the card.
void keepInside(engine::TtfLabel* bonus, const engine::Size& card, const engine::Size& header) {
    constexpr float kMargin = 6;
    const float headerLeft = card.width / 2 - header.width / 2;  // the header's x in the card
    const float width = bonus->getContentSize().width;
    // The x is the bonus's left edge inside the header. For a card 200 wide, a header 160 wide and
    // a bonus 90 wide, headerLeft is 20 and the limit is 200 - 6 - 90 - 20 = 84; a bonus at 110
    // moves to 84 and ends at 194 in the card.
    float x = std::min(bonus->getPositionX(), card.width - kMargin - width - headerLeft);
    // This comes second so that the left margin wins for a bonus too wide for both. One 200 wide
    // on that card would get -26 and is put at -14, which is 6 in the card.
    x = std::max(x, kMargin - headerLeft);
    bonus->setPositionX(x);
}

}  // namespace

xpVipChongZhiDesc* xpVipChongZhiDesc::create() {
    xpVipChongZhiDesc* row = new xpVipChongZhiDesc();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

xpVipChongZhiDesc* xpVipChongZhiDesc::rowOf(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr || button->getUserData() == nullptr) return nullptr;
    // The user data must be read as the Node pointer that setInfo stored; the dynamic_cast then
    // tells whether that node is a row.
    auto* row = dynamic_cast<xpVipChongZhiDesc*>(static_cast<engine::Node*>(button->getUserData()));
    // The row must also know the sender as its current button, so another node that merely carries
    // a row is refused.
    return row != nullptr && row->m_pBuyButton == button ? row : nullptr;
}

void xpVipChongZhiDesc::setInfo(const _PurchaseDesc& product, const engine::ObjectCallback& onBuy,
                                const char* buttonPicture) {
    // The two member pointers refer to nodes below these children, so they are cleared with them
    // and stay null if the rebuilding stops early.
    removeAllChildrenWithCleanup(true);
    m_pPriceLabel = nullptr;
    m_pBuyButton = nullptr;
    m_tProduct = product;

    engine::Sprite* background = engine::Sprite::create(kBackground);
    // Without a background the row stays empty and keeps its former size, though the product is
    // already stored.
    if (background == nullptr) return;
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    const engine::Size bg = background->getContentSize();
    setContentSize(bg);

    if (engine::Sprite* header = engine::Sprite::create(kHeader)) {
        header->setAnchorPoint(engine::Point(0.5f, 0));
        // The header starts 5 points below the card's top edge and reaches above it, outside the
        // row's content size.
        header->setPosition(engine::Point(bg.width / 2, bg.height - 5));
        background->addChild(header);
        const engine::Size h = header->getContentSize();
        engine::TtfLabel* amount = label(header, product.icon + qorUtil::atu_rtStr("钻石 "),
                                         qorUtil::getFontNameChinese(), 20, engine::Color3(0, 255, 255),
                                         engine::Point(0.5f, 0.5f), engine::Point(h.width / 2, h.height / 2));
        if (amount != nullptr && product.reward > 0) {
            char bonus[64];
            std::snprintf(bonus, sizeof(bonus), "赠送%d钻", product.reward);
            // The bonus hangs by its top left corner, 30 right of and 22 below the amount's
            // centre, until keepInside shifts it.
            engine::TtfLabel* made =
                label(header, qorUtil::atu_rtStr(bonus), KTOVRA::defaultFont(), 18, engine::Color3(255, 255, 0),
                      engine::Point(0, 1), amount->getPosition() + engine::Point(30, -22));
            if (made != nullptr) keepInside(made, bg, h);
        }
    }

    m_pBuyButton = CQCommonClass::createMenuItemForButton(buttonPicture, buttonPicture, nullptr, nullptr,
                                                          onBuy, true, 0);
    if (m_pBuyButton != nullptr) {
        // The cast to Node matters: the user data carries no type, and rowOf reads it back as
        // exactly this type.
        m_pBuyButton->setUserData(static_cast<engine::Node*>(this));
        engine::Menu* menu = engine::Menu::createWithItem(m_pBuyButton);
        menu->setAnchorPoint(engine::Point(0, 0));
        menu->setPosition(engine::Point(bg.width / 2, bg.height / 2));
        background->addChild(menu);
    }

    if (engine::Sprite* plate = engine::Sprite::create(kPricePlate)) {
        plate->setAnchorPoint(engine::Point(0.5f, 0));
        // The plate's lower edge lies 10 points below the card, so it too reaches outside the
        // content size.
        plate->setPosition(engine::Point(bg.width / 2, -10));
        background->addChild(plate);
        const engine::Size p = plate->getContentSize();
        m_pPriceLabel =
            label(plate, product.priceText, qorUtil::getFontNameChinese(), 20, engine::Color3(255, 217, 64),
                  engine::Point(0.5f, 0.5f), engine::Point(p.width / 2, p.height / 2));
    }
}
