// Flying text or a flying image (battle numbers and marks, attribute
// changes): it rises while fading in, pauses, rises again while fading out,
// then calls its handler and removes itself.
#pragma once

#include "qor/speAction/qorSpeAction.h"

class qorSpeFlySprite : public qorSpeAction {
  public:
    static qorSpeFlySprite* create();

    // A 32-point label of the text (UTF-8), the node placed at the point.
    void initWithText(const char* text, const engine::Point& point);
    // The node as a child, this node placed at the point.
    void initWithNode(engine::Node* node, const engine::Point& point);
    // The end callback; the target is retained for the flight.
    void setQorSpeActionAniPlayHandler(engine::Object* target, SEL_SpeActionFunc callback) {
        setEndCallBack(target, callback);
    }
    void onEnter() override;

  private:
    bool m_bStarted = false;
};
