// The buffer of a picture's pixels: a byte vector whose growth leaves the new bytes unset
// (resize does not clear them), for a writer that sets every byte before anything reads it, as a
// decoder or a texture's upload does. A fill that is asked for (resize(n, 0), assign(n, 0)) fills
// as a plain vector does.
#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// An allocator whose value-less construct default-initialises (a byte is left unset).
template <typename T>
class UnsetAllocator : public std::allocator<T> {
  public:
    template <typename U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    UnsetAllocator() = default;
    template <typename U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible<U>::value) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <typename T, typename U>
bool operator==(const UnsetAllocator<T>&, const UnsetAllocator<U>&) noexcept {
    return true;
}
template <typename T, typename U>
bool operator!=(const UnsetAllocator<T>&, const UnsetAllocator<U>&) noexcept {
    return false;
}

using PixelBytes = std::vector<unsigned char, UnsetAllocator<unsigned char>>;

// Pixels compare with plain bytes by their contents.
inline bool operator==(const PixelBytes& a, const std::vector<unsigned char>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
inline bool operator==(const std::vector<unsigned char>& a, const PixelBytes& b) {
    return b == a;
}
inline bool operator!=(const PixelBytes& a, const std::vector<unsigned char>& b) {
    return !(a == b);
}
inline bool operator!=(const std::vector<unsigned char>& a, const PixelBytes& b) {
    return !(b == a);
}

}  // namespace engine
