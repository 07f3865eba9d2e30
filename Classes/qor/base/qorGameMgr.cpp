/*
 * Manages the screens shown on one root layer: creators are registered by name, opens and closes
 * are queued as records, and tick applies them in order. An open first closes or hides related and
 * mutually exclusive screens, then adds the new one; a close removes the newest instance and shows
 * again what the relations had hidden. Open screens are tracked in an array of instances per name
 * and in one list of names in opening order, and the two must change together. Screens have to be
 * registered before an operation on them is applied, because a push of an unknown name is dropped.
 */
#include "qor/base/qorGameMgr.h"

#include "engine/actions/CallNode.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tintable.h"
#include "engine/texture/Textures.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "qor/base/qorLayerRelationNode.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/base/qorStrListObj.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSetDefaultTexturesFile.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "ui/system/qorSettingDlg.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/task/qorPlotManager.h"

namespace {

// Lifts a screen that is fading out above siblings with a lower order until its animation ends.
constexpr int kFadeOutZOrder = 30000;

// Relation types, stored on the owner's record.
constexpr int kRelationClose = 0;
// Hidden when the owner opens and shown again when the owner is popped.
constexpr int kRelationHide = 1;
// Hidden by layerOperatorManuRelation instead of by the open, but also shown again when the owner
// is popped.
constexpr int kRelationHideOnRequest = 2;

}  // namespace

qorGameMgr* qorGameMgr::sharedGameMgr() {
    static qorGameMgr* s_pManager = new qorGameMgr();
    // The set-up runs after construction, not inside it, so that code started by firstUse can call
    // sharedGameMgr and get the finished pointer.
    if (s_pManager->m_bFirstUse) {
        s_pManager->firstUse();
    }
    return s_pManager;
}

qorGameMgr::qorGameMgr()
    : m_pLayerInfoDict(engine::Dictionary::create()),
      m_pLayerDict(engine::Dictionary::create()),
      m_pOperatorArr(engine::Array::createWithCapacity(16)),
      m_pMutexDict(engine::Dictionary::create()) {
    // Matches the releases in the destructor; the containers live as long as the manager.
    m_pLayerInfoDict->retain();
    m_pLayerDict->retain();
    m_pOperatorArr->retain();
    m_pMutexDict->retain();
}

qorGameMgr::~qorGameMgr() {
    m_pLayerInfoDict->release();
    m_pLayerDict->release();
    m_pOperatorArr->release();
    m_pMutexDict->release();
    if (m_pSysGameLayer != nullptr) m_pSysGameLayer->release();
    if (m_pScene != nullptr) m_pScene->release();
}

void qorGameMgr::firstUse() {
    // Cleared before anything else, since a nested sharedGameMgr call during the set-up would
    // otherwise start it again.
    m_bFirstUse = false;
    qorNetConnect::sharedNetConnect();
    m_pScene = engine::Scene::create();
    m_pScene->retain();
    m_pSysGameLayer = qorSysGameLayer::create();
    if (ENGINE_ASSERT(m_pSysGameLayer != nullptr)) {
        m_pSysGameLayer->retain();
        m_pScene->addChild(m_pSysGameLayer);
    }
}

void qorGameMgr::registerGameLayerRelation() {
    const engine::Size winSize = qorUtil::getWinSize();
    // Three slots for each 64 by 64 cell of the window: 1024 by 768 gives 16 * 12 * 3 = 576. The
    // product is cut to a whole number at the end, so partial cells still add their share.
    const int mapSlots = static_cast<int>((winSize.width / 64.0f) * (winSize.height / 64.0f) * 3.0f);
    xpShareData::shareXpShareData();
    qorSptMapPool::sharedQorSptMapPool()->createMapPngPool(mapSlots);
    qorSptMapPool::sharedQorSptMapPool()->setImageType(1);
    engine::Textures::getInstance().setReloadHook(
        [] { qorSptMapPool::sharedQorSptMapPool()->sysTextureReload(); });
    qorAsyncDecodePng::sharedAsyncDecodePng()->setProcessCapacity(4);
    qorPngResPool::sharedPngResPool()->initWithFile(WUtil::GetAllFilePath("cache/qorPngFilePool.bin"));
    qorComMenuItemDelegate::sharedComMenuItemDelegate();
    qorAudio::setMusicOpen(qorSettingDlg::getIsMusicOpen());
    qorAudio::setEffectOpen(qorSettingDlg::getIsEffectOpen());
    qorSetDefaultTexturesFile("defaultnull_release.png");
    qorScreenRegistry::registerInto(sharedGameMgr(), qorScreenRegistry::screens());
}

// Returns to a state with no queued operations, no open screens and no registered names. The scene
// and the root layer are kept, but screens must be registered again before a push has an effect.
void qorGameMgr::reset() {
    m_bIsGotoFirstLayer = false;
    // Pending opens and closes are dropped, not applied.
    m_pOperatorArr->removeAllObjects();
    if (m_pSysGameLayer != nullptr) {
        m_pSysGameLayer->popAllNoProtectChildren();
        // The error layer stays on the root layer: the busy spinner a request left waiting for
        // its reply would swallow every touch on the next stage, and a notice or a message box
        // left on show would read as the next one's (the notice's label goes first: it reads the
        // notice to its end).
        for (engine::Node* child : m_pSysGameLayer->getChildren()) {
            auto* errors = dynamic_cast<ErrShowLayer*>(child);
            if (errors == nullptr) continue;
            errors->closeAllCircleLoading();
            errors->removeChildByTag(ErrShowLayer::kStringTag, true);
            errors->setNotifyMsgString(nullptr);
            errors->takeDownMessageBox();
        }
    }
    for (const engine::Dictionary::Element& entry : *m_pLayerDict) {
        for (engine::Object* layer : *static_cast<engine::Array*>(entry.object)) {
            // Done while m_pLayerDict still holds the screens; removing its entries below gives up
            // those references, after which the pointers might not be valid.
            qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(layer);
        }
    }
    m_pLayerDict->removeAllObjects();
    m_lstLayerOrder.clear();
    m_pLayerInfoDict->removeAllObjects();
    m_pMutexDict->removeAllObjects();
}

// --- registry --------------------------------------------------------------------------

bool qorGameMgr::registerLayerCreateFunc(const std::string& name, SEL_CreateLayerFunc createFunc) {
    // The first registration of a name stays in force; false tells the caller that its creator was
    // not stored.
    if (m_pLayerInfoDict->objectForKey(name) != nullptr) {
        return false;
    }
    qorLayerInfoNode* info = qorLayerInfoNode::create();
    info->setCreateLayerFunc(createFunc);
    m_pLayerInfoDict->setObject(info, name);
    return true;
}

void qorGameMgr::unRegisterLayerCeateFunc(const std::string& name) {
    m_pLayerInfoDict->removeObjectForKey(name);
}

bool qorGameMgr::setLayerRelation(const std::string& name, const std::string& relatedName, int kind) {
    qorLayerInfoNode* info = getLayerInfo(name);
    if (info == nullptr) {
        return false;
    }
    // The relation is one-way: it sits on the record of name and does nothing when relatedName is
    // opened. relatedName need not be registered yet.
    info->pushRelationLayer(kind, relatedName);
    return true;
}

void qorGameMgr::setLayerSingle(const std::string& name, bool single) {
    qorLayerInfoNode* info = getLayerInfo(name);
    if (info != nullptr) {
        info->setSingle(single);
    }
}

void qorGameMgr::pushMutex(const std::string& group, const std::string& name) {
    qorStrListObj* members = static_cast<qorStrListObj*>(m_pMutexDict->objectForKey(group));
    // A group comes into being with its first member.
    if (members == nullptr) {
        members = qorStrListObj::create();
        m_pMutexDict->setObject(members, group);
    }
    members->push(name);
}

void qorGameMgr::popMutex(const std::string& group, const std::string& name) {
    qorStrListObj* members = static_cast<qorStrListObj*>(m_pMutexDict->objectForKey(group));
    if (members != nullptr) {
        members->remove(name);
    }
}

bool qorGameMgr::isMutex(const std::string& nameA, const std::string& nameB) const {
    // Sharing a single group is enough. Given the same name twice, this is true as soon as one
    // group holds it, and pushOperation relies on that to close an earlier instance.
    for (const engine::Dictionary::Element& group : *m_pMutexDict) {
        const qorStrListObj* members = static_cast<const qorStrListObj*>(group.object);
        if (members->contains(nameA) && members->contains(nameB)) {
            return true;
        }
    }
    return false;
}

qorLayerInfoNode* qorGameMgr::getLayerInfo(const std::string& name) const {
    return static_cast<qorLayerInfoNode*>(m_pLayerInfoDict->objectForKey(name));
}

std::vector<std::string> qorGameMgr::getRegisteredNames() const {
    std::vector<std::string> names;
    for (const engine::Dictionary::Element& entry : *m_pLayerInfoDict) {
        names.push_back(entry.strKey);
    }
    return names;
}

std::vector<std::string> qorGameMgr::getMutexMembers(const std::string& group) const {
    const qorStrListObj* members = static_cast<const qorStrListObj*>(m_pMutexDict->objectForKey(group));
    if (members == nullptr) {
        return {};
    }
    return std::vector<std::string>(members->getList().begin(), members->getList().end());
}

// --- opening and closing ------------------------------------------------------------------

namespace {

qorLayerOperatorRecord* makeRecord(short type, const std::string& name, int zOrder, bool fade) {
    qorLayerOperatorRecord* record = qorLayerOperatorRecord::create();
    record->setOperatorType(type);
    record->setLayerName(name);
    record->setZorder(zOrder);
    record->setFade(fade);
    return record;
}

}  // namespace

bool qorGameMgr::pushLayer(const std::string& name, int zOrder, bool fade) {
    // Nothing opens yet, so true means queued, not opened; an unknown name or a creator that
    // refuses shows no error here.
    m_pOperatorArr->addObject(makeRecord(qorLayerOperatorRecord::kPush, name, zOrder, fade));
    return true;
}

void qorGameMgr::popLayer(const std::string& name, bool fade) {
    // The order 0 is a filler: popOperation takes just the name and the fade flag.
    m_pOperatorArr->addObject(makeRecord(qorLayerOperatorRecord::kPop, name, 0, fade));
}

bool qorGameMgr::pushLayerAtOnce(const std::string& name, int zOrder, bool fade) {
    // Runs past the queue, so it takes effect before operations that were queued earlier and are
    // still waiting.
    applyRecord(makeRecord(qorLayerOperatorRecord::kPush, name, zOrder, fade));
    return true;
}

void qorGameMgr::popLayerAtOnce(const std::string& name, bool fade) {
    applyRecord(makeRecord(qorLayerOperatorRecord::kPop, name, 0, fade));
}

void qorGameMgr::popAllLayer() {
    // Sound stops at once and the screens leave the root layer at once, but the book-keeping is
    // left to the queued pops. Until a tick applies them, getLayer and getLayerInstanceCount still
    // report these screens.
    qorAudio::sharedEngine()->stopAllEffects();
    qorAudio::sharedEngine()->stopBackgroundMusic(true);
    for (const engine::Dictionary::Element& entry : *m_pLayerInfoDict) {
        // One pop per open instance, so a screen opened twice is forgotten too.
        unsigned int pops = getLayerInstanceCount(entry.strKey);
        // Two open instances queue two pops. A screen with none still gets one: it closes an
        // instance whose push is waiting earlier in the queue, and it shows again the screens that
        // the relations hide.
        for (unsigned int i = 0; i < (pops > 0 ? pops : 1); ++i) {
            popLayer(entry.strKey, false);
        }
    }
    // The screens leave the scene now: they must hear no message until their
    // queued pops forget them on the next tick.
    for (const engine::Dictionary::Element& entry : *m_pLayerDict) {
        for (engine::Object* layer : *static_cast<engine::Array*>(entry.object)) {
            qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(layer);
        }
    }
    if (m_pSysGameLayer != nullptr) {
        m_pSysGameLayer->popAllNoProtectChildren();
    }
    xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()
        ->initRoleLevelUpEffext();
    xpGuideManagement::sharedXpGuideManagement()->guideEndByUnForcibly(1);
}

void qorGameMgr::applyRecord(qorLayerOperatorRecord* record) {
    // Shared by tick and the AtOnce calls, so queued and immediate operations follow the same
    // steps.
    switch (record->getOperatorType()) {
        case qorLayerOperatorRecord::kPush:
            pushOperation(record->getLayerName(), record->getZorder(), record->getFade());
            break;
        case qorLayerOperatorRecord::kPop:
            popOperation(record->getLayerName(), record->getFade());
            break;
        default:
            break;
    }
}

void qorGameMgr::pushOperation(const std::string& name, int zOrder, bool fade) {
    // The order matters: create the screen, apply relations, apply groups, then add and record it.
    // Creating first means a refusal leaves the other screens alone, and recording last keeps the
    // closes below from picking the new instance.
    qorLayerInfoNode* pPushLayerInfoNode = getLayerInfo(name);
    if (pPushLayerInfoNode == nullptr) {
        return;
    }
    pPushLayerInfoNode->retain();  // a relation's close may run code that changes the registry
    // A single screen already open is not made again, but its relations and
    // group still apply. Any other screen applies them only once it exists:
    // a creator that refuses leaves every open screen as it was.
    const bool singleOpen = pPushLayerInfoNode->getSingle() && getLayer(name) != nullptr;
    engine::Layer* layer = nullptr;
    if (!singleOpen &&
        ENGINE_ASSERT_IN("Classes/qor/base/qorGameMgr", pPushLayerInfoNode->getCreateLayerFunc())) {
        layer = pPushLayerInfoNode->getCreateLayerFunc()();
    }
    if (layer == nullptr && !singleOpen) {
        pPushLayerInfoNode->release();
        return;
    }
    if (layer != nullptr) {
        layer->retain();  // held while the closes below run other screens' code
    }
    // A copy, because a close in the loop can run code that changes this screen's relations.
    engine::Array* relations = engine::Array::createWithArray(pPushLayerInfoNode->getRelationNodeArr());
    for (engine::Object* object : *relations) {
        qorLayerRelationNode* relation = static_cast<qorLayerRelationNode*>(object);
        if (relation->getRelationType() == kRelationClose) {
            // Takes away the newest instance of the related name. As closeLayer is called and not
            // popOperation, screens hidden by the related one are not shown again.
            closeLayer(relation->getRelationLayerName(), false);
        } else if (relation->getRelationType() == kRelationHide) {
            setLayerVisable(relation->getRelationLayerName(), false);
        }
    }
    // The new screen is not stored yet, so a group that holds its own name
    // closes the instance opened before.
    const std::list<std::string> openNames = m_lstLayerOrder;
    // Walks the copy, since closeLayer erases from m_lstLayerOrder. A name stands in it once per
    // open instance, so two instances of an excluded screen are both closed.
    for (const std::string& open : openNames) {
        if (isMutex(open, name)) {
            closeLayer(open, false);
        }
    }
    pPushLayerInfoNode->release();
    // Reached by a single screen that was already open; its relations and groups have been applied
    // and there is nothing to add.
    if (layer == nullptr) {
        return;
    }
    layer->setAnchorPoint(engine::Point(0, 0));
    m_pSysGameLayer->addChild(layer, zOrder);
    if (fade) {
        fadeIn(layer);
    }
    // Looked up after the closes: closeLayer drops the array of a name when its last instance
    // goes, so a pointer fetched earlier could be stale.
    engine::Array* instances = openInstances(name);
    if (instances == nullptr) {
        instances = engine::Array::create();
        m_pLayerDict->setObject(instances, name);
    }
    instances->addObject(layer);
    // One entry per instance, not per name; closeLayer takes one out for each instance it removes.
    m_lstLayerOrder.push_back(name);
    // From here the root layer and the instance array hold the screen.
    layer->release();
}

void qorGameMgr::closeLayer(const std::string& name, bool fade) {
    engine::Array* instances = openInstances(name);
    // Closing a screen that is not open does nothing, which the spare pops from popAllLayer depend
    // on.
    if (instances == nullptr || instances->count() == 0) {
        return;
    }
    engine::Layer* layer = static_cast<engine::Layer*>(instances->lastObject());
    // Keeps the screen alive through the steps below. After popAllLayer it has already left the
    // root layer, so the array's reference might be the last one.
    layer->retain();
    instances->removeLastObject();
    // An empty array is not kept, and instances must not be used after this.
    if (instances->count() == 0) {
        m_pLayerDict->removeObjectForKey(name);
    }
    // The newest instance is the last occurrence of the name in the open order.
    for (auto it = m_lstLayerOrder.end(); it != m_lstLayerOrder.begin();) {
        // Searching from the end, an order of A, B, A becomes A, B when A is closed, so the older
        // instance keeps its place.
        --it;
        if (*it == name) {
            m_lstLayerOrder.erase(it);
            break;
        }
    }
    // Message handling and notice listeners are cut before the removal or the fade, so a screen
    // still fading out gets no more calls from them.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(layer);
    NotifyManager::shareNotifyManager()->cancelScreenListeners(layer);
    if (fade) {
        // A screen already off the scene needs no fade. Otherwise its parent's reference keeps it
        // alive until fadeOutEnded, although it is no longer recorded as open.
        if (layer->getParent() != nullptr) {
            layer->getParent()->reorderChild(layer, kFadeOutZOrder);
            fadeOut(layer);
        }
    } else {
        layer->removeFromParentAndCleanup(true);
        // Let the screen go first, so that the textures it alone used are dropped too.
        layer->release();
        removeUnUseTexture();
        return;
    }
    layer->release();
}

void qorGameMgr::popOperation(const std::string& name, bool fade) {
    // The close comes first and the record is fetched after it, because closing can run code that
    // changes the registry.
    closeLayer(name, fade);
    qorLayerInfoNode* info = getLayerInfo(name);
    if (info == nullptr) {
        return;
    }
    engine::Array* relations = engine::Array::createWithArray(info->getRelationNodeArr());
    for (engine::Object* object : *relations) {
        qorLayerRelationNode* relation = static_cast<qorLayerRelationNode*>(object);
        if (relation->getRelationType() == kRelationHide ||
            relation->getRelationType() == kRelationHideOnRequest) {
            // Happens even when name had no open instance, and affects the newest instance of the
            // related screen.
            setLayerVisable(relation->getRelationLayerName(), true);
        }
    }
}

engine::Array* qorGameMgr::openInstances(const std::string& name) const {
    return static_cast<engine::Array*>(m_pLayerDict->objectForKey(name));
}

// --- queries ---------------------------------------------------------------------------------

engine::Layer* qorGameMgr::getLayer(const std::string& name) const {
    engine::Array* instances = openInstances(name);
    if (instances == nullptr || instances->count() == 0) {
        return nullptr;
    }
    // With several instances open under one name, the newest stands for the name.
    return static_cast<engine::Layer*>(instances->lastObject());
}

const char* qorGameMgr::getForegroundLayerName() const {
    // Foreground means opened last, whatever the z order. The pointer belongs to the list entry
    // and must not be kept past a close.
    return m_lstLayerOrder.empty() ? nullptr : m_lstLayerOrder.back().c_str();
}

unsigned int qorGameMgr::getLayerInstanceCount(const std::string& name) const {
    engine::Array* instances = openInstances(name);
    return instances == nullptr ? 0 : instances->count();
}

unsigned int qorGameMgr::getQueuedOperatorCount() const {
    // Called from an operation that tick is applying, this still counts the records already
    // handled, since they are removed together after the loop.
    return m_pOperatorArr->count();
}

void qorGameMgr::setLayerVisable(const std::string& name, bool visible) {
    engine::Layer* layer = getLayer(name);
    if (layer != nullptr) {
        layer->setVisible(visible);
    }
}

int qorGameMgr::getTickTimes() const {
    return m_pSysGameLayer != nullptr ? m_pSysGameLayer->getTickTimes() : 0;
}

void qorGameMgr::layerOperatorManuRelation(const std::string& name) {
    qorLayerInfoNode* info = getLayerInfo(name);
    if (info == nullptr) {
        return;
    }
    // The live array is enough here, because the loop changes visibility and opens or closes
    // nothing.
    for (engine::Object* object : *info->getRelationNodeArr()) {
        qorLayerRelationNode* relation = static_cast<qorLayerRelationNode*>(object);
        if (relation->getRelationType() == kRelationHideOnRequest) {
            setLayerVisable(relation->getRelationLayerName(), false);
        }
    }
}

// --- animations --------------------------------------------------------------------------------

void qorGameMgr::fadeIn(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    // Grows from nothing to 1.1 in 0.1 s and settles at 1.0 in another 0.2 s, while the opacity
    // action runs for 0.4 s. The zero scale means the node stays invisible if its actions never
    // run.
    node->setScale(0.0f);
    engine::Sequence* scale =
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f));
    engine::Tintable* tint = dynamic_cast<engine::Tintable*>(node);
    if (tint != nullptr && dynamic_cast<engine::Layer*>(node) != nullptr) {
        // Lets the layer's opacity reach its children, so that the screen fades as a whole.
        tint->setCascadeOpacityEnabled(true);
        tint->setOpacity(64);
    }
    // Started as two separate actions so that they overlap; in one sequence the fade would wait
    // for the scaling.
    node->runAction(scale);
    node->runAction(engine::FadeIn::create(0.4f));
}

void qorGameMgr::fadeOut(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    // Both animations take 0.2 s together, and the callback follows them because it removes the
    // node they work on.
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.1f), engine::FadeOut::create(0.2f)),
        engine::CallNode::create(this, &qorGameMgr::fadeOutEnded)));
}

void qorGameMgr::fadeOutEnded(engine::Node* node) {
    // The removal stops the node's actions, this one included, and the node
    // lives until the action step ends: the textures are cleaned on the next tick.
    node->removeFromParentAndCleanup(true);
    // A flag is enough for several fades ending between two ticks: they share one clean-up.
    m_bTextureCleanUpDue = true;
}

void qorGameMgr::removeUnUseTexture() {
    engine::Textures::getInstance().removeUnusedTextures();
}

// --- tick -------------------------------------------------------------------------------------------

void qorGameMgr::tick() {
    // Placed ahead of the early returns, so the clean-up also runs on a tick with an empty queue
    // or a return to the login screen.
    if (m_bTextureCleanUpDue) {
        m_bTextureCleanUpDue = false;
        removeUnUseTexture();
    }
    if (m_bIsGotoFirstLayer) {
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        qorPlotManager::setIsPlotShowing(false);
        CQDataGlobal::sharedData()->setDnsState(2);
        // The pops are queued before the login push below, so the old screens are forgotten first
        // and the login screen is not closed by its own name's pop.
        popAllLayer();
        if (xpGuideManagement::sharedXpGuideManagement()->isGuideing()) {
            xpGuideManagement::sharedXpGuideManagement()->guideEnd();
        }
        CQDataGlobal::sharedData()->setCurrLoginPath(1);
        pushLayer("CQLoginLayer", 0, false);
        // Makes the return to login happen once per request.
        m_bIsGotoFirstLayer = false;
        // The pops and the login push wait for the next tick.
        return;
    }
    if (m_pOperatorArr->count() == 0) {
        return;
    }
    // Operations queued while applying (a screen opening another from its
    // initialisation) are applied in this tick, after the earlier ones.
    m_pOperatorArr->retain();
    // The count is read afresh on each pass, which is what picks up records added meanwhile. If an
    // operation calls reset, the queue is emptied and the loop ends.
    for (unsigned int i = 0; i < m_pOperatorArr->count(); ++i) {
        qorLayerOperatorRecord* record =
            static_cast<qorLayerOperatorRecord*>(m_pOperatorArr->objectAtIndex(i));
        // The operation may empty the queue, so the record needs a reference of its own while it
        // is being applied.
        record->retain();
        applyRecord(record);
        record->release();
    }
    // Removed together after the loop; taking records out during it would shift the indexes and
    // skip some.
    m_pOperatorArr->removeAllObjects();
    m_pOperatorArr->release();
}
