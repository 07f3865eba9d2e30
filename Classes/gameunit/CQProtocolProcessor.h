// The always-present catch-all message layer on the root layer: its handler sits
// behind every screen's (priority -1) and takes the server pushes nobody consumed.
#pragma once

#include "engine/scene/Layer.h"

class AbstractData;

class CQProtocolProcessor : public engine::Layer {
  public:
    // Autoreleased; null when initialisation fails.
    static CQProtocolProcessor* create();
    bool init() override;
    ~CQProtocolProcessor() override;

    // The catch-all handler: a refused role re-login shows the box that leads back
    // to the login screen; the battle start data opens the battle screen.
    bool handleProtocol(AbstractData* message);

    // The main types it registers for.
    static const int kMainTypes[];
    static const int kMainTypeCount;
    static constexpr int kPriority = -1;
};
