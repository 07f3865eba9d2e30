// Touch locks and tips of the K screens: a lock value a screen checks before
// acting on a tap, a timer that keeps one menu item disabled, a layer that
// takes every touch for a while, and an area that shows a text bubble while
// the finger rests on a node.
#pragma once

#include <string>

#include "engine/menu/Menu.h"
#include "engine/scene/Node.h"

namespace KTOVRA {

// Seconds the lock still runs; on while above 0.
class DisableTouch {
  public:
    bool isDisable() const { return m_fSeconds > 0; }
    // Sets the seconds left (0 unlocks); whether the lock was on before.
    bool setDisable(float seconds);
    void runtime(float dt);

  private:
    float m_fSeconds = 0;
};

// Added to a menu item, keeps it disabled for its seconds on stage.
class DisableItem : public engine::Node {
  public:
    // Only a menu item gets a timer.
    static void create(engine::Object* object, float seconds);
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    float getSecondsLeft() const { return m_fSeconds; }

  private:
    float m_fSeconds = 0;
};

// Claims every touch that reaches it; a negative time blocks until removed.
class DisableTouchLayer : public engine::Menu {
  public:
    static DisableTouchLayer* create(float seconds);
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void onEnter() override;

  private:
    float m_fSeconds = 0;
};

// Laid over a node: a touch on it shows the tips bubble at the screen centre
// on the shared layer until the touch ends.
class TouchTipsArea : public engine::Menu {
  public:
    ~TouchTipsArea() override;
    // Null when the node or the text is null.
    static TouchTipsArea* addTips(engine::Node* node, const char* text);
    bool initWithAttchNode(engine::Node* node, const char* text);
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    virtual engine::Node* getTipsNode() const { return m_pTipsNode; }
    // Retains the new bubble and releases the old one.
    virtual void setTipsNode(engine::Node* node);

  private:
    engine::Node* makeBubble() const;

    std::string m_strTips;
    engine::Node* m_pTipsNode = nullptr;  // retained
};

}  // namespace KTOVRA
