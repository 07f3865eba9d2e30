// The world boss entry: the heads-up world boss button opens it by name; it
// asks the server to enter the event and leaves again on its first frame,
// showing nothing. The answer reaches the map scene and its boss panel.
#pragma once

#include "ui/base/qorUiScreenLayer.h"

class AbstractData;
class KWorldBossData;

class KWorldBossCheckLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KWorldBossCheckLayer";

    static KWorldBossCheckLayer* create();
    // Holds the world boss data from here to the destructor.
    KWorldBossCheckLayer();
    ~KWorldBossCheckLayer() override;

    // Claims the touches; placed at the origin.
    bool init() override;
    // Registers for the boss messages and the failures, then asks to enter.
    void onEnter() override;
    void onExit() override;
    // The first frame closes the layer through the screen manager.
    void update(float dt) override;

    // Hands every message to the data and passes it on.
    bool netProtocolCallback(AbstractData* message);

    KWorldBossData* getBossData() const { return m_pBossData; }

  private:
    KWorldBossData* m_pBossData = nullptr;  // one hold
    bool m_bLeaving = false;
};
