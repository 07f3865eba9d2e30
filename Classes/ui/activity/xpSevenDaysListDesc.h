// One day of the seven-day column: the day's picture over its state picture
// (reached, or still to come), on an item whose selected look is the row's
// highlight. The item joins the column's virtual menu; touching it asks the
// server for that day.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Object;
}
class xpUiVirtualMenu;

class xpSevenDaysListDesc : public engine::Node {
  public:
    static constexpr int kDays = 7;
    static constexpr const char* kFolder = "ui/activity/sevendays/";
    static constexpr const char* kHighlight = "ui/activity/sevendays/ui_qirili03.png";
    static constexpr const char* kToCome = "ui/activity/sevendays/ui_qirili04_15.png";

    // A row whose item will join the menu (not retained: the column owns both).
    static xpSevenDaysListDesc* create(xpUiVirtualMenu* menu);

    virtual xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    virtual void setVirtualMenu(xpUiVirtualMenu* menu) { m_pVirtualMenu = menu; }

    // The row of day (0 to 6) as seen on the current day; false for a day outside 0 to 6.
    bool initData(int day, int currentDay);
    // The row's item: asks for the day of its tag.
    void onTagMenu(engine::Object* sender);

    // The picture names of the fourteen day and state pictures (index 0 to 13).
    static const char* pictureName(int index);

  private:
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;  // not retained
};
