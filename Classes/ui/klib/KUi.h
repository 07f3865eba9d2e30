// Helpers of the K UI library; so far only the stable sort of engine arrays.
#pragma once

namespace engine {
class Array;
class Object;
}  // namespace engine

class KUi {
  public:
    // A stable insertion sort: an element moves before another while
    // compare(other, element) is positive.
    static void sortArray(engine::Array* array, int (*compare)(engine::Object*, engine::Object*));
};
