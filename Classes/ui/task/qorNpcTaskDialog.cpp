/*
 * Shows an NPC's talk as pages with clickable entries under them, and carries a task through being
 * accepted or handed in. A starter (touch result, accept or finish) fills the pages and sets the
 * dialog state; it should run before the dialog enters the scene, because the title label is built
 * once, on the first enter. From then on reflash draws the current page, and a click on an entry
 * turns the page or sends a request. Touch is switched off while a request is out. The answers
 * arrive in handleSegment, which puts in new pages or closes the dialog.
 */
#include "ui/task/qorNpcTaskDialog.h"

#include <algorithm>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "OPERATION.h"
#include "TASK.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Requirement.h"
#include "gameunit/Reward.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "gameunit/assignRetained.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorNetResRegister.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KTOVRA.h"

namespace {

// The constructor registers for these two main types and for the error type, and handleSegment
// branches on the same three. A new type needs a change in both places.
constexpr int kTaskMainType = 19;
constexpr int kOperationMainType = 20;
// The game's literals are GBK; texts from the server and on labels are UTF-8.
const std::string& mainMark() {
    // Converted once, on the first call, so nothing is converted during static initialisation.
    // Both the sorting of entries and their colour depend on this mark.
    static const std::string s_mark = qorUtil::atu_rtStr("【主】");
    return s_mark;
}
constexpr const char* kFontGroup = "NPC对话";
constexpr const char* kMainScene = "CQMainSceneLayer";
constexpr float kTaskListWidth = 323;
constexpr float kFuncListWidth = 225;
constexpr float kListHeight = 219;
constexpr int kGuideUnlockFunctions = 4600;

// A text shorter than the prefix is compared with what it has and comes out unequal, so short and
// empty texts need no check of their own.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The number goes out as the type of the touch request, and onClickItem also branches on it: 1 is
// first looked up among the held tasks, 2 and 4 close the dialog once sent. An unknown command
// becomes 0, the type reSendTouchNpc also uses.
int typeOfCommand(const std::string& cmd) {
    if (cmd == "NPC_TASK") return 1;
    if (cmd == "NPC_FUNC") return 2;
    if (cmd == "NPC_TASK_LIST") return 3;
    if (cmd == "NPC_TASK_FIGHT") return 4;
    return 0;
}

// The type is narrowed to a signed char, so it must stay within -128 to 127; the callers here pass
// 0 to 4.
OPERATION_TouchNpc* touchNpc(int npcId, int type, int param) {
    auto* message = new OPERATION_TouchNpc();
    message->setNpcId(npcId);
    message->setType(static_cast<signed char>(type));
    message->setTypeParam(param);
    message->setIsCheckReturnOverTime(true);
    return message;
}

}  // namespace

// True from onEnter to onExit. It is one flag for the class and not a count, so it describes a
// single dialog at a time.
bool qorNpcTaskDialog::s_bIsShowing = false;

// ---- qorNpcTaskPage ----

qorNpcTaskPage* qorNpcTaskPage::create() {
    auto* page = new qorNpcTaskPage();
    page->autorelease();
    return page;
}

// The parts start out empty and not null, because createPage, initWithTouchNpcResult and reflash
// use what the getters return without a check.
qorNpcTaskPage::qorNpcTaskPage() {
    setStrDes(engine::String::create(""));
    setStrItemArr(engine::Array::create());
    setStrItemTagArr(engine::Array::create());
    setFuncItemArr(engine::Array::create());
    setFuncItemTagArr(engine::Array::create());
}

// The casts give the five members one common type, which the braced list needs. A setter may have
// stored null, hence the check before each release.
qorNpcTaskPage::~qorNpcTaskPage() {
    for (engine::Object* held : {static_cast<engine::Object*>(m_pStrDes), static_cast<engine::Object*>(m_pStrItemArr),
                                 static_cast<engine::Object*>(m_pStrItemTagArr),
                                 static_cast<engine::Object*>(m_pFuncItemArr),
                                 static_cast<engine::Object*>(m_pFuncItemTagArr)}) {
        if (held != nullptr) held->release();
    }
}

// The page holds a reference of its own to what is set here, and the destructor gives it back.
void qorNpcTaskPage::setStrDes(engine::String* text) { TOVRA::assignRetained(m_pStrDes, text); }
void qorNpcTaskPage::setStrItemArr(engine::Array* texts) { TOVRA::assignRetained(m_pStrItemArr, texts); }
void qorNpcTaskPage::setStrItemTagArr(engine::Array* tags) { TOVRA::assignRetained(m_pStrItemTagArr, tags); }
void qorNpcTaskPage::setFuncItemArr(engine::Array* texts) { TOVRA::assignRetained(m_pFuncItemArr, texts); }
void qorNpcTaskPage::setFuncItemTagArr(engine::Array* tags) { TOVRA::assignRetained(m_pFuncItemTagArr, tags); }

// ---- qorNpcTaskItem ----

qorNpcTaskItem* qorNpcTaskItem::create(engine::Object* target, void (engine::Object::*selector)(engine::Object*),
                                       float style) {
    // Only which side of 1 the style falls on matters: reflash passes 1.2 for task entries and 0.8
    // for function entries, which picks the images here and the text colour below.
    const bool task = style >= 1;
    engine::Sprite* normal =
        engine::Sprite::create(task ? "ui/npcdialog/n_duihua05.png" : "ui/npcdialog/n_duihua08.png");
    engine::Sprite* selected =
        engine::Sprite::create(task ? "ui/npcdialog/n_duihua06.png" : "ui/npcdialog/n_duihua07.png");
    // A missing image gives null, and initItemLayer then leaves that entry out and goes on with
    // the next.
    if (normal == nullptr || selected == nullptr) return nullptr;
    auto* item = new qorNpcTaskItem();
    // The item is not yet in the autorelease pool when this fails, so it has to be deleted by
    // hand.
    if (!item->initWithNormalSprite(normal, selected, nullptr, engine::ObjectCallback(target, selector))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    item->m_tColor = task ? engine::Color3(204, 201, 119) : engine::Color3(255, 217, 64);
    // Anchored at the top left, so an item hangs down from its position; initItemLayer counts on
    // this when it stacks the entries.
    item->setAnchorPoint(engine::Point(0, 1));
    engine::Size size = item->getContentSize();
    // Two ornaments, at one third and two thirds of the width: an item 300 wide gets them at x 100
    // and 200. They reach 5 above the top edge, and the order of -1 draws them behind the item's
    // own content.
    for (float x : {size.width / 3, 2 * size.width / 3}) {
        if (engine::Sprite* ornament = engine::Sprite::create("ui/n_gongyong/n_jiemian04.png")) {
            ornament->setAnchorPoint(engine::Point(0.5f, 1));
            ornament->setPosition(engine::Point(x, size.height + 5));
            item->addChild(ornament, -1);
        }
    }
    return item;
}

qorNpcTaskItem::~qorNpcTaskItem() {
    if (m_pTextNode != nullptr) m_pTextNode->release();
}

// The first call makes the text node and settles its colour and font; later calls change the words
// alone. A text that gains or loses the main mark afterwards therefore keeps its first colour. The
// mark counts anywhere in the text here, while sortItemArr wants it at the start.
void qorNpcTaskItem::setString(const std::string& text) {
    if (m_pTextNode == nullptr) {
        if (text.find(mainMark()) != std::string::npos) m_tColor = engine::Color3(2, 242, 2);
        int fontSize = static_cast<int>(KTOVRA::getFontSetting(kFontGroup, "2").getFontSize());
        // A font setting without a usable size falls back to 18.
        if (fontSize <= 0) fontSize = 18;
        m_pTextNode = KChatJsonNode::create(600, 0, fontSize, m_tColor);
        m_pTextNode->retain();
        m_pTextNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
        engine::Size size = getContentSize();
        m_pTextNode->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(m_pTextNode, 1);
    }
    m_pTextNode->initWithString(text);
    // The node's width is set to what the words really take, so that its centre anchor centres the
    // words on the button and not the wider line box.
    engine::Size size = m_pTextNode->getContentSize();
    m_pTextNode->setContentSize(engine::Size(static_cast<float>(m_pTextNode->getRealContentWidth()), size.height));
}

// ---- qorTaskDes ----

qorTaskDes* qorTaskDes::create() {
    auto* des = new qorTaskDes();
    des->autorelease();
    return des;
}

// The three lists live as long as the object. Parsing empties and refills them, so a pointer to
// one of them stays valid from one message to the next.
qorTaskDes::qorTaskDes() {
    m_pRequirements = engine::Array::create();
    m_pRequirements->retain();
    m_pRewards = engine::Array::create();
    m_pRewards->retain();
    m_pSelectRewards = engine::Array::create();
    m_pSelectRewards->retain();
}

qorTaskDes::~qorTaskDes() {
    m_pRequirements->release();
    m_pRewards->release();
    m_pSelectRewards->release();
}

namespace {

// One record from each element; an element that does not read whole is left out.
template <typename Record>
void loadEach(const DynArray<DynArray<signed char>>& elements, engine::Array* out, const char* what) {
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char> bytes = elements[i];
        Record* record = Record::create();
        // Stays false for an empty element, which is then logged and left out like one whose load
        // fails. The records after it are still read.
        bool read = false;
        if (bytes.length() > 0) {
            ByteArrayInputStream source(bytes);
            DataInputStream in(&source, false);
            read = record->load(&in);
        }
        if (read) {
            out->addObject(record);
        } else {
            engine::log("npc dialog: a %s of the task description does not read, left out", what);
        }
    }
}

}  // namespace

// A second message replaces the first one's lists and does not add to them. A null message changes
// nothing, not even the parsed flag. The flag is set even when some records were left out, so it
// does not promise complete lists.
void qorTaskDes::task_parseTaskDesc(TASK_SendTaskDesc* message) {
    if (message == nullptr) return;
    m_nTaskId = message->getTaskId();
    m_cFinished = message->getFinished();
    m_strTaskName = message->getTaskName();
    m_strTaskDesc = message->getTaskDesc();
    m_pRequirements->removeAllObjects();
    m_pRewards->removeAllObjects();
    m_pSelectRewards->removeAllObjects();
    loadEach<TOVRA::Requirement>(message->getConditions(), m_pRequirements, "requirement");
    loadEach<TOVRA::Reward>(message->getPrizes(), m_pRewards, "reward");
    loadEach<TOVRA::Reward>(message->getSelectPrizes(), m_pSelectRewards, "optional reward");
    m_bParsed = true;
}

namespace {

// The element list as JSON text; the list is disposed of.
std::string printedJson(KSpineJson json) {
    // An empty list gives an empty text, which setRewardShown takes to mean there is no reward to
    // show. The text is written out before the list is disposed of.
    std::string text;
    if (!json.empty()) json.toString(text);
    json.dispose();
    return text;
}

}  // namespace

// The formatting belongs to Task, so a fresh task is made just to format this list. The optional
// rewards are not part of the text.
std::string qorTaskDes::toDescPrise() const {
    return printedJson(TOVRA::Task::create()->toDescPrise(m_pRewards));
}

// ---- qorNpcTaskDialog ----

qorNpcTaskDialog* qorNpcTaskDialog::create() {
    auto* dialog = new qorNpcTaskDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Messages can arrive from here on, before the dialog is on screen; reflash and setRewardShown do
// nothing until the layout exists. This is the one place that registers, while onClose and onExit
// unregister, so a dialog serves for a single showing. The button list is made here so that the
// touch methods can use it without a check.
qorNpcTaskDialog::qorNpcTaskDialog() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int type : {kTaskMainType, kOperationMainType, static_cast<int>(qorErrProtocol::kMainType)}) {
        net->registerHandleSegment(handlesegment_selector(&qorNpcTaskDialog::handleSegment), this, type, 0);
    }
    m_pButtons = qorUiVirtualMenu::create();
    m_pButtons->retain();
    setPageArr(engine::Array::create());
}

qorNpcTaskDialog::~qorNpcTaskDialog() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // The touch result is the dialog's own plain object, not a counted one, so it is deleted where
    // the others are released.
    delete m_pTouchResult;
    if (m_pPageArr != nullptr) m_pPageArr->release();
    if (m_pButtons != nullptr) m_pButtons->release();
}

bool qorNpcTaskDialog::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    return true;
}

void qorNpcTaskDialog::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void qorNpcTaskDialog::setPageArr(engine::Array* pages) { TOVRA::assignRetained(m_pPageArr, pages); }

// Looks for an "NPC_TASK" entry and ignores the rest: a result holding only "NPC_FUNC" or
// "NPC_TASK_LIST" entries gives false. When such a result answers an open dialog, handleSegment
// closes it.
bool qorNpcTaskDialog::touchNpcResultIsNeedDlg(OPERATION_TouchNpcResult* result) {
    if (result == nullptr) return false;
    const DynArray<std::string>& cmd = result->getCmd();
    for (int i = 0; i < cmd.length(); ++i) {
        if (cmd[i] == "NPC_TASK") return true;
    }
    return false;
}

// Returns indexes and not texts, so that an entry can still be traced to its command and
// parameter. Texts that start with the main mark come first, and the server's order is kept within
// both groups: for a plain, a marked and a plain text the result is 1, 0, 2.
std::vector<int> qorNpcTaskDialog::sortItemArr(const std::vector<std::string>& texts) {
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // The first pass takes the texts with the mark and the second those without, so each
            // index is added exactly once.
            if (startsWith(texts[i], mainMark()) == (pass == 0)) order.push_back(static_cast<int>(i));
        }
    }
    return order;
}

// Texts, commands and parameters are parallel arrays. Taking the shortest length makes an index
// below the count valid in all three: 3 texts, 3 commands and 2 parameters give 2 entries. It is 0
// when the dialog was started from a task and has no touch result.
int qorNpcTaskDialog::entryCount() const {
    if (m_pTouchResult == nullptr) return 0;
    return std::min({m_pTouchResult->getTexts().length(), m_pTouchResult->getCmd().length(),
                     m_pTouchResult->getParams().length()});
}

// Clicks read the commands and parameters later, so the dialog keeps a result object of its own
// and not the caller's pointer. The old object is deleted before the new one is filled, so the
// caller must not pass the dialog's own m_pTouchResult.
void qorNpcTaskDialog::initWithTouchNpcResult(int pictureId, OPERATION_TouchNpcResult* result) {
    if (result == nullptr) return;
    delete m_pTouchResult;
    m_pTouchResult = new OPERATION_TouchNpcResult();
    m_pTouchResult->setMapNpcId(result->getMapNpcId());
    m_pTouchResult->setTexts(result->getTexts());
    m_pTouchResult->setCmd(result->getCmd());
    m_pTouchResult->setParams(result->getParams());
    m_pTouchResult->setContext(result->getContext());
    m_pTouchResult->setTitle(result->getTitle());
    m_pTouchResult->setIconIds(result->getIconIds());

    const int count = entryCount();
    if (count != result->getTexts().length() || count != result->getCmd().length() ||
        count != result->getParams().length()) {
        engine::log("npc dialog: %d texts, %d commands and %d parameters; %d entries used",
                    result->getTexts().length(), result->getCmd().length(), result->getParams().length(), count);
    }
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(result->getTexts()[i]);

    qorNpcTaskPage* page = qorNpcTaskPage::create();
    page->setStrDes(engine::String::create(result->getContext()));
    // The tag is the index in the server's arrays, not the row on screen. With a function, a plain
    // and a marked entry in that order, the task list gets tags 2 and 1 and the function list gets
    // tag 0.
    for (int index : sortItemArr(texts)) {
        const bool function = result->getCmd()[index] == "NPC_FUNC";
        (function ? page->getFuncItemArr() : page->getStrItemArr())->addObject(engine::String::create(texts[index]));
        (function ? page->getFuncItemTagArr() : page->getStrItemTagArr())->addObject(engine::Integer::create(index));
    }
    engine::Array* pages = engine::Array::create();
    pages->addObject(page);
    initWithBase(pages, pictureId, result->getTitle());
    m_nDlgState = kStateEntries;

    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The flag is set before the guide starts, so the later touch results that arrive while this
    // dialog is open do not start it again.
    if (result->getMapNpcId() == kFirstGuideNpc && role->m_nMainTaskProgress <= 0 && role->m_bFirstGuideDone == 0) {
        role->m_bFirstGuideDone = 1;
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        guide->guideEnd();
        guide->guideBegin(104);
    }
}

// The text alternates talk and button caption, split at '%': "Hello%Next%Bye%Accept" makes two
// pages, Hello with the button Next and Bye with the button Accept.
engine::Array* qorNpcTaskDialog::createPage(const std::string& text, const std::string& extra) {
    std::vector<std::string> parts;
    // The pages a task's talk makes are as many as it holds: it is bounded as a long text.
    WUtil::stringSplit(qorServerText::cutLong(text), '%', parts);
    // The two fillers leave an even number of parts, at least two, which the index on the last
    // page's talk below relies on. No parts at all give one page made of both fillers, and three
    // parts give the second page a filler caption.
    if (parts.empty()) parts.push_back(qorUtil::atu_rtStr("数据错误补上"));
    if (parts.size() % 2 != 0) parts.push_back(qorUtil::atu_rtStr("数据错误补上：接受任务"));
    parts[parts.size() - 2] += "\n" + extra;
    engine::Array* pages = engine::Array::create();
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        qorNpcTaskPage* page = qorNpcTaskPage::create();
        page->setStrDes(engine::String::create(parts[i]));
        page->getStrItemArr()->addObject(engine::String::create(parts[i + 1]));
        // Outside the entries state onClickItem does not read the tag, so any value would do.
        page->getStrItemTagArr()->addObject(engine::Integer::create(0));
        pages->addObject(page);
    }
    return pages;
}

// No task gives an empty text, which keeps the reward line hidden.
std::string qorNpcTaskDialog::buildTaskPriseDes(TOVRA::Task* task) {
    if (task == nullptr) return "";
    return printedJson(task->toDescPrise());
}

// Everything comes from the task already at hand, so the talk opens without asking the server. The
// accept state makes the click on the last page send the request for m_nAcceptTaskID.
void qorNpcTaskDialog::initWithTaskAccept(TOVRA::Task* task) {
    if (task == nullptr) return;
    initWithBase(createPage(task->m_strAcceptText, ""), task->m_nAcceptNpcPicId, "");
    m_strRewardText = buildTaskPriseDes(task);
    m_nAcceptTaskID = task->getTaskId();
    m_nDlgState = kStateAccept;
}

// The counterpart of initWithTaskAccept: the click on the last page commits m_nFinishTaskID.
void qorNpcTaskDialog::initWithTaskFinish(TOVRA::Task* task) {
    if (task == nullptr) return;
    initWithBase(createPage(task->m_strFinishText, ""), task->m_nFinishNpcPicId, "");
    m_strRewardText = buildTaskPriseDes(task);
    m_nFinishTaskID = task->getTaskId();
    m_nDlgState = kStateFinish;
}

// The part the starters share. It leaves the dialog state and the reward text alone, so each
// starter sets what it needs itself. The picture id is stored before the picture is asked for,
// because npcResDownload uses it to tell whether an answer is still wanted. An id of 0 or less
// asks for nothing.
void qorNpcTaskDialog::initWithBase(engine::Array* pages, int pictureId, const std::string& title) {
    m_nPictureId = pictureId;
    initPage(pages);
    if (pictureId > 0) {
        qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(pictureId), this,
                                                         rescallfunc_selector(&qorNpcTaskDialog::npcResDownload),
                                                         pictureId, 0);
    }
    m_strPortraitPath.clear();
    // The title ends at the first '&', so "Guard&12" becomes "Guard". Without one, find returns
    // npos and the whole title is kept.
    m_strTitle = qorServerText::cutName(title.substr(0, title.find('&')));
}

// An answer for a picture the dialog has since replaced is dropped. One that comes before the
// layout is built leaves just its path, which buildLayout then loads; a later one changes the
// sprite in place.
void qorNpcTaskDialog::npcResDownload(const char* fullPath, const char*, int userData) {
    if (fullPath == nullptr || userData != m_nPictureId) return;
    m_strPortraitPath = fullPath;
    if (m_pPortrait != nullptr && m_pPortrait->initWithFile(m_strPortraitPath)) {
        // Set again after the load, so that the portrait stays placed by its bottom right corner,
        // as in buildLayout.
        m_pPortrait->setAnchorPoint(engine::Point(1, 0));
    }
}

// New pages start from the first one. Null becomes an empty array, for which reflash draws
// nothing.
void qorNpcTaskDialog::initPage(engine::Array* pages) {
    setPageArr(pages != nullptr ? pages : engine::Array::create());
    m_nPageIndex = 0;
}

// The layout is built on the first enter only and must exist before reflash, which fills its
// nodes. The dialog is then centred by its background: a window 960 wide and a background 800 wide
// give x 80.
void qorNpcTaskDialog::onEnter() {
    qorUiTouchLayer::onEnter();
    s_bIsShowing = true;
    if (m_pBackground == nullptr) buildLayout();
    reflash();
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (m_pBackground != nullptr) {
        engine::Size bg = m_pBackground->getContentSize();
        setPosition(engine::Point((win.width - bg.width) / 2, (win.height - bg.height) / 2));
    }
    qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScene, false);
}

void qorNpcTaskDialog::onExit() {
    // However the dialog goes (its own close, a replaced map, a close-all), it
    // answers nothing more and wants no portrait.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    s_bIsShowing = false;
    // Undoes the hiding in onEnter. It is done here and not in onClose, so that the main scene
    // comes back whichever way the dialog leaves.
    qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScene, true);
    qorUiTouchLayer::onExit();
}

void qorNpcTaskDialog::buildLayout() {
    m_pBackground = engine::Sprite::create("ui/npcdialog/n_duihua03.png");
    // An empty sprite stands in for a missing image, since everything below needs a parent to be
    // added to.
    if (m_pBackground == nullptr) m_pBackground = engine::Sprite::create();
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    addChild(m_pBackground);
    engine::Size bg = m_pBackground->getContentSize();

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        "ui/n_gongyong/n_jiemian07.png", "ui/n_gongyong/n_jiemian07.png", nullptr, std::string(),
        engine::ObjectCallback(this, &qorNpcTaskDialog::onClose));
    if (close != nullptr) {
        close->setPosition(engine::Point(bg.width - 45, bg.height - 30));
        KTOVRA::setMenuItemSpriteSizeScale(close, 2);
        close->setScale(0.6f);
        // reflash finds the close button by this tag when it clears the page's other buttons.
        close->setTag(kTagClose);
        m_pBackground->addChild(close, 5);
        m_pButtons->addItem(close);
    }

    // The path is set if the picture came before the dialog was shown. Otherwise the sprite starts
    // empty and npcResDownload fills it later.
    m_pPortrait = m_strPortraitPath.empty() ? engine::Sprite::create() : engine::Sprite::create(m_strPortraitPath);
    if (m_pPortrait == nullptr) m_pPortrait = engine::Sprite::create();
    m_pPortrait->setAnchorPoint(engine::Point(1, 0));
    // The anchor is the bottom right corner, so x is the portrait's right edge; one picture id has
    // an edge of its own, 64 further right.
    m_pPortrait->setPosition(engine::Point(m_nPictureId == 2019 ? 264 : 200, 13));
    m_pBackground->addChild(m_pPortrait, 1);

    engine::Sprite* plate = engine::Sprite::create("ui/npcdialog/n_duihua04.png");
    // Without the image a plain node takes its place, so the name still has a parent.
    m_pNamePlate = plate != nullptr ? static_cast<engine::Node*>(plate) : engine::Node::create();
    m_pNamePlate->setAnchorPoint(engine::Point(0, 0));
    m_pNamePlate->setPosition(engine::Point(10, 13));
    m_pBackground->addChild(m_pNamePlate, 2);
    if (!m_strTitle.empty()) {
        qorFontSetting font = KTOVRA::getFontSetting(kFontGroup, "3");
        engine::TtfLabel* label = engine::TtfLabel::create(
            m_strTitle.c_str(), font.getFontType()[0] != '\0' ? font.getFontType() : qorUtil::getFontNameChinese(),
            font.getFontSize() > 0 ? font.getFontSize() : 16);
        label->setAnchorPoint(engine::Point(0, 0));
        engine::Size plateSize = m_pNamePlate->getContentSize();
        label->setPosition(engine::Point((plateSize.width - 67) / 2, (plateSize.height - 16) / 2));
        label->setColor(engine::Color3(255, 217, 64));
        m_pNamePlate->addChild(label);
    }

    qorFontSetting talkFont = KTOVRA::getFontSetting(kFontGroup, "1");
    m_pTalkText = qorHyperTextLayer::create(
        "", 518, talkFont.getFontType()[0] != '\0' ? talkFont.getFontType() : qorUtil::getFontNameChinese(), 18,
        false);
    m_pTalkText->setTextColor(talkFont.getFontColor());
    // The text is placed at the top edge of the talk rect, 161 + 103 = 264. The rect below repeats
    // the same numbers, and the width of 518 given to the text, so they must change together.
    m_pTalkText->setPosition(engine::Point(216, 161 + 103));
    m_tTalkRect = engine::Rect(216, 161, 518, 103);
    m_pBackground->addChild(m_pTalkText, 3);

    m_pRewardTitle = KTOVRA::createLabelForDefaultIcon(qorUtil::atu_rtBuf("奖励: "), 16, engine::Color3(4, 196, 5));
    m_pRewardTitle->setAnchorPoint(engine::Point(0, 1));
    m_pRewardTitle->setVisible(false);
    m_pRewardTitle->setUserObject(engine::String::create("rewardTitle"));
    m_pRewardTitle->setPosition(engine::Point(216, 55));
    m_pBackground->addChild(m_pRewardTitle, 3);
    m_pRewardNode = KChatJsonNode::create(470, 6, 16, engine::Color3(255, 217, 64));
    m_pRewardNode->setLayoutFlags(KChatJsonNode::kFixLineHeight | KChatJsonNode::kCenterImages);
    m_pRewardNode->setAnchorPoint(engine::Point(0, 1));
    // The rewards begin where the title ends, so the title has to be made and measured first.
    m_pRewardNode->setPosition(engine::Point(216 + m_pRewardTitle->getContentSize().width, 55));
    m_pBackground->addChild(m_pRewardNode, 3);

    // The lists hang below the background: a y of -214 and a height of 219 put their top at 5. On
    // a background 800 wide the task list starts at 800 - 323 - 16 = 461 and the function list at
    // 461 - 16 - 225 = 220.
    m_tTaskListPos = engine::Point(bg.width - kTaskListWidth - 16, -214);
    m_tFuncListPos = engine::Point(m_tTaskListPos.x - 16 - kFuncListWidth, -214);
    struct {
        qorUiScrollLayer** list;
        engine::Point position;
        float width;
    } lists[] = {{&m_pTaskList, m_tTaskListPos, kTaskListWidth}, {&m_pFuncList, m_tFuncListPos, kFuncListWidth}};
    for (auto& entry : lists) {
        qorUiScrollLayer* list = qorUiScrollLayer::create();
        list->setScrollStyle(1);
        list->setTouchEnabled(true, false);
        list->setAnchorPoint(engine::Point(0, 0));
        list->setPosition(entry.position);
        list->setClipPosition(engine::Point(0, 0));
        list->setClipContentSize(engine::Size(entry.width, kListHeight));
        m_pBackground->addChild(list, 4);
        *entry.list = list;
    }
    // Looked at once, when the layout is built. reflash moves the function list but never shows
    // it, so one hidden here stays hidden for this dialog.
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (!guide->isCloseGuide() && !guide->getMenuItemState(kGuideUnlockFunctions)) m_pFuncList->setVisible(false);
}

// The title follows the parse, so it does not stand alone: with shown false, no reward text or a
// text that does not parse, the node is emptied and the title hidden. The list is disposed of
// after the node has read it.
void qorNpcTaskDialog::setRewardShown(bool shown) {
    if (m_pRewardNode == nullptr) return;
    KSpineJson json;
    bool parsed = shown && !m_strRewardText.empty() && json.initWithString(m_strRewardText.c_str());
    if (parsed) {
        m_pRewardNode->initWithJson(json);
        json.dispose();
    } else {
        m_pRewardNode->initWithString("");
    }
    m_pRewardTitle->setVisible(parsed);
}

// Rebuilds the current page from the page array. It returns quietly when there are no pages or the
// layout is not built yet, so message handlers may call it at any time.
void qorNpcTaskDialog::reflash() {
    if (m_pPageArr == nullptr || m_pPageArr->count() == 0 || m_pBackground == nullptr) return;
    int index = std::min<int>(m_nPageIndex, static_cast<int>(m_pPageArr->count()) - 1);
    auto* page = static_cast<qorNpcTaskPage*>(m_pPageArr->objectAtIndex(index));
    m_pTalkText->setText(qorServerText::cut(page->getStrDes()->getString()).c_str());

    // Entries sit in a list to be drawn and in m_pButtons to be touched, so both are emptied;
    // otherwise the previous page's entries would still take clicks. When a click led here, the
    // clicked item goes too, so onClickItem must not use its sender after calling reflash.
    m_pTaskList->removeAllChildrenWithCleanup(true);
    m_pFuncList->removeAllChildrenWithCleanup(true);
    engine::MenuItem* close = m_pButtons->getMenuItemByTag(kTagClose);
    // Held while the button list is cleared, so that the pointer stays valid until the button is
    // back in.
    if (close != nullptr) close->retain();
    m_pButtons->removeAllItem(false);
    if (close != nullptr) {
        m_pButtons->addItem(close);
        close->release();
    }
    initItemLayer(m_pTaskList, page->getStrItemArr(), page->getStrItemTagArr(), 1.2f);
    initItemLayer(m_pFuncList, page->getFuncItemArr(), page->getFuncItemTagArr(), 0.8f);
    if (page->getStrItemArr()->count() > 0) {
        m_pTaskList->setVisible(true);
        m_pFuncList->setPosition(m_tFuncListPos);
    } else {
        m_pTaskList->setVisible(false);
        // With no task entries the function list moves into the free place, aligned to the same
        // right edge: on a background 800 wide it starts at 461 + 323 - 225 = 559, and both lists
        // would end at 784.
        m_pFuncList->setPosition(engine::Point(m_tTaskListPos.x + kTaskListWidth - kFuncListWidth, m_tTaskListPos.y));
    }
    // The reward belongs to the last page: of three pages, only the one with index 2 shows it.
    setRewardShown(m_nPageIndex >= static_cast<int>(m_pPageArr->count()) - 1);
    m_pTaskList->autoCalContentSize();
    m_pFuncList->autoCalContentSize();
    qorUtil::makeNodeDirty(m_pTaskList);
}

// Stacks the entries downwards from y 0: items 50 high stand at 0, -50 and -100. One that cannot
// be created is skipped before y changes, so it leaves no gap.
void qorNpcTaskDialog::initItemLayer(qorUiScrollLayer* list, engine::Array* texts, engine::Array* tags,
                                     float style) {
    float y = 0;
    for (unsigned int i = 0; i < texts->count() && i < tags->count(); ++i) {
        qorNpcTaskItem* item = qorNpcTaskItem::create(
            this, static_cast<void (engine::Object::*)(engine::Object*)>(&qorNpcTaskDialog::onClickItem), style);
        if (item == nullptr) continue;
        // onClickItem reads this tag back as the entry's index in the touch result.
        item->setTag(static_cast<engine::Integer*>(tags->objectAtIndex(i))->getValue());
        item->setString(qorServerText::cut(static_cast<engine::String*>(texts->objectAtIndex(i))->getString()));
        item->setPosition(engine::Point(0, y));
        y -= item->getContentSize().height;
        m_pButtons->addItem(item);
        list->addChild(item);
    }
}

namespace {

// Counts just the entry items, so other children of the list do not shift the rows. A list not
// built yet, a negative row and a row past the end give null.
qorNpcTaskItem* itemAtRow(qorUiScrollLayer* list, int row) {
    if (list == nullptr) return nullptr;
    int seen = 0;
    for (engine::Node* child : list->getChildren()) {
        if (auto* item = dynamic_cast<qorNpcTaskItem*>(child)) {
            if (seen++ == row) return item;
        }
    }
    return nullptr;
}

}  // namespace

qorNpcTaskItem* qorNpcTaskDialog::getTaskItem(int row) const { return itemAtRow(m_pTaskList, row); }

qorNpcTaskItem* qorNpcTaskDialog::getFuncItem(int row) const { return itemAtRow(m_pFuncList, row); }

// Touch goes off before the request leaves, so a second click cannot send it twice. handleSegment
// turns it on again when new pages arrive or the answer is reported lost.
void qorNpcTaskDialog::sendRequest(AbstractData* message) {
    setTouchEnabled(false, false);
    qorNetConnect::sharedNetConnect()->sendRequest(message);
}

// May be called more than once; the flag lets the first call through and also stops later clicks
// and messages. The retain and the autorelease at the end keep the object alive until the pool is
// emptied, so callers such as handleSendTask and handleTaskCompleted can finish after closing it.
void qorNpcTaskDialog::onClose(engine::Object*) {
    if (m_bClosed) return;
    m_bClosed = true;
    retain();  // the parent may hold the last reference
    m_pButtons->removeAllItem(false);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    removeFromParent();
    autorelease();
}

// Works in two ways: in the entries state a click picks an entry of the touch result, and in the
// accept and finish states it turns the page and, after the last one, sends the request.
void qorNpcTaskDialog::onClickItem(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr || m_bClosed) return;
    const int pageCount = m_pPageArr != nullptr ? static_cast<int>(m_pPageArr->count()) : 0;
    if (m_nDlgState == kStateEntries) {
        const int i = item->getTag();
        // With no touch result entryCount is 0 and every index stops here, so m_pTouchResult is
        // not null below.
        if (i < 0 || i >= entryCount()) {
            engine::log("npc dialog: entry %d is outside the touch result", i);
            return;
        }
        const int type = typeOfCommand(m_pTouchResult->getCmd()[i]);
        const int param = m_pTouchResult->getParams()[i];
        if (type == 1) {
            // A task the role already holds may need no request: in state 3 its finish talk is
            // shown from local data, and in state 1 the click does nothing. In another state, or
            // when the task is not held, the server is asked.
            engine::Array* held = TOVRA::Role::shareRole()->getTaskArr();
            for (unsigned int k = 0; held != nullptr && k < held->count(); ++k) {
                auto* task = static_cast<TOVRA::Task*>(held->objectAtIndex(k));
                if (task->getTaskId() != param) continue;
                if (task->getState() == 3) {
                    m_nDlgState = kStateFinish;
                    m_nFinishTaskID = param;
                    m_strRewardText = buildTaskPriseDes(task);
                    initPage(createPage(task->m_strFinishText, ""));
                    reflash();
                    return;
                }
                if (task->getState() == 1) return;
                break;
            }
        }
        sendRequest(touchNpc(m_pTouchResult->getMapNpcId(), type, param));
        // These two types close the dialog at once and do not wait for the answer.
        if (type == 2 || type == 4) onClose(nullptr);
        return;
    }
    ++m_nPageIndex;
    if (m_nPageIndex < pageCount) {
        reflash();
        return;
    }
    // Back to the last page, so that a click after a lost answer sends the request again. With two
    // pages the first click moves 0 to 1 and draws; the second makes 2, which is put back to 1,
    // and the request goes out.
    m_nPageIndex = std::max(pageCount - 1, 0);
    if (m_nDlgState == kStateAccept) {
        auto* request = new TASK_RequestTask();
        request->setTaskId(m_nAcceptTaskID);
        request->setIsCheckReturnOverTime(true);
        sendRequest(request);
    } else if (m_nDlgState == kStateFinish) {
        auto* commit = new TASK_CommitTask();
        commit->setTask(m_nFinishTaskID);
        commit->setItemId(0);
        // Watched, so that a lost answer gives the dialog back to the player.
        commit->setIsCheckReturnOverTime(true);
        sendRequest(commit);
    }
}

// Asks the NPC for its entries anew, with type and parameter 0. False means the dialog was started
// from a task and has no NPC to ask, and the caller then closes it.
bool qorNpcTaskDialog::reSendTouchNpc() {
    if (m_pTouchResult == nullptr) return false;
    sendRequest(touchNpc(m_pTouchResult->getMapNpcId(), 0, 0));
    // The page of new entries is also a last page, on which reflash shows the reward, so the
    // finished task's reward must be gone before the answer arrives.
    m_strRewardText.clear();
    setRewardShown(false);
    return true;
}

// Errors return false even when they were acted on, while a task message or touch result handled
// here returns true. A closed dialog reacts to nothing.
bool qorNpcTaskDialog::handleSegment(AbstractData* message) {
    if (message == nullptr || m_bClosed) return false;
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == qorErrProtocol::kMainType) {
        auto* error = dynamic_cast<qorErrProtocol*>(message);
        if (error == nullptr) return false;
        const int failedMain = error->getErrMainType();
        const int failedSub = error->getErrSubType();
        // A failure of 19/1 ends the dialog. The two pairs after it leave the page as it is and
        // just give touch back.
        if (failedMain == kTaskMainType && failedSub == 1) {
            onClose(nullptr);
        } else if ((failedMain == kOperationMainType && failedSub == 65) ||
                   (failedMain == kTaskMainType && failedSub == 5)) {
            // The answer is lost: the player may try again or close.
            setTouchEnabled(true, true);
        }
        return false;
    }
    if (main == kTaskMainType) {
        if (sub == 2) {
            handleSendTask(message);
            return true;
        }
        if (sub == 4) {
            handleSendTaskDesc(message);
            return true;
        }
        if (sub == 6) {
            handleTaskCompleted(message);
            return true;
        }
        return false;
    }
    if (main == kOperationMainType && sub == 67) {
        auto* result = dynamic_cast<OPERATION_TouchNpcResult*>(message);
        if (result == nullptr) return false;
        if (touchNpcResultIsNeedDlg(result)) {
            // The new entries go into the same dialog under the same picture. They are put in
            // before touch comes back, so a click cannot meet the old page.
            initWithTouchNpcResult(m_nPictureId, result);
            reflash();
            setTouchEnabled(true, true);
        } else {
            onClose(nullptr);
        }
        return true;
    }
    return false;
}

void qorNpcTaskDialog::handleSendTask(AbstractData* message) {
    auto* sent = dynamic_cast<TASK_SendTask*>(message);
    if (sent == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // A removal changes the role's task list alone; the dialog stays as it is.
    if (sent->getRemove() != 0) {
        role->removeTask(sent->getTaskId(), true);
        return;
    }
    DynArray<signed char> bytes = sent->getData();
    TOVRA::Task* task = TOVRA::Task::create();
    bool read = false;
    if (bytes.length() > 0) {
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        read = task->load(&in);
    }
    // A task that does not load is never added to the role, and the dialog closes.
    if (!read) {
        engine::log("npc dialog: the sent task %d does not read", sent->getTaskId());
        onClose(nullptr);
        return;
    }
    task->retain();  // past the close
    role->addTask(task);
    onClose(nullptr);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (guide->checkGuideCondition(task->getTaskId(), -1, 0) == 55) {
        // A target below 0 names no NPC.
        TOVRA::Requirement* unmet = task->findConditionTranRtReq();
        if (unmet != nullptr && unmet->m_nTargetId >= 0) {
            // Sent straight through the connection and not through the dialog's own sendRequest:
            // the dialog is already closed and unregistered, so the answer will not come to it.
            qorNetConnect::sharedNetConnect()->sendRequest(touchNpc(unmet->m_nTargetId, 0, 0));
        }
    }
    if (task->getTaskId() == 1) guide->setCopyChapterGuideState(1);
    task->release();
}

// Turns the dialog from the NPC's entries to the talk of the one task described. From here the
// clicks page through it, and the last one requests the task.
void qorNpcTaskDialog::handleSendTaskDesc(AbstractData* message) {
    auto* desc = dynamic_cast<TASK_SendTaskDesc*>(message);
    if (desc == nullptr) return;
    qorTaskDes* parsed = qorTaskDes::create();
    parsed->task_parseTaskDesc(desc);
    m_nAcceptTaskID = parsed->m_nTaskId;
    // Sorted before the text is made, since the text is built from the list.
    TOVRA::Task::sortReward(parsed->m_pRewards);
    engine::Array* pages = createPage(parsed->m_strTaskDesc, "");
    m_strRewardText = parsed->toDescPrise();
    m_nDlgState = kStateAccept;
    initPage(pages);
    reflash();
    setTouchEnabled(true, true);
}

// An unfinished task closes the dialog. A finished one leaves the role's list first, and then the
// NPC is asked for its entries again, so the player can go on in the same dialog. The id is kept
// in a local for the guide check, which comes after a possible close.
void qorNpcTaskDialog::handleTaskCompleted(AbstractData* message) {
    auto* completed = dynamic_cast<TASK_TaskCompleted*>(message);
    if (completed == nullptr) return;
    if (!completed->getFinished()) {
        onClose(nullptr);
        return;
    }
    const int taskId = completed->getTaskId();
    TOVRA::Role::shareRole()->removeTask(taskId, true);
    if (!reSendTouchNpc()) onClose(nullptr);
    xpGuideManagement::sharedXpGuideManagement()->checkGuideCondition(taskId, -1, 1);
}

// A claimed touch is followed even when it hits no button. While a list is still moving the
// buttons are not told of it, so a tap that lands on a scrolling list does not press an entry. The
// lists are null before the layout is built, hence the checks.
bool qorNpcTaskDialog::touchBegan(engine::Touch* touch) {
    if (!isTouchClaimed()) return false;
    const bool moving = (m_pTaskList != nullptr && m_pTaskList->isMoving()) ||
                        (m_pFuncList != nullptr && m_pFuncList->isMoving());
    if (!moving) m_pButtons->touchBegan(touch);
    return true;
}

void qorNpcTaskDialog::touchMoved(engine::Touch* touch) {
    const bool moving = (m_pTaskList != nullptr && m_pTaskList->isMoving()) ||
                        (m_pFuncList != nullptr && m_pFuncList->isMoving());
    // Once the touch has set a list moving it is a drag, so the pressed button is let go and the
    // lift of the finger does not count as a click.
    if (moving) {
        m_pButtons->touchCancelled(touch);
    } else {
        m_pButtons->touchMoved(touch);
    }
}

void qorNpcTaskDialog::touchEnded(engine::Touch* touch) {
    m_pButtons->touchEnded(touch);
}
