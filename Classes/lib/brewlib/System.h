// Static services of the library: the wall clock in milliseconds, array
// copies and the no-op console.
#pragma once

#include <cstdint>
#include <cstring>

#include "DynArray.h"
#include "String.h"

class System {
  public:
    // Milliseconds since 1970-01-01 UTC, from the engine clock.
    static int64_t currentTimeMillis();
    // Whole seconds, despite the name.
    static int64_t currentSecondMillis() { return currentTimeMillis() / 1000; }
    static void exit(int code) { DUMMYVAR(code); }
    static void gc() {}

    template <typename T>
    static void arraycopy(DynArray<T>& src, int srcPos, DynArray<T>& dst, int dstPos, int n) {
        DynArray<T>::arraycopy(src, srcPos, dst, dstPos, n);
    }
    // Moves n units; the two ranges may overlap.
    template <typename T>
    static void arraycopy(T* src, int srcPos, T* dst, int dstPos, int n) {
        if (src != nullptr && dst != nullptr && n > 0) {
            std::memmove(dst + dstPos, src + srcPos, sizeof(T) * static_cast<size_t>(n));
        }
    }

    class out {
      public:
        static void print(const String& s) { DUMMYVAR(s); }
        static void println(const String& s) { DUMMYVAR(s); }
        static void print(int v) { DUMMYVAR(v); }
        static void println(int v) { DUMMYVAR(v); }
    };
};
