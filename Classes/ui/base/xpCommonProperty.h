// A dictionary from property id to value read from a property block: ids are
// one byte, id 69 carries a text (an engine string), every other id an int32
// (an engine integer). The battle screen reads its reward from it.
#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"

class xpCommonProperty : public engine::Object {
  public:
    static xpCommonProperty* create();

    xpCommonProperty();
    ~xpCommonProperty() override;

    // Block: a byte not used, a signed byte count, then per entry the id and
    // its value. A later entry of an id replaces the earlier one. A negative
    // count reads nothing; an entry that runs past the end of the block is
    // not stored, and reading stops there (the entries before it stay).
    void initWithData(const DynArray<signed char>& data);

    engine::Dictionary* getDict() const { return m_pDict; }
    // The stored engine::Integer or engine::String, or null.
    engine::Object* getValue(int id) const;

    static constexpr int kTextPropertyId = 69;

    xpCommonProperty(const xpCommonProperty&) = delete;
    xpCommonProperty& operator=(const xpCommonProperty&) = delete;

  private:
    engine::Dictionary* m_pDict;  // int keys, retained
};
