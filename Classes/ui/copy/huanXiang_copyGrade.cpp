/*
 * Decodes the grade list of a copy from a byte stream into autoreleased records. loadList reads
 * the count and lets load read each record, which joins the array only once it has been read
 * whole.
 */
#include "ui/copy/huanXiang_copyGrade.h"

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"

huanXiang_copyGrade* huanXiang_copyGrade::create() {
    huanXiang_copyGrade* grade = new huanXiang_copyGrade();
    grade->autorelease();
    return grade;
}

bool huanXiang_copyGrade::load(DataInputStream* in) {
    if (in == nullptr) return false;
    // Read into locals and stored after the over-read check, so a record cut short leaves the
    // object unchanged.
    const int8_t grade = in->readByte();
    std::string name = in->readString();
    const int power = in->readInt();
    if (in->isOverRead()) return false;
    m_cGrade = grade;
    m_strGradeName = std::move(name);
    m_nNeedBattlePower = power;
    return true;
}

bool huanXiang_copyGrade::loadList(DataInputStream* in, engine::Array* out) {
    if (in == nullptr) return false;
    // The count byte is signed: 0xFF reads as -1, the loop runs zero times and the result is still
    // true.
    const int count = in->readByte();
    if (in->isOverRead()) {
        engine::log("huanXiang_copyGrade: the grade list ends before its count; it has no grades");
        return false;
    }
    if (count < 0) engine::log("huanXiang_copyGrade: the grade list counts %d grades; it has none", count);
    for (int i = 0; i < count; ++i) {
        huanXiang_copyGrade* grade = huanXiang_copyGrade::create();
        if (!grade->load(in)) {
            engine::log(
                "huanXiang_copyGrade: grade %d of %d runs past the end of the list; it and the grades "
                "after it are dropped",
                i + 1, count);
            return false;
        }
        out->addObject(grade);
    }
    return true;
}
