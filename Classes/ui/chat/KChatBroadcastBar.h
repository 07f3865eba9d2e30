// The broadcast bar across the top of the screen: the messages handed to it
// rise into view one after the other, a long one scrolls left until its end
// shows, each rests a while, and once the queue is dry the bar folds shut
// and leaves the scene.
#pragma once

#include "engine/base/Array.h"
#include "ui/base/CQClipLayer.h"

class CQChatMsg;

class KChatBroadcastBar : public CQClipLayer {
  public:
    // The steps of the bar; see update.
    enum State {
        kStart = 0,
        kTake = 1,
        kRise = 2,
        kRising = 3,
        kScrollStart = 4,
        kScroll = 5,
        kRest = 6,
        kCloseStart = 7,
        kClosing = 8,
    };
    // Scrolling speed, points per second.
    static constexpr float kScrollSpeed = 100;
    // Seconds a message rests per character, and at most.
    static constexpr float kRestPerChar = 0.1f;
    static constexpr float kRestMax = 4;

    // Null when the background picture is missing.
    static KChatBroadcastBar* create();
    KChatBroadcastBar() = default;
    bool init() override;

    // Messages kept waiting; past it the oldest waiting one gives way.
    static constexpr unsigned int kQueueMax = 100;

    // Queues a message (the newest kQueueMax wait); false (and nothing
    // queued) while the bar folds shut or for no message.
    bool addMessage(CQChatMsg* msg);
    // The one-line rich text of a message: the channel badge of a non-player
    // sender, or a player's VIP badge and name, then the body; null when it
    // cannot be made or shows nothing.
    static engine::Node* createItemWithJson(CQChatMsg* msg);
    // The end of a message's rise.
    void onSetStateScroll();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    int getState() const { return m_nState; }
    // Messages waiting, the one on show not counted.
    unsigned int getQueueCount() const { return m_tQueue.count(); }
    // How long the message on show rests after rising.
    float getDuration() const { return m_fDuration; }

  private:
    // The message on show: the last child drawn in front of the background.
    engine::Node* lastItem() const;

    engine::Array m_tQueue;  // of CQChatMsg
    int m_nState = kStart;
    float m_fTimer = 0;
    float m_fDuration = 0;
};
