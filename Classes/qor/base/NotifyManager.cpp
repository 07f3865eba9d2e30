/*
 * Holds the notices waiting to be shown in one array, in sending order, and lets the registered
 * display layer draw from it. Floating texts and boxes share the array but are searched
 * separately, so neither kind blocks the other. Spinner requests pass straight to the layer and
 * are dropped when none is registered. Listeners are not retained, so an object that goes away
 * must be cancelled here, which covers both the queued notices and those on screen.
 */
#include "qor/base/NotifyManager.h"

#include <unordered_set>

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "qor/base/ErrShowLayer.h"
#include "ui/base/qorServerText.h"

NotifyManager NotifyManager::m_ShareNotifyManager;
bool NotifyManager::m_firstRun = true;

NotifyManager* NotifyManager::shareNotifyManager() {
    m_firstRun = false;
    return &m_ShareNotifyManager;
}

NotifyManager::NotifyManager() : m_pMsgQueue(new engine::Array()) {}

NotifyManager::~NotifyManager() {
    m_pMsgQueue->release();
}

void NotifyManager::SendNotifyMsg(const std::string& text, int showType, engine::Object* listener,
                                  SEL_NotifyMsg selector, int width, int height) {
    if (text.empty()) return;
    // Most notices carry a server's text (a refusal's cause, a push): each is cut to the one
    // bound before the floating text or the box lays it out.
    m_pMsgQueue->addObject(
        CQNotifyMsg::create(qorServerText::cut(text), showType, listener, selector, width, height));
}

int NotifyManager::findFirst(bool stringOnly) const {
    for (unsigned int i = 0; i < m_pMsgQueue->count(); ++i) {
        CQNotifyMsg* msg = static_cast<CQNotifyMsg*>(m_pMsgQueue->objectAtIndex(i));
        // Compares the whole show-type word, so anything other than plain 1 counts as a box. For
        // queued types 2, 1, 3 the first text is at index 1 and the first box at 0.
        if ((msg->getShowType() == kNotifyShowString) == stringOnly) return static_cast<int>(i);
    }
    return -1;
}

CQNotifyMsg* NotifyManager::takeAt(int index) {
    if (index < 0) return nullptr;
    CQNotifyMsg* msg =
        static_cast<CQNotifyMsg*>(m_pMsgQueue->objectAtIndex(static_cast<unsigned int>(index)));
    // The array's reference goes with the removal; this pair keeps the notice alive for the
    // caller, who must retain it to hold it longer, as the layer's setters do.
    msg->retain();
    msg->autorelease();
    m_pMsgQueue->removeObjectAtIndex(static_cast<unsigned int>(index));
    return msg;
}

CQNotifyMsg* NotifyManager::popNotifyMsgStringOnly() {
    return takeAt(findFirst(true));
}

CQNotifyMsg* NotifyManager::popNotifyMsgBox() {
    return takeAt(findFirst(false));
}

// Peeks without removing, which lets the layer clear the old text first and pop the new one a
// frame later.
CQNotifyMsg* NotifyManager::frontNotifyMsgStringOnly() const {
    int index = findFirst(true);
    if (index < 0) return nullptr;
    return static_cast<CQNotifyMsg*>(m_pMsgQueue->objectAtIndex(static_cast<unsigned int>(index)));
}

CQNotifyMsg* NotifyManager::frontNotifyMsg() const {
    if (m_pMsgQueue->count() == 0) return nullptr;
    return static_cast<CQNotifyMsg*>(m_pMsgQueue->objectAtIndex(0));
}

void NotifyManager::clearAllNotifyMsg() {
    // Affects waiting notices only; those already on screen stay and can still answer.
    m_pMsgQueue->removeAllObjects();
}

unsigned int NotifyManager::getNotifyMsgCount() const {
    return m_pMsgQueue->count();
}

void NotifyManager::showCircleLoading() {
    if (m_pErrShowLayer != nullptr) m_pErrShowLayer->showCircleLoading();
}

void NotifyManager::closeCircleLoading() {
    if (m_pErrShowLayer != nullptr) m_pErrShowLayer->closeCircleLoading();
}

void NotifyManager::closeAllCircleLoading() {
    if (m_pErrShowLayer != nullptr) m_pErrShowLayer->closeAllCircleLoading();
}

void NotifyManager::cancelListenersWhere(const std::function<bool(engine::Object*)>& matches) {
    for (unsigned int i = 0; i < m_pMsgQueue->count(); ++i) {
        CQNotifyMsg* msg = static_cast<CQNotifyMsg*>(m_pMsgQueue->objectAtIndex(i));
        if (msg->getListener() != nullptr && matches(msg->getListener())) msg->setListener(nullptr);
    }
    if (m_pErrShowLayer == nullptr) return;
    // Notices on screen have left the queue, so the loop above cannot reach them.
    CQNotifyMsg* shown[] = {m_pErrShowLayer->getNotifyMsgString(), m_pErrShowLayer->getNotifyMsgBox()};
    for (CQNotifyMsg* msg : shown) {
        // The listener is tested again for each slot: when one object sent both notices, the first
        // pass has already cleared it from the second.
        if (msg != nullptr && msg->getListener() != nullptr && matches(msg->getListener()))
            m_pErrShowLayer->cancleCurrentListen(msg->getListener());
    }
}

void NotifyManager::cancleCurrentMessageBoxListener(engine::Object* listener) {
    if (listener == nullptr) return;
    cancelListenersWhere([listener](engine::Object* candidate) { return candidate == listener; });
}

void NotifyManager::cancelScreenListeners(engine::Node* screen) {
    if (screen == nullptr) return;
    // Listeners are compared by address only: a queued listener may already be gone.
    std::unordered_set<const engine::Object*> nodes;
    // Walks the whole tree under the screen, the screen included, with an explicit stack instead
    // of recursion.
    std::vector<engine::Node*> pending{screen};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        // Stored as an engine::Object pointer, the type listeners are held in, so the addresses
        // can be compared directly.
        nodes.insert(node);
        for (engine::Node* child : node->getChildren()) pending.push_back(child);
    }
    // Capturing the set by reference works because the predicate is used only during this call.
    cancelListenersWhere([&nodes](engine::Object* candidate) { return nodes.count(candidate) != 0; });
}
