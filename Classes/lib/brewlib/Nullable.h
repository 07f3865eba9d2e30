// The null protocol shared by every library handle: a handle can be asked
// whether it is null, compared with the null value and put into the null state.
#pragma once

#include <atomic>
#include <cstdint>

// Tag value that stands for null wherever a handle is built from, assigned or
// compared with null.
struct NullObjectType {};

// The heap cell that the handles of one storage or object share: the number of
// live handles. Atomic, since message fields are built on the main thread and
// destroyed on the sending thread.
using ShareCount = std::atomic<int32_t>;

// Takes any value and does nothing; members that ignore an argument hand it here.
template <typename V>
inline void DUMMYVAR(const V&) {}

// Abstract base of every handle. Handles live by value and are never deleted
// through this type, so the destructor is protected and not virtual.
class Nullable {
  public:
    virtual bool isNull() const = 0;
    virtual bool operator==(const NullObjectType& n) const {
        DUMMYVAR(n);
        return isNull();
    }
    virtual bool operator!=(const NullObjectType& n) const {
        DUMMYVAR(n);
        return !isNull();
    }
    // Sets the fields to the null state without releasing anything.
    virtual void createNull() = 0;

  protected:
    Nullable() = default;
    Nullable(const Nullable&) = default;
    Nullable& operator=(const Nullable&) = default;
    ~Nullable() = default;
};
