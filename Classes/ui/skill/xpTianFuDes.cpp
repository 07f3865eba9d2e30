/*
 * Turns the replaceable-talent bytes into arrays of autoreleased records. readGroups walks one
 * stream and has load fill a record at a time, so a field read in the wrong order would shift what
 * follows it. The icon path comes later, through the callback load registers.
 */
#include "ui/skill/xpTianFuDes.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "qor/base/qorNetResMgr.h"

xpTianFuDes* xpTianFuDes::create() {
    xpTianFuDes* record = new xpTianFuDes();
    record->autorelease();
    return record;
}

xpTianFuDes::~xpTianFuDes() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

bool xpTianFuDes::load(DataInputStream* in) {
    if (in == nullptr) return false;
    talentId = in->readInt();
    iconId = in->readInt();
    name = in->readString();
    desc = in->readString();
    costItemName = in->readString();
    costItemId = in->readInt();
    costCount = in->readInt();
    // A record that fails here is already partly filled; readGroups leaves it out of its group.
    if (in->isOverRead()) return false;
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getIconPathById(iconId), this,
        rescallfunc_selector(&xpTianFuDes::downloadRes_itemIcon_CB), talentId, 0);
    return true;
}

void xpTianFuDes::downloadRes_itemIcon_CB(const char* fullPath, const char* /*name*/, int /*userData*/) {
    // A null path also sets iconReady, with iconPath left empty.
    iconReady = true;
    iconPath = fullPath != nullptr ? fullPath : "";
}

int xpTianFuDes::readGroups(const DynArray<signed char>& bytes, engine::Array* groups) {
    if (groups == nullptr || bytes.length() <= 0) return 0;
    DynArray<signed char> shared = bytes;
    ByteArrayInputStream source(shared);
    DataInputStream in(&source, false);
    const int groupCount = in.readByte();
    if (in.isOverRead()) return 0;
    int made = 0;
    for (int g = 0; g < groupCount; ++g) {
        const int count = in.readByte();
        if (in.isOverRead()) {
            engine::log("xpTianFuDes: the talent list ends before group %d of %d", g, groupCount);
            break;
        }
        engine::Array* group = engine::Array::create();
        // The group joins the list before its records are read. With group counts 3 and 5 and the
        // stream cut in the second group's third record, two groups come back, holding 3 and 2
        // records.
        groups->addObject(group);
        ++made;
        for (int i = 0; i < count; ++i) {
            xpTianFuDes* record = create();
            if (!record->load(&in)) {
                engine::log("xpTianFuDes: talent %d of group %d is cut short; the list stops there", i, g);
                return made;
            }
            group->addObject(record);
        }
    }
    return made;
}
