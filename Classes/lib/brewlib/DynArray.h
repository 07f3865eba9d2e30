// Fixed-length array whose storage is shared by every handle that refers to
// it; the byte buffer of the whole program is DynArray<signed char>.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <type_traits>

#include "Nullable.h"
#include "engine/base/Assert.h"

#define DYNARRAY_SOURCE "Classes/lib/brewlib/DynArray"

template <typename T>
class DynArray final : public Nullable {
  public:
    // A null array (length -1).
    DynArray() : m_length(-1), m_data(nullptr), m_ref(nullptr) {}
    DynArray(NullObjectType n) : m_length(-1), m_data(nullptr), m_ref(nullptr) { DUMMYVAR(n); }
    // New storage of the given length with a count of 1; 0 gives an empty, non-null array.
    explicit DynArray(int length) : m_length(-1), m_data(nullptr), m_ref(nullptr) { create(length); }
    // New storage holding a copy of length elements of other; the caller keeps other.
    DynArray(const T* other, int length);
    // New storage of length elements: first, then length - 1 further int arguments.
    DynArray(int length, T first, ...);
    DynArray(const DynArray& other) : m_length(-1), m_data(nullptr), m_ref(nullptr) { *this = other; }
    ~DynArray() { destroy(); }

    DynArray& operator=(const DynArray& other);
    DynArray& operator=(NullObjectType n);

    // Element i of the shared storage. A failed check yields a spare element.
    T& operator[](int i);
    // A copy of element i; a failed check yields a default value.
    T operator[](int i) const;

    int length() const { return m_length; }
    // The first element, for code that takes a pointer and a count; null when null or empty.
    T* getPtr() const { return m_data; }

    bool isNull() const override { return m_length == -1; }
    bool operator==(const NullObjectType& n) const override { return Nullable::operator==(n); }
    void createNull() override {
        m_length = -1;
        m_data = nullptr;
        m_ref = nullptr;
    }
    // Equal when both are null, or both have the same length and equal elements.
    bool operator==(const DynArray& other) const;

    // Copies count elements of src from src_position into dst from dst_position;
    // overlapping ranges of one storage are copied as if through a temporary.
    static void arraycopy(DynArray<T>& src, int srcPosition, DynArray<T>& dst, int dstPosition, int count);

  private:
    void create(int length);
    void destroy();
    static T& spare();

    int32_t m_length;
    T* m_data;
    ShareCount* m_ref;
};

template <typename T>
DynArray<T>::DynArray(const T* other, int length) : m_length(-1), m_data(nullptr), m_ref(nullptr) {
    // The report quotes the expression as written here.
    // clang-format off
    if (!ENGINE_ASSERT_IN(DYNARRAY_SOURCE, other!=NULL)) {
        return;
    }
    // clang-format on
    create(length);
    for (int i = 0; i < m_length; ++i) {
        m_data[i] = other[i];
    }
}

template <typename T>
DynArray<T>::DynArray(int length, T first, ...) : m_length(-1), m_data(nullptr), m_ref(nullptr) {
    static_assert(std::is_same<T, int>::value, "the list constructor exists for int arrays only");
    if (!ENGINE_ASSERT_IN(DYNARRAY_SOURCE, length >= 1)) {
        return;
    }
    create(length);
    m_data[0] = first;
    va_list args;
    va_start(args, first);
    for (int i = 1; i < m_length; ++i) {
        m_data[i] = va_arg(args, int);
    }
    va_end(args);
}

template <typename T>
DynArray<T>& DynArray<T>::operator=(const DynArray& other) {
    if (&other == this) {
        return *this;
    }
    // Take the new share before letting go of the old one: other may live
    // inside the storage this handle releases.
    const int32_t length = other.m_length;
    T* data = other.m_data;
    ShareCount* ref = other.m_ref;
    if (ref != nullptr) {
        ref->fetch_add(1, std::memory_order_relaxed);
    }
    destroy();
    m_length = length;
    m_data = data;
    m_ref = ref;
    return *this;
}

template <typename T>
DynArray<T>& DynArray<T>::operator=(NullObjectType n) {
    DUMMYVAR(n);
    destroy();
    return *this;
}

template <typename T>
T& DynArray<T>::operator[](int i) {
    if (!ENGINE_ASSERT_IN(DYNARRAY_SOURCE, !isNull()) || !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, i >= 0) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, i < m_length)) {
        return spare();
    }
    return m_data[i];
}

template <typename T>
T DynArray<T>::operator[](int i) const {
    if (!ENGINE_ASSERT_IN(DYNARRAY_SOURCE, !isNull()) || !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, i >= 0) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, i < m_length)) {
        return T();
    }
    return m_data[i];
}

template <typename T>
bool DynArray<T>::operator==(const DynArray& other) const {
    if (&other == this) {
        return true;
    }
    if (isNull()) {
        return other.isNull();
    }
    if (other.isNull() || m_length != other.m_length) {
        return false;
    }
    for (int i = 0; i < m_length; ++i) {
        if (!(m_data[i] == other.m_data[i])) {
            return false;
        }
    }
    return true;
}

template <typename T>
void DynArray<T>::arraycopy(DynArray<T>& src, int srcPosition, DynArray<T>& dst, int dstPosition, int count) {
    // Wide copies of the positions, so that the range checks cannot overflow.
    const int64_t src_position = srcPosition;
    const int64_t dst_position = dstPosition;
    if (!ENGINE_ASSERT_IN(DYNARRAY_SOURCE, !src.isNull()) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, !dst.isNull()) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, src_position >= 0) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, dst_position >= 0) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, count >= 0) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, src_position + count <= src.length()) ||
        !ENGINE_ASSERT_IN(DYNARRAY_SOURCE, dst_position + count <= dst.length())) {
        return;
    }
    const bool sameStorage = src.m_ref == dst.m_ref;
    if (sameStorage && srcPosition < dstPosition && dst_position < src_position + count) {
        for (int i = count - 1; i >= 0; --i) {
            dst[dstPosition + i] = src[srcPosition + i];
        }
    } else {
        for (int i = 0; i < count; ++i) {
            dst[dstPosition + i] = src[srcPosition + i];
        }
    }
}

template <typename T>
void DynArray<T>::create(int length) {
    m_length = -1;
    m_data = nullptr;
    m_ref = nullptr;
    if (!ENGINE_ASSERT_IN(DYNARRAY_SOURCE, length >= 0)) {
        return;
    }
    if (length > 0) {
        m_data = new T[length];  // class elements default-constructed; scalars left as they are
    }
    m_length = length;
    m_ref = new ShareCount(1);
}

template <typename T>
void DynArray<T>::destroy() {
    if (m_ref != nullptr && m_ref->fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete[] m_data;  // elements destroyed last to first
        delete m_ref;
    }
    createNull();
}

template <typename T>
T& DynArray<T>::spare() {
    // Handed out after a failed index check, so that the caller's write lands
    // outside every array. Reset on each use.
    thread_local T element;
    element = T();
    return element;
}

#undef DYNARRAY_SOURCE
