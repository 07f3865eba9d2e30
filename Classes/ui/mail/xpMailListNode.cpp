/*
 * Shows the titles of a mail tab as pages side by side in a scroll layer and turns the player's
 * touches into mail requests. The first list reply builds the page layers; later ones refill a
 * single page, until dropScrollLayer clears them all. Scrolling to another page sends a request,
 * and its reply comes back through createListScrollLayer, which also moves m_nCurPage. One virtual
 * menu, shared by the title layers, receives the touches that fall inside the visible clip. The
 * list's pictures must exist before buttons or pages are added.
 */
#include "ui/mail/xpMailListNode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "MAIL.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/mail/xpMailContentNode.h"
#include "ui/mail/xpMailProtocolManagement.h"
#include "ui/mail/xpMailRequest.h"
#include "ui/mail/xpMailSprites.h"
#include "ui/mail/xpMailTitleItem.h"
#include "ui/mail/xpMailTitleLayer.h"

namespace {

// A value from outside as an int, clamped.
int clampInt(int64_t value) {
    return static_cast<int>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, value)));
}

// The titles that fit on a page; the rest of a reply is dropped, with a log line.
std::vector<_xpMailTitleDesc> fitting(const std::vector<_xpMailTitleDesc>& titles) {
    const size_t fit = static_cast<size_t>(xpMailTitleLayer::kMaxTitles);
    if (titles.size() <= fit) return titles;
    engine::log("xpMailListNode: a page holds %zu titles; %zu more of the reply are dropped", fit,
                titles.size() - fit);
    return std::vector<_xpMailTitleDesc>(titles.begin(), titles.begin() + static_cast<std::ptrdiff_t>(fit));
}

}  // namespace

xpMailListNode* xpMailListNode::create() {
    xpMailListNode* node = new xpMailListNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

xpMailListNode::xpMailListNode() {
    // This one menu is handed to each page layer and has to outlive them when they are dropped, so
    // the list holds its own reference until the destructor.
    m_pMenu = xpUiVirtualMenu::create();
    m_pMenu->retain();
}

xpMailListNode::~xpMailListNode() {
    m_pMenu->release();
}

void xpMailListNode::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, false);
}

// Has to run before initListButton and the first list reply: without the background addListButton
// returns null, and without the list area no pages are built. If the background cannot be made,
// the area and the page label stay null too.
void xpMailListNode::createTitlleListUI() {
    m_pListBg = xpMailPlaceSprite(this, "ui/beibao/n_beibao05.png", engine::Point(0, 0), engine::Point(0, 0));
    if (m_pListBg != nullptr) {
        const engine::Size bg = m_pListBg->getContentSize();
        m_pListArea = xpMailPlaceSprite(m_pListBg, "ui/yongbing/n_yongbing36.png", engine::Point(0.5f, 0.5f),
                                        engine::Point(bg.width / 2, bg.height / 2));
        if (m_pListArea != nullptr) {
            xpMailPlaceSprite(m_pListArea, "ui/yongbing/n_yongbing03_04.png", engine::Point(0.5f, 0),
                              engine::Point(m_pListArea->getContentSize().width / 2, 0));
        }
        m_pPageLabel = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(""), "ui/n_fnt_font/xinxi6.fnt");
        if (m_pPageLabel != nullptr) {
            m_pPageLabel->setAnchorPoint(engine::Point(0.5f, 1));
            m_pPageLabel->setPosition(engine::Point(bg.width / 2, 100));
            m_pListBg->addChild(m_pPageLabel);
        }
    }
    setPosition(engine::Point(15, 15));
}

engine::MenuItemSprite* xpMailListNode::addListButton(const char* caption,
                                                      const engine::ObjectCallback& callback, float x,
                                                      float y) {
    if (m_pListBg == nullptr) return nullptr;
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf(caption), kButtonFont, callback, false, 0, 1);
    if (button == nullptr) return nullptr;
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::createWithItem(button);
    // A negative x counts from the background's right edge, less the button.
    const float left = x < 0 ? m_pListBg->getContentSize().width - button->getContentSize().width + x : x;
    // With a background 400 wide and a button 120 wide, x = -33 gives 400 - 120 - 33 = 247, which
    // leaves a gap of 33 at the right edge.
    menu->setPosition(engine::Point(left, y));
    m_pListBg->addChild(menu);
    return button;
}

void xpMailListNode::addWriteAndDeletePageButtons(const char* writeCaption, int mailType) {
    addListButton(writeCaption, engine::ObjectCallback(this, &xpMailListNode::onClickDown_Write), 33, 26);
    engine::MenuItemSprite* button = addListButton(
        "全部删除", engine::ObjectCallback(this, &xpMailListNode::onClickDown_DeletePageAll), -33, 26);
    // onClickDown_DeletePageAll reads the mail type back from this tag.
    if (button != nullptr) button->setTag(mailType);
}

void xpMailListNode::openOwnersWritingForm() {
    if (m_pOwner != nullptr && m_pOwner->getContentNode() != nullptr) {
        m_pOwner->getContentNode()->setContentToNull(xpMailContentNode::kWriting);
    }
}

std::string xpMailListNode::pageLabelText(int pageNo, int pageCount) {
    // Pages count from 0 but are shown from 1: page 0 of 5 reads "＜1／5＞", and an empty mail box,
    // page 0 of 0, reads "＜1／1＞". The sum is made in 64 bits so that adding 1 to the largest int
    // cannot overflow before clampInt cuts it back.
    int64_t shown = pageCount > 0 ? int64_t(pageNo) + 1 : int64_t(pageNo);
    if (shown == 0) shown = 1;
    const int total = pageCount > 0 ? pageCount : 1;
    return std::string(qorUtil::atu_rtBuf("＜")) + qorUtil::intTostring(clampInt(shown)) +
           qorUtil::atu_rtBuf("／") + qorUtil::intTostring(total) + qorUtil::atu_rtBuf("＞");
}

void xpMailListNode::createListScrollLayer(int pageNo, int pageCount,
                                           const std::vector<_xpMailTitleDesc>& received) {
    // A negative count from the server is no page at all, and a page number
    // past either end is the nearest page there is.
    const int count = std::max(0, pageCount);
    // With a count of 3, page 7 becomes 2. With a count of 0 the inner min gives -1 or less and
    // the outer max lifts it to 0, so the order of the two matters.
    pageNo = std::max(0, std::min(pageNo, count - 1));
    const std::vector<_xpMailTitleDesc> titles = fitting(received);
    // Set before the scrolling below, so that when the scroll layer reports this page,
    // onTagChangeScrollLayer takes it for the current one and sends no request.
    m_nCurPage = pageNo;
    m_nPageCount = count;
    if (m_pPageLabel != nullptr) m_pPageLabel->setString(pageLabelText(pageNo, count).c_str());
    // Once the pages exist, a reply only refills its own page; the number of layers stays as first
    // built until dropScrollLayer.
    if (m_pScroll != nullptr) {
        updateList(pageNo, titles);
        return;
    }
    if (m_pListArea == nullptr) return;
    const engine::Size area = m_pListArea->getContentSize();
    m_pScroll = qorUiScrollLayer::create();
    m_pScroll->setTouchEnabled(true, false);
    m_pScroll->setAnchorPoint(engine::Point(0, 0));
    m_pScroll->setPosition(engine::Point(0, 0));
    m_pScroll->setClipPosition(engine::Point(0, 0));
    m_pScroll->setClipContentSize(area);
    m_pListArea->addChild(m_pScroll);
    // The cap keeps a huge count in a reply from building layers without limit; the label and
    // m_nPageCount keep the full count.
    const int pages = std::min(count, kMaxPages);
    for (int i = 0; i < pages; ++i) {
        // Each layer starts with the titles of this one reply. The other pages get their own when
        // the player scrolls to them and that reply reaches updateList.
        xpMailTitleLayer* page = xpMailTitleLayer::create(
            engine::ObjectCallback(this, &xpMailListNode::onClickDown_TitleItem), m_pMenu, titles);
        if (page == nullptr) continue;
        page->setContentSize(engine::Size(area.width, page->getContentSize().height));
        // Pages stand side by side, one area width apart: in an area 300 wide, page 2 starts at x
        // = 600.
        page->setPosition(engine::Point(area.width * i, 0));
        // getPage finds a page by this tag.
        page->setTag(i);
        m_pScroll->addChild(page);
    }
    m_pScroll->setScrollType(1);
    m_pScroll->autoCalContentSize();
    // Paging reports from here on: lining the pages up is no page the player chose.
    m_pScroll->setMagnetOperate(this, &xpMailListNode::onTagChangeScrollLayer, true);
    m_pScroll->scrollToPage(pageNo);
}

xpMailTitleLayer* xpMailListNode::getPage(int pageNo) const {
    if (m_pScroll == nullptr) return nullptr;
    for (engine::Node* child : m_pScroll->getChildren()) {
        xpMailTitleLayer* page = dynamic_cast<xpMailTitleLayer*>(child);
        if (page != nullptr && page->getTag() == pageNo) return page;
    }
    return nullptr;
}

void xpMailListNode::updateList(int pageNo, const std::vector<_xpMailTitleDesc>& titles) {
    // An empty list leaves the titles already on the page as they are.
    if (titles.empty()) return;
    // Callers may pass an untrimmed list, so it is trimmed here too; for one already trimmed this
    // changes nothing.
    if (xpMailTitleLayer* page = getPage(pageNo)) page->updateItems(fitting(titles));
}

void xpMailListNode::dropScrollLayer() {
    if (m_pScroll == nullptr) return;
    // The menu outlives the pages, so it has to let go of their title items before the pages are
    // removed. The null pointer set last is what makes the next list reply build new pages.
    m_pMenu->removeAllItem(false);
    m_pScroll->removeFromParentAndCleanup(true);
    m_pScroll = nullptr;
}

void xpMailListNode::onTagChangeScrollLayer(int page) {
    // The swipe that turned the page may have begun on a title; cancelling the menu's touch keeps
    // its end from picking that title.
    m_pMenu->touchCancelled(nullptr);
    engine::log("xpMailListNode: the list settled on page %d", page);
    // m_nCurPage is left alone here and moves when the reply is shown, so a request that gets no
    // answer does not change the current page.
    if (page < 0 || page == m_nCurPage) return;
    MAIL_GetMailList* request = xpMailNewRequest<MAIL_GetMailList>(15);
    if (request == nullptr) return;
    request->setPageNo(page);
    request->setType(static_cast<signed char>(m_nMailType));
    xpMailSendRequest(request, false);
}

void xpMailListNode::onClickDown_TitleItem(engine::Object* sender) {
    xpMailTitleItem* item = dynamic_cast<xpMailTitleItem*>(sender);
    if (item == nullptr) return;
    // The envelope opens at once, without waiting for the mail to arrive.
    item->updateTitleIconNode(true);
    MAIL_GetMailDetail* request = xpMailNewRequest<MAIL_GetMailDetail>(7);
    if (request == nullptr) return;
    // A title item carries its mail's id as its tag.
    request->setMailId(item->getTag());
    xpMailSendRequest(request, true);
}

void xpMailListNode::onClickDown_DeletePageAll(engine::Object* sender) {
    engine::Node* button = dynamic_cast<engine::Node*>(sender);
    MAIL_DeletePageMail* request = xpMailNewRequest<MAIL_DeletePageMail>(18);
    if (request == nullptr) return;
    request->setPage(m_nCurPage);
    // The button's tag names the type to delete; the list's own type serves only when the sender
    // is not a node.
    request->setType(static_cast<signed char>(button != nullptr ? button->getTag() : m_nMailType));
    xpMailSendRequest(request, true);
}

bool xpMailListNode::isInPages(engine::Touch* touch) const {
    // The clip rectangle is in the scroll layer's own coordinates, so the touch is converted to
    // them before the test.
    return m_pScroll != nullptr && touch != nullptr &&
           m_pScroll->getClipRect().containsPoint(m_pScroll->convertTouchToNodeSpace(touch));
}

bool xpMailListNode::touchBegan(engine::Touch* touch) {
    if (isInPages(touch)) m_pMenu->touchBegan(touch);
    // Claimed even outside the pages, yet the menu hears only of touches inside them, so a title
    // scrolled out of the clip cannot be pressed there.
    return true;
}

void xpMailListNode::touchEnded(engine::Touch* touch) {
    // A touch let go outside the clip is not passed on to the menu as an ended touch.
    if (isInPages(touch)) m_pMenu->touchEnded(touch);
}
