/*
 * Keeps one hold on the grade array, from setGradeArr until the next set or destruction.
 */
#include "ui/copy/huanXiang_selectCopyDetail.h"

#include "engine/base/Array.h"

huanXiang_selectCopyDetail* huanXiang_selectCopyDetail::create() {
    huanXiang_selectCopyDetail* detail = new huanXiang_selectCopyDetail();
    detail->autorelease();
    return detail;
}

huanXiang_selectCopyDetail::~huanXiang_selectCopyDetail() {
    if (m_pGradeArr != nullptr) m_pGradeArr->release();
}

void huanXiang_selectCopyDetail::setGradeArr(engine::Array* array) {
    // Retained before the old one is released, so setting the array already held cannot free it.
    if (array != nullptr) array->retain();
    if (m_pGradeArr != nullptr) m_pGradeArr->release();
    m_pGradeArr = array;
}
