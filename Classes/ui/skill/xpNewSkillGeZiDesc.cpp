/*
 * Turns the server's byte block into list entries. The records lie back to back on one stream with
 * no lengths, so an entry's end is known only by reading it; that is why one short entry ends the
 * whole list.
 */
#include "ui/skill/xpNewSkillGeZiDesc.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "qor/base/qorNetResMgr.h"

xpNewSkillGeZiDesc* xpNewSkillGeZiDesc::create() {
    xpNewSkillGeZiDesc* entry = new xpNewSkillGeZiDesc();
    entry->autorelease();
    return entry;
}

bool xpNewSkillGeZiDesc::load(DataInputStream* in, int type) {
    // Type and state are set before the null check, so an entry whose load fails still has both
    // defined.
    m_nSkillType = type;
    m_cSkillState = 0;
    if (in == nullptr) return false;
    if (type == kPassive) {
        m_cSkillState = in->readByte();
        if (in->isOverRead()) return false;
        // No record follows a non-zero state: the next byte on the stream already belongs to the
        // next entry.
        if (m_cSkillState != 0) return true;
        return TOVRA::Skill::load(in, false);
    }
    if (type == kActive) return TOVRA::Skill::load(in, false);
    return true;
}

int xpNewSkillGeZiDesc::readList(const DynArray<signed char>& bytes, int type, engine::Array* out) {
    if (out == nullptr || bytes.length() <= 0) return 0;
    DynArray<signed char> shared = bytes;
    ByteArrayInputStream source(shared);
    DataInputStream in(&source, false);
    const int count = in.readByte();
    int made = 0;
    for (int i = 0; i < count && !in.isOverRead(); ++i) {
        xpNewSkillGeZiDesc* entry = create();
        if (!entry->load(&in, type)) {
            engine::log("xpNewSkillGeZiDesc: skill entry %d of %d ends early; the list stops there", i + 1, count);
            qorNetResMgr::sharedResMgr()->cancleCallBack(entry);
            break;
        }
        out->addObject(entry);
        ++made;
    }
    return made;
}
