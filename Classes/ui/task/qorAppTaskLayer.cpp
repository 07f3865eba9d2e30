/*
 * Shows the held and the acceptable tasks as two lists that take turns in one panel. The
 * constructor subscribes to the task messages and asks for the acceptable tasks; init fills the
 * held list from the role, and the message handlers then move entries between the lists. While the
 * screen is up, update writes missing or stale texts, a few per frame. The buttons of both lists
 * live in the one menu m_pButtons, which the touch methods drive by hand, so entries must leave
 * through removeItem.
 */
#include "ui/task/qorAppTaskLayer.h"

#include <cmath>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "TASK.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorUiListBox.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/task/KRandomTask.h"
#include "ui/task/qorAppTaskItem.h"
#include "ui/task/qorAppTaskTag.h"

namespace {

constexpr const char* kScreenName = "qorAppTaskLayer";
constexpr const char* kFrameImage = "ui/commoncopy/n_fuben05.png";
constexpr const char* kPanelImage = "ui/task/n_renwu1.png";
constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
constexpr const char* kTabNormal = "ui/renwushuxing/n_renwushuxing06.png";
constexpr const char* kTabSelected = "ui/renwushuxing/n_renwushuxing07.png";
constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";
constexpr int kTaskMainType = 19;
constexpr int kRandomTaskStyle = 5;
constexpr int kLastAcceptableStyle = 4;
constexpr float kItemPadding = -4;

}  // namespace

qorAppTaskLayer* qorAppTaskLayer::create() {
    return qorNewInitedLayer<qorAppTaskLayer>();
}

// The array is created and retained before the handler is registered, because the handler fills
// it, and the handler is registered before the request goes out so that the answer finds it.
qorAppTaskLayer::qorAppTaskLayer() {
    m_pAcceptableTasks = engine::Array::create();
    m_pAcceptableTasks->retain();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&qorAppTaskLayer::handleSegment), this, kTaskMainType,
                               0);
    net->sendRequest(new TASK_GetCanAcceptTaskList());
}

qorAppTaskLayer::~qorAppTaskLayer() {
    if (m_pButtons != nullptr) m_pButtons->release();
    if (m_pHeldList != nullptr) m_pHeldList->release();
    if (m_pAcceptableList != nullptr) m_pAcceptableList->release();
    m_pAcceptableTasks->release();
}

bool qorAppTaskLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    // The menu is retained but not added as a child, as its touches are passed on by hand. It must
    // exist before the entries, which add their buttons to it.
    m_pButtons = qorUiVirtualMenu::create();
    m_pButtons->retain();

    engine::Node* background = KTOVRA::createCommonBgForTab();
    engine::Sprite* frame = engine::Sprite::create(kFrameImage);
    m_pPanel = engine::Sprite::create(kPanelImage);
    if (background == nullptr || frame == nullptr || m_pPanel == nullptr) {
        engine::log("task list: its background pictures do not load");
        return false;
    }
    m_tBgSize = background->getContentSize();
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(engine::Point(0, 0));
    addChild(background);
    frame->setAnchorPoint(engine::Point(0, 0));
    const engine::Size frameSize = frame->getContentSize();
    frame->setPosition(engine::Point((m_tBgSize.width - frameSize.width) / 2, 5));
    background->addChild(frame, -1);
    m_pPanel->setPosition(engine::Point(frameSize.width / 2, frameSize.height / 2));
    frame->addChild(m_pPanel);
    const engine::Size panelSize = m_pPanel->getContentSize();
    m_tListRect = engine::Rect(16, 16, panelSize.width - 36, panelSize.height - 32);

    if (engine::MenuItemSprite* close =
            CQCommonClass::createMenuItemForButton(kCloseImage, kCloseImage, nullptr, std::string(),
                                                   engine::ObjectCallback(this, &qorAppTaskLayer::onClose))) {
        close->setTag(kTagClose);
        // The layer's origin is the centre of the background, so positions are offsets from the
        // centre: for a width of 1000 the button lies at x 444.
        close->setPosition(engine::Point(m_tBgSize.width / 2 - 56, m_tBgSize.height / 2 - 40));
        m_pButtons->addItem(close);
        addChild(close, 2);
    }

    // The lists come before the tabs, whose callback shows one and detaches the other.
    initTaskLayer();
    initUiTab();
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void qorAppTaskLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void qorAppTaskLayer::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

// showList keeps at most one list attached, so the budget goes to the list in view; the texts of
// the other wait until its tab is chosen.
void qorAppTaskLayer::update(float) {
    int budget = kTextsPerFrame;
    if (m_pHeldList->getParent() != nullptr) budget -= loadText(m_pHeldList, budget);
    if (budget > 0 && m_pAcceptableList->getParent() != nullptr) loadText(m_pAcceptableList, budget);
}

// Takes entries in child order and returns how many it wrote. An entry marked stale counts as not
// built, so changed entries are rewritten by the same path as new ones.
int qorAppTaskLayer::loadText(qorUiListBox* list, int limit) {
    int built = 0;
    if (list == nullptr) return 0;
    for (engine::Node* child : list->getChildren()) {
        if (built >= limit) break;
        auto* item = dynamic_cast<qorAppTaskItem*>(child);
        if (item == nullptr || item->isTextBuilt()) continue;
        item->loadText();
        ++built;
    }
    return built;
}

void qorAppTaskLayer::onClose(engine::Object*) {
    qorGameMgr::sharedGameMgr()->popLayerAtOnce(kScreenName, false);
}

qorAppTaskItem* qorAppTaskLayer::createTaskItem(TOVRA::Task* task, bool accepted, int kind) {
    return qorAppTaskItem::create(engine::ObjectCallback(this, &qorAppTaskLayer::onClickDownMyTaskButton),
                                  m_pButtons, task, accepted, kind);
}

// The extra retain keeps a list alive while showList has it off the panel; the destructor gives it
// back.
qorUiListBox* qorAppTaskLayer::createList() {
    qorUiListBox* list = qorUiListBox::create();
    list->setTouchEnabled(true, false);
    list->setClipPosition(engine::Point(0, 0));
    list->setClipContentSize(m_tListRect.size);
    list->setPosition(m_tListRect.origin);
    list->retain();
    return list;
}

void qorAppTaskLayer::initTaskLayer() {
    m_pHeldList = createList();
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Works on a copy, so that adding the random task does not change the role's own array. The
    // acceptable list starts empty and is filled when the answer to the constructor's request
    // arrives.
    engine::Array* held = role->getTaskArr() != nullptr ? engine::Array::createWithArray(role->getTaskArr())
                                                        : engine::Array::create();
    if (TOVRA::Task* random = role->getRandomTask()) held->addObject(random);
    initTaskLayerPlus(m_pHeldList, held, true, kKindHeld);
    m_pAcceptableList = createList();
}

void qorAppTaskLayer::initTaskLayerPlus(qorUiListBox* list, engine::Array* tasks, bool accepted, int kind) {
    // Entries go through removeItem so that their buttons leave the shared menu too; a plain
    // removal would leave buttons of vanished entries open to touches. The children are read
    // afresh on each pass, as each removal shrinks them.
    while (!list->getChildren().empty()) {
        engine::Node* child = list->getChildren().back();
        if (auto* item = dynamic_cast<qorAppTaskItem*>(child)) {
            removeItem(item);
        } else {
            child->removeFromParent();
        }
    }
    float y = 0;
    if (tasks != nullptr) {
        for (engine::Object* entry : *tasks) {
            qorAppTaskItem* item = createTaskItem(static_cast<TOVRA::Task*>(entry), accepted, kind);
            if (item == nullptr) continue;
            item->setPosition(engine::Point(0, y));
            y -= item->getContentSize().height;
            list->addChild(item);
        }
    }
    layOut(list);
}

void qorAppTaskLayer::layOut(qorUiListBox* list) {
    list->alignItemsVerticallyWithPadding(kItemPadding, true);
    list->setReorder();
}

// Clears the menu's selection before taking a selected button out, since touchEnded acts on the
// selected item. The last step can free the entry, so a caller that still needs it must retain it
// first.
void qorAppTaskLayer::removeItem(qorAppTaskItem* item) {
    for (int index = 0; index < item->getButtonCount(); ++index) {
        engine::MenuItem* button = item->getButton(index);
        if (button == nullptr) continue;
        if (m_pButtons->getSelectedItem() == button) m_pButtons->setCurSelectItemByIndex(-1);
        m_pButtons->getItemArray()->removeObject(button);
    }
    item->removeFromParent();
}

void qorAppTaskLayer::initUiTab() {
    m_pTabControl = CQTabControl::create();
    m_pTabControl->setAnchorPoint(engine::Point(0, 0));
    m_pTabControl->setPosition(engine::Point(-m_tBgSize.width / 2 + 20, m_tBgSize.height / 2 - 66));
    const char* captions[] = {"已接任务", "可接任务"};
    engine::Size tabSize;
    for (int tag = 0; tag < 2; ++tag) {
        engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
            kTabNormal, kTabSelected, qorUtil::atu_rtStr(captions[tag]).c_str(), kTabFont,
            engine::ObjectCallback(this, &qorAppTaskLayer::onClickTabItem), nullptr);
        if (tab == nullptr) continue;
        tab->setTag(tag);
        tabSize = tab->getContentSize();
        m_pTabControl->addChild(tab);
    }
    m_pTabControl->setContentSize(engine::Size((tabSize.width + 4) * 2, tabSize.height));
    m_pTabControl->autoAlignItemsHorizontallyWithPadding(4);
    addChild(m_pTabControl, 1);
    m_pTabControl->setSelected(0);
}

void qorAppTaskLayer::showList(qorUiListBox* shown, qorUiListBox* hidden) {
    if (hidden->getParent() != nullptr) hidden->removeFromParent();
    if (shown->getParent() == nullptr) m_pPanel->addChild(shown);
}

void qorAppTaskLayer::onClickTabItem(engine::Object* tab) {
    auto* node = dynamic_cast<engine::Node*>(tab);
    if (node != nullptr && node->getTag() == 0) {
        showList(m_pHeldList, m_pAcceptableList);
    } else {
        showList(m_pAcceptableList, m_pHeldList);
    }
}

// Falls back to the role's random task, whichever array is passed, because the role keeps that
// task apart from its task array. The result is borrowed, and null when no id matches.
TOVRA::Task* qorAppTaskLayer::findTaskByTaskID(engine::Array* tasks, int id) {
    if (tasks != nullptr) {
        for (engine::Object* entry : *tasks) {
            auto* task = static_cast<TOVRA::Task*>(entry);
            if (task->getTaskId() == id) return task;
        }
    }
    TOVRA::Task* random = TOVRA::Role::shareRole()->getRandomTask();
    return random != nullptr && random->getTaskId() == id ? random : nullptr;
}

// Finds the task again by the id in the button's tag, so a click on a task that has gone in the
// meantime does nothing. Closing can free this layer, and with it the last reference to the task,
// so the task is retained across onClose and no member is used after it.
void qorAppTaskLayer::onClickDownMyTaskButton(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    const qorAppTaskTag tag(button->getTag());
    if (tag.getKind() != kKindHeld) {
        TOVRA::Task* task = findTaskByTaskID(m_pAcceptableTasks, tag.getTaskId());
        if (task == nullptr) return;
        task->retain();  // past the close
        onClose(nullptr);
        TOVRA::Role::autoSearch(task, true);
        task->release();
        return;
    }
    TOVRA::Task* task = findTaskByTaskID(TOVRA::Role::shareRole()->getTaskArr(), tag.getTaskId());
    if (task == nullptr) return;
    // Abandon only sends the request and leaves the screen open; the entry goes when a task
    // message with the remove flag reaches onSendTask.
    if (tag.getField() != 0) {
        auto* abandon = new TASK_AbandonTask();
        abandon->setTaskId(task->getTaskId());
        qorNetConnect::sharedNetConnect()->sendRequest(abandon);
        return;
    }
    task->retain();
    onClose(nullptr);
    if (task->m_nStyle == kRandomTaskStyle) {
        KRandomTask::gotoTaskEnterance(task);
    } else {
        TOVRA::Role::autoSearch(task, true);
    }
    task->release();
}

qorAppTaskItem* qorAppTaskLayer::findItem(qorUiListBox* list, int taskId) {
    if (list == nullptr) return nullptr;
    for (engine::Node* child : list->getChildren()) {
        auto* item = dynamic_cast<qorAppTaskItem*>(child);
        if (item != nullptr && item->getTask() != nullptr && item->getTask()->getTaskId() == taskId)
            return item;
    }
    return nullptr;
}

// Every path returns false, so the message stays free for other handlers, such as the role's.
bool qorAppTaskLayer::handleSegment(AbstractData* message) {
    // The main type first: an error answer of another request must not be read as a task message.
    if (message == nullptr || message->getMainType() != kTaskMainType) return false;
    switch (message->getSubType()) {
        case 2:
            onSendTask(message);
            return false;
        case 9:
            // Which tasks changed is not said: every held entry is written again.
            if (dynamic_cast<TASK_TaskStateChanged*>(message) != nullptr) {
                for (engine::Node* child : m_pHeldList->getChildren()) {
                    if (auto* item = dynamic_cast<qorAppTaskItem*>(child)) item->setTextStale();
                }
            }
            return false;
        case 12:
            // The role applies the progress after this handler; the entry is written again on the next frame.
            if (auto* progress = dynamic_cast<TASK_TaskProgress*>(message)) {
                const uint32_t id = static_cast<uint32_t>(progress->getId());
                // With a count of -1 the id is the task id itself; otherwise the task id is its
                // upper 16 bits, so 0x04D20003 means task 1234. The unsigned shift keeps a task id
                // above 32767 from turning negative: 0x80010000 gives 32769.
                markStale(progress->getCurrCount() == -1 ? progress->getId() : static_cast<int>(id >> 16));
            }
            return false;
        case 17:
            onAcceptableList(message);
            return false;
        case 19:
            onRemoveAcceptable(message);
            return false;
        default:
            return false;
    }
}

void qorAppTaskLayer::markStale(int taskId) {
    if (qorAppTaskItem* item = findItem(m_pHeldList, taskId)) item->setTextStale();
}

// Acts on removals only. The entry leaves the held list and its task goes back to the acceptable
// ones, except the role's random task, which just disappears.
void qorAppTaskLayer::onSendTask(AbstractData* message) {
    auto* sent = dynamic_cast<TASK_SendTask*>(message);
    if (sent == nullptr || sent->getRemove() == 0) return;
    qorAppTaskItem* item = findItem(m_pHeldList, sent->getTaskId());
    if (item == nullptr) return;
    // The entry holds its task, so keeping the entry keeps both valid while the lists are rebuilt.
    item->retain();
    TOVRA::Task* random = TOVRA::Role::shareRole()->getRandomTask();
    if (random == nullptr || random->getTaskId() != sent->getTaskId()) {
        TOVRA::Task* task = item->getTask();
        task->m_uAccepted = 0;
        m_pAcceptableTasks->addObject(task);
        initTaskLayerPlus(m_pAcceptableList, m_pAcceptableTasks, false, kKindAcceptable);
    }
    removeItem(item);
    item->release();
    layOut(m_pHeldList);
    layOut(m_pAcceptableList);
}

// An empty message leaves the old list standing; any other replaces it, even when its count is
// zero or negative.
void qorAppTaskLayer::onAcceptableList(AbstractData* message) {
    auto* list = dynamic_cast<TASK_SendCanAcceptTaskList*>(message);
    if (list == nullptr) return;
    DynArray<signed char> bytes = list->getToBytes();
    if (bytes.length() <= 0) return;
    m_pAcceptableTasks->removeAllObjects();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    const int count = in.readShort();
    for (int i = 0; i < count && !in.isOverRead(); ++i) {
        TOVRA::Task* task = TOVRA::Task::create();
        // A task that fails to read leaves the start of the next unknown, so reading stops and the
        // tasks read so far are kept.
        if (!task->load(&in)) {
            engine::log("task list: acceptable task %d of %d does not read; the list ends there", i, count);
            break;
        }
        task->m_uAccepted = 0;
        // Tasks of a higher style are still read in full, because the stream has to move past
        // them, but they are not listed.
        if (task->m_nStyle <= kLastAcceptableStyle) m_pAcceptableTasks->addObject(task);
    }
    initTaskLayerPlus(m_pAcceptableList, m_pAcceptableTasks, false, kKindAcceptable);
}

// The counterpart of onSendTask: the task changes from acceptable to held with a new entry, since
// kind and buttons are fixed when an entry is made. Its text is written at once instead of waiting
// for update.
void qorAppTaskLayer::onRemoveAcceptable(AbstractData* message) {
    auto* removed = dynamic_cast<TASK_RemoveCanAcceptTask*>(message);
    if (removed == nullptr) return;
    TOVRA::Task* task = nullptr;
    // Searches the array itself, as findTaskByTaskID could answer with the random task, which need
    // not be in it.
    for (engine::Object* entry : *m_pAcceptableTasks) {
        auto* candidate = static_cast<TOVRA::Task*>(entry);
        if (candidate->getTaskId() == removed->getTaskId()) {
            task = candidate;
            break;
        }
    }
    if (task == nullptr) return;
    task->retain();
    if (qorAppTaskItem* old = findItem(m_pAcceptableList, task->getTaskId())) removeItem(old);
    if (qorAppTaskItem* held = createTaskItem(task, true, kKindHeld)) {
        held->loadText();
        m_pHeldList->addChild(held);
    }
    m_pAcceptableTasks->removeObject(task);
    task->release();
    layOut(m_pHeldList);
    layOut(m_pAcceptableList);
}

void qorAppTaskLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// The clip rectangle is in the list's own space, so the touch is converted first. A detached list
// is skipped, as its entries cannot be seen.
qorUiListBox* qorAppTaskLayer::shownListUnder(engine::Touch* touch) const {
    for (qorUiListBox* list : {m_pHeldList, m_pAcceptableList}) {
        if (list->getParent() == nullptr) continue;
        const engine::Point local = list->convertToNodeSpace(touch->getLocation());
        if (list->getClipRect().containsPoint(local)) return list;
    }
    return nullptr;
}

// The menu also knows buttons that are scrolled out of the clip or belong to the hidden list, and
// those would still react. Such a touch is claimed without pressing anything; the close button
// lies outside the lists and is let through by its tag.
bool qorAppTaskLayer::touchBegan(engine::Touch* touch) {
    m_tTouchStart = touch->getLocation();
    m_bTouchOnButton = false;
    int index = -1;
    engine::MenuItem* item = m_pButtons->itemForTouch(touch, &index);
    // An entry's button counts only where its list shows it.
    if (item != nullptr && item->getTag() != kTagClose && shownListUnder(touch) == nullptr) return true;
    m_bTouchOnButton = m_pButtons->touchBegan(touch);
    return true;
}

void qorAppTaskLayer::touchMoved(engine::Touch* touch) {
    // A drag scrolls the list: the pressed button lets go, so that the release does not act on it.
    if (!m_bTouchOnButton) return;
    const engine::Point now = touch->getLocation();
    // The straight distance from the start counts: 6 across and 8 up make 10. The held list's
    // threshold serves both lists, which createList makes alike.
    const float distance = std::hypot(now.x - m_tTouchStart.x, now.y - m_tTouchStart.y);
    if (distance > m_pHeldList->getShakeDis()) {
        m_pButtons->touchCancelled(touch);
        m_bTouchOnButton = false;
    }
}

// Without a pressed button the release does nothing. A click that closes the screen can drop the
// references to layer and menu in the middle of the call, so both are held until it returns;
// nothing of the layer may be used after the last release.
void qorAppTaskLayer::touchEnded(engine::Touch* touch) {
    m_bTouchOnButton = false;
    engine::MenuItem* selected = m_pButtons->getSelectedItem();
    if (selected == nullptr || !selected->isSelected()) return;
    // The button may close the screen.
    retain();
    qorUiVirtualMenu* buttons = m_pButtons;
    buttons->retain();
    buttons->touchEnded(touch);
    buttons->release();
    release();
}

void qorAppTaskLayer::touchCancelled(engine::Touch* touch) {
    m_bTouchOnButton = false;
    m_pButtons->touchCancelled(touch);
}
