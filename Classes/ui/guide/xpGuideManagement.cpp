/*
 * Runs the tutorials: it loads the guide and menu unlock tables from JSON, queues conditions that
 * match a task or level, and starts them one at a time. checkGuideCondition and addGuideByGuideId
 * fill the queue, and updateGuide, called per frame, takes its head once no dialog, plot or battle
 * is in the way. A condition with a new function first shows a popup and flies an icon, whose
 * callbacks then lead to guideBegin; the others go there directly. From there guideStepNext feeds
 * the steps to the overlay until guideEndByUnForcibly clears the running state. m_bGuideing holds
 * back the queue and the path arrow meanwhile, and m_nCurMenuTag remembers a hidden menu item. The
 * tables stay empty until reset or the two init methods have run.
 */
#include "ui/guide/xpGuideManagement.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/Json.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "ui/activity/xpShareData.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/xpGuideFirstLayer.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpNewFunctionLayer.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

const char* const kGuideFile = "ui/guide/guide.json";
const char* const kMenuProgressFile = "ui/guide/menu_progress.json";
const char* const kTouchBlockName = "guideDisableTouchLayer";
// The three z values share one parent, the shared root: the announcement lies over the first-guide
// picture, and both lie over the guide overlay.
constexpr int kOverlayZ = 1000;
constexpr int kFirstLayerZ = 127997;
constexpr int kNewFunctionZ = 127998;
constexpr int kIconTag = 17;
constexpr int kTouchBlockPriority = -131;
constexpr float kTouchBlockSeconds = 10;
constexpr float kIconFlight = 1.1f;
// Marks the delayed show action so that updatePathGuideArrow can stop that one alone.
constexpr int kPathArrowShowTag = 0x5A7401;

// Null while no layer is registered under this name or it has another type, so callers test the
// result before use.
CQMainSceneLayer* mainLayer() {
    return dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
}

engine::Node* sharedRoot() {
    return qorGameMgr::sharedGameMgr()->getSharedLayer();
}

// The member as an int when it is a number, else the default.
int readInt(const engine::json::Node* object, const char* key, int def) {
    const engine::json::Node* item = engine::json::getObjectItem(object, key);
    return item != nullptr && item->type == engine::json::TypeNumber ? item->valueint : def;
}

float readFloat(const engine::json::Node* object, const char* key, float def) {
    const engine::json::Node* item = engine::json::getObjectItem(object, key);
    return item != nullptr && item->type == engine::json::TypeNumber ? static_cast<float>(item->valuedouble) : def;
}

// Returns a copy, so the text stays valid after the JSON tree is freed.
std::string readString(const engine::json::Node* object, const char* key) {
    const engine::json::Node* item = engine::json::getObjectItem(object, key);
    return item != nullptr && item->type == engine::json::TypeString && item->valuestring != nullptr
               ? std::string(item->valuestring)
               : std::string();
}

// The array member, or null when it is missing or not an array.
engine::json::Node* readArray(const engine::json::Node* object, const char* key) {
    engine::json::Node* item = object != nullptr ? engine::json::getObjectItem(object, key) : nullptr;
    return item != nullptr && item->type == engine::json::TypeArray ? item : nullptr;
}

// Null when no path is found. The caller owns the returned tree and must free it once it has read
// the values out.
engine::json::Node* loadJson(const char* name) {
    const char* path = WUtil::GetAllFilePath(name);
    return path != nullptr && path[0] != '\0' ? qorUtil::createJson(path) : nullptr;
}

// Half the width a window wider than the 960 design adds on each side.
int widthMargin() {
    // For example, a width of 1136 gives 88 and a width of 960 gives 0; an odd difference is cut
    // to a whole number.
    return static_cast<int>((qorUtil::getWinSize().width - 960) / 2);
}

// Builds one row of the condition table. A missing or mistyped number becomes -1, which the
// matching code treats as "not set"; only taskState falls back to 0.
xpGuideConditionDesc* readCondition(const engine::json::Node* item) {
    xpGuideConditionDesc* condition = xpGuideConditionDesc::create();
    condition->setConditionId(readInt(item, "conditionid", -1));
    condition->setNextConditionId(readInt(item, "nextconditionid", -1));
    condition->setUnforcibly(readInt(item, "unforcibly", -1));
    condition->setGuideId(readInt(item, "guideid", -1));
    condition->setTaskId(readInt(item, "taskid", -1));
    condition->setTaskState(readInt(item, "taskState", 0));
    condition->setLevel(readInt(item, "level", -1));
    condition->setNewFunction(readInt(item, "new_function", -1));
    condition->setUiResPath(readString(item, "ui_res_paht"));
    condition->setTipsStr(readString(item, "tips_str"));
    int x = readInt(item, "x", -1);
    // -1 marks an icon that does not fly; it stays -1 on every window.
    if (x != -1) {
        // With a margin of 88, an x of 200 becomes 288, but 112 for guide 11 when bIphone5Platform
        // holds.
        const bool reversed = condition->getGuideId() == 11 && qorUtil::bIphone5Platform();
        x = reversed ? x - widthMargin() : x + widthMargin();
    }
    condition->setTargetX(x);
    condition->setTargetY(readInt(item, "y", -1));
    condition->setSpriteX(readInt(item, "spritex", -1));
    condition->setSpriteY(readInt(item, "spritey", -1));
    condition->setUiResBgPath(readString(item, "ui_res_bg_path"));
    condition->setMenuItemTag(readInt(item, "menuItemTag", -1));
    return condition;
}

// Builds one step of a guide. Absent fields read as -1, so an incomplete step still loads.
xpGuideStepDesc* readStep(const engine::json::Node* item) {
    xpGuideStepDesc* step = xpGuideStepDesc::create();
    step->setMenuItemTag(readInt(item, "menuitem", -1));
    step->setNeedTransX(readInt(item, "needtransx", -1));
    step->setNeedPlayer(readInt(item, "needplayer", -1));
    step->setStepId(readInt(item, "stepid", -1));
    engine::Rect rect(readFloat(item, "x", -1), readFloat(item, "y", -1), readFloat(item, "w", -1),
                      readFloat(item, "h", -1));
    if (qorUtil::bIphone5Platform() && step->getNeedTransX() != -1) {
        // A needtransx of 2 moves the rectangle left and any other value except -1 moves it right.
        // With a margin of 88, an x of 300 becomes 212 or 388.
        rect.origin.x += step->getNeedTransX() == 2 ? -widthMargin() : widthMargin();
    }
    step->setGuideRect(rect);
    step->setArrowDir(readInt(item, "arrow", -1));
    step->setMarquee(readInt(item, "marquee", -1));
    step->setTipsStr(readString(item, "tips_str"));
    step->setNextStepId(readInt(item, "nextstepid", -1));
    step->setDragFlag(readInt(item, "dragflagid", -1));
    step->setMoveX(readInt(item, "movex", -1));
    step->setMoveY(readInt(item, "movey", -1));
    step->setMoveTipsStr(readString(item, "move_tips_str"));
    step->setMoveArrowDir(readInt(item, "move_arrow", -1));
    return step;
}

// The owner of an equipment guide's item: null for the role (200), the first
// mercenary for 201; false when guide 201 finds no mercenary.
bool equipmentOwner(int guideId, xpYongBingDes*& owner) {
    owner = nullptr;
    if (guideId != 201) return true;
    engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList();
    if (mercenaries == nullptr || mercenaries->count() == 0) return false;
    // An entry of another type leaves the owner null, and the result is then false, so it cannot
    // be mistaken for the role.
    owner = dynamic_cast<xpYongBingDes*>(mercenaries->objectAtIndex(0));
    return owner != nullptr;
}

bool isEquipmentGuide(int guideId) {
    return guideId == 200 || guideId == 201;
}

}  // namespace

namespace {
xpGuideManagement* s_pManager = nullptr;
}

xpGuideManagement* xpGuideManagement::sharedXpGuideManagement() {
    if (s_pManager == nullptr) s_pManager = new xpGuideManagement();
    return s_pManager;
}

void xpGuideManagement::resetShared() {
    // Not made here: the manager reads its layers' pictures when it is made.
    if (s_pManager == nullptr) return;
    // Must come before the tag is cleared and the overlay enabled: it takes the overlay off its
    // parent and drops the running steps.
    s_pManager->guideEndByUnForcibly(true);
    s_pManager->closeGuide(false);
    // Has to precede the next call, because setGuideLayerEnable refuses to enable while another
    // item's tag is still marked.
    s_pManager->setCurMenuTag(-1);
    s_pManager->setGuideLayerEnable(true);
    // A guide the queue started sets the overlay's force; one begun directly keeps what it was.
    s_pManager->m_nUnforcibly = -1;
    if (s_pManager->m_pGuideLayer != nullptr) s_pManager->m_pGuideLayer->setForcibly(true);
}

// The arrays come from new and already belong to the manager, while the layers and nodes made by
// create need the retain calls below to outlive their removal from a parent. The two layers may be
// null, and the rest of the class tests them for it. No table is read here.
xpGuideManagement::xpGuideManagement()
    : m_pConditionList(new engine::Array()),
      m_pRecordList(new engine::Array()),
      m_pConditionQueue(new engine::Array()),
      m_pGuideLayer(xpGuideLayer::create()),
      m_pNewFunctionLayer(
          xpNewFunctionLayer::create(this, static_cast<SEL_GuideCallback>(&xpGuideManagement::newFunctionCallBack))),
      m_pNewFunctionNode(engine::Node::create()),
      m_pPathGuideArrow(engine::Node::create()) {
    engine::Menu::setGuideState(false);
    if (m_pGuideLayer != nullptr) m_pGuideLayer->retain();
    if (m_pNewFunctionLayer != nullptr) m_pNewFunctionLayer->retain();
    m_pNewFunctionNode->retain();
    m_pPathGuideArrow->retain();
}

void xpGuideManagement::reset() {
    // The guide and the queue go first, because both refer to entries of the tables that are about
    // to be replaced.
    guideEndByUnForcibly(true);
    initGuideList();
    initMenuItemProgress();
    checkGuideCondition(-1, -1, 0);
}

// Replaces both guide tables from one file. The two arrays belong to the parsed tree and are not
// freed on their own; root is released once on each way out.
void xpGuideManagement::initGuideList() {
    engine::json::Node* root = loadJson(kGuideFile);
    engine::json::Node* conditions = readArray(root, "guidecondition");
    engine::json::Node* records = readArray(root, "guidedesc");
    // Cleared before the file is judged, so a missing or malformed file leaves both tables empty
    // rather than keeping old entries.
    m_pConditionList->removeAllObjects();
    m_pRecordList->removeAllObjects();
    if (conditions == nullptr || records == nullptr) {
        engine::reportAssert("jni/../../Classes/ui/guide/xpGuideManagement", 249, __PRETTY_FUNCTION__, "false");
        if (root != nullptr) engine::json::free(root);
        return;
    }
    for (int i = 0; i < engine::json::getArraySize(conditions); ++i) {
        const engine::json::Node* item = engine::json::getArrayItem(conditions, i);
        if (item != nullptr && item->type == engine::json::TypeObject) m_pConditionList->addObject(readCondition(item));
    }
    for (int i = 0; i < engine::json::getArraySize(records); ++i) {
        const engine::json::Node* item = engine::json::getArrayItem(records, i);
        if (item == nullptr || item->type != engine::json::TypeObject) continue;
        xpGuideRecordDesc* record = xpGuideRecordDesc::create();
        record->setGuideId(readInt(item, "guideid", -1));
        engine::json::Node* steps = readArray(item, "guidestep");
        for (int j = 0; steps != nullptr && j < engine::json::getArraySize(steps); ++j) {
            const engine::json::Node* stepItem = engine::json::getArrayItem(steps, j);
            if (stepItem != nullptr && stepItem->type == engine::json::TypeObject) record->addStep(readStep(stepItem));
        }
        m_pRecordList->addObject(record);
    }
    engine::json::free(root);
}

// The first record with the id wins when the table holds duplicates, and null means there is none.
xpGuideRecordDesc* xpGuideManagement::findGuideRecordById(int guideId) const {
    for (engine::Object* object : *m_pRecordList) {
        xpGuideRecordDesc* record = static_cast<xpGuideRecordDesc*>(object);
        if (record->getGuideId() == guideId) return record;
    }
    return nullptr;
}

// The table is searched in order and the search stops at the first match, so one call starts or
// queues at most one guide. With both ids -1 it returns before the menu refresh.
int xpGuideManagement::checkGuideCondition(int taskId, int level, int taskState) {
    if (taskId == -1 && level == -1) return -1;
    setMenuItem(TOVRA::Role::shareRole()->m_nMainTaskProgress);
    for (engine::Object* object : *m_pConditionList) {
        xpGuideConditionDesc* condition = static_cast<xpGuideConditionDesc*>(object);
        // The tests against -1 are needed because an entry without the key also holds -1.
        // Otherwise a level event with taskId -1 could match each entry that has no task.
        const bool byLevel = level != -1 && condition->getLevel() == level;
        const bool byTask =
            taskId != -1 && condition->getTaskId() == taskId && condition->getTaskState() == taskState;
        if (!byLevel && !byTask) continue;
        const int guideId = condition->getGuideId();
        // Guide 55 skips the queue, so the checks in updateGuide do not delay it.
        if (guideId == 55) {
            guideBegin(55);
        } else {
            m_pConditionQueue->addObject(condition);
        }
        return guideId;
    }
    return -1;
}

// The queue holds conditions, not ids, so a guide that has a record but no condition cannot be
// queued this way. Calling it twice queues the guide twice.
void xpGuideManagement::addGuideByGuideId(int guideId) {
    if (guideId == -1) return;
    for (engine::Object* object : *m_pConditionList) {
        if (static_cast<xpGuideConditionDesc*>(object)->getGuideId() == guideId) {
            m_pConditionQueue->addObject(object);
            return;
        }
    }
}

// Needs all three: the done flag still 0, level 1 or lower, and no main task progress. It only
// queues; the start is left to updateGuide.
void xpGuideManagement::checkFistGuideCanBegin() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (role->m_bFirstGuideDone == 0 && role->getLevel() <= 1 && role->m_nMainTaskProgress <= 0) {
        addGuideByGuideId(1);
    }
}

int xpGuideManagement::getCurGuideListCount() const {
    return static_cast<int>(m_pConditionQueue->count());
}

// The overlay is asked only during a guide, so a flag left there from before is not reported.
int xpGuideManagement::getDragFlag() const {
    return m_bGuideing && m_pGuideLayer != nullptr ? m_pGuideLayer->getDragFlag() : -1;
}

// Each early return leaves the queue as it is, so a waiting guide is simply tried again on the
// next call.
void xpGuideManagement::updateGuide() {
    // Comes before the returns below, so the arrow follows the game state even while tutorials are
    // switched off or a dialog is open.
    updatePathGuideArrow();
    if (m_bCloseGuide) return;
    if (qorNpcTaskDialog::getIsShowing() || qorPlotManager::getIsPlotShowing() ||
        TOVRA::qorBattleLoading::getIsShowing()) {
        return;
    }
    qorSharedData* shared = qorSharedData::sharedData();
    if (shared->m_nCopyType != 0 || shared->getBattleMaster() != nullptr) return;
    if (xpShareData::shareXpShareData()->getLevelShow()) return;
    TOVRA::SceneLoader* scene =
        dynamic_cast<TOVRA::SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    // Placed above the queue test, so the level-up mark is cleared on menu type 3 even when no
    // guide is waiting.
    if (scene != nullptr && scene->getMainMenuType() == 3 && m_bLevelUp) m_bLevelUp = false;
    if (m_pConditionQueue->count() == 0 || m_bGuideing) return;

    xpGuideConditionDesc* condition = static_cast<xpGuideConditionDesc*>(m_pConditionQueue->objectAtIndex(0));
    // The extra reference keeps the condition valid for the whole start, whatever happens to the
    // queue meanwhile; it is given back after the removal.
    condition->retain();
    // Set before the start so that no second condition begins while the popup or icon is still on
    // screen. A guide that cannot run clears it again, and the next one gets its turn on a later
    // call.
    m_bGuideing = true;
    m_nUnforcibly = condition->getUnforcibly();
    // Only the value 1 makes a guide optional; an absent setting reads as -1 and counts as forced.
    if (m_pGuideLayer != nullptr) m_pGuideLayer->setForcibly(m_nUnforcibly != 1);
    if (condition->getNewFunction() == -1) {
        guideBegin(condition->getGuideId());
    } else {
        // The node is reused for each announcement, so the previous icon must go before a new one
        // is added.
        m_pNewFunctionNode->removeAllChildren();
        newFunction(condition);
        createNewFunctionNode(condition);
        setNewFuncIconMovePoint(condition);
        if (CQMainSceneLayer* layer = mainLayer()) layer->closeMeinMenu();
    }
    m_pConditionQueue->removeObject(condition);
    condition->release();
    updatePathGuideArrow();
}

// Leaves the queue alone, so one unusable guide does not cost the player those behind it.
void xpGuideManagement::abandonGuide(int guideId, const char* why) {
    engine::log("guide %d cannot run: %s", guideId, why);
    guideEndByUnForcibly(false);
    // Ending a guide does not clear this tag. Left set, it would make setGuideLayerEnable refuse
    // to enable the overlay.
    m_nCurMenuTag = -1;
}

// Callers may come here past the queue: checkGuideCondition for guide 55, and the announcement
// once its icon has landed. The steps are taken over first, then the menu item is checked, and
// only then is the overlay attached.
void xpGuideManagement::guideBegin(int guideId) {
    // Tutorials can be switched off while an announcement is on screen. Going through guideEnd
    // resets m_bGuideing, which would otherwise block the queue.
    if (m_bCloseGuide) {
        guideEnd();
        return;
    }
    m_bGuideing = true;
    m_nCurGuideId = guideId;
    xpGuideRecordDesc* record = findGuideRecordById(guideId);
    if (isEquipmentGuide(guideId)) {
        xpGuideRecordDesc* equipmentGuide = findGuideRecordById(200);
        // The step is looked up by its id, not by its place in the array.
        xpGuideStepDesc* step = equipmentGuide != nullptr
                                    ? equipmentGuide->findGuideStepById(guideId == 200 ? 2 : 3)
                                    : nullptr;
        xpYongBingDes* owner = nullptr;
        if (step != nullptr && equipmentOwner(guideId, owner)) {
            const int index = TOVRA::Role::shareRole()->firstEquipIndexR(owner);
            if (index >= 0) {
                engine::Rect rect = step->getGuideRect();
                // Turns a bag index into a cell of a grid six wide with cells 86 apart. Index 8 is
                // column 2, row 1, giving x = 2 * 86 - 66 = 106 and y = 204 - 86 = 118. The
                // rectangle is written into the loaded step and stays there until it is set again
                // or the table is reloaded.
                rect.origin.x = static_cast<float>((index % 6) * 86 - 66);
                rect.origin.y = static_cast<float>(204 - (index / 6) * 86);
                step->setGuideRect(rect);
            }
        }
    }
    if (record == nullptr || record->getStepArr()->count() == 0) {
        abandonGuide(guideId, record == nullptr ? "no record" : "no steps");
        return;
    }
    // Retained before the old array is released, since restarting the same guide makes both the
    // same object.
    record->getStepArr()->retain();
    if (m_pCurStepArr != nullptr) m_pCurStepArr->release();
    m_pCurStepArr = record->getStepArr();
    m_uNextStepIndex = 0;
    CQMainSceneLayer* layer = mainLayer();
    if (layer != nullptr && guideId != 11 && guideId != 1 && guideId != 55) layer->openMainMenu();
    // The step array is already stored at this point; abandonGuide releases it again through the
    // common ending.
    if (!setMenuItemAction(record)) {
        abandonGuide(guideId, "the first step's menu item is missing");
        return;
    }
    if (m_pGuideLayer != nullptr) {
        // Taken off any earlier parent first, because the overlay may still be attached from a
        // guide that was running. The reference held here covers the moment without a parent.
        m_pGuideLayer->retain();
        m_pGuideLayer->removeFromParent();
        sharedRoot()->addChild(m_pGuideLayer, kOverlayZ);
        m_pGuideLayer->release();
    }
    guideStepNext();
}

// Hides the menu item the first step is about and keeps its tag in m_nCurMenuTag. The caller
// guarantees at least one step.
bool xpGuideManagement::setMenuItemAction(xpGuideRecordDesc* record) {
    xpGuideStepDesc* first = static_cast<xpGuideStepDesc*>(record->getStepArr()->objectAtIndex(0));
    m_nCurMenuTag = first->getMenuItemTag();
    // Without a valid tag or with needplayer below 1 there is nothing to hide, which is a success
    // and not a failure.
    if (m_nCurMenuTag < 0 || first->getNeedPlayer() < 1) {
        m_nCurMenuTag = -1;
        return true;
    }
    CQMainSceneLayer* layer = mainLayer();
    // With no main layer open the item cannot be checked, so the guide may go on; the tag stays
    // marked.
    if (layer == nullptr) return true;
    engine::MenuItem* item = layer->getMenuItemByTag(m_nCurMenuTag);
    if (item == nullptr) return false;
    item->setVisible(false);
    return true;
}

void xpGuideManagement::guideStepNext() {
    // Ends a touch still in progress on the overlay before its step changes or the guide ends.
    guideLayerTouchCancel();
    if (m_pCurStepArr == nullptr || m_uNextStepIndex >= m_pCurStepArr->count()) {
        guideEnd();
        return;
    }
    xpGuideStepDesc* step = static_cast<xpGuideStepDesc*>(m_pCurStepArr->objectAtIndex(m_uNextStepIndex));
    // Advanced before the overlay is told, so a nested call from there would take the following
    // step instead of repeating this one.
    ++m_uNextStepIndex;
    if (m_pGuideLayer != nullptr) m_pGuideLayer->updateGuideSwallowsLayers(step);
}

// The common ending for finished, abandoned and reset guides. It can be called with no guide
// running, since each part copes with state that is already clear. m_nCurMenuTag is left to the
// callers.
void xpGuideManagement::guideEndByUnForcibly(bool clearQueue) {
    engine::Menu::setGuideState(false);
    if (m_pGuideLayer != nullptr) {
        m_pGuideLayer->releaseDragSprite();
        m_pGuideLayer->removeFromParent();
        m_pGuideLayer->setDragFlag(-1);
    }
    m_bGuideing = false;
    if (m_pCurStepArr != nullptr) {
        m_pCurStepArr->release();
        m_pCurStepArr = nullptr;
    }
    m_uNextStepIndex = 0;
    // Runs after m_bGuideing is cleared, otherwise the arrow would still count as hidden.
    updatePathGuideArrow();
    // Guide 16 is followed by guide 17. The id is cleared right after, so a second call does not
    // queue 17 again, and clearQueue below drops it along with the rest.
    if (m_nCurGuideId == 16) addGuideByGuideId(17);
    m_nCurGuideId = -1;
    // Set directly on the layer, because setGuideLayerEnable could refuse while a menu tag is
    // marked.
    if (m_pGuideLayer != nullptr) m_pGuideLayer->setEnabled(true);
    if (clearQueue) m_pConditionQueue->removeAllObjects();
}

void xpGuideManagement::setGuideLayerEnable(bool enable) {
    // Only enabling can be refused; a request to disable passes whatever the tag is.
    if (enable && m_nCurMenuTag != -1 && m_nCurMenuTag != 106) return;
    if (m_pGuideLayer == nullptr) return;
    m_pGuideLayer->setEnabled(enable);
    if (m_pGuideLayer->isRunning()) {
        // Touch is switched off and on again only while the layer is running; otherwise just the
        // enabled state changes.
        m_pGuideLayer->setTouchEnabled(false);
        m_pGuideLayer->setTouchEnabled(true, false);
    }
}

bool xpGuideManagement::isGuideLayerEnable() const {
    return m_pGuideLayer != nullptr && m_pGuideLayer->isEnabled();
}

void xpGuideManagement::guideLayerTouchCancel() {
    if (m_pGuideLayer != nullptr) m_pGuideLayer->touchCancelled(nullptr);
}

void xpGuideManagement::addFirstGuideLayer() {
    // The exist mark is set only when the layer was really made.
    if (xpGuideFirstLayer* layer = xpGuideFirstLayer::create()) {
        setFirstLayerExist(true);
        sharedRoot()->addChild(layer, kFirstLayerZ);
    }
}

// ---- new function ---------------------------------------------------------------------------

void xpGuideManagement::newFunction(xpGuideConditionDesc* condition) {
    if (m_pNewFunctionLayer == nullptr) return;
    m_pNewFunctionLayer->setNewFunctionInfo(condition);
    // Stored in the popup because newFunctionMoveCallBack reads it back later to know which guide
    // to begin.
    m_pNewFunctionLayer->setGuideId(condition->getGuideId());
    m_pNewFunctionLayer->setVisible(true);
    m_pNewFunctionLayer->removeFromParent();
    sharedRoot()->addChild(m_pNewFunctionLayer, kNewFunctionZ);
}

// Puts the icon in the middle of the window, where its flight starts. A missing picture or item
// leaves the node empty, and the announcement still goes on.
void xpGuideManagement::createNewFunctionNode(xpGuideConditionDesc* condition) {
    const engine::Size win = qorUtil::getWinSize();
    m_pNewFunctionNode->stopAllActions();
    m_pNewFunctionNode->setAnchorPoint(engine::Point(0, 0));
    m_pNewFunctionNode->setPosition(engine::Point(win.width / 2, win.height / 2));
    m_pNewFunctionNode->removeFromParent();
    sharedRoot()->addChild(m_pNewFunctionNode, kNewFunctionZ);
    const int guideId = condition->getGuideId();
    if (isEquipmentGuide(guideId)) {
        xpYongBingDes* owner = nullptr;
        TOVRA::GameItem* item =
            equipmentOwner(guideId, owner) ? TOVRA::Role::shareRole()->getEquipmentForGuide(owner) : nullptr;
        if (item != nullptr) {
            if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(item->m_nIconId)) {
                icon->setTag(kIconTag);
                m_pNewFunctionNode->addChild(icon);
            }
        }
        // Equipment guides show an item icon and have no menu button to hide, so m_nCurMenuTag
        // stays untouched.
        return;
    }
    if (engine::Sprite* icon = engine::Sprite::create(condition->getUiResPath())) {
        icon->setTag(kIconTag);
        m_pNewFunctionNode->addChild(icon);
    }
    const int tag = condition->getMenuItemTag();
    // An icon that does not fly leaves its menu item visible; both coordinates must be -1 for
    // that.
    if (tag < 0 || (condition->getTargetX() == -1 && condition->getTargetY() == -1)) return;
    CQMainSceneLayer* layer = mainLayer();
    engine::MenuItem* item = layer != nullptr ? layer->getMenuItemByTag(tag) : nullptr;
    if (item == nullptr) return;
    // The real button is hidden so that it does not show beside the icon flying towards it, and
    // its tag is remembered below.
    item->setVisible(false);
    m_nCurMenuTag = tag;
}

// The target coordinates only decide whether the icon flies; the landing point itself comes from
// the menu item or from the fixed corner position.
void xpGuideManagement::setNewFuncIconMovePoint(xpGuideConditionDesc* condition) {
    if (condition->getTargetX() == -1 && condition->getTargetY() == -1) {
        m_tNewFuncIconMovePoint = engine::Point(-1, -1);
        return;
    }
    CQMainSceneLayer* layer = mainLayer();
    if (layer == nullptr) return;
    const int tag = condition->getMenuItemTag();
    if (tag >= 0) {
        m_tNewFuncIconMovePoint = layer->getMenuItemPositionByTag(tag);
    } else {
        // Measured from the right edge, so a window 1136 wide gives the point (1083, 65).
        m_tNewFuncIconMovePoint = engine::Point(qorUtil::getWinSize().width - 53, 65);
    }
}

void xpGuideManagement::newFunctionCallBack() {
    if (m_pNewFunctionLayer != nullptr) m_pNewFunctionLayer->setVisible(false);
    // The point (-1, -1) means no flight, so the step after the landing is run at once.
    if (m_tNewFuncIconMovePoint.x == -1 && m_tNewFuncIconMovePoint.y == -1) {
        newFunctionMoveCallBack();
        return;
    }
    // The landing callback is the second part of the sequence, so the guide cannot begin before
    // the icon has arrived.
    m_pNewFunctionNode->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kIconFlight, m_tNewFuncIconMovePoint)),
        engine::Call::create(this, &xpGuideManagement::newFunctionMoveCallBack)));
    if (KTOVRA::DisableTouchLayer* block = KTOVRA::DisableTouchLayer::create(kTouchBlockSeconds)) {
        block->setUserObject(engine::String::create(kTouchBlockName));
        block->setTouchPriority(kTouchBlockPriority);
        sharedRoot()->addChild(block, kNewFunctionZ);
    }
}

void xpGuideManagement::newFunctionMoveCallBack() {
    const int guideId = m_pNewFunctionLayer != nullptr ? m_pNewFunctionLayer->getGuideId() : -1;
    // A new function without a guide ends here. Clearing the flag lets updateGuide take the next
    // condition.
    if (guideId == -1) {
        m_bGuideing = false;
    } else {
        guideBegin(guideId);
    }
    // The popup and the icon node only leave their parent; the manager keeps both for the next
    // announcement.
    if (m_pNewFunctionLayer != nullptr) m_pNewFunctionLayer->removeFromParent();
    m_pNewFunctionNode->removeFromParent();
}

// ---- menu unlocks -------------------------------------------------------------------------

void xpGuideManagement::initMenuItemProgress() {
    engine::json::Node* root = loadJson(kMenuProgressFile);
    engine::json::Node* entries = readArray(root, "menuprogress");
    if (entries == nullptr) {
        engine::log("guide: %s has no menu unlock table; the table stays", kMenuProgressFile);
        if (root != nullptr) engine::json::free(root);
        return;
    }
    // Cleared only after the new table was found, so a bad file leaves the unlocks already loaded
    // in force.
    m_vMenuProgress.clear();
    for (int i = 0; i < engine::json::getArraySize(entries); ++i) {
        const engine::json::Node* item = engine::json::getArrayItem(entries, i);
        if (item == nullptr || item->type != engine::json::TypeObject) continue;
        _MenuProgress entry;
        entry.task = readInt(item, "task", -1);
        entry.progress = readInt(item, "progress", -1);
        entry.level = readInt(item, "level", -1);
        entry.tag = readInt(item, "tag", -1);
        entry.vip = readInt(item, "vip", -1);
        entry.tips = readString(item, "tips");
        m_vMenuProgress.push_back(entry);
    }
    engine::json::free(root);
}

// The caller passes the progress, while level and accepted tasks are read from the role. Entries
// are only ever added to the layer here, not taken away.
void xpGuideManagement::setMenuItem(int progress) {
    CQMainSceneLayer* layer = mainLayer();
    if (layer == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    for (const _MenuProgress& entry : m_vMenuProgress) {
        // Only tags from 0 to 3999 are handed to the main layer, even when tutorials are off.
        if (entry.tag < 0 || entry.tag > 3999) continue;
        bool add = false;
        if (m_bCloseGuide) {
            add = true;
        } else if (entry.progress >= 0) {
            // The progress rule decides alone when it is set, and the level is looked at only
            // without it. An entry for progress 12 and task 30 opens at progress 12, or earlier
            // while the role holds task 30.
            add = progress >= entry.progress || (entry.task >= 0 && role->getTaskByID(entry.task) != nullptr);
        } else if (entry.level >= 0) {
            add = role->getLevel() >= entry.level;
        }
        if (add) layer->addMainMenuItem(entry.tag);
    }
}

// Several entries may carry the same tag, and one satisfied condition in one of them is enough. A
// tag without entries is locked, except while tutorials are off, when each tag counts as open.
bool xpGuideManagement::getMenuItemState(int tag) const {
    if (m_bCloseGuide) return true;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    for (const _MenuProgress& entry : m_vMenuProgress) {
        if (entry.tag != tag) continue;
        if (entry.progress >= 0 && (role->m_nMainTaskProgress >= entry.progress ||
                                    (entry.task >= 0 && role->getTaskByID(entry.task) != nullptr))) {
            return true;
        }
        if (entry.level >= 0 && role->getLevel() >= entry.level) return true;
        if (entry.vip >= 0 && role->m_nVipLevel >= entry.vip) return true;
    }
    return false;
}

// Looks only at the tag, so the hint is found whether or not the item is already unlocked.
const char* xpGuideManagement::getMenuItemTisp(int tag) const {
    for (const _MenuProgress& entry : m_vMenuProgress) {
        if (entry.tag == tag) return qorUtil::atu_rtBuf(entry.tips.c_str());
    }
    return nullptr;
}

// ---- path arrow ------------------------------------------------------------------------------

engine::Node* xpGuideManagement::addPathGuideArrow() {
    // Rebuilds the content of the one shared node, so a heads-up layer made anew does not end up
    // with two arrows in it.
    m_pPathGuideArrow->removeAllChildren();
    m_pPathGuideArrow->stopAllActions();
    // The line above also stopped any waiting show action. With the flag left set,
    // showPathArrowLater would refuse from then on.
    m_bPathArrowShowPending = false;
    engine::Node* content = engine::Node::create();
    engine::Sprite* arrow = engine::Sprite::create("ui/guide/nui_tishi02.png");
    if (arrow != nullptr) {
        // The anchor at the top centre makes the arrow hang below the node's origin.
        arrow->setAnchorPoint(engine::Point(0.5f, 1));
        content->addChild(arrow);
        if (engine::Sprite* bubble = engine::Sprite::create("ui/guide/nui_tishi01.png")) {
            bubble->setUserObject(engine::String::create("guideArrow_normal"));
            bubble->setAnchorPoint(engine::Point(0.5f, 1));
            // The bubble's top edge meets the arrow's lower edge: an arrow 40 high puts the bubble
            // at y = -40.
            bubble->setPosition(engine::Point(0, arrow->boundingBox().getMinY()));
            const engine::Size size = bubble->getContentSize();
            if (engine::TtfLabel* label = engine::TtfLabel::create(qorUtil::atu_rtBuf("点击寻路"), KTOVRA::defaultFont(), 16)) {
                label->setColor(engine::Color3(255, 255, 255));
                label->setPosition(engine::Point(size.width / 2, size.height / 2));
                bubble->addChild(label);
            }
            content->addChild(bubble);
        }
    }
    m_pPathGuideArrow->addChild(content);
    // The arrow bobs inside the node, so the heads-up layer may place the node afterwards.
    content->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.3f, engine::Point(0, 10)), engine::MoveBy::create(0.3f, engine::Point(0, -10)),
        engine::Delay::create(0.2f))));
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Starts hidden before the first main task is done, the same limit updatePathGuideArrow uses.
    if (role->m_nMainTaskProgress < 1) m_pPathGuideArrow->setVisible(false);
    if (role->getLevel() > 9) m_pPathGuideArrow->removeFromParent();
    return m_pPathGuideArrow;
}

void xpGuideManagement::showPathArrowLater() {
    // updatePathGuideArrow comes here on each frame while the arrow is hidden but allowed, so
    // without this test the show actions would pile up.
    if (m_bPathArrowShowPending) return;
    m_bPathArrowShowPending = true;
    engine::Action* show = engine::Sequence::create(
        engine::Delay::create(1), engine::Call::create(this, &xpGuideManagement::pathGuideArrowShow));
    show->setTag(kPathArrowShowTag);
    m_pPathGuideArrow->runAction(show);
}

void xpGuideManagement::pathGuideArrowShow() {
    // Cleared on showing, so that a later hide can schedule the arrow again.
    m_bPathArrowShowPending = false;
    m_pPathGuideArrow->setVisible(true);
}

// Hides the arrow at once but brings it back only after a delay, so short gaps between two
// blocking states do not make it flicker.
void xpGuideManagement::updatePathGuideArrow() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    TOVRA::SceneLoader* scene =
        dynamic_cast<TOVRA::SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    const bool hidden = m_bGuideing || role->m_nMainTaskProgress < 1 ||
                        (scene != nullptr && scene->roleIsSearchAutoMove()) ||
                        qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI") != nullptr;
    if (hidden) {
        m_pPathGuideArrow->setVisible(false);
        // A show action still waiting has to be stopped as well, or it would reveal the arrow in
        // the middle of a guide or battle.
        if (m_bPathArrowShowPending) {
            m_pPathGuideArrow->stopActionByTag(kPathArrowShowTag);
            m_bPathArrowShowPending = false;
        }
    } else if (!m_pPathGuideArrow->isVisible()) {
        showPathArrowLater();
    }
    // From level 10 on the arrow leaves the heads-up layer. The manager's own reference keeps the
    // node valid, and a further call without a parent changes nothing more.
    if (role->getLevel() > 9) m_pPathGuideArrow->removeFromParent();
}
