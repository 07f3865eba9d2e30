// A window-size node that can take touches and the device keys. It registers
// with the dispatchers in onEnter, before its children enter, and leaves in onExit.
#pragma once

#include "engine/scene/Node.h"
#include "engine/touch/KeypadDelegate.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
  public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    Layer();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // Registers now when running, else in onEnter; off unregisters now (or it
    // simply never registers).
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    // Re-registers when registered.
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_eTouchMode; }
    // Moves a registered layer to the priority (then first there); its claimed touches stay its own.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_nTouchPriority; }
    // One-by-one: targeted and swallowing at the touch priority; else standard.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_bKeypadEnabled; }

  private:
    bool m_bTouchEnabled = false;
    bool m_bKeypadEnabled = false;
    TouchMode m_eTouchMode = TouchMode::AllAtOnce;
    int m_nTouchPriority = 0;
};

}  // namespace engine
