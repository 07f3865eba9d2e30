/*
 * Decodes a block of bytes into a dictionary that lives as long as the property object. The
 * constructor makes the dictionary, initWithData fills it and getValue looks entries up.
 */
#include "ui/base/xpCommonProperty.h"

#include <string>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

xpCommonProperty* xpCommonProperty::create() {
    xpCommonProperty* property = new xpCommonProperty();
    property->autorelease();
    return property;
}

xpCommonProperty::xpCommonProperty() : m_pDict(engine::Dictionary::create()) {
    m_pDict->retain();
}

xpCommonProperty::~xpCommonProperty() {
    m_pDict->release();
}

// The dictionary is not emptied first, so a second block is merged over the values of the first.
void xpCommonProperty::initWithData(const DynArray<signed char>& data) {
    DynArray<signed char> bytes = data;  // shares the caller's buffer
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    in.readByte();
    const int count = in.readByte();
    for (int i = 0; i < count; ++i) {
        const int id = in.readByte();
        engine::Object* value = nullptr;
        if (id == kTextPropertyId) {
            const std::string text = in.readString();
            value = engine::String::create(text);
        } else {
            value = engine::Integer::create(in.readInt());
        }
        // The check comes after the read and before the store: in a block that announces 3 entries
        // but ends inside the third, i is 2 here and two entries are kept.
        if (in.isOverRead()) {
            engine::log("xpCommonProperty: the block ends inside entry %d of %d", i, count);
            break;
        }
        m_pDict->setObject(value, id);
    }
    in.close();
}

engine::Object* xpCommonProperty::getValue(int id) const {
    return m_pDict->objectForKey(id);
}
