// Autorelease pools: each thread has its own stack of pools. The main
// thread's bottom pool is drained by the frame call; a worker opens a
// PoolScope, and whatever it autoreleases outside one waits for thread exit.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object;

// Pending releases, applied front to back when the pool is drained.
class AutoreleasePool {
  public:
    AutoreleasePool() = default;
    ~AutoreleasePool();

    void addObject(Object* object);
    // Releases every pending object once; objects autoreleased while
    // draining are drained too.
    void drain();
    size_t count() const { return m_vObjects.size(); }
    bool contains(const Object* object) const;

    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  private:
    std::vector<Object*> m_vObjects;
};

// The calling thread's pool stack. Every function acts on the calling
// thread only; no thread reaches another thread's pools.
class PoolManager {
  public:
    // The pool autorelease() adds to: the innermost open one.
    static AutoreleasePool& currentPool();
    // Drains the calling thread's bottom pool: the frame end on the main thread.
    static void drainMainPool();
    // Opens and closes (draining it) an inner pool; PoolScope does this.
    static void push();
    static void pop();
    // Number of pools on the calling thread's stack (1 when no scope is open).
    static size_t depth();
    // Releases pending in all of the calling thread's pools.
    static size_t pendingCount();
};

// Opens a pool for the lifetime of the scope and drains it on exit.
class PoolScope {
  public:
    PoolScope();
    ~PoolScope();

    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;

  private:
    size_t m_uDepth;
};

}  // namespace engine
