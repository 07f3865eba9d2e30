// The inlay page of the forging screen (tab 4). So far an empty page that
// keeps its back pointer to the screen, notes the calls of the tab contract
// and, while it is shown, takes the item message the side panel has applied
// and passed on (the gem bag it will refill is not built yet); every other
// message goes on.
#pragma once

#include "ui/base/qorUiTouchLayer.h"
#include "ui/zhuangbei/xpZhuangBeiTabCalls.h"

class AbstractData;
class xpZhuangBei;

class JInlay : public qorUiTouchLayer {
  public:
    // An empty page, autoreleased; null when the layer's init fails.
    static JInlay* create();

    // Registered for main type 20 while on the stage.
    void onEnter() override;
    void onExit() override;

    // The selection callback (make id, owner id); only noted so far. Returns 0.
    int refreshHolePanel(int makeId, int ownerId);
    // The clean callback; only counted so far.
    void setInfoToNull();
    // True for the item message (20/52), which it takes; false for the rest.
    bool SegmentHandler(AbstractData* message);

    // The forging screen (not owned); set right after the page is made.
    void setZhuangBei(xpZhuangBei* screen) { m_pZhuangBei = screen; }
    xpZhuangBei* getZhuangBei() const { return m_pZhuangBei; }
    const xpZhuangBeiTabCalls& getCalls() const { return m_tCalls; }
    // The item messages it took.
    int getItemMessageCount() const { return m_nItemMessages; }

  private:
    JInlay() = default;

    xpZhuangBei* m_pZhuangBei = nullptr;
    xpZhuangBeiTabCalls m_tCalls;
    int m_nItemMessages = 0;
};
