// Feeds arbitrary text to the effect reader and runs every timeline it accepts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/effects/AnimationManager.h"
#include "engine/effects/EffectReader.h"
#include "engine/effects/TimelineAction.h"
#include "engine/scene/Node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The explicit length keeps zero bytes inside the input, so they reach the reader instead of
    // ending the text early.
    std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::Node* root = engine::EffectReader::readNodeGraphFromText(text)) {
        if (auto* m = dynamic_cast<engine::AnimationManager*>(root->getUserObject())) {
            for (const engine::Timeline& t : m->getTimelines()) m->runById(t.id);
        }
        // Comes before the drain, after which root may no longer be valid.
        root->stopAllActions();
    }
    // The fuzzer calls this repeatedly in one process; draining after rejected text too keeps
    // autoreleased objects from piling up.
    engine::PoolManager::drainMainPool();
    return 0;
}
