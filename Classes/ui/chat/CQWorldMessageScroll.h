// A full-width strip that runs one chat message as a single line of
// colour-tagged text from the middle of the screen off its left edge, then
// removes itself. While it is on screen the chat manager knows a world line
// is showing.
#pragma once

#include "engine/scene/Node.h"

class CQChatMsg;
class CQClipLayer;
class qorHyperTextLayer;

class CQWorldMessageScroll : public engine::Node {
  public:
    // Running speed, points per second.
    static constexpr float kSpeed = 100;

    static CQWorldMessageScroll* create();
    CQWorldMessageScroll();

    // Shows the message's one-line form with its channel; nothing for no message.
    void setMessage(CQChatMsg* msg);
    void onFinishShow();
    qorHyperTextLayer* getLabel() const { return m_pLabel; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

  private:
    qorHyperTextLayer* m_pLabel = nullptr;  // a child of the clip layer
    CQClipLayer* m_pClipLayer = nullptr;    // a child
};
