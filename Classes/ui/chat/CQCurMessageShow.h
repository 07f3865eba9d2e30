// One pop strip of a chat message inside the heads-up layer's chat strip
// background. Every strip sits at the same place there and clips its own
// message; the chat manager slides the message nodes up as new strips come,
// and a message pushed near the top drifts out on its own, after which its
// strip removes itself.
#pragma once

#include "engine/scene/Node.h"

class CQChatMsg;
class CQClipLayer;

class CQCurMessageShow : public engine::Node {
  public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 66;
    // Drifting speed near the top, points per second.
    static constexpr float kDriftSpeed = 10;

    static CQCurMessageShow* create();
    bool init() override;

    // Shows the message below the strip's bottom edge, in place of what it
    // showed; nothing for no message.
    void setMessage(CQChatMsg* msg);
    // The item shown, or null.
    engine::Node* getMessage() const { return m_pMessage; }
    CQClipLayer* getClipLayer() const { return m_pClipLayer; }
    // The message's item: its channel badge, a player's VIP badge and name,
    // and the body, wrapped to the strip's width; null when it cannot be made.
    engine::Node* createItemWithJson(CQChatMsg* msg);
    // The open heads-up layer's chat strip background, or null.
    static engine::Node* getMsgContainerNode();
    void onFinishShow();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Set by the first strip made, then kept: the font height and the gap
    // between messages.
    static int mFontHeight;
    static int mLinePadding;

  private:
    engine::Node* m_pMessage = nullptr;   // a child of the clip layer
    CQClipLayer* m_pClipLayer = nullptr;  // a child
};
