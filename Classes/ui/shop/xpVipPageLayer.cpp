/*
 * Builds one page per VIP level in a snapping scroll view, with a row of dots below, and handles
 * claims and item touches on them. The page index ties it together: it is the page's tag, the
 * dot's tag, the claim button's tag and place in the button list, and the bit in the claimed mask,
 * while the server counts levels from 1. initUiData throws the old pages away and builds new ones;
 * afterwards a claim's result changes only the mask and the buttons. The gift cells of all pages
 * share one virtual menu, which touchEnded asks for the item hit.
 */
#include "ui/shop/xpVipPageLayer.h"

#include <algorithm>

#include "PLAYER.h"
#include "engine/actions/MoveBy.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/shop/xpShopUi.h"
#include "ui/shop/xpVipGifts.h"

namespace {

constexpr const char* kLeftPanel = "ui/vip/nui_vip3.png";
constexpr const char* kRightPanel = "ui/vip/nui_vip4.png";
constexpr const char* kLeftHeader = "ui/vip/nui_vip5.png";
constexpr const char* kRightHeader = "ui/vip/nui_vip6.png";
constexpr const char* kLevelGlyphs = "ui/vip/nui_vip8.png";
constexpr const char* kCellImage = "ui/beibao/n_beibao02.png";
constexpr const char* kClaimImage = "ui/n_gongyong/n_jiemian27.png";
constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
constexpr const char* kDotImage = "ui/n_gongyong/n_jiemian21.png";
constexpr const char* kMarkerImage = "ui/n_gongyong/n_jiemian22.png";
constexpr int kFloatingText = 1;
constexpr int kItemTipType = 1;
const engine::Color3 kPrivilegeColour(251, 203, 120);
const engine::Color3 kNameColour(255, 217, 64);

// The level glyph of the page at the header's left.
void addLevelGlyph(engine::Node* header, int page) {
    // The picture holds ten glyphs side by side, one per page. At a width of 300 a cell is 30 wide
    // and page 3 cuts its glyph from x = 90. A picture without a width yields no glyph.
    const engine::Size strip = KTOVRA::getImageSize(kLevelGlyphs);
    const float cell = strip.width / xpVipPageLayer::kMaxPages;
    if (cell <= 0) return;
    engine::Sprite* glyph =
        engine::Sprite::create(kLevelGlyphs, engine::Rect(page * cell, 0, cell, strip.height));
    if (glyph == nullptr) return;
    glyph->setAnchorPoint(engine::Point(0, 0.5f));
    glyph->setPosition(engine::Point(30, header->getContentSize().height / 2));
    header->addChild(glyph);
}

}  // namespace

xpVipPageLayer* xpVipPageLayer::create() {
    xpVipPageLayer* layer = qorNewInitedLayer<xpVipPageLayer>();
    if (layer != nullptr) layer->setTouchEnabled(true, false);
    return layer;
}

xpVipPageLayer::xpVipPageLayer() : m_pVirtualMenu(qorUiVirtualMenu::create()) {
    // The menu is not added to the node tree, so this reference keeps it alive through every
    // rebuild; the destructor gives it back.
    m_pVirtualMenu->retain();
}

xpVipPageLayer::~xpVipPageLayer() {
    m_pVirtualMenu->release();
}

bool xpVipPageLayer::getVipPrizeButtonState(int mask, int page) {
    // The range check also keeps the shift within the mask. With a mask of 5 (binary 101) pages 0
    // and 2 are claimed and page 1 can still be claimed; a page outside 0 to 9 is never claimable.
    if (page < 0 || page >= kMaxPages) return false;
    return (mask & (1 << page)) == 0;
}

void xpVipPageLayer::initUiData(const DynArray<std::string>& privileges, const xpVipGifts& gifts,
                                int receivedMask) {
    // Drops bits past the tenth level: 0x405 becomes 0x005. It has to be set before the pages are
    // built, since buildPage reads it for each claim button.
    m_nReceivedMask = receivedMask & kMaskBits;
    // A new content replaces the pages and the dots shown.
    if (m_pScrollView != nullptr) m_pScrollView->removeFromParentAndCleanup(true);
    if (m_pIndicator != nullptr) m_pIndicator->removeFromParentAndCleanup(true);
    // The scroll view and the dots belonged to the tree and may be gone after the removal, so no
    // pointer to them may stay behind.
    m_pScrollView = nullptr;
    m_pIndicator = nullptr;
    // The menu outlives the pages, so the old cells have to leave it, or a touch could still
    // select one of them. The button list is emptied for the same reason: its buttons sat below
    // the removed scroll view.
    m_pVirtualMenu->removeAllItem(false);
    m_vClaimButtons.clear();
    m_nCurPage = 0;

    m_pScrollView = qorUiScrollLayer::create();
    m_pScrollView->setAnchorPoint(engine::Point(0, 0));
    m_pScrollView->setTouchEnabled(true, false);
    m_pScrollView->setScrollStyle(0);
    // The snap reports the tag of the page it reached, so the tags set below have to be the page
    // indices.
    m_pScrollView->setMagnetOperate(this, &xpVipPageLayer::onTagChangePage, true);
    m_pScrollView->setPosition(engine::Point(0, 0));
    m_pScrollView->setClipPosition(engine::Point(0, 0));
    m_pScrollView->setClipContentSize(engine::Size(kClipWidth, kClipHeight));
    m_pScrollView->setScrollType(1);

    // Twelve levels in the content give ten pages, three levels give three, and an empty content
    // gives none.
    const int pages = static_cast<int>(std::min<size_t>(gifts.levelCount(), kMaxPages));
    float x = 0;
    for (int i = 0; i < pages; ++i) {
        engine::Node* page = buildPage(i, privileges, gifts);
        page->setPosition(engine::Point(x, 0));
        page->setTag(i);
        m_pScrollView->addChild(page);
        // The pages stand edge to edge, each as wide as the clip area: 0, 890, 1780 and so on.
        x += page->getContentSize().width;
    }
    addChild(m_pScrollView);

    m_pIndicator = engine::Node::create();
    m_pIndicator->setTag(kIndicatorTag);
    const float dot = KTOVRA::getImageSize(kDotImage).width;
    // There are ten dots whatever the number of pages. The step is a dot's width plus a gap of 12,
    // so dots 20 wide stand at 0, 32, 64 and so on.
    for (int j = 0; j < kMaxPages; ++j) {
        if (engine::Sprite* mark = xpShopUi::placed(m_pIndicator, kDotImage, engine::Point(0, 0),
                                                    engine::Point((dot + 12) * j, 0))) {
            mark->setTag(j);
        }
    }
    m_pIndicator->setContentSize(engine::Size(kMaxPages * (dot + 12), 0));
    // The marker starts centred on the first dot, matching the current page of 0. Its tag of 1000
    // lies outside the dots' tags 0 to 9, so a lookup by page cannot return it.
    if (engine::Node* first = m_pIndicator->getChildByTag(0)) {
        const engine::Size d = first->getContentSize();
        if (engine::Sprite* marker =
                xpShopUi::placed(m_pIndicator, kMarkerImage, engine::Point(0.5f, 0.5f),
                                 first->getPosition() + engine::Point(d.width / 2, d.height / 2))) {
            marker->setTag(kMarkerTag);
        }
    }
    m_pIndicator->setAnchorPoint(engine::Point(0.5f, 0));
    m_pIndicator->setPosition(engine::Point(kClipWidth / 2, 18));
    addChild(m_pIndicator);

    // Comes last, when all pages are children of the scroll view and their extent is known.
    m_pScrollView->autoCalContentSize();
}

engine::Node* xpVipPageLayer::buildPage(int page, const DynArray<std::string>& privileges,
                                        const xpVipGifts& gifts) {
    // The page has to be below gifts.levelCount(), and the four gift lists need the same length at
    // that level, because one index runs through all of them.
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Size(kClipWidth, kClipHeight));

    engine::Sprite* left = xpShopUi::placed(layer, kLeftPanel, engine::Point(0, 0), engine::Point(20, 0));
    // An empty sprite stands in for a picture that failed to load, so the size and position the
    // right panel depends on can still be read.
    if (left == nullptr) left = engine::Sprite::create();
    const engine::Size l = left->getContentSize();
    if (engine::Sprite* header = xpShopUi::placed(left, kLeftHeader, engine::Point(0.5f, 1),
                                                  engine::Point(l.width / 2, l.height))) {
        addLevelGlyph(header, page);
    }
    // A page without a privilege text shows no lines.
    if (page < privileges.length()) {
        std::vector<std::string> lines;
        WUtil::stringSplit(privileges[page], '&', lines);
        int y = static_cast<int>(l.height - 75);
        for (const std::string& line : lines) {
            qorHyperTextLayer* text =
                qorHyperTextLayer::create(line.c_str(), 420, qorUtil::getFontNameChinese(), 20, false);
            text->setTextColor(kPrivilegeColour);
            text->setPosition(engine::Point(40, static_cast<float>(y)));
            left->addChild(text);
            y = static_cast<int>(static_cast<float>(y) - (text->getContentSize().height + 5));
        }
    }

    engine::Sprite* right =
        xpShopUi::placed(layer, kRightPanel, engine::Point(0, 0),
                         engine::Point(left->getPositionX() + l.width + 15, left->getPositionY()));
    // Without the right panel the page keeps its privileges but has no gift and no claim button,
    // and getClaimButton returns null for it.
    if (right == nullptr) return layer;
    const engine::Size r = right->getContentSize();
    if (engine::Sprite* header = xpShopUi::placed(right, kRightHeader, engine::Point(0.5f, 1),
                                                  engine::Point(r.width / 2, r.height))) {
        addLevelGlyph(header, page);
    }
    int x = 40;
    int y = static_cast<int>(r.height - 75);
    const size_t items = gifts.itemIds[page].size();
    for (size_t k = 0; k < items; ++k) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        if (cell == nullptr) continue;
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->setItemId(gifts.itemIds[page][k]);
        item->m_nMakeId = gifts.itemIds[page][k];
        item->m_nIconId = gifts.iconIds[page][k];
        item->setCount(static_cast<short>(gifts.counts[page][k]));  // read as 16 bits
        // Puts the cell under the shared menu, which is how touchEnded finds it later.
        cell->setqorUiVirtualMenu(m_pVirtualMenu);
        cell->setGeZiToOwn(item, false);
        cell->setAnchorPoint(engine::Point(0, 1));
        cell->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        right->addChild(cell);
        const engine::Size c = cell->getContentSize();
        if (engine::TtfLabel* name =
                engine::TtfLabel::create(gifts.names[page][k].c_str(), qorUtil::getFontNameChinese(), 16)) {
            name->setColor(kNameColour);
            name->setAnchorPoint(engine::Point(0.5f, 1));
            // Hangs the name centred below the cell, 3 points under its lower edge.
            name->setPosition(engine::Point(c.width / 2, -3));
            cell->addChild(name);
        }
        x = static_cast<int>(static_cast<float>(x) + c.width + 30);
        // The row breaks after the third cell. With cells 80 by 80 the first row stands at x = 40,
        // 150 and 260, and the fourth cell starts again at 40, 110 points lower.
        if (k == 2) {
            x = 40;
            y = static_cast<int>(static_cast<float>(y) - (c.height + 30));
        }
    }

    engine::MenuItemSprite* claim = CQCommonClass::createMenuItemForButton(
        kClaimImage, kClaimImage, kClaimImage, qorUtil::atu_rtBuf("领取"), kButtonFont,
        engine::ObjectCallback(this, &xpVipPageLayer::onClickDownRewardItem), true, 0, 2);
    if (claim != nullptr) {
        claim->setAnchorPoint(engine::Point(0.5f, 0));
        claim->setPosition(engine::Point(0, 0));
        // The tag is all that onClickDownRewardItem has to tell which page was pressed.
        claim->setTag(page);
        claim->setEnabled(getVipPrizeButtonState(m_nReceivedMask, page));
        engine::Menu* menu = engine::Menu::createWithItem(claim);
        menu->setAnchorPoint(engine::Point(0, 0));
        menu->setPosition(engine::Point(r.width / 2, 60));
        right->addChild(menu);
        // Keeps the list index equal to the page index: if page 1 got no button, page 2 grows the
        // list to three with null in the middle. This relies on pages being built in ascending
        // order, as a smaller page would cut later buttons off.
        m_vClaimButtons.resize(static_cast<size_t>(page) + 1, nullptr);
        m_vClaimButtons[static_cast<size_t>(page)] = claim;
    }
    return layer;
}

engine::MenuItem* xpVipPageLayer::getClaimButton(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= m_vClaimButtons.size()) return nullptr;
    return m_vClaimButtons[static_cast<size_t>(page)];
}

void xpVipPageLayer::onTagChangePage(int page) {
    m_nCurPage = page;
    if (m_pIndicator == nullptr) return;
    engine::Node* marker = m_pIndicator->getChildByTag(kMarkerTag);
    engine::Node* dot = m_pIndicator->getChildByTag(page);
    if (marker == nullptr || dot == nullptr || dot == marker) return;
    // Stopping first matters because MoveBy is relative: the distance is then measured from where
    // the marker really stands, even halfway through an earlier move. With dots 20 wide, going
    // from page 0 to page 1 moves it from x = 10 to the centre at 42, a delta of 32.
    marker->stopAllActions();
    const engine::Size d = dot->getContentSize();
    const engine::Point delta =
        dot->getPosition() - marker->getPosition() + engine::Point(d.width / 2, d.height / 2);
    marker->runAction(engine::MoveBy::create(0.2f, delta));
}

void xpVipPageLayer::onClickDownRewardItem(engine::Object* sender) {
    auto* button = dynamic_cast<engine::MenuItem*>(sender);
    if (button == nullptr) return;
    // Page 0 is level 1, so the level sent lies between 1 and 10 and fits the signed char.
    rPLAYER_GetVipPrize(static_cast<signed char>(button->getTag() + 1));
}

// Sending changes nothing on the screen. The button stays enabled until a successful reply comes
// back through xpVipLayer to gPLAYER_GetVipPrizeResult.
void xpVipPageLayer::rPLAYER_GetVipPrize(signed char level) {
    auto* request = new PLAYER_GetVipPrize();
    request->setVipLevel(level);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpVipPageLayer::gPLAYER_GetVipPrizeResult(PLAYER_GetVipPrizeResult* message) {
    if (message == nullptr) return;
    // A refused claim leaves the mask and the buttons as they are, so the player can try again.
    if (message->getSucceed()) {
        const int level = message->getLevel();
        // Only the ten levels the mask holds; the reply's level is the one claimed, whichever was pressed
        // last.
        if (level >= 1 && level <= kMaxPages)
            m_nReceivedMask = (m_nReceivedMask | (1 << (level - 1))) & kMaskBits;
        for (size_t page = 0; page < m_vClaimButtons.size(); ++page) {
            if (m_vClaimButtons[page] != nullptr)
                m_vClaimButtons[page]->setEnabled(
                    getVipPrizeButtonState(m_nReceivedMask, static_cast<int>(page)));
        }
    }
    NotifyManager::shareNotifyManager()->SendNotifyMsg(message->getDesc(), kFloatingText);
}

void xpVipPageLayer::touchRewardItem(int itemId) {
    m_tItemTip.setItemId(itemId);
    m_tItemTip.setItemType(kItemTipType);
    m_tItemTip.request();
}

bool xpVipPageLayer::touchBegan(engine::Touch* /*touch*/) {
    // Claiming the touch is what brings touchEnded to this layer; the menu hears nothing of it
    // yet.
    return true;
}

void xpVipPageLayer::touchEnded(engine::Touch* touch) {
    if (m_pScrollView == nullptr) return;
    const engine::Point at = convertTouchToNodeSpace(touch);
    // The scroll view sits at this layer's origin, so the point can be compared with its clip
    // rectangle directly. The test keeps out cells that are scrolled out of view but still in the
    // menu.
    if (!m_pScrollView->getClipRect().containsPoint(at)) return;
    // The menu gets the whole touch here, start and end in one go, and the selection has to be
    // read between the two calls. No item under the finger means no tip, and neither does a cell
    // without an item.
    m_pVirtualMenu->touchBegan(touch);
    if (engine::MenuItem* selected = m_pVirtualMenu->getSelectedItem()) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(selected);
        if (cell != nullptr && cell->getGameItem() != nullptr)
            touchRewardItem(cell->getGameItem()->getItemId());
    }
    m_pVirtualMenu->touchEnded(touch);
}
