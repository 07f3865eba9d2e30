// One forging tab's selection callback, as the equipment side panel keeps it:
// the tab index it belongs to and the tab's member that asks for the detail
// of the item of that make id worn by that owner (-1 the role, else a
// mercenary id). Its int result is not used.
#pragma once

#include "engine/base/Object.h"

typedef int (engine::Object::*SEL_EquipmentSelFunc)(int, int);

// Turns &Tab::onSelect into a SEL_EquipmentSelFunc.
template <typename T>
SEL_EquipmentSelFunc equipmentsel_selector(int (T::*fn)(int, int)) {
    return static_cast<SEL_EquipmentSelFunc>(fn);
}

class EquipmentSelHandler : public engine::Object {
  public:
    // No target, no member, index -1; autoreleased.
    static EquipmentSelHandler* create();
    ~EquipmentSelHandler() override;
    bool init();
    // Keeps the three (the target retained); false when the target or the member is null.
    bool initWithTarget(engine::Object* target, SEL_EquipmentSelFunc func, int index);
    // Calls the member on the target; nothing while either is missing.
    void excute(int makeId, int ownerId);

    virtual int getIndex() const { return m_nIndex; }
    virtual void setIndex(int index) { m_nIndex = index; }
    engine::Object* getTarget() const { return m_pTarget; }

  private:
    EquipmentSelHandler() = default;

    engine::Object* m_pTarget = nullptr;  // retained
    SEL_EquipmentSelFunc m_pFunc = nullptr;
    int m_nIndex = -1;
};
