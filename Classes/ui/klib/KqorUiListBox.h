// The widget kit's list box that remembers where the last touch was (world).
#pragma once

#include <vector>

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiListBox.h"

class KqorUiListBox : public qorUiListBox {
  public:
    static KqorUiListBox* createWithItems(const std::vector<engine::MenuItem*>& items);
    virtual const engine::Point& getTouchPt() const { return m_tTouchPt; }
    virtual void setTouchPt(const engine::Point& point) { m_tTouchPt = point; }
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

  private:
    engine::Point m_tTouchPt;
};
