#include "engine/base/Object.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "tests/engine/base/AssertRecorder.h"

using namespace engine;

namespace {

// Counts its destructions; its own release() shadows the base one.
class Probe : public Object {
  public:
    explicit Probe(int* deaths) : m_pDeaths(deaths) {}
    ~Probe() override { ++*m_pDeaths; }
    void release() {
        ++s_nShadowCalls;
        Object::release();
    }
    static inline int s_nShadowCalls = 0;

  private:
    int* m_pDeaths;
};

TEST(ObjectPool, AutoreleasedObjectDiesAtDrainUnlessAnArrayHoldsIt) {
    PoolManager::drainMainPool();
    int deaths = 0;
    Probe* loose = new Probe(&deaths);
    Probe* held = new Probe(&deaths);
    loose->autorelease();
    held->autorelease();
    Array* keeper = new Array();
    keeper->addObject(held);
    EXPECT_EQ(2u, held->retainCount());
    EXPECT_EQ(2u, PoolManager::pendingCount());

    PoolManager::drainMainPool();
    EXPECT_EQ(1, deaths);
    EXPECT_TRUE(held->isSingleReference());
    EXPECT_EQ(0u, PoolManager::pendingCount());

    keeper->release();  // the last reference of held goes with the array
    EXPECT_EQ(2, deaths);
}

TEST(ObjectPool, AutoreleasingTwiceQueuesTwoReleases) {
    int deaths = 0;
    Probe* probe = new Probe(&deaths);
    probe->retain();
    EXPECT_EQ(probe, probe->autorelease());
    probe->autorelease();
    PoolManager::drainMainPool();
    EXPECT_EQ(1, deaths);
}

TEST(ObjectPool, PoolsAndContainersCallTheBaseReleaseNeverAShadowingOne) {
    int deaths = 0;
    Probe::s_nShadowCalls = 0;
    {
        Array array;  // a value member works too
        Probe* inArray = new Probe(&deaths);
        array.addObject(inArray);
        static_cast<Object*>(inArray)->release();
        array.removeAllObjects();

        Dictionary dictionary;
        Probe* inDictionary = new Probe(&deaths);
        dictionary.setObject(inDictionary, "k");
        static_cast<Object*>(inDictionary)->release();
        Integer* replacement = new Integer(1);
        dictionary.setObject(replacement, "k");  // replacing releases the old value
        replacement->release();

        Probe* pooled = new Probe(&deaths);
        pooled->autorelease();
        PoolManager::drainMainPool();
    }
    EXPECT_EQ(3, deaths);
    EXPECT_EQ(0, Probe::s_nShadowCalls);
}

TEST(ObjectPool, PoolScopeDrainsOnExitAndLeavesTheMainPoolAlone) {
    PoolManager::drainMainPool();
    int deaths = 0;
    Probe* outer = new Probe(&deaths);
    outer->autorelease();
    {
        PoolScope scope;
        EXPECT_EQ(2u, PoolManager::depth());
        (new Probe(&deaths))->autorelease();
        EXPECT_EQ(1u, PoolManager::currentPool().count());
    }
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(1u, PoolManager::depth());
    EXPECT_TRUE(PoolManager::currentPool().contains(outer));
    PoolManager::drainMainPool();
    EXPECT_EQ(2, deaths);
}

TEST(ObjectPool, WorkerThreadUsesItsOwnPoolsDrainedAtExit) {
    PoolManager::drainMainPool();
    int deaths = 0;
    size_t pendingInWorker = 0;
    std::thread worker([&] {
        (new Probe(&deaths))->autorelease();  // no scope: waits for thread exit
        pendingInWorker = PoolManager::pendingCount();
    });
    worker.join();
    EXPECT_EQ(1u, pendingInWorker);
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(0u, PoolManager::pendingCount());  // nothing reached the main thread's pool
}

TEST(ObjectPool, DrainReachesObjectsAutoreleasedByDestructors) {
    // An owner whose destructor autoreleases what it held (a common pattern).
    struct Owner : Object {
        explicit Owner(Object* held) : m_pHeld(held) {}
        ~Owner() override { m_pHeld->autorelease(); }
        Object* m_pHeld;
    };
    int deaths = 0;
    Owner* owner = new Owner(new Probe(&deaths));
    owner->autorelease();
    PoolManager::drainMainPool();
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(0u, PoolManager::pendingCount());
}

TEST(ObjectPool, PoppingTheBottomPoolIsReportedAndRefused) {
    enginetest::AssertRecorder asserts;
    PoolManager::pop();
    EXPECT_EQ(1u, PoolManager::depth());
    EXPECT_EQ(1, asserts.count());
}

}  // namespace

namespace {

// Holds an object and autoreleases it when the thread ends, after the
// thread's pools are already gone (it was made before they were).
std::atomic<bool> g_lateReleased{false};

struct LateReleaser {
    Object* object = nullptr;
    ~LateReleaser() {
        if (object != nullptr) {
            g_lateReleased = object->autorelease() == object;
        }
    }
};

TEST(ObjectPool, AutoreleaseAfterTheThreadsPoolsAreGoneIsSafe) {
    std::thread worker([] {
        thread_local LateReleaser late;  // constructed first, destroyed last
        late.object = new Object();
        (new Object())->autorelease();  // creates this thread's pools after it
    });
    worker.join();
    // The address sanitizer reports any touch of the destroyed pool stack.
    EXPECT_TRUE(g_lateReleased.load());
}

}  // namespace
