// One forging tab's clean callback, as the equipment side panel keeps it:
// the tab index it belongs to and the tab's member that empties its detail
// when the owner shown in the panel changes.
#pragma once

#include "engine/base/Object.h"

typedef void (engine::Object::*SEL_PanelCleanFunc)();

// Turns &Tab::onClean into a SEL_PanelCleanFunc.
template <typename T>
SEL_PanelCleanFunc panelclean_selector(void (T::*fn)()) {
    return static_cast<SEL_PanelCleanFunc>(fn);
}

class EquipmentCleanHandler : public engine::Object {
  public:
    // No target, no member, index -1; autoreleased.
    static EquipmentCleanHandler* create();
    ~EquipmentCleanHandler() override;
    bool init();
    // Keeps the three (the target retained); false when the target or the member is null.
    bool initWithTarget(engine::Object* target, SEL_PanelCleanFunc func, int index);
    // Calls the member on the target; nothing while either is missing.
    void excute();

    virtual int getIndex() const { return m_nIndex; }
    virtual void setIndex(int index) { m_nIndex = index; }
    engine::Object* getTarget() const { return m_pTarget; }

  private:
    EquipmentCleanHandler() = default;

    engine::Object* m_pTarget = nullptr;  // retained
    SEL_PanelCleanFunc m_pFunc = nullptr;
    int m_nIndex = -1;
};
