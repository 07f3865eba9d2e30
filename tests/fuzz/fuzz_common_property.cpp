// Feeds arbitrary bytes to the property block reader. Whatever the block,
// it stores at most as many entries as its count names, id 69 as a text and
// every other id as an integer, and only entries that lay whole in the block.
#include <cstdint>
#include <cstdlib>

#include "DynArray.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "ui/base/xpCommonProperty.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DynArray<signed char> bytes(static_cast<int>(size));
    for (size_t i = 0; i < size; ++i) bytes[static_cast<int>(i)] = static_cast<signed char>(data[i]);
    {
        xpCommonProperty* property = xpCommonProperty::create();
        property->initWithData(bytes);
        const int count = size >= 2 ? static_cast<signed char>(data[1]) : -1;
        check(static_cast<int>(property->getDict()->count()) <= (count > 0 ? count : 0));
        // A whole entry takes at least three bytes (an empty text: its id and length).
        check(property->getDict()->count() * 3 + 2 <= size || property->getDict()->count() == 0);
        for (const engine::Dictionary::Element& e : *property->getDict()) {
            if (e.intKey == xpCommonProperty::kTextPropertyId) {
                check(dynamic_cast<engine::String*>(e.object) != nullptr);
            } else {
                check(dynamic_cast<engine::Integer*>(e.object) != nullptr);
            }
            check(property->getValue(e.intKey) == e.object);
        }
    }
    engine::PoolManager::drainMainPool();
    return 0;
}
