// The promote page of the forging screen (tab 1). So far an empty page that
// keeps its back pointer to the screen and notes the calls of the tab
// contract.
#pragma once

#include "ui/base/qorUiTouchLayer.h"
#include "ui/zhuangbei/xpZhuangBeiTabCalls.h"

class xpZhuangBei;

class JPromote : public qorUiTouchLayer {
  public:
    // An empty page, autoreleased; null when the layer's init fails.
    static JPromote* create();

    // The selection callback (make id, owner id); only noted so far. Returns 0.
    int requestEQUIPMENT_GetEquipUpdateQualityDetail(int makeId, int ownerId);
    // The clean callback; only counted so far.
    void setInfoToNull();

    // The forging screen (not owned); set right after the page is made.
    void setZhuangBei(xpZhuangBei* screen) { m_pZhuangBei = screen; }
    xpZhuangBei* getZhuangBei() const { return m_pZhuangBei; }
    const xpZhuangBeiTabCalls& getCalls() const { return m_tCalls; }

  private:
    JPromote() = default;

    xpZhuangBei* m_pZhuangBei = nullptr;
    xpZhuangBeiTabCalls m_tCalls;
};
