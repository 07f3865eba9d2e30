// Offers touches to registered handlers: ascending priority, and at equal
// priority the latest registration first. A targeted handler claims a touch
// in touchBegan; a swallowing claimer ends the offer; moved, ended and
// cancelled reach only the claimers; standard handlers get what nobody
// swallowed. Handlers may be added or removed during a dispatch.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Touch;
class TouchDelegate;

class TouchDispatcher {
  public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher();
    ~TouchDispatcher();

    // Retains the delegate (an engine object) while registered. Registering a
    // delegate again replaces its entry.
    void addTargetedHandler(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardHandler(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // Moves the delegate to the new priority as a new registration; the touches it
    // claimed (even in the began being dispatched) stay its own.
    void setPriority(int priority, TouchDelegate* delegate);

    bool isRegistered(TouchDelegate* delegate) const;
    // Registered as a targeted handler that swallows the touches it claims.
    bool isSwallowing(TouchDelegate* delegate) const;
    // The registered priority, or 0 when not registered.
    int getPriority(TouchDelegate* delegate) const;
    size_t handlerCount() const;

    void setDispatchEvents(bool dispatch) { m_bDispatch = dispatch; }
    bool isDispatchEvents() const { return m_bDispatch; }

    // Dispatches one touch in the given phase (the surface calls this).
    void dispatch(Phase phase, Touch* touch);

  private:
    struct Handler;

    Handler* find(TouchDelegate* delegate) const;
    void add(TouchDelegate* delegate, int priority, bool targeted, bool swallows);
    void remove(Handler* handler);

    std::vector<std::shared_ptr<Handler>> m_vHandlers;  // in offer order
    bool m_bDispatch = true;
};

}  // namespace engine
