/*
 * Builds the tutorial records with new and autorelease, so whoever keeps one must retain it or
 * store it in an array. A guide record owns its step array from construction to destruction, which
 * is why the lookup needs no null check.
 */
#include "ui/guide/xpGuideDesc.h"

#include "engine/base/Array.h"

namespace {

template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace

xpGuideConditionDesc* xpGuideConditionDesc::create() {
    return autoreleased(new xpGuideConditionDesc());
}

xpGuideStepDesc* xpGuideStepDesc::create() {
    return autoreleased(new xpGuideStepDesc());
}

xpGuideRecordDesc::xpGuideRecordDesc() : m_pStepArr(new engine::Array()) {}

xpGuideRecordDesc::~xpGuideRecordDesc() {
    m_pStepArr->release();
}

xpGuideRecordDesc* xpGuideRecordDesc::create() {
    return autoreleased(new xpGuideRecordDesc());
}

void xpGuideRecordDesc::addStep(xpGuideStepDesc* step) {
    if (step != nullptr) m_pStepArr->addObject(step);
}

xpGuideStepDesc* xpGuideRecordDesc::findGuideStepById(int id) const {
    // A linear scan in file order, so of two steps sharing an id the earlier one wins.
    for (engine::Object* object : *m_pStepArr) {
        xpGuideStepDesc* step = static_cast<xpGuideStepDesc*>(object);
        if (step->getStepId() == id) return step;
    }
    return nullptr;
}
