/*
 * Runs the random task screen, where a die is thrown for a task, the task is followed, committed
 * or given up, and vitality chests are claimed. Button handlers send requests through send(), and
 * netProtocolCallback() passes replies to the gTASK_ handlers, which store them and redraw. The
 * last description in m_taskDesc feeds the dice count, the chests and the bar, while the task
 * itself is read from the shared Role and decides whether the dice panel or the task panel shows.
 * m_touchLock keeps most buttons quiet between a request and its answer.
 */
#include "ui/task/KRandomTask.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Requirement.h"
#include "gameunit/Reward.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "net/protocol/AbstractData.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRALayoutButton.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace {

// Main type of the requests built here and of the replies handled here; the sub type tells them
// apart.
constexpr int kTaskMainType = 19;
constexpr int kTaskFinished = 3;
constexpr int kNoThresholdMax = 32767;
constexpr const char* kDiceAnimation = "animate/shaizi/shaizi.ani";
constexpr const char* kChestImage = "ui/vip/n_vip4.png";
constexpr const char* kOpenedChestImage = "ui/vip/n_vip5.png";
const engine::Color3 kChestLabelColour(255, 217, 64);
const engine::Color3 kTaskTextColour(212, 214, 216);

// Opens the forging screen at once on that tab.
void openForging(int tab) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The screen is fetched by name on the next line, so it has to be in place by then. If it
    // isn't found or has another type, the tab is left as it is.
    manager->pushLayerAtOnce("xpZhuangBei", 1, false);
    if (auto* forging = dynamic_cast<xpZhuangBei*>(manager->getLayer("xpZhuangBei"))) {
        forging->OpenTargetPanel(tab, -1);
    }
}

// Asked for anew on each use rather than kept in a member, because the task changes with the
// server's messages. Null means that there is no random task now, and callers rely on this to
// choose the panel.
TOVRA::Task* randomTask() {
    return TOVRA::Role::shareRole()->getRandomTask();
}

void setLabel(engine::Node* node, const std::string& text) {
    // The cast also covers a null node and a node of another type, so a layout without this label
    // is passed over quietly.
    if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) label->setString(text.c_str());
}

// A task panel line: size 20 in the Chinese font, anchored at its top left.
engine::TtfLabel* taskLine(const std::string& text) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), 20);
    if (label == nullptr) return nullptr;
    label->setColor(kTaskTextColour);
    label->setAnchorPoint(engine::Point(0, 1));
    return label;
}

// Null when the factory has no object of type T for the sub type. Callers that fill in fields must
// check for this first; send() accepts null itself.
template <typename T>
T* newRequest(int subType) {
    return dynamic_cast<T*>(ProtocolCreator::New(kTaskMainType, static_cast<signed char>(subType)));
}

}  // namespace

KRandomTask* KRandomTask::create() {
    return qorNewInitedLayer<KRandomTask>();
}

KRandomTask::KRandomTask() = default;

KRandomTask::~KRandomTask() {
    // Repeats what onExit() does, for a layer that is destroyed without leaving the scene. A
    // handler left registered would be called on a deleted object.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

// Fails when the layout or either of the two panels is missing. Both panels start hidden, because
// the choice between them waits for the first task description to arrive.
bool KRandomTask::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pRoot = KCCLayout::addCentredLayout(this, kLayoutFile, this);
    if (m_pRoot == nullptr) return false;
    engine::Node* dicePanel = findNode("diceOperatePanel");
    engine::Node* taskPanel = findNode("taskOperatePanel");
    if (dicePanel == nullptr || taskPanel == nullptr) return false;
    dicePanel->setVisible(false);
    taskPanel->setVisible(false);
    return true;
}

void KRandomTask::onEnter() {
    qorUiScreenLayer::onEnter();
    // Handlers are registered before the first request goes out, so that its reply finds them.
    setNetProtocolCallback(true);
    sTASK_GetEveryDayTaskDesc(-1);
    qorUtil::addBgMask(this);
}

void KRandomTask::onExit() {
    setNetProtocolCallback(false);
    qorUiScreenLayer::onExit();
}

void KRandomTask::update(float dt) {
    m_touchLock.runtime(dt);
}

// Builds the six buttons of the layout by widget name and binds each to its action; null is
// returned for other names. Names are compared exactly, so renaming a button in the layout file
// means changing this table too. The scale enlarges the finished item, for instance to twice its
// size for exitBn.
engine::Node* KRandomTask::createNodeWithJson(KSpineJson& widget, bool& /*descend*/) {
    const std::string name = widget.getItem("options").getItemString("name", "");
    struct Button {
        const char* name;
        void (KRandomTask::*action)(engine::Object*);
        float scale;
    };
    static const Button kButtons[] = {
        {"exitBn", &KRandomTask::onClickExitButton, 2},
        {"buyDiceBn", &KRandomTask::onClickBuyDiceButton, 1.5f},
        {"diceBn", &KRandomTask::onClickDiceButton, 1},
        {"giveUpBn", &KRandomTask::onClickGiveUpButton, 1},
        {"gotoBn", &KRandomTask::onClickGotoButton, 1},
        {"commitBn", &KRandomTask::onClickCommitButton, 1},
    };
    for (const Button& button : kButtons) {
        if (name != button.name) continue;
        engine::Node* item = KTOVRA::createButtonForKCCLayout(widget, engine::ObjectCallback(this, button.action));
        if (item != nullptr && button.scale != 1) item->setScale(button.scale);
        return item;
    }
    return nullptr;
}

engine::Node* KRandomTask::findNode(const char* name) const {
    return KCCLayout::findNodeByName(m_pRoot, name);
}

// ---- network ------------------------------------------------------------------------

void KRandomTask::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Removing old registrations first makes a repeated call with true harmless: the handler isn't
    // registered twice.
    net->unRegisterHandleSegment(this);
    if (!on) return;
    const SEL_HandleSegment handler = handlesegment_selector(&KRandomTask::netProtocolCallback);
    net->registerHandleSegment(handler, this, kTaskMainType, 0);
    // Error messages come under a main type of their own. Without this registration a refused
    // request would not lift the touch lock early.
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
}

bool KRandomTask::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    bool consumed = false;
    if (message->getMainType() == kTaskMainType) {
        switch (message->getSubType()) {
            case 6: consumed = gTASK_TaskCompleted(message); break;
            case 23: consumed = gTASK_SendEveryDayTaskDesc(message); break;
            case 25: consumed = gTASK_BuyTaskTimesResult(message); break;
            case 29: consumed = gTASK_VitalityRewardResult(message); break;
            default: break;
        }
    }
    // An error lifts the lock because the awaited reply won't come. An error of the other main
    // type is still reported as not consumed, since no case above has handled it.
    if (KTOVRA::isProtocolError(message)) m_touchLock.setDisable(0);
    return consumed;
}

void KRandomTask::send(AbstractData* message) {
    if (message == nullptr) return;
    message->setIsCheckReturnOverTime(true);
    // Remembered for initUiMidPanel(), which must know whether a throw was the last thing asked
    // for. It is read before the message is handed to the connection, after which this code
    // doesn't touch it again.
    m_iLastRequestSubType = message->getSubType();
    qorNetConnect::sharedNetConnect()->sendRequest(message);
}

void KRandomTask::sTASK_GetEveryDayTaskDesc(int taskId) {
    auto* request = newRequest<TASK_GetEveryDayTaskDesc>(22);
    if (request == nullptr) return;
    request->setTaskId(taskId);
    send(request);
}

void KRandomTask::sTASK_BuyTaskTimes(int buyTimes) {
    auto* request = newRequest<TASK_BuyTaskTimes>(24);
    if (request == nullptr) return;
    request->setBuyTimes(buyTimes);
    send(request);
}

void KRandomTask::sTASK_ThrowPoint() {
    // The unchecked result is fine here because send() ignores null. No case in
    // netProtocolCallback() answers a throw directly; its outcome shows in the next task
    // description and in the Role's random task.
    send(newRequest<TASK_ThrowPoint>(26));
}

void KRandomTask::sTASK_GetVitalityReward(int itemId) {
    auto* request = newRequest<TASK_GetVitalityReward>(28);
    if (request == nullptr) return;
    request->setItemId(itemId);
    send(request);
}

void KRandomTask::sTASK_AbandonTask(int taskId) {
    auto* request = newRequest<TASK_AbandonTask>(7);
    if (request == nullptr) return;
    request->setTaskId(taskId);
    send(request);
}

void KRandomTask::sTASK_CommitTask(int taskId, int itemId) {
    auto* request = newRequest<TASK_CommitTask>(5);
    if (request == nullptr) return;
    request->setTask(taskId);
    request->setItemId(itemId);
    send(request);
}

bool KRandomTask::gTASK_SendEveryDayTaskDesc(AbstractData* message) {
    auto* desc = dynamic_cast<TASK_SendEveryDayTaskDesc*>(message);
    if (desc == nullptr) return false;
    // Must be read before the new description overwrites the old one, as the difference between
    // the two gives the die's face.
    const int before = m_taskDesc.getNowVitality();
    m_taskDesc = *desc;
    const int now = m_taskDesc.getNowVitality();
    if (now != before) {
        const int64_t gained = static_cast<int64_t>(now) - before;
        // The face is the vitality gained, from 1 to 6. Going from 12 to 16 shows 4; a gain of 8,
        // or a fall from 20 to 5, shows 6. An unchanged value keeps the earlier face. The 64-bit
        // difference avoids overflow for extreme values.
        m_iDiceFace = (gained <= 0 || gained > 6) ? 6 : static_cast<int>(gained);
    }
    initUiDiceCount();
    initUiMidPanel();
    initUiVitality();
    // Unlocked after the redraw, so the buttons come back together with the new state.
    m_touchLock.setDisable(0);
    return true;
}

bool KRandomTask::gTASK_BuyTaskTimesResult(AbstractData* message) {
    auto* result = dynamic_cast<TASK_BuyTaskTimesResult*>(message);
    if (result == nullptr) return false;
    m_buyResult = *result;
    // A failed purchase adds nothing; the next description carries the real count.
    if (m_buyResult.getSuccess()) {
        // Added in 64 bits and clamped, so that odd values from the server can't overflow int.
        // With 3 throws left and 5 bought the count becomes 8 at once, without asking for a new
        // description.
        const int64_t times = static_cast<int64_t>(m_taskDesc.getRemainVitalityTimes()) + m_buyResult.getTimes();
        m_taskDesc.setRemainVitalityTimes(static_cast<int>(std::clamp<int64_t>(times, INT32_MIN, INT32_MAX)));
    }
    initUiDiceCount();
    return true;
}

bool KRandomTask::gTASK_VitalityRewardResult(AbstractData* message) {
    auto* result = dynamic_cast<TASK_VitalityRewardResult*>(message);
    if (result == nullptr) return false;
    m_vitalityResult = *result;
    // The server's text is shown whatever the outcome. The chest's new state isn't worked out here
    // but comes with the description requested next, whose handler also lifts the lock.
    KTOVRA::popupNotify(m_vitalityResult.getMsg().c_str());
    sTASK_GetEveryDayTaskDesc(-1);
    return true;
}

bool KRandomTask::gTASK_TaskCompleted(AbstractData* message) {
    auto* completed = dynamic_cast<TASK_TaskCompleted*>(message);
    if (completed == nullptr) return false;
    // A message without the finished flag is consumed but changes nothing. With it, a new
    // description is requested, and its arrival redraws the panels.
    if (completed->getFinished()) {
        m_touchLock.setDisable(0);
        qorSharedData::sharedData()->setHaveTaskFinish(true);
        sTASK_GetEveryDayTaskDesc(-1);
    }
    return true;
}

// ---- building -------------------------------------------------------------------------

void KRandomTask::initUiDiceCount() {
    char text[32];
    std::snprintf(text, sizeof text, "%d", m_taskDesc.getRemainVitalityTimes());
    setLabel(findNode("diceCountLabel"), qorUtil::atu_rtStr("我的色子: ") + text);
}

void KRandomTask::initUiMidPanel() {
    engine::Node* dicePanel = findNode("diceOperatePanel");
    engine::Node* taskPanel = findNode("taskOperatePanel");
    if (dicePanel == nullptr || taskPanel == nullptr) return;
    const bool hasTask = randomTask() != nullptr;
    dicePanel->setVisible(!hasTask);
    taskPanel->setVisible(hasTask);
    if (hasTask) {
        initUiTaskPanel();
    } else if (m_iLastRequestSubType != 26) {
        initUiDicePanel(false);
    }
}

// Draws the die either rolling or at rest. Both states begin from the same reset, which removes an
// earlier animation by its tag, so repeated calls don't stack animations on the button. At rest
// the die can be pressed only while there is no task.
void KRandomTask::initUiDicePanel(bool throwing) {
    auto* die = dynamic_cast<engine::MenuItemSprite*>(findNode("diceBn"));
    if (die == nullptr) return;
    die->setEnabled(randomTask() == nullptr);
    die->setSelectedImage(nullptr);
    die->setDisabledImage(nullptr);
    die->removeChildByTag(kRollingTag, true);
    if (throwing) {
        die->setEnabled(false);
        // The still face is hidden under the animation. The resting state later replaces it with a
        // new, visible sprite.
        if (engine::Node* face = die->getNormalImage()) face->setVisible(false);
        const char* path = WUtil::GetAllFilePath(kDiceAnimation);
        // The animation is decoration: if its file or player is missing, the throw goes on and the
        // check for a task still starts.
        TOVRA::AnimatePlayer* rolling = path != nullptr ? TOVRA::AnimatePlayer::create(path) : nullptr;
        if (rolling != nullptr) {
            const engine::Size size = die->getContentSize();
            rolling->setPosition(engine::Point(size.width / 2, size.height / 2 + 20));
            rolling->setTag(kRollingTag);
            die->addChild(rolling);
            rolling->setLoop(true);
            rolling->setAnimateIndex(0);
        }
        onCheckTask();
        return;
    }
    char file[48];
    // The number picks the picture, so a face of 4 loads ui/routine/dice/4.png. If it can't be
    // loaded, the button keeps its present image.
    std::snprintf(file, sizeof file, "ui/routine/dice/%d.png", m_iDiceFace);
    if (engine::Sprite* face = engine::Sprite::create(file)) {
        face->setAnchorPoint(engine::Point(0, 0));
        face->setVisible(true);
        die->setNormalImage(face);
    }
}

// Polls the Role once a second until the thrown task is there, starting with an immediate check.
// Then the die comes to rest on its face for another second before the panels change. A task
// arriving 2.4 seconds after the throw is found at about 3 seconds, and
// onEndShowDiceForAddVitality() runs at about 4.
void KRandomTask::onCheckTask() {
    if (randomTask() != nullptr) {
        initUiDicePanel(false);
        scheduleOnce(engine::FloatCallback(this, &KRandomTask::onEndShowDiceForAddVitality), 1.0f);
        return;
    }
    runAction(engine::Sequence::create(engine::Delay::create(1.0f),
                                       engine::Call::create(this, &KRandomTask::onCheckTask)));
}

void KRandomTask::onEndShowDiceForAddVitality(float /*dt*/) {
    // The task normally exists by now, so this swaps the dice panel for the task panel. The flag
    // below tells the rest of the program about the new task.
    initUiMidPanel();
    qorSharedData::sharedData()->setHaveReceiveTask(true);
}

void KRandomTask::initUiTaskPanel() {
    auto* panel = dynamic_cast<KUiScrollLayer*>(findNode("taskDescPanel"));
    TOVRA::Task* task = randomTask();
    if (panel == nullptr || task == nullptr) return;
    // The panel is rebuilt from nothing each time; without this the lines of the former task would
    // stay below the new ones.
    panel->removeAllNodes();

    std::string counts;
    if (TOVRA::Requirement* unmet = task->findConditionTranRtReq()) {
        // Progress is shown just for requirements with a positive target: 2 done of 5 gives
        // "(2/5)", while a target of 0 adds nothing.
        if (unmet->m_nTargetCount > 0) {
            char text[32];
            std::snprintf(text, sizeof text, "(%d/%d)", unmet->m_nDoneCount, unmet->m_nTargetCount);
            counts = text;
        }
    }
    std::string extra;
    TOVRA::Requirement* shown = task->getUncompletedReq();
    // When no requirement is open any more, the last one supplies the text, so that a finished
    // task keeps its full description. Kinds 12 and 13 are the ones gotoTaskEnterance() hands to
    // autoSearch().
    if (shown == nullptr) shown = task->getLastReq();
    if (shown != nullptr && (shown->m_cKind == 12 || shown->m_cKind == 13)) extra = shown->m_strText;

    float y = 0;
    if (engine::TtfLabel* target = taskLine(qorUtil::atu_rtStr("目标: ") + task->m_strName + extra + counts)) {
        target->setPosition(engine::Point(0, 0));
        panel->addNode(target);
        y = -(target->getContentSize().height + 16);
    }
    float x = 0;
    if (engine::TtfLabel* heading = taskLine(qorUtil::atu_rtStr("奖励: "))) {
        heading->setPosition(engine::Point(0, y));
        panel->addNode(heading);
        x = heading->getContentSize().width;
    }
    for (engine::Object* object : *task->getRewards()) {
        auto* reward = dynamic_cast<TOVRA::Reward*>(object);
        if (reward == nullptr) continue;
        engine::TtfLabel* line = taskLine(reward->toDes(" +"));
        if (line == nullptr) continue;
        line->setPosition(engine::Point(x, y));
        panel->addNode(line);
        y -= line->getContentSize().height + 8;
    }
    // Called after the last line has been added, so that it sees the complete content.
    panel->fixNodes();

    // Commit takes the place of give up and go to: a finished task can only be handed in here, an
    // unfinished one only dropped or pursued.
    const bool finished = isRandomTaskFinish();
    if (engine::Node* commit = findNode("commitBn")) commit->setVisible(finished);
    if (engine::Node* giveUp = findNode("giveUpBn")) giveUp->setVisible(!finished);
    if (engine::Node* go = findNode("gotoBn")) go->setVisible(!finished);
}

// The three arrays are read side by side, so the shortest sets the count: lengths 5, 5 and 4 give
// 4 chests. Code that indexes them must stay below this value.
int KRandomTask::chestCount() const {
    const int thresholds = m_taskDesc.getVitalitys().length();
    const int items = m_taskDesc.getRewards().length();
    const int states = m_taskDesc.getRewardsState().length();
    return std::max(0, std::min(thresholds, std::min(items, states)));
}

void KRandomTask::initUiVitality() {
    const int chests = chestCount();
    const DynArray<int>& thresholds = m_taskDesc.getVitalitys();
    const DynArray<signed char>& states = m_taskDesc.getRewardsState();
    // The last threshold is the full length of the bar, which expects the thresholds in rising
    // order; a larger one earlier in the list would land beyond the right edge. The fallback keeps
    // the divisions below away from zero.
    int max = chests > 0 ? thresholds[chests - 1] : 0;
    if (max <= 0) max = kNoThresholdMax;

    if (engine::Node* area = findNode("awardArea")) {
        // Each description rebuilds the chests, so the old menu and labels must go first.
        area->removeAllChildrenWithCleanup(true);
        const engine::Size size = area->getContentSize();
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(engine::Point(0, 0));
        area->addChild(menu);
        for (int i = 0; i < chests; ++i) {
            // Chests stand in proportion to their threshold: 30 of 120 in an area 400 wide lies at
            // 100, and the last one at the right edge.
            const float x = size.width * static_cast<float>(thresholds[i]) / static_cast<float>(max);
            const char* image = states[i] == 2 ? kOpenedChestImage : kChestImage;
            const engine::ObjectCallback callback(this, &KRandomTask::onClickTakeAwardButton);
            engine::MenuItemSprite* chest = nullptr;
            // State 0 gives a grey chest, 2 an opened one, and other values the plain closed one.
            // A grey chest keeps its callback, because a tap on it shows what it contains.
            if (states[i] == 0) {
                engine::Sprite* grey = engine::Sprite::create(image);
                if (grey != nullptr) {
                    KTOVRA::grayNode(grey);
                    chest = KTOVRA::createCQCommonClassButton(grey, callback);
                }
            } else {
                chest = CQCommonClass::createMenuItemForButton(image, image, image, nullptr, callback, false, 0);
            }
            if (chest != nullptr) {
                // The tag is the index into the description's arrays, which
                // onClickTakeAwardButton() uses to find the item. The threshold label below is
                // added even if the chest couldn't be created.
                chest->setTag(i);
                chest->setPosition(engine::Point(x, 0));
                menu->addChild(chest);
                KTOVRA::setMenuItemSpriteSizeScale(chest, 1.5f);
            }
            char text[16];
            std::snprintf(text, sizeof text, "%d", thresholds[i]);
            if (engine::TtfLabel* label = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), 18)) {
                label->setColor(kChestLabelColour);
                label->setPosition(engine::Point(x, size.height + 18));
                area->addChild(label);
            }
        }
    }
    const int now = m_taskDesc.getNowVitality();
    if (auto* bar = dynamic_cast<KUiLoadingBar*>(findNode("vitalityBar"))) {
        // The bar is given a fraction, not a value out of 100: 60 of 120 is passed as 0.5. It
        // isn't limited here, so vitality above the last threshold gives more than 1.
        bar->setPercentage(static_cast<float>(now) / static_cast<float>(max));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d", now);
    setLabel(findNode("vitalityCount"), qorUtil::atu_rtStr("活跃度:") + text);
}

// ---- buttons -----------------------------------------------------------------------------

void KRandomTask::onClickExitButton(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The screen can be open as a named layer or simply as a child of another node. The manager's
    // pop applies to the first case; in the second the node detaches itself. Callers shouldn't use
    // members afterwards.
    if (manager->getLayer(kName) != nullptr) {
        manager->popLayerAtOnce(kName, true);
    } else {
        removeFromParentAndCleanup(true);
    }
}

void KRandomTask::onClickBuyDiceButton(engine::Object* /*sender*/) {
    if (m_touchLock.isDisable()) return;
    xpCopyEntranceEliteBuy* dialog = xpCopyEntranceEliteBuy::create();
    if (dialog == nullptr) return;
    // The dialog reports back through onEndBuyDice(), where the tag of the sending button is the
    // number to buy. The price comes from the last description.
    dialog->initCommon(engine::ObjectCallback(this, &KRandomTask::onEndBuyDice),
                       qorUtil::atu_rtStr("购买色子包(每包5个色子)"), m_taskDesc.getBuyTimesUnitFee(), -1);
    addChild(dialog);
}

void KRandomTask::onEndBuyDice(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    sTASK_BuyTaskTimes(button->getTag());
}

void KRandomTask::onClickDiceButton(engine::Object* /*sender*/) {
    if (m_touchLock.isDisable()) return;
    if (m_taskDesc.getRemainVitalityTimes() <= 0) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("色子次数已用完!"));
        return;
    }
    // The roll starts before the request is sent, so the player sees a response at once. The lock
    // follows with a time limit, so a lost reply doesn't block the buttons for good.
    initUiDicePanel(true);
    sTASK_ThrowPoint();
    m_touchLock.setDisable(kLockSeconds);
}

void KRandomTask::onClickTakeAwardButton(engine::Object* sender) {
    if (m_touchLock.isDisable()) return;
    auto* chest = dynamic_cast<engine::Node*>(sender);
    if (chest == nullptr) return;
    const int i = chest->getTag();
    // The tag is checked against the present description before it is used as an index into its
    // arrays.
    if (i < 0 || i >= chestCount()) return;
    const int item = m_taskDesc.getRewards()[i];
    // State 1 is the one that can be claimed, and this locks the buttons. For other states the
    // item's details are requested instead, without a lock, since nothing changes on the server's
    // side of the chest.
    if (m_taskDesc.getRewardsState()[i] == 1) {
        sTASK_GetVitalityReward(item);
        m_touchLock.setDisable(kLockSeconds);
        return;
    }
    m_itemShowPtl.setItemId(item);
    m_itemShowPtl.setItemType(1);
    m_itemShowPtl.request();
}

void KRandomTask::onClickGiveUpButton(engine::Object* /*sender*/) {
    TOVRA::Task* task = randomTask();
    if (m_touchLock.isDisable() || task == nullptr) return;
    sTASK_AbandonTask(task->getTaskId());
    // No case here handles a reply to the abandon request, so a description is asked for right
    // behind it to redraw the screen. It also replaces the remembered sub type, which lets
    // initUiMidPanel() draw the resting die again.
    sTASK_GetEveryDayTaskDesc(-1);
    m_touchLock.setDisable(kLockSeconds);
}

void KRandomTask::onClickCommitButton(engine::Object* /*sender*/) {
    TOVRA::Task* task = randomTask();
    if (m_touchLock.isDisable() || task == nullptr) return;
    // No refresh is sent here: gTASK_TaskCompleted() asks for one when the server confirms that
    // the task is finished.
    sTASK_CommitTask(task->getTaskId(), -1);
    m_touchLock.setDisable(kLockSeconds);
}

void KRandomTask::onClickGotoButton(engine::Object* sender) {
    TOVRA::Task* task = randomTask();
    if (task == nullptr) return;
    // Closing the screen comes first and may destroy this object, so the rest works with the local
    // pointer and a static method. The extra reference keeps the task valid until the new screen
    // has been opened.
    task->retain();
    onClickExitButton(sender);
    gotoTaskEnterance(task);
    task->release();
}

// ---- statics -------------------------------------------------------------------------------

bool KRandomTask::isRandomTaskFinish() {
    TOVRA::Task* task = randomTask();
    // Having no task counts as not finished, so the commit button stays hidden then.
    return task != nullptr && task->getState() == kTaskFinished;
}

// Leads to the place where the requirement can be met, chosen by its kind. Kinds 14 and 15 share
// the forging screen and differ in the tab, 2 and 0. A task without such a requirement, or with a
// kind not listed, opens nothing.
void KRandomTask::gotoTaskEnterance(TOVRA::Task* task) {
    if (task == nullptr) return;
    TOVRA::Requirement* requirement = task->findConditionTranRtReq();
    if (requirement == nullptr) return;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    switch (requirement->m_cKind) {
        case 11:
            manager->pushLayer("KPvpArenaChallengeLayer", 0, false);
            break;
        case 12:
        case 13:
            TOVRA::Role::autoSearch(task, true);
            break;
        case 14:
            openForging(2);
            break;
        case 15:
            openForging(0);
            break;
        case 16:
            manager->pushLayer("xpBeiBao", 0, false);
            break;
        case 17:
            manager->pushLayer("xpSkillLayer", 0, false);
            break;
        default:
            break;
    }
}
