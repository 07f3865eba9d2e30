/*
 * Builds the warehouse panel, fills its paged cells from the role's bank list and passes a press
 * of the sort button on as a request. The panel and its pages are made anew from the role's
 * current bank capacity, while the items live in the role and are placed in a separate step. A
 * rebuild therefore leaves the cells to be filled by a following sortOutBeiBaoGe call, as
 * addBeiBaoGe does. The grid keeps no item list of its own: stream loading, rebuilding and
 * entering the scene all work from the role's m_pBankItems.
 */
#include "ui/role/xpCangKuGe.h"

#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpOperLog.h"
#include "ui/role/xpBeiBao.h"

namespace {

const engine::Point kPagesAt(15, 169);
constexpr float kDotsY = 135;

}  // namespace

xpCangKuGe* xpCangKuGe::create(xpBeiBao* owner, qorUiVirtualMenu* ownerMenu) {
    xpCangKuGe* grid = new xpCangKuGe();
    // A grid that fails here is deleted directly, because it has not yet been handed to the
    // autorelease pool. The panel is built before the grid is returned, but no items are placed
    // until initBeiBaoGe, addBeiBaoGe or onEnter runs.
    if (!grid->init() || !grid->initGrid(owner, ownerMenu)) {
        delete grid;
        return nullptr;
    }
    grid->createBeiBaoGeScrollLayer();
    grid->autorelease();
    return grid;
}

qorUiScrollLayer* xpCangKuGe::createBeiBaoGeScrollLayer() {
    // The pages were built on the old panel, so they are cleared while that panel still exists.
    // The panel pointer is not retained, and it must be replaced straight after the removal.
    clearPages();
    if (m_pPanel != nullptr) m_pPanel->removeFromParentAndCleanup(true);
    m_pPanel = engine::Sprite::create(kPanel);
    // A missing picture gives way to an empty sprite, so that the frame, pages, tip and button
    // still have a parent.
    if (m_pPanel == nullptr) m_pPanel = engine::Sprite::create();
    m_pPanel->setAnchorPoint(engine::Point(0, 0));
    m_pPanel->setPosition(0, 0);
    addChild(m_pPanel);
    const float width = m_pPanel->getContentSize().width;
    if (engine::NineSliceSprite* frame = qorUtil::create9Sprite("ui/n_gongyong/n_jiemian25.png")) {
        frame->setContentSize(engine::Size(333, 353));
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(10, 160);
        m_pPanel->addChild(frame);
    }

    PageSpec spec;
    spec.perPage = kPageCells;
    spec.columns = kColumns;
    spec.rows = kRows;
    spec.width = static_cast<int>(width) - 28;
    spec.columnGap = 3;
    spec.rowGap = 5;
    // Capacity is read once per build, so a bank that grows shows its new cells only after a
    // rebuild.
    spec.capacity = TOVRA::Role::shareRole()->m_nBankCapacity;
    spec.cellType = 1;
    spec.lockTag = 1;
    spec.position = kPagesAt;
    spec.dotsY = kDotsY;
    qorUiScrollLayer* scroll = createPages(m_pPanel, spec);

    if (engine::NineSliceSprite* tipBox = qorUtil::create9Sprite("ui/n_gongyong/n_jiemian34.png")) {
        const engine::Size box(336, 55);
        tipBox->setContentSize(box);
        tipBox->setAnchorPoint(engine::Point(0.5f, 0));
        tipBox->setPosition(width / 2, 73);
        // The text wraps at 336 - 20 = 316 and is placed at (6, 49) inside the 336 x 55 box.
        qorHyperTextLayer* tip =
            qorHyperTextLayer::create(qorUtil::atu_rtBuf("你可以通过左右滑动物品栏来切换到不同的物品栏区域。"),
                                      static_cast<int>(box.width) - 20, qorUtil::getFontNameChinese(), 18, false);
        tip->setTextColor(engine::Color3(232, 230, 211));
        tip->setPosition(6, box.height - 6);
        tipBox->addChild(tip);
        m_pPanel->addChild(tipBox);
    }

    engine::MenuItemSprite* sort = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("整理仓库"), kButtonFont,
        engine::ObjectCallback(this, &xpCangKuGe::onClickDownZhengLi), true, 0, 1);
    if (sort != nullptr) {
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(width / 2, 10);
        // The menu sits at the middle of the panel and the button is moved left by half its own
        // width, which centres it. A button 100 wide runs from 50 left of the middle to 50 right
        // of it.
        sort->setAnchorPoint(engine::Point(0, 0));
        sort->setPosition(-sort->getContentSize().width / 2, 0);
        menu->addChild(sort);
        m_pPanel->addChild(menu);
    }
    return scroll;
}

void xpCangKuGe::addBeiBaoGe() {
    // The page has to be read before the rebuild, which replaces the scroll layer that knows it.
    const int page = m_pScroll != nullptr ? m_pScroll->getCurSelectTag() : 0;
    createBeiBaoGeScrollLayer();
    sortOutBeiBaoGe(TOVRA::Role::shareRole()->m_pBankItems);
    // Only a page that the new grid also has is scrolled to; for page 0 no scroll is made.
    if (page > 0 && page < m_nPageCount) m_pScroll->scrollToPage(page);
}

void xpCangKuGe::initBeiBaoGe(DataInputStream* in) {
    engine::Array* items = readItems(in);
    // The role takes the new list, so that later calls of addBeiBaoGe and onEnter place the same
    // items as this one.
    TOVRA::assignRetained(TOVRA::Role::shareRole()->m_pBankItems, items);
    sortOutBeiBaoGe(items);
    if (m_pScroll != nullptr) m_pScroll->autoCalContentSize();
}

// No cell is moved here: the press is logged and the request sent, and the grid stays as it is
// until its items are placed again.
void xpCangKuGe::onClickDownZhengLi(engine::Object* sender) {
    (void)sender;
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, 1, 10);
    xpBeiBao::requesArrange(1);
}

void xpCangKuGe::onEnter() {
    // Placing the items on each entry brings in changes made to the role's list while the grid was
    // out of the scene.
    sortOutBeiBaoGe(TOVRA::Role::shareRole()->m_pBankItems);
    xpGeZiPageLayer::onEnter();
    scheduleUpdate();
}

void xpCangKuGe::onExit() {
    xpGeZiPageLayer::onExit();
    unscheduleUpdate();
    // Callbacks registered for this grid are cancelled on leaving, since a load that finishes
    // later could otherwise reach a grid that no longer exists.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}
