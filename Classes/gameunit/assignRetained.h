// Keeping an engine object in a retained field: the new one is retained and
// the old one released; the same object again changes nothing.
#pragma once

namespace TOVRA {

template <typename T>
void assignRetained(T*& field, T* value) {
    if (field == value) return;
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

}  // namespace TOVRA
