/*
 * Keeps the handlers of one main type sorted by falling priority and offers each message to them
 * until one consumes it. Handlers may register and unregister while a message is being delivered,
 * so delivery walks a copy of the list and checks it against the live one.
 */
#include "net/socket/qorNetHandleNode.h"

#include "engine/base/Array.h"
#include "net/socket/qorTargetHandle.h"

qorNetHandleNode* qorNetHandleNode::create(int mainType) {
    qorNetHandleNode* node = new qorNetHandleNode(mainType);
    node->autorelease();
    return node;
}

qorNetHandleNode::qorNetHandleNode(int mainType)
    : m_nMainType(mainType), m_pHandles(new engine::Array()), m_pRemoves(new engine::Array()) {}

qorNetHandleNode::~qorNetHandleNode() {
    m_pHandles->release();
    m_pRemoves->release();
}

void qorNetHandleNode::addTargetHandle(engine::Object* target, SEL_HandleSegment handler, int priority) {
    // A pair that is already present keeps its old priority and place, even if a different
    // priority is passed.
    if (getTargetHandle(target, handler) != nullptr) {
        return;
    }
    unsigned int index = 0;
    // Passing over equal priorities puts a newcomer behind its equals: with 10, 5, 5, 0 in the
    // list, a new 5 goes to index 3. Equal handlers thus run in the order they registered.
    while (index < m_pHandles->count() &&
           static_cast<qorTargetHandle*>(m_pHandles->objectAtIndex(index))->getPriority() >= priority) {
        ++index;
    }
    m_pHandles->insertObject(qorTargetHandle::create(target, handler, priority), index);
}

void qorNetHandleNode::removeTargetHandle(engine::Object* target, SEL_HandleSegment handler) {
    qorTargetHandle* handle = getTargetHandle(target, handler);
    if (handle != nullptr) {
        m_pHandles->removeObject(handle);
    }
}

void qorNetHandleNode::removeTarget(engine::Object* target) {
    for (engine::Object* object : *m_pHandles) {
        if (static_cast<qorTargetHandle*>(object)->isEqualTarget(target)) {
            // Only collected here, because removing from the array while iterating over it would
            // upset the loop; updateRemove takes them out afterwards.
            m_pRemoves->addObject(object);
        }
    }
    updateRemove();
}

void qorNetHandleNode::updateRemove() {
    m_pHandles->removeObjectsInArray(m_pRemoves);
    m_pRemoves->removeAllObjects();
}

qorTargetHandle* qorNetHandleNode::getTargetHandle(engine::Object* target, SEL_HandleSegment handler) const {
    for (engine::Object* object : *m_pHandles) {
        qorTargetHandle* handle = static_cast<qorTargetHandle*>(object);
        if (handle->isEqual(target, handler)) {
            return handle;
        }
    }
    return nullptr;
}

unsigned int qorNetHandleNode::getHandleCount() const {
    return m_pHandles->count();
}

// Gives the place of the target's first handler in calling order, or -1 if it has none.
int qorNetHandleNode::indexOfTarget(engine::Object* target) const {
    int index = 0;
    for (engine::Object* object : *m_pHandles) {
        if (static_cast<qorTargetHandle*>(object)->isEqualTarget(target)) return index;
        ++index;
    }
    return -1;
}

bool qorNetHandleNode::handleSegment(AbstractData* message) {
    // The copy keeps the walk steady while handlers change m_pHandles. A handler registered during
    // delivery is not in it and first sees the next message.
    engine::Array* walk = engine::Array::createWithArray(m_pHandles);
    walk->retain();
    bool consumed = false;
    for (engine::Object* object : *walk) {
        // A handler unregistered by an earlier one is skipped: its target may be gone.
        if (!m_pHandles->containsObject(object)) {
            continue;
        }
        if (static_cast<qorTargetHandle*>(object)->handleProtocol(message)) {
            consumed = true;
            break;
        }
    }
    walk->release();
    updateRemove();
    return consumed;
}
