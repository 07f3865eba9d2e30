/*
 * Shows the servers as a grid and reports the outcome through one callback. onEnter hides the
 * dialog, empties the server array in the shared login data and starts a fetch; when the answer
 * comes, initUiList builds the sections from that array. Each button carries its record as user
 * object and is listed in the virtual menu, which gets its touches from this layer. A click ends
 * in onClickListItem, which reads the record back, writes it to the login data and tells the
 * owner. A failed fetch ends like a press on the close button.
 */
#include "ui/loagin/KServerSelectLayer.h"

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQHttpLoadServerList.h"
#include "ui/loagin/KAccountDlgWidgets.h"

namespace {
const char* const kCell = "ui/server/n_fuwuqi3.png";
const char* const kCellMaintain = "ui/server/n_fuwuqi7.png";
const char* const kCellSelected = "ui/server/n_fuwuqi2.png";
const char* const kMarkRecommend = "ui/server/n_fuwuqi4.png";
const char* const kMarkPlain = "ui/server/n_fuwuqi5.png";
const char* const kMarkNew = "ui/server/n_fuwuqi6.png";
const char* const kMarkMaintain = "ui/server/n_fuwuqi8.png";
const char* const kTitleOrnament = "ui/server/n_fuwuqi1.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const float kListWidth = 864;
const float kListHeight = 530;
const float kGap = 16;

// Gives the record that initUiItems stored on the button, or null when the sender is no node or
// carries no such record.
CQDataServerList* recordOf(engine::Object* sender) {
    engine::Node* item = dynamic_cast<engine::Node*>(sender);
    return item != nullptr ? dynamic_cast<CQDataServerList*>(item->getUserObject()) : nullptr;
}

// A section node hanging from (width / 2, top) of the list.
engine::Node* sectionAt(qorUiScrollLayer* list, float width, float top) {
    engine::Node* node = engine::Node::create();
    // With the anchor at the top edge, a section can get its height later and grow downwards
    // without being moved. Until then its height is 0, which initUiList reads as empty.
    node->setAnchorPoint(engine::Point(0.5f, 1));
    node->setContentSize(engine::Size(width, 0));
    node->setPosition(engine::Point(width / 2, top));
    list->addChild(node);
    return node;
}

// Works because sections are anchored at their top: one at y -16 that is 135 high ends at -151.
float lowerEdge(engine::Node* node) {
    return node->getPosition().y - node->getContentSize().height;
}
}  // namespace

KServerSelectLayer* KServerSelectLayer::create() {
    return qorNewInitedLayer<KServerSelectLayer>();
}

KServerSelectLayer::~KServerSelectLayer() {
    setServerListRequest(nullptr);
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

void KServerSelectLayer::setSelectedCallback(engine::Object* target, SEL_LoginObjectFunc callback) {
    m_pSelectedTarget = target;
    m_pfnSelectedCallback = callback;
}

bool KServerSelectLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(20);
    m_fontSetting.setFontColor(engine::Color3(255, 153, 0));
    // Retained because it is not added as a child; the destructor releases it, also when init
    // fails further down.
    m_pVirtualMenu = qorUiVirtualMenu::create();
    if (m_pVirtualMenu == nullptr) return false;
    m_pVirtualMenu->retain();
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    engine::Node* box = KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf("服务器选择"));
    if (box == nullptr) return false;
    box->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(box);
    const float w = box->getContentSize().width;
    const float h = box->getContentSize().height;

    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return false;
    menu->setPosition(engine::Point(0, 0));
    box->addChild(menu, 100);
    if (KAccountDlgWidgets::addImageButton(
            menu, "ui/n_gongyong/n_jiemian07.png",
            engine::ObjectCallback(this, &KServerSelectLayer::onClickExitButton),
            engine::Point(w - 56, h - 40), 2) == nullptr) {
        return false;
    }
    engine::Sprite* ornament = engine::Sprite::create("ui/yongbing/n_yongbing13.png");
    if (ornament == nullptr) return false;
    ornament->setAnchorPoint(engine::Point(0.5f, 0));
    ornament->setPosition(engine::Point(w / 2, 10));
    box->addChild(ornament, -1);

    m_pScrollLayer = qorUiScrollLayer::create();
    if (m_pScrollLayer == nullptr) return false;
    m_pScrollLayer->setContentSize(engine::Size(kListWidth, kListHeight));
    m_pScrollLayer->setAnchorPoint(engine::Point(0, 0));
    m_pScrollLayer->setPosition(engine::Point((w - kListWidth) / 2, 16));
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(kListWidth, kListHeight));
    m_pScrollLayer->setScrollType(0);
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setTag(kListTag);
    box->addChild(m_pScrollLayer);
    return true;
}

void KServerSelectLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // Hidden before the request starts, so the empty box is not seen; onReceiveServerList shows
    // it.
    setVisible(false);
    requestServerList();
}

void KServerSelectLayer::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KServerSelectLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// Returning true outside the list as well keeps such touches from the screens below, since the
// handler swallows what it claims. A touch that begins beside the list is not announced to the
// menu, so it presses no server button.
bool KServerSelectLayer::touchBegan(engine::Touch* touch) {
    if (m_pScrollLayer != nullptr && KCocoUi::isNodeTouched(touch->getLocation(), m_pScrollLayer)) {
        m_pVirtualMenu->touchBegan(touch);
    }
    return true;
}

void KServerSelectLayer::touchMoved(engine::Touch* touch) {
    m_pVirtualMenu->touchMoved(touch);
}

void KServerSelectLayer::touchEnded(engine::Touch* touch) {
    // A tap may close the dialog while the menu is still at work.
    retain();
    m_pVirtualMenu->touchEnded(touch);
    release();
}

void KServerSelectLayer::requestServerList() {
    // The array belongs to the login data and is used by KServerSelectPanel too. Emptying it first
    // keeps old records from mixing with new ones.
    CQDataGlobal::sharedData()->getArrServerList()->removeAllObjects();
    CQHttpLoadServerList* request =
        CQHttpLoadServerList::create(this, logincallfunc_selector(&KServerSelectLayer::onReceiveServerList),
                                     logincallfunc_selector(&KServerSelectLayer::onReceiveServerListFail));
    // Stored before connect, so the request is retained, and an earlier one silenced, by the time
    // an answer can come.
    setServerListRequest(request);
    request->connect();
}

void KServerSelectLayer::setServerListRequest(CQHttpLoadServerList* request) {
    if (request != nullptr) request->retain();
    if (m_pServerListRequest != nullptr) {
        m_pServerListRequest->clearCallback();
        m_pServerListRequest->release();
    }
    m_pServerListRequest = request;
}

void KServerSelectLayer::onReceiveServerList() {
    setVisible(true);
    initUiList();
    KTOVRA::RunActOfDlgIn(this);
}

void KServerSelectLayer::onReceiveServerListFail() {
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("暂时无法获取服务器列表, 请稍后再试!"));
    onClickExitButton(nullptr);
}

// Only tells the owner; taking the dialog off the stage is left to the callback, and without one
// nothing happens.
void KServerSelectLayer::onClickExitButton(engine::Object* /*sender*/) {
    if (m_pSelectedTarget != nullptr && m_pfnSelectedCallback != nullptr) {
        (m_pSelectedTarget->*m_pfnSelectedCallback)(nullptr);
    }
}

void KServerSelectLayer::onClickListItem(engine::Object* sender) {
    CQDataServerList* record = recordOf(sender);
    if (record == nullptr) return;
    if (record->getMaintain()) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("该服务器维护中, 请选择其它服务器!"));
        return;
    }
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // Set before CQLoginLayer is queued, so the target is in place when that layer comes up.
    login->setSwitchDstServer(record);
    login->setCurrLoginPath(3);
    // The login screen opens its own link: a drop of the old one must not bring a re-login over it.
    CQDataGlobal::closeGameLink();
    qorGameMgr::sharedGameMgr()->pushLayer("CQLoginLayer", 0, false);
    // The button holds the record and the dialog holds the button: both stay
    // until the owner has heard of the choice.
    retain();
    record->retain();
    removeFromParent();
    if (m_pSelectedTarget != nullptr && m_pfnSelectedCallback != nullptr) {
        (m_pSelectedTarget->*m_pfnSelectedCallback)(record);
    }
    record->release();
    release();
}

void KServerSelectLayer::initUiList() {
    if (m_pScrollLayer == nullptr) return;
    // Buttons are known in two places, as descendants of the list and as items of the virtual
    // menu. Both are emptied, or touches could still reach buttons of the old list.
    m_pScrollLayer->removeAllChildrenWithCleanup(true);
    m_pVirtualMenu->removeAllItem(false);
    const float width = m_pScrollLayer->getContentSize().width;

    // Covers y 0 down to -16, so the content begins with an empty margin above the first section.
    engine::Node* spacer = engine::Node::create();
    spacer->setContentSize(engine::Size(1, kGap));
    spacer->setAnchorPoint(engine::Point(0, 1));
    spacer->setPosition(engine::Point(0, 0));
    m_pScrollLayer->addChild(spacer);
    float bottom = -kGap;

    engine::Node* recommended = sectionAt(m_pScrollLayer, width, bottom);
    // The recommended servers get no title. With none of them the section keeps height 0 and
    // bottom stays at -16.
    initUiRecommendItems(recommended);
    bottom = lowerEdge(recommended);

    struct Titled {
        const char* title;
        void (KServerSelectLayer::*fill)(engine::Node*);
    };
    const Titled sections[] = {
        {"最近登陆的服务器", &KServerSelectLayer::initUiLastLoginItems},
        {"所有服务器", &KServerSelectLayer::initUiAllItems},
    };
    // With bottom at -151 the title goes to -175; a title node has height 0, so its servers start
    // 28 lower, at -203. If they are 135 high, bottom becomes -338.
    for (const Titled& section : sections) {
        engine::Node* title = sectionAt(m_pScrollLayer, width, bottom - kGap - 8);
        initUiItemsTitle(title, section.title);
        engine::Node* items = sectionAt(m_pScrollLayer, width, lowerEdge(title) - kGap - 12);
        (this->*section.fill)(items);
        if (items->getContentSize().height > 0) {
            bottom = lowerEdge(items);
        } else {
            // An empty section loses its title and leaves bottom where it was, so the next section
            // takes its place.
            title->removeFromParent();
        }
    }
    m_pScrollLayer->autoCalContentSize();
}

void KServerSelectLayer::initUiItemsTitle(engine::Node* node, const char* gbkTitle) {
    const float width = node->getContentSize().width;
    engine::Sprite* left = engine::Sprite::create(kTitleOrnament);
    engine::Sprite* right = engine::Sprite::create(kTitleOrnament);
    if (left == nullptr || right == nullptr) return;
    left->setAnchorPoint(engine::Point(0, 0.5f));
    left->setPosition(engine::Point(14, 0));
    node->addChild(left);
    right->setAnchorPoint(engine::Point(1, 0.5f));
    right->setPosition(engine::Point(width - 14, 0));
    node->addChild(right);
    KAccountDlgWidgets::addTitle(node, gbkTitle, kTitleFont, engine::Point(width / 2, 0));
}

void KServerSelectLayer::initUiRecommendItems(engine::Node* node) {
    engine::Array servers;
    for (engine::Object* object : *CQDataGlobal::sharedData()->getArrServerList()) {
        CQDataServerList* record = dynamic_cast<CQDataServerList*>(object);
        // Servers under maintenance are kept out here, but still appear, greyed, among all
        // servers.
        if (record != nullptr && record->getRecommend() != 0 && !record->getMaintain())
            servers.addObject(record);
    }
    initUiItems(node, &servers, true);
}

void KServerSelectLayer::initUiLastLoginItems(engine::Node* node) {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    const std::vector<std::string>& ids = login->getLastLoginServiceIds();
    engine::Array servers;
    // Walks from the end because the latest login stands last; KServerSelectPanel takes back() for
    // it too. Ids without a server in the present list are skipped.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        if (CQDataServerList* record = login->getServerListByServiceId(*id)) servers.addObject(record);
    }
    initUiItems(node, &servers, false);
}

void KServerSelectLayer::initUiAllItems(engine::Node* node) {
    initUiItems(node, CQDataGlobal::sharedData()->getArrServerList(), false);
}

void KServerSelectLayer::initUiItems(engine::Node* node, engine::Array* servers, bool recommendMarks) {
    engine::Sprite* measure = engine::Sprite::create(kCell);
    if (measure == nullptr || servers == nullptr) return;
    const float cellWidth = measure->getContentSize().width;
    const float cellHeight = measure->getContentSize().height;
    const float width = node->getContentSize().width;
    // The width left by four cells is shared among five gaps and cut to a whole number: 864 with
    // cells of 200 leaves 64, so 12.8 becomes 12 and the columns start at 12, 224, 436 and 648.
    const float gap = static_cast<float>(static_cast<int>((width - kColumns * cellWidth) / (kColumns + 1)));
    float x = gap;
    float y = 0;
    int placed = 0;
    for (engine::Object* object : *servers) {
        CQDataServerList* record = dynamic_cast<CQDataServerList*>(object);
        if (record == nullptr) continue;
        // Counts placed buttons, not array entries, so a skipped entry leaves no hole. With cells
        // 60 high and a gap of 12, each further row starts 75 lower.
        if (placed % kColumns == 0) {
            x = gap;
            if (placed > 0) y -= static_cast<float>(static_cast<int>(cellHeight + gap + 3));
        }
        const bool maintain = record->getMaintain();
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            maintain ? kCellMaintain : kCell, kCellSelected, nullptr, record->getName(),
            m_fontSetting.getFontType(), m_fontSetting.getFontSize(),
            maintain ? engine::Color3(128, 128, 128) : m_fontSetting.getFontColor(),
            engine::ObjectCallback(this, &KServerSelectLayer::onClickListItem));
        if (button == nullptr) break;
        button->setAnchorPoint(engine::Point(0, 1));
        button->setPosition(engine::Point(x, y));
        button->setUserObject(record);
        node->addChild(button);
        m_pVirtualMenu->addItem(button);
        ++placed;

        // The first match wins. A server both recommended and new gets the recommended mark in the
        // top section but the new mark in the other two, where recommendMarks is false.
        const char* markFile = maintain                                        ? kMarkMaintain
                               : recommendMarks && record->getRecommend() != 0 ? kMarkRecommend
                               : record->getIsnew() != 0                       ? kMarkNew
                                                                               : kMarkPlain;
        engine::Sprite* mark = engine::Sprite::create(markFile);
        if (mark == nullptr) break;
        const engine::Size markSize = mark->getContentSize();
        mark->setPosition(engine::Point(markSize.width / 3, cellHeight - markSize.height / 4));
        button->addChild(mark);
        x += cellWidth + gap;
    }
    // Leaves the height at 0, the sign by which initUiList drops the title.
    if (placed == 0) return;
    const float height = cellHeight - y;
    node->setContentSize(engine::Size(width, height));
    // The buttons were laid out from 0 downwards, while a node's children count from its lower
    // edge. Five servers at the sizes above give y -75 and height 135; moving them up by 135 puts
    // the first row at the top edge and the lower edge of the second at 0.
    KCocoUi::addChildrenOffset(node, engine::Point(0, height));
}
