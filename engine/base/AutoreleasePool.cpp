#include "engine/base/AutoreleasePool.h"

#include <algorithm>
#include <memory>

#include "engine/base/Assert.h"
#include "engine/base/Object.h"

namespace engine {

namespace {

thread_local bool t_bStackGone = false;

// One per thread; the bottom pool always exists. Destroyed at thread exit,
// which drains what the thread left pending, innermost pool first.
struct PoolStack {
    std::vector<std::unique_ptr<AutoreleasePool>> pools;

    PoolStack() { pools.push_back(std::make_unique<AutoreleasePool>()); }
    ~PoolStack() {
        while (!pools.empty()) {
            pools.back()->drain();
            pools.pop_back();
        }
        t_bStackGone = true;
    }
};

PoolStack& threadPools() {
    if (t_bStackGone) {
        // Destructors that run after this thread's pools are gone (other
        // thread-local or static objects at exit): what they autorelease is
        // kept until the process ends instead of touching a destroyed stack.
        static PoolStack* late = new PoolStack();
        return *late;
    }
    thread_local PoolStack stack;
    return stack;
}

}  // namespace

AutoreleasePool::~AutoreleasePool() {
    drain();
}

void AutoreleasePool::addObject(Object* object) {
    if (!ENGINE_ASSERT(object != nullptr)) {
        return;
    }
    m_vObjects.push_back(object);
}

void AutoreleasePool::drain() {
    while (!m_vObjects.empty()) {
        std::vector<Object*> pending;
        pending.swap(m_vObjects);
        for (Object* object : pending) {
            object->Object::release();
        }
    }
}

bool AutoreleasePool::contains(const Object* object) const {
    return std::find(m_vObjects.begin(), m_vObjects.end(), object) != m_vObjects.end();
}

AutoreleasePool& PoolManager::currentPool() {
    return *threadPools().pools.back();
}

void PoolManager::drainMainPool() {
    threadPools().pools.front()->drain();
}

void PoolManager::push() {
    threadPools().pools.push_back(std::make_unique<AutoreleasePool>());
}

void PoolManager::pop() {
    PoolStack& stack = threadPools();
    if (!ENGINE_ASSERT(stack.pools.size() > 1)) {
        return;  // the bottom pool stays
    }
    // Drain before removing it, so objects autoreleased by destructors still
    // find this pool as the current one.
    stack.pools.back()->drain();
    stack.pools.pop_back();
}

size_t PoolManager::depth() {
    return threadPools().pools.size();
}

size_t PoolManager::pendingCount() {
    size_t total = 0;
    for (const auto& pool : threadPools().pools) {
        total += pool->count();
    }
    return total;
}

PoolScope::PoolScope() {
    PoolManager::push();
    m_uDepth = PoolManager::depth();
}

PoolScope::~PoolScope() {
    // Scopes close innermost first; an out-of-order close is reported.
    if (ENGINE_ASSERT(PoolManager::depth() == m_uDepth)) {
        PoolManager::pop();
    }
}

}  // namespace engine
