// The popup that presents a newly gained mercenary. So far only the node
// that carries its content.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpGetYongBingShow : public qorUiTouchLayer {
  public:
    xpGetYongBingShow() = default;
    ~xpGetYongBingShow() override = default;

    // The node that holds the popup's content (null at first; not owned).
    virtual engine::Node* getBoxNode() const { return m_pBoxNode; }
    virtual void setBoxNode(engine::Node* node) { m_pBoxNode = node; }

  private:
    engine::Node* m_pBoxNode = nullptr;
};
