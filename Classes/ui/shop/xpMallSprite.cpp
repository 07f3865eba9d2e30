/*
 * Builds one cell of the store's grid: a background with price, name, description, buy button and
 * icon. create makes the background first, because setBuyItemInfo places everything by the size it
 * gives the cell. The icon arrives separately through a resource callback, which adds it as a
 * second button. Both buttons are children of the cell and also entries of the shared item menu.
 * The cell retains its item, which a tap on the icon uses to show the details.
 */
#include "ui/shop/xpMallSprite.h"

#include <vector>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/role/xpItemChaKan.h"

namespace {

const engine::Color3 kPriceColour(255, 217, 64);
const engine::Color3 kNameColour(239, 19, 255);
const engine::Color3 kDescColour(186, 186, 189);
constexpr int kDescWidth = 162;
// The copy stores know an item only by its id: the server describes it.
constexpr int kFirstCopyStore = 3;

// The anchor is the middle of the top edge, so y is where the text's top goes and longer text
// spreads evenly to both sides.
engine::TtfLabel* cellLabel(engine::Node* cell, const std::string& text, const engine::Color3& colour, float y) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), 18);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0.5f, 1));
    label->setPosition(engine::Point(cell->getContentSize().width / 2, y));
    cell->addChild(label);
    return label;
}

}  // namespace

xpMallSprite* xpMallSprite::create(const char* path, int kind, qorUiVirtualMenu* itemMenu) {
    auto* cell = new xpMallSprite();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->m_pItemMenu = itemMenu;
    cell->initCommom(path, kind);
    cell->autorelease();
    return cell;
}

xpMallSprite::xpMallSprite() = default;

xpMallSprite::~xpMallSprite() {
    // The resource manager was given a plain pointer to this cell, so a pending icon callback must
    // be dropped before the cell is gone.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pItemDesc != nullptr) m_pItemDesc->release();
}

void xpMallSprite::initCommom(const char* /*path*/, int kind) {
    m_nKind = kind;
    if (engine::Sprite* background = engine::Sprite::create(kCellImage)) {
        background->setAnchorPoint(engine::Point(0, 0));
        addChild(background);
        setContentSize(background->getContentSize());
    }
}

void xpMallSprite::setItemDesc(TOVRA::GameItem* item) {
    // The new item is retained before the old one is released, so setting the same item again
    // cannot free it in between.
    if (item != nullptr) item->retain();
    if (m_pItemDesc != nullptr) m_pItemDesc->release();
    m_pItemDesc = item;
}

// A null item leaves the cell with its background only. Each call adds new labels and a new button
// without removing earlier ones, so a cell is filled once.
void xpMallSprite::setBuyItemInfo(TOVRA::GameItem* item, const engine::ObjectCallback& onBuy, int price,
                                  const std::string& currencyName) {
    if (item == nullptr) return;
    setItemDesc(item);
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(item->m_nIconId), this,
                                                     rescallfunc_selector(&xpMallSprite::downloadRes_itemIcon_CB),
                                                     item->getItemId(), 0);
    // A price of -1 means the item carries its own price text; otherwise a price of 30 in a
    // currency named Coin reads "Coin: 30".
    m_strPriceText = price == -1 ? item->getStorePriceStr() : currencyName + ": " + qorUtil::intTostring(price);

    const engine::Size size = getContentSize();
    // Heights count from the cell's top: in a cell 260 high the price starts at y 154 and the name
    // at 253.
    cellLabel(this, qorServerText::cutName(m_strPriceText), kPriceColour, size.height - 106);
    cellLabel(this, qorServerText::cutName(item->m_strName.getStlString()), kNameColour, size.height - 7);
    qorHyperTextLayer* desc = qorHyperTextLayer::create(qorServerText::cut(item->m_strExtraString).c_str(),
                                                        kDescWidth, qorUtil::getFontNameChinese(), 16, false);
    desc->setTextColor(kDescColour);
    desc->setAnchorPoint(engine::Point(0, 0));
    desc->setPosition(engine::Point(11, 95));
    addChild(desc);

    m_pBuyButton = CQCommonClass::createMenuItemForButton(kBuyImage, kBuyImage, kBuyImage, qorUtil::atu_rtBuf("购买"), kBuyFont, onBuy,
                                                          false, 0, 1);
    if (m_pBuyButton != nullptr) {
        m_pBuyButton->setAnchorPoint(engine::Point(0.5f, 0));
        // The buttons of the grid share one callback form, and the tag tells which item a press is
        // for.
        m_pBuyButton->setTag(item->getItemId());
        m_pBuyButton->setPosition(engine::Point(size.width / 2, 2));
        addChild(m_pBuyButton);
        if (m_pItemMenu != nullptr) m_pItemMenu->addItem(m_pBuyButton);
    }
}

void xpMallSprite::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int /*userData*/) {
    // Only the first usable picture makes a button. When the file is missing or does not load, the
    // pointer stays null, so a later call can still succeed.
    if (fullPath == nullptr || m_pIconButton != nullptr) return;
    if (!engine::Files::getInstance().isFileExist(fullPath)) return;
    // The three states need a sprite each, since a node can have only one parent.
    engine::Sprite* normal = engine::Sprite::create(fullPath);
    engine::Sprite* selected = engine::Sprite::create(fullPath);
    engine::Sprite* disabled = engine::Sprite::create(fullPath);
    if (normal == nullptr || selected == nullptr || disabled == nullptr) return;
    m_pIconButton = engine::MenuItemSprite::create(normal, selected, disabled,
                                                   engine::ObjectCallback(this, &xpMallSprite::onClick_DownIcon));
    m_pIconButton->setAnchorPoint(engine::Point(0, 0));
    m_pIconButton->setScale(0.9f);
    m_pIconButton->setPosition(engine::Point(62, 140));
    addChild(m_pIconButton);
    if (m_pItemMenu != nullptr) m_pItemMenu->addItem(m_pIconButton);
}

void xpMallSprite::onClick_DownIcon(engine::Object* /*sender*/) {
    if (m_pItemDesc == nullptr) return;
    // Kinds 3 and 4 send a request with the item id, while kinds 0 to 2 open a view from the item
    // held here.
    if (m_nKind >= kFirstCopyStore) {
        m_tItemShow.setItemId(m_pItemDesc->getItemId());
        m_tItemShow.setItemType(1);
        m_tItemShow.request();
        return;
    }
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    xpItemChaKan* view = xpItemChaKan::create(m_pItemDesc, role->m_nJob, role->getLevel(), -1, false);
    if (view == nullptr) return;
    const engine::Size win = qorUtil::getWinSize();
    view->setPosition(engine::Point(win.width / 2, win.height / 2));
    const std::vector<engine::Node*>& children = root->getChildren();
    // The view goes one above the last child's z order, so 7 gives 8, and it gets 0 when the root
    // has no children.
    root->addChild(view, children.empty() ? 0 : children.back()->getZOrder() + 1);
}

void xpMallSprite::onExit() {
    // A cell can leave the scene while something still retains it, so the callback is cancelled
    // here as well as in the destructor.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Sprite::onExit();
}

void xpMallSprite::setButtonEnable(bool enable) {
    // The button is null until setBuyItemInfo has made it, and the call then does nothing.
    if (m_pBuyButton != nullptr) m_pBuyButton->setEnabled(enable);
}
