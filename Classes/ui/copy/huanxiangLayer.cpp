/*
 * Runs the illusion copy screen: it holds the overview and the detail of one copy, shows the
 * chapter window or the grade window, and turns their button presses into requests. The
 * constructor registers for the answers and asks for the overview; onHandleAbstract then stores
 * what arrives and refreshes the windows that exist. The selected copy is a packed key in
 * m_pComData, from which most requests are filled. Going into a copy hides the screen without
 * closing it and replaces the map scene; backToEnd, or a successful result for operation 20,
 * brings it back.
 */
#include "ui/copy/huanxiangLayer.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ByteArrayInputStream.h"
#include "CopyRecords.h"
#include "DataInputStream.h"
#include "DynArray.h"
#include "MAGICCOPY.h"
#include "ProtocolCreator.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Json.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorRolePos.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeNotify.h"
#include "ui/base/uiMessageBox.h"
#include "ui/base/xpNotifyMarkBox.h"
#include "ui/copy/huanXiang_copyGrade.h"
#include "ui/copy/huanXiang_selectCopyDetail.h"
#include "ui/copy/huanxiangButtons.h"
#include "ui/copy/huanxiangLayer00.h"
#include "ui/copy/huanxiangLayer01.h"
#include "ui/copy/huanxiang_chapterData.h"
#include "ui/copy/huanxiang_comData.h"
#include "ui/copy/huanxiang_copyData.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/shop/xpMall.h"

namespace {

const char* const kMainScreen = "CQMainSceneLayer";
const char* const kMapScene = "SceneLoader";
const char* const kBattleScreen = "qorBattleUI";
const char* const kHelpFile = "ui/fubeng/huanxianghelp.json";
constexpr int kErrorMainType = -127;
// The overview request, whose failure closes the screen.
constexpr int kOverviewSubType = 2;
constexpr int kFloatingText = 1;
// A confirmation box with "确定" and "取消"; the bit adds "do not ask again".
constexpr int kConfirmBox = 3;
constexpr int kDoNotAskAgain = 0x10000;
// What a NotifyManager box reports for its confirming button. The fee box is a uiMessageBox and
// reports kButtonOk, so the two kinds of callback cannot share a test.
constexpr int kConfirmed = 2;
constexpr int kFeeBoxFlags = uiMessageBox::kFlagOk | uiMessageBox::kFlagClose;
// Higher than kStoreZ on the same shared layer, so the fee question is drawn over an open store.
constexpr int kFeeBoxZ = 20001;
constexpr int kStoreZ = 10000;
constexpr int kStoreKind = 3;

std::string gbk(const char* text) {
    return qorUtil::atu_rtStr(text);
}

// The number is filled in before the text is converted. The filled-in text must fit in 159 bytes,
// since snprintf cuts off the rest.
std::string format(const char* gbkFormat, int value) {
    char text[160];
    std::snprintf(text, sizeof text, gbkFormat, value);
    return qorUtil::atu_rtStr(text);
}

// Callers that fill in fields cast the result to the request's class first; if the cast gives
// null, they send nothing.
AbstractData* newRequest(int subType) {
    return ProtocolCreator::New(huanxiangLayer::kMainType, subType);
}

// A null request is dropped, so the result of newRequest can be passed straight in. The watched
// flag has to be set on the request before it is handed to the connection.
void send(AbstractData* request, bool watched) {
    if (request == nullptr) return;
    request->setIsCheckReturnOverTime(watched);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The chapter and the copy a packed key names; null where not found.
huanxiang_copyData* copyOfKey(huanxiang_comData* overview, int key,
                              huanxiang_chapterData** chapterOut = nullptr) {
    huanxiang_chapterData* chapter = overview->getChapterDataByID(CopyRecords::magicChapterId(key));
    if (chapterOut != nullptr) *chapterOut = chapter;
    return chapter != nullptr ? chapter->getCopyDataByID(CopyRecords::magicCopyIndex(key)) : nullptr;
}

void floatingNotice(const std::string& text) {
    if (text.empty()) return;
    if (qorSpeNotify* notice = qorSpeNotify::create()) {
        notice->initWithText(text.c_str());
        qorSharedData::sharedData()->pushNotifyMsg(notice);
    }
}

// The map scene again, on the map the role stood on before the copy.
void reopenMapScene() {
    // The role is put back and the NPC flag set between the pop and the push, so both are in place
    // when the new map scene is pushed.
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer(kMapScene, false);
    huanxiangLayer::recoverRole();
    qorSharedData::sharedData()->setIsNeedReflashNpc(true);
    manager->pushLayer(kMapScene, 0, false);
}

}  // namespace

int huanxiangLayer::s_nBackToEndCount = 0;
int huanxiangLayer::s_nBackToChoseCopyCount = 0;

// ---- making ---------------------------------------------------------------------------------

huanxiangLayer* huanxiangLayer::create() {
    return qorNewBuiltLayer<huanxiangLayer>();
}

huanxiangLayer::huanxiangLayer() {
    init();
    // Registered before the overview request goes out, so that its answer, or the error for it,
    // finds this handler.
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&huanxiangLayer::onHandleAbstract), this, kMainType, 0);
    net->registerHandleSegment(handlesegment_selector(&huanxiangLayer::onHandleAbstract), this,
                               kErrorMainType, 0);
    send(newRequest(kOverviewSubType), true);
    // The message handlers use both data objects without a null check, so they must exist before
    // the first answer is dispatched.
    m_pComData = huanxiang_comData::create();
    m_pComData->retain();
    m_pSelectCopyDetail = huanXiang_selectCopyDetail::create();
    // The detail comes autoreleased from create; this hold keeps it until the destructor.
    m_pSelectCopyDetail->retain();
}

huanxiangLayer::~huanxiangLayer() {
    // Unregistered first, so that no message reaches the screen once its data is released.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    m_pComData->release();
    m_pSelectCopyDetail->release();
    // Message 16 sets this flag; going into a copy, backToEnd and this line clear it, so it does
    // not outlive the screen.
    qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
}

void huanxiangLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    // Moves the layer's origin to the middle of the screen, as the windows lay out their frame
    // around (0, 0).
    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
    scheduleUpdate();
}

void huanxiangLayer::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

// Hides the main screen anew on each update while the role is in a normal scene, so showing it
// elsewhere does not last. m_bClosing ends this; without it an update after onClose could hide the
// main screen again.
void huanxiangLayer::update(float /*dt*/) {
    if (TOVRA::Role::isInNormalScene() && !m_bClosing)
        qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScreen, false);
}

void huanxiangLayer::setShown(bool shown) {
    setVisible(shown);
}

// Looks the screen up by name instead of keeping a static pointer, so a closed screen gives null
// rather than a stale address.
huanxiangLayer* huanxiangLayer::openScreen() {
    return dynamic_cast<huanxiangLayer*>(qorGameMgr::sharedGameMgr()->getLayer(kName));
}

// ---- windows --------------------------------------------------------------------------------

void huanxiangLayer::pushLayerChoseCopy() {
    // The grade window is only hidden here; pushLayer01 removes it when the next one is made.
    if (m_pGradeWindow != nullptr) m_pGradeWindow->setVisible(false);
    // The chapter window is made once and then reused. The message handlers refresh it even while
    // it is hidden, so it can be shown again without being rebuilt.
    if (m_pChapterWindow != nullptr) {
        m_pChapterWindow->setVisible(true);
        return;
    }
    m_pChapterWindow = huanxiangLayer00::create();
    m_pChapterWindow->setBaseWindowsDelegate(this);
    m_pChapterWindow->setBTDelegate(this);
    m_pChapterWindow->setComDelegate(this);
    m_pChapterWindow->setVisible(true);
    addChild(m_pChapterWindow);
}

// Makes the grade window anew on each call, unlike the chapter window. Its style and back-button
// flag are set before it is added, because the frame reads that flag when it is built. The layer
// takes no hold of its own on the window, so the pointer is cleared together with the removal.
void huanxiangLayer::pushLayer01(int style) {
    if (m_pGradeWindow != nullptr) {
        m_pGradeWindow->removeFromParentAndCleanup(true);
        m_pGradeWindow = nullptr;
    }
    if (m_pChapterWindow != nullptr) m_pChapterWindow->setVisible(false);
    m_pGradeWindow = huanxiangLayer01::create();
    m_pGradeWindow->setStyle(style);
    m_pGradeWindow->setIsNeedBackButton(true);
    m_pGradeWindow->setBaseWindowsDelegate(this);
    m_pGradeWindow->setBTDelegate(this);
    m_pGradeWindow->setComDelegate(this);
    addChild(m_pGradeWindow);
}

// The window for a failed copy: style 1, with the back button disabled so that it does not lead to
// the chapters while the failure stands. The back item has to exist by then, as setBackItemEnable
// does nothing without one.
void huanxiangLayer::pushLayerCopyEnd() {
    pushLayer01(1);
    m_pGradeWindow->setBackItemEnable(false);
}

// Picks the window once the overview is loaded. A failed copy needs its detail: if none is ready,
// request 5 asks for it, and handleSelectCopyDetail then opens the end window through
// showGradeForState. While the player is inside a copy no window is opened.
void huanxiangLayer::switchLayer() {
    if (m_pComData->getIsFailed()) {
        if (m_pSelectCopyDetail->getIsDataReady()) {
            pushLayerCopyEnd();
        } else if (auto* ask = dynamic_cast<MAGICCOPY_GetSelectCopyDetail*>(newRequest(5))) {
            ask->setCopyId(m_pComData->getCurSelCopyIdComplex());
            send(ask, true);
        }
        return;
    }
    if (!m_pComData->getIsGoInCopy()) pushLayerChoseCopy();
}

// A detail that has just arrived and one already held both lead here, so a failure takes
// precedence over the ordinary grade window in either case.
void huanxiangLayer::showGradeForState() {
    if (m_pComData->getIsFailed()) {
        pushLayerCopyEnd();
    } else {
        pushLayerCopyGrade();
    }
}

// Gives a selection whose chapter id is -1 the id of the first chapter. A key that names a chapter
// is left alone, as is the selection when the overview has no chapters. It runs after messages 3
// and 8, which can change the selection.
void huanxiangLayer::defaultChoseFirstChapter() {
    const int key = m_pComData->getCurSelCopyIdComplex();
    if (CopyRecords::magicChapterId(key) != -1) return;
    huanxiang_chapterData* first = m_pComData->getChapterDataByIndex(0);
    if (first == nullptr) return;
    m_pComData->setCurSelCopyIdComplex(CopyRecords::withMagicChapterId(key, first->getChapterId()));
}

// ---- delegates ------------------------------------------------------------------------------

void huanxiangLayer::onClose(int /*windowTag*/) {
    // Set before the pop, so that an update still to come does not hide the main screen again.
    m_bClosing = true;
    // The pop can be what destroys this screen, so nothing after it may touch a member.
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
    qorSharedData* shared = qorSharedData::sharedData();
    if (shared->getIsLoadedCopy()) shared->setIsLoadedCopy(false);
}

void huanxiangLayer::onBack(int /*windowTag*/) {
    pushLayerChoseCopy();
}

// Dispatches on the item's tag; an object that is not a node, or a tag without a case, is ignored.
// The window's tag is passed on to each handler, but only the enter button's handler reads it.
void huanxiangLayer::onClickDown(engine::Object* item, int windowTag) {
    auto* node = dynamic_cast<engine::Node*>(item);
    if (node == nullptr) return;
    switch (node->getTag()) {
        case huanxiangButtons::kStoreTag:
            onClickDown_XUKONGBAOWU(windowTag);
            break;
        case huanxiangButtons::kEnterTag:
            onClickDown_ENTER(windowTag);
            break;
        case huanxiangButtons::kHelpTag:
            onClickDown_HELP(windowTag);
            break;
        case huanxiangButtons::kChestTag:
            onClickDown_BAOXIAN(windowTag);
            break;
        case huanxiangButtons::kHiddenCopyTag:
            onClickDown_YINCANFUBENG(windowTag);
            break;
        case huanxiangButtons::kFreeChoiceTag:
            onClickDown_SHIGUANGFENGXI(windowTag);
            break;
        case huanxiangButtons::kRandomTag:
            onClickDown_SHIKONGSAIZI(windowTag);
            break;
        case huanxiangButtons::kReviveTag:
            onClickDown_FUHUO(windowTag);
            break;
        case huanxiangButtons::kEndTag:
            onClickDown_JIESHUTIAOZHAN(windowTag);
            break;
        default:
            break;
    }
}

void huanxiangLayer::onClickDown_XUKONGBAOWU(int /*windowTag*/) {
    xpMall* store = xpMall::create(gbk("虚空宝库"), kStoreKind);
    if (store == nullptr) return;
    const engine::Size size = store->getContentSize();
    // Half the store's size plus a small offset: a store of 800 by 600 goes to (403, 302).
    store->setPosition(size.width / 2 + 3, size.height / 2 + 2);
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(store, kStoreZ);
}

// The button has two meanings. In the chapter window it leads to the grade window; in any other
// window it asks to go into the selected copy with request 12, and message 14 then changes the
// scene.
void huanxiangLayer::onClickDown_ENTER(int windowTag) {
    const int key = m_pComData->getCurSelCopyIdComplex();
    if (windowTag != kChapterWindowTag) {
        if (auto* goIn = dynamic_cast<MAGICCOPY_GoInSelectMagicCopy*>(newRequest(12))) {
            goIn->setCopyId(key);
            send(goIn, true);
        }
        return;
    }
    // Chapter and copy index are compared but not the grade, so a detail held for the same copy is
    // shown again without a request. With chapter 2, copy 3 held and chapter 2, copy 4 selected,
    // request 5 is sent. A held key of -1 means there is no detail yet.
    const int held = m_pSelectCopyDetail->getCopyIdComplex();
    if (held != -1 && CopyRecords::magicChapterId(held) == CopyRecords::magicChapterId(key) &&
        CopyRecords::magicCopyIndex(held) == CopyRecords::magicCopyIndex(key)) {
        showGradeForState();
        return;
    }
    if (auto* ask = dynamic_cast<MAGICCOPY_GetSelectCopyDetail*>(newRequest(5))) {
        ask->setCopyId(key);
        send(ask, true);
    }
}

void huanxiangLayer::onClickDown_HELP(int /*windowTag*/) {
    engine::json::Node* help = qorUtil::createJson(kHelpFile);
    if (help == nullptr) return;
    engine::json::Node* lines = engine::json::getObjectItem(help, "desinfo");
    // A file without "desinfo", or with one that is not an array, gives zero lines, and no box is
    // opened.
    const int count =
        lines != nullptr && lines->type == engine::json::TypeArray ? engine::json::getArraySize(lines) : 0;
    // The strings are copied because they belong to the json tree, which is freed before the box
    // is built. Entries that are not strings are skipped, so the box is sized by what was
    // collected and not by count.
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        engine::json::Node* line = engine::json::getArrayItem(lines, i);
        if (line != nullptr && line->type == engine::json::TypeString && line->valuestring != nullptr)
            texts.emplace_back(line->valuestring);
    }
    engine::json::free(help);
    if (texts.empty()) return;
    DynArray<std::string> boxLines(static_cast<int>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i) boxLines[static_cast<int>(i)] = texts[i];
    xpNotifyMarkBox* box = xpNotifyMarkBox::create(boxLines);
    if (box == nullptr) return;
    box->setPosition(0, 0);
    addChild(box);
}

void huanxiangLayer::onClickDown_BAOXIAN(int /*windowTag*/) {
    // The chapter is that of the selected key. Message 30 replaces its reward item id and
    // refreshes the chest.
    huanxiang_chapterData* chapter =
        m_pComData->getChapterDataByID(CopyRecords::magicChapterId(m_pComData->getCurSelCopyIdComplex()));
    if (chapter == nullptr) return;
    if (auto* ask = dynamic_cast<MAGICCOPY_GetChapterGradeReward*>(newRequest(29))) {
        ask->setChapterId(chapter->getChapterId());
        ask->setItemId(chapter->getCurRewardItemId());
        send(ask, true);
    }
}

void huanxiangLayer::onClickDown_YINCANFUBENG(int /*windowTag*/) {
    send(newRequest(13), true);
}

// The fee in the question is the one message 42 last stored in the shared data. Nothing is sent
// until onConfirmForbidRandom gets the confirming button.
void huanxiangLayer::onClickDown_SHIGUANGFENGXI(int /*windowTag*/) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        format("消耗%d钻石——可选择任意已开启的【副本试炼】进行挑战！",
               qorSharedData::sharedData()->getForbidRandomNeedFee()),
        kConfirmBox | kDoNotAskAgain, this, notifymsg_selector(&huanxiangLayer::onConfirmForbidRandom));
}

void huanxiangLayer::onConfirmForbidRandom(int button) {
    if (button == kConfirmed) send(newRequest(9), true);
}

// Ignored while saiziIsMoving holds. Request 39 does not make the choice yet: message 40 brings
// the fee, and startSaizi sends request 7 at once when it is 0, or after the player agrees to pay.
void huanxiangLayer::onClickDown_SHIKONGSAIZI(int /*windowTag*/) {
    if (m_pChapterWindow != nullptr && m_pChapterWindow->saiziIsMoving()) return;
    send(newRequest(39), true);
}

// The fee is the one message 43 last stored. The box lacks the "do not ask again" bit, so the
// player is asked on every revival.
void huanxiangLayer::onClickDown_FUHUO(int /*windowTag*/) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        format("本次【复活】将花费%d钻石，是否复活？", qorSharedData::sharedData()->getReviveInCopyNeedFee()),
        kConfirmBox, this, notifymsg_selector(&huanxiangLayer::onConfirmRevive));
}

void huanxiangLayer::onConfirmRevive(int button) {
    if (button == kConfirmed) send(newRequest(17), true);
}

void huanxiangLayer::onClickDown_JIESHUTIAOZHAN(int /*windowTag*/) {
    send(newRequest(18), true);
    // Cleared without waiting for the answer to request 18; otherwise showGradeForState would
    // still open the end window when the player enters another copy.
    m_pComData->setIsFailed(false);
    pushLayerChoseCopy();
}

// Sends the chapter alone; message 8 brings the key of the copy that was picked.
void huanxiangLayer::startSaizi() {
    if (auto* ask = dynamic_cast<MAGICCOPY_RandomSelectCopy*>(newRequest(7))) {
        ask->setChapterId(CopyRecords::magicChapterId(m_pComData->getCurSelCopyIdComplex()));
        send(ask, true);
    }
}

void huanxiangLayer::onConfirmRandomFee(int button) {
    if (button == uiMessageBox::kButtonOk) startSaizi();
}

// ---- messages -------------------------------------------------------------------------------

// Only the failed overview request is acted on; no -127 is consumed. Of 105,
// what each answer changes and whether it is consumed is given in the cases.
bool huanxiangLayer::onHandleAbstract(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kErrorMainType) {
        // Without the overview there are no chapters to show, so the failure of that request
        // closes the screen. The tag passed is a formality, as onClose does not read it.
        auto* error = dynamic_cast<qorErrProtocol*>(message);
        if (error != nullptr && error->getErrMainType() == kMainType &&
            error->getErrSubType() == kOverviewSubType)
            onClose(kChapterWindowTag);
        return false;
    }
    if (message->getMainType() != kMainType) return false;
    huanxiang_comData* overview = m_pComData;
    switch (message->getSubType()) {
        case 1:
            return handleResult(message);
        case 3: {
            auto* all = dynamic_cast<MAGICCOPY_SendAllMagicCopyDetail*>(message);
            if (all == nullptr) return false;
            DynArray<signed char> bytes = all->getDataBytes();
            ByteArrayInputStream source(bytes);
            DataInputStream in(&source, false);
            overview->loadSendAllMagicCopyDetail(&in);
            // The default chapter is filled in before switchLayer, so that a window opened there
            // already finds a selection.
            defaultChoseFirstChapter();
            switchLayer();
            return true;
        }
        case 4: {
            auto* days = dynamic_cast<MAGICCOPY_SendMagicCopyDayNum*>(message);
            if (days == nullptr) return false;
            // Both day counts are narrowed to int8_t, so they must stay within -128 to 127.
            overview->setCurDayNum(static_cast<int8_t>(days->getCurDayNum()));
            overview->setDayNum(static_cast<int8_t>(days->getDayNum()));
            if (m_pChapterWindow != nullptr) m_pChapterWindow->upData_daytimes();
            return true;
        }
        case 6:
            handleSelectCopyDetail(message);
            return true;
        case 8: {
            auto* random = dynamic_cast<MAGICCOPY_SendRandomSelectCopy*>(message);
            if (random == nullptr) return false;
            // The key may come without a chapter, so the default is filled in before the window is
            // refreshed from it.
            overview->setCurSelCopyIdComplex(random->getCurSelCopyId());
            defaultChoseFirstChapter();
            if (m_pChapterWindow != nullptr) {
                m_pChapterWindow->upData_enter();
                m_pChapterWindow->upData_selCurCopy(false);
                m_pChapterWindow->upData_saiziDes(random->getRandomDesc());
            }
            return true;
        }
        case 10: {
            auto* forbid = dynamic_cast<MAGICCOPY_SendForbidResult*>(message);
            if (forbid == nullptr) return false;
            // The flag is kept even when the chapter window is hidden or not yet made; the hint
            // appears only while that window is visible.
            overview->setIsForbidRandom(forbid->getForbidRandom() != 0);
            if (m_pChapterWindow != nullptr && m_pChapterWindow->isVisible())
                NotifyManager::shareNotifyManager()->SendNotifyMsg(gbk("请自由选择副本"), kFloatingText);
            return true;
        }
        case 14:
            handleGoInCopyDetail(message);
            return true;
        case 16: {
            auto* end = dynamic_cast<MAGICCOPY_SendReviveOrOverDetail*>(message);
            if (end == nullptr) return false;
            // Prepares the end window that backToEnd opens later; no window changes here. The
            // copy's name comes from the message itself, while the grades and the ready flag keep
            // their values.
            qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(true);
            m_pSelectCopyDetail->setCopyIdComplex(end->getCopyId());
            m_pSelectCopyDetail->setFirstPerson(end->getFirstPersion());
            m_pSelectCopyDetail->setHardFirstPerson(end->getHardFirstPerson());
            m_pSelectCopyDetail->setCopyName(end->getCopyName());
            m_pSelectCopyDetail->setNeedPower(end->getNeedBattlePower());
            m_pSelectCopyDetail->setStartDesc(end->getStartDesc());
            return true;
        }
        case 21: {
            auto* stars = dynamic_cast<MAGICCOPY_UpdateWeekStar*>(message);
            if (stars == nullptr) return false;
            // The count is stored in either case, but the message is consumed only when there is a
            // chapter window to show it.
            overview->setWeekStar(stars->getWeekStar());
            if (m_pChapterWindow == nullptr) return false;
            m_pChapterWindow->upData_huanXinNum();
            return true;
        }
        case 22: {
            auto* star = dynamic_cast<MAGICCOPY_UpdateCopyStarDetail*>(message);
            if (star == nullptr) return false;
            huanxiang_copyData* copy = copyOfKey(overview, star->getCopyId());
            // A star update for an unknown copy changes nothing and is still consumed; message 23
            // for an unknown copy is not.
            if (copy != nullptr) {
                copy->setCurGrade(static_cast<int8_t>(star->getCurGrade()));
                copy->setCurGradeName(star->getCurGradeName());
                copy->setCopyWeekStar(static_cast<int8_t>(star->getCopyWeekStar()));
                if (m_pChapterWindow != nullptr)
                    m_pChapterWindow->upData_CopyData(copy, CopyRecords::magicChapterId(star->getCopyId()),
                                                      CopyRecords::magicCopyIndex(star->getCopyId()));
            }
            return true;
        }
        case 23: {
            auto* open = dynamic_cast<MAGICCOPY_OpenNextCopy*>(message);
            if (open == nullptr) return false;
            huanxiang_copyData* copy = copyOfKey(overview, open->getCopyId());
            if (copy == nullptr) return false;
            copy->setIsOpen(true);
            if (m_pChapterWindow != nullptr)
                m_pChapterWindow->upData_CopyData_openOrClose(copy,
                                                              CopyRecords::magicChapterId(open->getCopyId()),
                                                              CopyRecords::magicCopyIndex(open->getCopyId()));
            return true;
        }
        case 24: {
            auto* next = dynamic_cast<MAGICCOPY_OpenNextChapter*>(message);
            if (next == nullptr) return false;
            DynArray<signed char> bytes = next->getChapterBytes();
            ByteArrayInputStream source(bytes);
            DataInputStream in(&source, false);
            huanxiang_chapterData* chapter = huanxiang_chapterData::create();
            // The chapter is added only when load succeeds. An overview that has no chapter array
            // yet gets one first.
            if (chapter->load(&in)) {
                if (overview->getChapterDataArr() == nullptr)
                    overview->setChapterDataArr(engine::Array::create());
                overview->getChapterDataArr()->addObject(chapter);
            }
            return true;
        }
        case 25: {
            auto* first = dynamic_cast<MAGICCOPY_UpdateCopyFirstPersion*>(message);
            if (first == nullptr) return false;
            // Only the copy whose detail is held is of interest, matched by chapter and index
            // whatever its grade. For another copy nothing is stored and the message is not
            // consumed.
            const int held = m_pSelectCopyDetail->getCopyIdComplex();
            if (CopyRecords::magicChapterId(held) != CopyRecords::magicChapterId(first->getCopyId()) ||
                CopyRecords::magicCopyIndex(held) != CopyRecords::magicCopyIndex(first->getCopyId()))
                return false;
            m_pSelectCopyDetail->setFirstPerson(first->getFirstPerson());
            m_pSelectCopyDetail->setHardFirstPerson(first->getHardFirstPerson());
            if (m_pGradeWindow != nullptr)
                m_pGradeWindow->updata_firstPersion(first->getFirstPerson(), first->getHardFirstPerson());
            return true;
        }
        case 28: {
            auto* failed = dynamic_cast<MAGICCOPY_UpdateFailedState*>(message);
            if (failed == nullptr) return false;
            // Only the state is stored; the windows follow it the next time switchLayer or
            // showGradeForState runs.
            overview->setIsFailed(failed->getFailed() != 0);
            return true;
        }
        case 30: {
            auto* reward = dynamic_cast<MAGICCOPY_UpdateChapterGradeReward*>(message);
            if (reward == nullptr) return false;
            huanxiang_chapterData* chapter = overview->getChapterDataByID(reward->getChapterId());
            if (chapter == nullptr) return false;
            chapter->setCurRewardItemId(reward->getItemId());
            chapter->setCurRewardItemName(reward->getItemName());
            if (m_pChapterWindow != nullptr) m_pChapterWindow->upData_baoXian();
            return true;
        }
        // The three fee messages 40, 42 and 43 are acted on but reported as not consumed.
        case 40:
            handleRandomNeedFee(message);
            return false;
        case 41:
            handleSuperCopy(message);
            return true;
        case 42:
            if (auto* fee = dynamic_cast<MAGICCOPY_SendForbidRandomNeedFee*>(message))
                qorSharedData::sharedData()->setForbidRandomNeedFee(fee->getNeedFee());
            return false;
        case 43:
            if (auto* fee = dynamic_cast<MAGICCOPY_ReviveInCopyNeedFee*>(message))
                qorSharedData::sharedData()->setReviveInCopyNeedFee(fee->getNeedFee());
            return false;
        default:
            return false;
    }
}

bool huanxiangLayer::handleResult(AbstractData* message) {
    auto* result = dynamic_cast<MAGICCOPY_MagicCopyResult*>(message);
    if (result == nullptr) return false;
    floatingNotice(result->getMsg());
    const int operation = result->getOperation();
    qorSharedData* shared = qorSharedData::sharedData();
    // A refused operation 1, 19 or 35 also clears the battle master in the shared data; other
    // refusals only show their text.
    if (!result->getResult() && (operation == 19 || operation == 35 || operation == 1))
        shared->setBattleMaster(nullptr);
    // The answer to backToChoseCopy. Only success leaves the copy: the map scene is reopened with
    // the role put back, the chapter window is brought up, and setShown undoes the hiding done by
    // handleGoInCopyDetail.
    if (result->getResult() && operation == 20) {
        reopenMapScene();
        pushLayerChoseCopy();
        shared->setCopyDetail(nullptr);
        setShown(true);
    }
    return true;
}

void huanxiangLayer::handleSelectCopyDetail(AbstractData* message) {
    auto* detail = dynamic_cast<MAGICCOPY_SendSelectCopyDetail*>(message);
    if (detail == nullptr) return;
    const int key = detail->getCopyId();
    m_pSelectCopyDetail->setCopyIdComplex(key);
    m_pSelectCopyDetail->setFirstPerson(detail->getFirstPerson());
    m_pSelectCopyDetail->setHardFirstPerson(detail->getHardFirstPerson());
    m_pSelectCopyDetail->setStartDesc(detail->getStartDesc());
    engine::Array* grades = engine::Array::create();
    DynArray<signed char> bytes = detail->getGradeBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    // The result is not tested: if the list is cut short, the grades read before the cut are still
    // used.
    huanXiang_copyGrade::loadList(&in, grades);
    huanXiang_copyGrade* matching = nullptr;
    for (engine::Object* object : *grades) {
        // The array was filled by loadList alone, so each object in it is a huanXiang_copyGrade
        // and the static cast holds.
        auto* grade = static_cast<huanXiang_copyGrade*>(object);
        // If a grade occurs twice, the last one counts. For a key of grade 2 and grades 1, 2 and 3
        // with powers 100, 200 and 300, the power set below is 200; without a match it is 0.
        if (grade->getGrade() == CopyRecords::magicGrade(key)) matching = grade;
    }
    // The setter retains the array, which comes autoreleased from create and would otherwise not
    // last.
    m_pSelectCopyDetail->setGradeArr(grades);
    // The name is looked up in the overview; when the key is not found there, the detail keeps its
    // former name.
    if (huanxiang_copyData* copy = copyOfKey(m_pComData, key))
        m_pSelectCopyDetail->setCopyName(copy->getCopyName());
    m_pSelectCopyDetail->setNeedPower(matching != nullptr ? matching->getNeedBattlePower() : 0);
    // Set once the fields are filled: switchLayer takes this flag as leave to open the end window
    // without asking for the detail.
    m_pSelectCopyDetail->setIsDataReady(true);
    showGradeForState();
}

void huanxiangLayer::handleGoInCopyDetail(AbstractData* message) {
    auto* goIn = dynamic_cast<MAGICCOPY_SendGoInCopyDetail*>(message);
    if (goIn == nullptr) return;
    qorSendGoInCopyDetail* carrier = qorSendGoInCopyDetail::create();
    // The key is that of the current selection and not of the message, so the selection must not
    // change between request 12 and this answer.
    carrier->setCopyIDComplex(m_pComData->getCurSelCopyIdComplex());
    carrier->setDefTilex(goIn->getDefTilex());
    carrier->setDefTiley(goIn->getDefTiley());
    carrier->setHidden(goIn->getHidden());
    carrier->setMapId(goIn->getMapId());
    carrier->setMonsterBytes(goIn->getMonsterBytes());
    carrier->setCopyName(goIn->getName());
    qorSharedData* shared = qorSharedData::sharedData();
    // Stored before the map scene is replaced, so that the copy's map, tile and monster data are
    // there when the new scene is pushed.
    shared->setCopyDetail(carrier);
    if (m_pChapterWindow != nullptr) m_pChapterWindow->setVisible(false);
    if (m_pGradeWindow != nullptr) m_pGradeWindow->setVisible(false);
    shared->setIsBattleOverGoToHuanxiang(false);
    m_pComData->setIsFailed(false);
    // Hidden, not closed: the screen goes on receiving messages during the copy, and backToEnd
    // finds it again through openScreen.
    setShown(false);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The same pop and push as in reopenMapScene, but without recoverRole, since the role is going
    // into the copy and not back from it.
    manager->popLayer(kMapScene, false);
    shared->setIsNeedReflashNpc(true);
    manager->pushLayer(kMapScene, 0, false);
}

void huanxiangLayer::handleSuperCopy(AbstractData* message) {
    auto* update = dynamic_cast<MAGICCOPY_UpdateSuperCopy*>(message);
    if (update == nullptr) return;
    DynArray<signed char> bytes = update->getCopyBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    std::vector<std::pair<int, int>> pairs;
    // The pairs are collected before a chapter is touched, so a list that fails to load changes
    // nothing.
    if (!huanxiang_comData::loadSuperCopyList(&in, pairs)) return;
    // A pair is a chapter id and its super copy id: (3, 12) gives chapter 3 the super copy 12 and
    // refreshes the window only if chapter 3 is selected. Pairs for unknown chapters are skipped.
    for (const std::pair<int, int>& pair : pairs) {
        huanxiang_chapterData* chapter = m_pComData->getChapterDataByID(pair.first);
        if (chapter == nullptr) continue;
        chapter->setSuperCopyId(pair.second);
        if (m_pChapterWindow != nullptr &&
            CopyRecords::magicChapterId(m_pComData->getCurSelCopyIdComplex()) == chapter->getChapterId())
            m_pChapterWindow->upData_superCopy();
    }
}

void huanxiangLayer::handleRandomNeedFee(AbstractData* message) {
    auto* fee = dynamic_cast<MAGICCOPY_SendRandomSelectNeedFee*>(message);
    if (fee == nullptr) return;
    // A fee of 0 starts the random choice at once. With a fee of 20 the box names 20, and
    // startSaizi runs only from onConfirmRandomFee after the ok button.
    if (fee->getNeedFee() == 0) {
        startSaizi();
        return;
    }
    uiMessageBox* box =
        uiMessageBox::createMessageBox(format("此次需要花费%d钻石", fee->getNeedFee()), kFeeBoxFlags, this,
                                       notifymsg_selector(&huanxiangLayer::onConfirmRandomFee), 400, 300);
    if (box != nullptr) qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(box, kFeeBoxZ);
}

// ---- for other screens ----------------------------------------------------------------------

bool huanxiangLayer::isShow() {
    // False when the screen is not open, and also while it is open but hidden during a copy.
    engine::Layer* layer = qorGameMgr::sharedGameMgr()->getLayer(kName);
    return layer != nullptr && layer->isVisible();
}

void huanxiangLayer::recoverRole() {
    qorRolePos* position = qorSharedData::sharedData()->getRolePos();
    // Without a stored position, or with a negative map id, the role stays where it is.
    if (position == nullptr || position->getMapId() < 0) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(static_cast<short>(position->getMapId()));
    // The cast to short drops fractions, so 512.7 becomes 512, and the coordinates must not exceed
    // 32767.
    role->setPixelX(static_cast<short>(position->getMapPt().x));
    role->setPixelY(static_cast<short>(position->getMapPt().y));
}

// Leaves the battle for the end window. The battle screen goes first, then the map scene is
// reopened with the role put back, and last the hidden screen is shown. The end window relies on
// the detail that message 16 stored.
void huanxiangLayer::backToEnd() {
    ++s_nBackToEndCount;
    qorSharedData* shared = qorSharedData::sharedData();
    shared->setIsBattleOverGoToHuanxiang(false);
    qorGameMgr::sharedGameMgr()->popLayer(kBattleScreen, false);
    reopenMapScene();
    if (huanxiangLayer* screen = openScreen()) {
        screen->pushLayerCopyEnd();
        screen->setShown(true);
    }
    // Dropped even when no screen was found, as the copy is over either way.
    shared->setCopyDetail(nullptr);
}

// Only asks to leave; handleResult does the work when operation 20 succeeds, so a refusal leaves
// the copy as it is. This is the one request here sent without the watched flag.
void huanxiangLayer::backToChoseCopy() {
    ++s_nBackToChoseCopyCount;
    send(newRequest(20), false);
}
