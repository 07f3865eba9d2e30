// The popup that presents a newly gained mercenary. So far only the node
// that carries its content and the mercenary it presents.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpYongBingDes;

class xpGetYongBingShow : public qorUiTouchLayer {
  public:
    // The popup of the mercenary (retained), autoreleased; null without one.
    static xpGetYongBingShow* create(xpYongBingDes* mercenary);
    xpGetYongBingShow() = default;
    ~xpGetYongBingShow() override;

    xpYongBingDes* getMercenary() const { return m_pMercenary; }

    // The node that holds the popup's content (null at first; not owned).
    virtual engine::Node* getBoxNode() const { return m_pBoxNode; }
    virtual void setBoxNode(engine::Node* node) { m_pBoxNode = node; }

  private:
    engine::Node* m_pBoxNode = nullptr;
    xpYongBingDes* m_pMercenary = nullptr;  // retained
};
