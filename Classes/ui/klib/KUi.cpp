#include "ui/klib/KUi.h"

#include "engine/base/Array.h"

void KUi::sortArray(engine::Array* array, int (*compare)(engine::Object*, engine::Object*)) {
    if (array == nullptr || compare == nullptr) return;
    for (unsigned int i = 1; i < array->count(); ++i) {
        unsigned int j = i;
        while (j > 0 && compare(array->objectAtIndex(j - 1), array->objectAtIndex(j)) > 0) {
            array->exchangeObjectAtIndex(j - 1, j);
            --j;
        }
    }
}
