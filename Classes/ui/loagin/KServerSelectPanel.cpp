/*
 * Lists the servers on the login page, keeps one row chosen, and hands that server to the login
 * when the enter button is pressed. Each fetch empties the server array in the shared login data;
 * an answer and a failure both run initUiList, which sorts the array, builds the rows and picks
 * the one to mark. The choice is held as a retained record and also as its id, name and place, so
 * that it can be found again once a fetch has replaced the records. The enter button resolves it
 * through chosenRecord and not through the marked row.
 */
#include "ui/loagin/KServerSelectPanel.h"

#include <cstdio>

#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "engine/touch/TouchDispatcher.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorServerText.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRALayoutButton.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQHttpLoadServerList.h"

namespace {

const engine::Color3 kMaintainColour(127, 127, 119);
const engine::Color3 kOpenColour(232, 230, 211);
const engine::Color3 kSelectedColour(240, 254, 13);
constexpr float kItemFontSize = 20;
constexpr float kItemTextInset = 30;

CQDataServerList* recordOf(engine::Node* item) {
    return item != nullptr ? dynamic_cast<CQDataServerList*>(item->getUserObject()) : nullptr;
}

// The picture with the server's name on it, left-aligned at x 30.
engine::Sprite* namedImage(const char* file, const std::string& name, const engine::Color3& colour) {
    engine::Sprite* image = engine::Sprite::create(file);
    if (image == nullptr) return nullptr;
    engine::TtfLabel* label = engine::TtfLabel::create(qorServerText::cutName(name).c_str(), KTOVRA::defaultFont(), kItemFontSize);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(kItemTextInset, image->getContentSize().height / 2));
    label->setColor(colour);
    image->addChild(label);
    return image;
}

}  // namespace

KServerSelectPanel* KServerSelectPanel::create() {
    KServerSelectPanel* panel = new KServerSelectPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

KServerSelectPanel::KServerSelectPanel() = default;

// The request loses its callbacks here, so a late answer cannot reach the deleted panel. Selecting
// null drops the reference to the chosen record.
KServerSelectPanel::~KServerSelectPanel() {
    setServerListRequest(nullptr);
    selectRecord(nullptr);
}

// Notes the choice in a form that chosenRecord can look up in a later list. The place is the
// number of earlier rows with the same id and name: if A, B and C are alike in both, choosing B
// gives 1. Null clears the whole choice.
void KServerSelectPanel::selectRecord(CQDataServerList* record) {
    // Retained before the release, because the record may be the very one already held.
    if (record != nullptr) record->retain();
    if (m_pSelServer != nullptr) m_pSelServer->release();
    m_pSelServer = record;
    m_strSelServiceId = record != nullptr ? record->getServiceId() : std::string();
    m_strSelName = record != nullptr ? record->getName() : std::string();
    m_nSelPlace = 0;
    if (record == nullptr) return;
    for (engine::Object* object : *CQDataGlobal::sharedData()->getArrServerList()) {
        if (object == record) break;
        if (likeSelection(dynamic_cast<CQDataServerList*>(object))) ++m_nSelPlace;
    }
}

// Finds the choice in the present array. The result is null when its id is no longer there, and
// also while a fetch has left the array empty. The caller gets no reference of its own.
CQDataServerList* KServerSelectPanel::chosenRecord() const {
    engine::Array* servers = CQDataGlobal::sharedData()->getArrServerList();
    if (m_pSelServer != nullptr && servers->containsObject(m_pSelServer)) return m_pSelServer;
    // A list fetched again: the row at the chosen one's place among the rows of its id and name.
    CQDataServerList* sameId = nullptr;
    CQDataServerList* sameRow = nullptr;
    int likeSeen = 0;
    for (engine::Object* object : *servers) {
        CQDataServerList* record = dynamic_cast<CQDataServerList*>(object);
        if (record == nullptr || record->getServiceId() != m_strSelServiceId) continue;
        if (sameId == nullptr) sameId = record;
        // With place 1 the first like row is taken, then replaced by the second, and a third is
        // passed over because likeSeen is 2 by then. If only one like row is left, that one
        // remains the result.
        if (!likeSelection(record) || likeSeen > m_nSelPlace) continue;
        sameRow = record;
        ++likeSeen;
    }
    // Without a row of the same id and name, the first row with the id is used, so a renamed
    // server stays chosen.
    return sameRow != nullptr ? sameRow : sameId;
}

bool KServerSelectPanel::likeSelection(const CQDataServerList* record) const {
    return record != nullptr && record->getServiceId() == m_strSelServiceId &&
           record->getName() == m_strSelName;
}

bool KServerSelectPanel::init() {
    if (!qorUiTouchLayer::init()) {
        return false;
    }
    setTouchEnabled(true, true);
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));
    // The list takes every touch: the login page under it is dimmed, as under every modal dialog.
    qorUtil::addBgMask(this);

    KCCLayout loader;
    engine::Node* layout = loader.createLayoutWithFile(kLayoutFile, this);
    if (layout == nullptr) {
        return false;
    }
    addChild(layout);

    const std::string version = WUtil::getBundleShortVersionString();
    if (!version.empty()) {
        const std::string text = "Ver: " + version;
        engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), KTOVRA::defaultFont(), 18);
        if (label == nullptr) {
            return false;
        }
        label->setAnchorPoint(engine::Point(1, 0));
        // Counted from the screen centre, where the panel sits: 8 left of the right edge and 16
        // above the lower one, on a screen of 1136 by 640 at (560, -304).
        label->setPosition(engine::Point(screen.width / 2 - 8, -screen.height / 2 + 16));
        label->setColor(engine::Color3(255, 255, 0));
        addChild(label);
    }
    return true;
}

void KServerSelectPanel::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    requestServerList();
    setVisible(false);
    // Entering a server opens the town with its chat: their pictures are decoded in the frames
    // the player spends here, not in the frame that enters.
    engine::Textures::getInstance().decodeAhead(KChatBaseChannel::pictures());
}

void KServerSelectPanel::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KServerSelectPanel::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// Builds the two buttons whose clicks belong to this panel and answers null for other widgets. The
// names must match those in the layout file, and initUiList looks the buttons up by the same
// names.
engine::Node* KServerSelectPanel::createNodeWithJson(KSpineJson& widget, bool& /*descend*/) {
    const std::string name = widget.getItem("options").getItemString("name", "");
    if (name == "enterBn") {
        return KTOVRA::createButtonForKCCLayout(
            widget, engine::ObjectCallback(this, &KServerSelectPanel::onClickEnterBn));
    }
    if (name == "retryBn") {
        return KTOVRA::createButtonForKCCLayout(
            widget, engine::ObjectCallback(this, &KServerSelectPanel::onClickRetryBn));
    }
    return nullptr;
}

// Shows a loading circle that is closed in initUiList, which runs after an answer and after a
// failure alike.
void KServerSelectPanel::requestServerList() {
    NotifyManager::shareNotifyManager()->showCircleLoading();
    // The chosen record outlives this because the panel retains it. chosenRecord finds nothing
    // until new rows arrive, so with a server chosen the enter button does nothing in the
    // meantime.
    CQDataGlobal::sharedData()->getArrServerList()->removeAllObjects();
    CQHttpLoadServerList* request =
        CQHttpLoadServerList::create(this, logincallfunc_selector(&KServerSelectPanel::onReceiveServerList),
                                     logincallfunc_selector(&KServerSelectPanel::onReceiveServerListFail));
    setServerListRequest(request);
    request->connect();
}

void KServerSelectPanel::setServerListRequest(CQHttpLoadServerList* request) {
    if (request != nullptr) {
        request->retain();
    }
    if (m_pServerListRequest != nullptr) {
        // Without this, an earlier request answered late could rebuild the list once more.
        m_pServerListRequest->clearCallback();
        m_pServerListRequest->release();
    }
    m_pServerListRequest = request;
}

void KServerSelectPanel::onReceiveServerList() {
    initUiList();
}

void KServerSelectPanel::onReceiveServerListFail() {
    // Runs on the emptied array too, since it also shows the panel and closes the loading circle.
    initUiList();
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("暂时无法获取服务器列表, 请重试!"));
}

void KServerSelectPanel::onClickRetryBn(engine::Object* /*sender*/) {
    requestServerList();
}

void KServerSelectPanel::onClickListItem(engine::Object* sender) {
    KUiCheckBox* chosen = dynamic_cast<KUiCheckBox*>(sender);
    if (chosen == nullptr) {
        return;
    }
    // m_arrServerItems holds the last-login row as well as the list rows, so one mark is left
    // across both areas.
    for (engine::Object* object : m_arrServerItems) {
        if (KUiCheckBox* item = dynamic_cast<KUiCheckBox*>(object)) {
            item->setSelectedState(false);
        }
    }
    chosen->setSelectedState(true);
    selectRecord(recordOf(chosen));
}

void KServerSelectPanel::onClickEnterBn(engine::Object* /*sender*/) {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // Nothing is chosen. An empty list, or one with every server under maintenance, is fetched
    // again; if some server is open, the click has no effect and the player has to pick a row.
    if (m_strSelServiceId.empty()) {
        engine::Array* servers = login->getArrServerList();
        if (servers == nullptr) {
            return;
        }
        bool allMaintained = true;
        for (engine::Object* object : *servers) {
            CQDataServerList* record = dynamic_cast<CQDataServerList*>(object);
            if (record != nullptr && !record->getMaintain()) {
                allMaintained = false;
                break;
            }
        }
        if (servers->count() == 0 || allMaintained) {
            requestServerList();
        }
        return;
    }
    CQDataServerList* record = chosenRecord();
    if (record == nullptr) {
        return;
    }
    // Checked here and not in onClickListItem, so a row under maintenance can be marked but not
    // entered. The new fetch brings its present state.
    if (record->getMaintain()) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("该服务器维护中, 请选择其它服务器!"));
        requestServerList();
        return;
    }
    // Closing every screen takes the root layer's children, this panel among them.
    retain();
    login->setSwitchDstServer(record);
    login->setCurrLoginPath(3);
    login->setLoginState(5);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // With the login layer already up, only the login data changes and the panel goes. Otherwise
    // the link is closed and the layers are popped before the login layer is pushed; pushed
    // earlier, it would be popped as well.
    if (manager->getLayer("CQLoginLayer") == nullptr) {
        CQDataGlobal::closeGameLink();
        manager->popAllLayer();
        manager->pushLayer("CQLoginLayer", 0, false);
    }
    removeFromParent();
    // Balances the retain above, but later than release() would: the panel lives until the pool is
    // drained, so the button that called this handler can finish.
    autorelease();
}

void KServerSelectPanel::checkAndUpdateList(float /*dt*/) {
    requestServerList();
}

// Positive when the second server ranks higher. An open server outranks any under maintenance,
// then recommended counts before new: open and recommended scores 11000, open and plain 10000,
// under maintenance but recommended and new 1100. Entries that are no server records compare as
// equal.
int KServerSelectPanel::compareServer(engine::Object* a, engine::Object* b) {
    CQDataServerList* first = dynamic_cast<CQDataServerList*>(a);
    CQDataServerList* second = dynamic_cast<CQDataServerList*>(b);
    if (first == nullptr || second == nullptr) {
        return 0;
    }
    auto score = [](const CQDataServerList* server) {
        return (server->getMaintain() ? 0 : 10000) + (server->getRecommend() != 0 ? 1000 : 0) +
               (server->getIsnew() != 0 ? 100 : 0);
    };
    return score(second) - score(first);
}

KUiCheckBox* KServerSelectPanel::createServerItem(CQDataServerList* record) {
    if (record == nullptr) {
        return nullptr;
    }
    const bool maintain = record->getMaintain();
    engine::Sprite* normal =
        namedImage(maintain ? "ui/server/nui_fuwuqi04.png" : "ui/server/nui_fuwuqi03.png", record->getName(),
                   maintain ? kMaintainColour : kOpenColour);
    engine::Sprite* selected = namedImage("ui/server/nui_fuwuqi05.png", record->getName(), kSelectedColour);
    engine::Sprite* disabled = engine::Sprite::create("ui/server/nui_fuwuqi04.png");
    if (normal == nullptr || selected == nullptr || disabled == nullptr) {
        return nullptr;
    }
    engine::TtfLabel* waiting =
        engine::TtfLabel::create(qorUtil::atu_rtBuf("待开启"), KTOVRA::defaultFont(), kItemFontSize);
    if (waiting == nullptr) {
        return nullptr;
    }
    waiting->setColor(kMaintainColour);
    waiting->setPosition(
        engine::Point(disabled->getContentSize().width / 2, disabled->getContentSize().height / 2));
    disabled->addChild(waiting);

    KUiCheckBox* item = KUiCheckBox::create();
    if (item == nullptr ||
        !item->initWithNormalSprite(normal, selected, disabled,
                                    engine::ObjectCallback(this, &KServerSelectPanel::onClickListItem))) {
        return nullptr;
    }
    item->setUserObject(record);
    item->setEnabled(true);

    struct State {
        const char* text;
        engine::Color3 colour;
    };
    // The first match wins: maintenance hides the other two states, and a server both recommended
    // and new is shown as recommended. One with none of the three gets the last text.
    const State state = maintain                      ? State{"维护", kMaintainColour}
                        : record->getRecommend() != 0 ? State{"推荐", engine::Color3(180, 255, 0)}
                        : record->getIsnew() != 0     ? State{"新服", engine::Color3(2, 242, 2)}
                                                      : State{"火爆", engine::Color3(255, 42, 42)};
    engine::TtfLabel* stateLabel =
        engine::TtfLabel::create(qorUtil::atu_rtBuf(state.text), KTOVRA::defaultFont(), kItemFontSize);
    if (stateLabel == nullptr) {
        return nullptr;
    }
    stateLabel->setAnchorPoint(engine::Point(1, 0.5f));
    stateLabel->setPosition(
        engine::Point(item->getContentSize().width - kItemTextInset, item->getContentSize().height / 2));
    stateLabel->setColor(state.colour);
    stateLabel->setUserObject(engine::String::create("state"));
    item->addChild(stateLabel);
    return item;
}

// Builds a row for each array entry in order and reports it to onItem. It stops with false at the
// first row that cannot be made, which includes an entry that is no server record; rows made
// before that stay.
bool KServerSelectPanel::fillList(KUiListBox* list,
                                  const std::function<void(CQDataServerList*, KUiCheckBox*)>& onItem) {
    if (list != nullptr) {
        list->removeAllItems();
    }
    for (engine::Object* object : *CQDataGlobal::sharedData()->getArrServerList()) {
        CQDataServerList* record = dynamic_cast<CQDataServerList*>(object);
        KUiCheckBox* item = createServerItem(record);
        if (item == nullptr) {
            return false;
        }
        if (list != nullptr) {
            list->addItem(item);
        }
        m_arrServerItems.addObject(item);
        onItem(record, item);
    }
    return true;
}

void KServerSelectPanel::initUiList() {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    engine::Array* servers = login->getArrServerList();
    // Sorts the shared array itself. The places counted by selectRecord and chosenRecord depend on
    // this order, so the sort comes before either is used.
    KUi::sortArray(servers, &KServerSelectPanel::compareServer);
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    setVisible(true);

    engine::Node* hasLastArea = KCCLayout::findNodeByName(this, "hasLastArea");
    engine::Node* noLastArea = KCCLayout::findNodeByName(this, "noLastArea");
    if (hasLastArea == nullptr || noLastArea == nullptr) {
        return;
    }
    hasLastArea->setVisible(false);
    noLastArea->setVisible(false);
    m_arrServerItems.removeAllObjects();
    KUiCheckBox* previous = nullptr;
    KUiCheckBox* lastItem = nullptr;
    KUiCheckBox* firstOpen = nullptr;
    KUiCheckBox* first = nullptr;
    const bool haveSelection = !m_strSelServiceId.empty();

    // The row chosen before the list was fetched again, found in the new one.
    CQDataServerList* chosenAgain = haveSelection ? chosenRecord() : nullptr;
    const auto remember = [&](CQDataServerList* record, KUiCheckBox* item) {
        // Keeps the first match. The last-login row is offered before the list rows, so it is the
        // one marked when the same record appears in both.
        if (previous == nullptr && chosenAgain != nullptr && record == chosenAgain) previous = item;
    };

    CQDataServerList* lastServer = nullptr;
    const std::vector<std::string>& lastIds = login->getLastLoginServiceIds();
    if (!lastIds.empty()) {
        // The last id stands for the latest login. If the present list has no such server, the
        // area without a last login is used.
        lastServer = login->getServerListByServiceId(lastIds.back());
    }

    if (lastServer == nullptr) {
        noLastArea->setVisible(true);
        KUiListBox* list = dynamic_cast<KUiListBox*>(KCCLayout::findNodeByName(noLastArea, "allServerList"));
        const bool built = fillList(list, [&](CQDataServerList* record, KUiCheckBox* item) {
            if (first == nullptr) first = item;
            // The sort puts open servers first, so firstOpen is the top row unless every server is
            // under maintenance; then it stays null and first is used.
            if (firstOpen == nullptr && !record->getMaintain()) firstOpen = item;
            remember(record, item);
        });
        if (!built) {
            return;
        }
        if (list != nullptr) {
            list->alignItemWithPadding(2, 5);
        }
    } else {
        hasLastArea->setVisible(true);
        engine::Node* lastMenu = KCCLayout::findNodeByName(hasLastArea, "lastLoginMenu");
        if (lastMenu == nullptr) {
            return;
        }
        lastMenu->removeAllChildren();
        lastItem = createServerItem(lastServer);
        if (lastItem == nullptr) {
            return;
        }
        const engine::Size& menuSize = lastMenu->getContentSize();
        lastItem->setPosition(engine::Point(menuSize.width / 2, menuSize.height / 2));
        lastMenu->addChild(lastItem);
        m_arrServerItems.addObject(lastItem);
        remember(lastServer, lastItem);

        KUiListBox* list =
            dynamic_cast<KUiListBox*>(KCCLayout::findNodeByName(hasLastArea, "otherServerList"));
        // fillList leaves no server out, so the one in the last-login row gets a second row here.
        const bool built =
            fillList(list, [&](CQDataServerList* record, KUiCheckBox* item) { remember(record, item); });
        if (!built) {
            return;
        }
        if (list != nullptr) {
            list->alignItemWithPadding(2, 2);
        }
    }

    // An earlier choice wins over the last-login row, and that over the first open server and the
    // first of all. The last two are set only in the area without a last login.
    KUiCheckBox* chosen = previous != nullptr    ? previous
                          : lastItem != nullptr  ? lastItem
                          : firstOpen != nullptr ? firstOpen
                                                 : first;
    // With no row at all the earlier choice stays as it was, so a failed fetch does not lose it
    // for the next one.
    if (chosen != nullptr) {
        chosen->setSelectedState(true);
        selectRecord(recordOf(chosen));
    }

    engine::Node* enterBn = KCCLayout::findNodeByName(this, "enterBn");
    engine::Node* retryBn = KCCLayout::findNodeByName(this, "retryBn");
    if (enterBn == nullptr || retryBn == nullptr) {
        return;
    }
    if (servers->count() > 0) {
        enterBn->setVisible(true);
        retryBn->setVisible(false);
    }
}
