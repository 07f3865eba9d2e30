// The gather bar shown while the player gathers from an NPC. It fills over
// the NPC's gather time; full, it tells the tutorial guide and the server,
// plays the gather sound and goes. A touch outside the bar cancels the
// gather; no touch is ever claimed, so those below still get it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace TOVRA {
class Npc;
}

class qorSpeCollectLayer : public qorUiTouchLayer {
  public:
    enum { kBarTag = 4660 };

    // Null when the layer's init fails.
    static qorSpeCollectLayer* create();
    ~qorSpeCollectLayer() override;

    // Keeps the NPC (retained), starts the bar and centres the layer.
    void initWithNpc(TOVRA::Npc* npc);
    // The bar is full: with an NPC, the guide, the touch-NPC request and the
    // sound; then the layer empties and leaves its parent.
    void timeEnd();

    // Touches on, not claimed.
    void onEnter() override;
    // No completion after the layer has gone.
    void onExit() override;
    // Outside the bar: the gather is cancelled. Always false.
    bool touchBegan(engine::Touch* touch) override;

    TOVRA::Npc* getNpc() const { return m_pNpc; }

    static constexpr const char* kGatherSound = "sound/yinxiao8.mp3";

  private:
    TOVRA::Npc* m_pNpc = nullptr;
};
