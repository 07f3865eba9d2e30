/*
 * Keeps a priority-sorted list of handler entries and walks a copy of it for each touch event. A
 * began is offered to targeted handlers until a swallowing one claims it; the claim is stored in
 * the entry and decides who hears the later phases of that touch. Standard handlers run in a
 * second pass, only if the first ended unswallowed. Entries are shared pointers, so one taken out
 * of the list in mid-dispatch stays readable through the copy, and its removed flag tells the loop
 * to pass over it.
 */
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/Object.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {

struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    Object* object = nullptr;  // the delegate as an engine object, retained
    int priority = 0;
    bool targeted = true;
    bool swallows = false;
    // Set when the entry leaves the list, for dispatches whose copy still holds it.
    bool removed = false;
    // Touches claimed in touchBegan and not yet ended or cancelled. The pointers are only
    // compared, and are not retained.
    std::vector<Touch*> claimed;

    bool hasClaimed(Touch* t) const { return std::find(claimed.begin(), claimed.end(), t) != claimed.end(); }
    void unclaim(Touch* t) { claimed.erase(std::remove(claimed.begin(), claimed.end(), t), claimed.end()); }
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    removeAllDelegates();
}

TouchDispatcher::Handler* TouchDispatcher::find(TouchDelegate* delegate) const {
    for (const auto& h : m_vHandlers) {
        if (h->delegate == delegate) return h.get();
    }
    return nullptr;
}

void TouchDispatcher::add(TouchDelegate* delegate, int priority, bool targeted, bool swallows) {
    if (!ENGINE_ASSERT(delegate != nullptr)) return;
    // A cross-cast: TouchDelegate is not an Object itself, so the implementing class must derive
    // from both.
    Object* object = dynamic_cast<Object*>(delegate);
    if (!ENGINE_ASSERT(object != nullptr)) return;
    // Retained before the old entry goes: when a delegate registers again, remove(old) releases
    // it, and that could have been the last reference.
    object->retain();
    if (Handler* old = find(delegate)) remove(old);
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->object = object;
    h->priority = priority;
    h->targeted = targeted;
    h->swallows = swallows;
    // Newest first among equal priorities: before the first entry of the same or a higher value.
    auto pos = std::lower_bound(m_vHandlers.begin(), m_vHandlers.end(), priority,
                                [](const std::shared_ptr<Handler>& e, int p) { return e->priority < p; });
    // With priorities -128, 0, 0, 5 in the list, a new 0 goes to index 1, ahead of both older
    // zeros.
    m_vHandlers.insert(pos, std::move(h));
}

void TouchDispatcher::addTargetedHandler(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    add(delegate, priority, true, swallowsTouches);
}

void TouchDispatcher::addStandardHandler(TouchDelegate* delegate, int priority) {
    add(delegate, priority, false, false);
}

void TouchDispatcher::remove(Handler* handler) {
    auto it = std::find_if(m_vHandlers.begin(), m_vHandlers.end(),
                           [handler](const std::shared_ptr<Handler>& e) { return e.get() == handler; });
    if (it == m_vHandlers.end()) return;
    // Keeps the entry alive past the erase, since handler points into it. The release comes last
    // because it may destroy the delegate, whose destructor then finds a list that no longer holds
    // it.
    std::shared_ptr<Handler> keep = *it;
    keep->removed = true;
    m_vHandlers.erase(it);
    keep->object->release();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (Handler* h = find(delegate)) remove(h);
}

void TouchDispatcher::removeAllDelegates() {
    while (!m_vHandlers.empty()) remove(m_vHandlers.front().get());
}

// The delegate must be registered; otherwise nothing changes. No retain or release is needed, as
// the entry only changes its place.
void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    auto it = std::find_if(m_vHandlers.begin(), m_vHandlers.end(),
                           [delegate](const std::shared_ptr<Handler>& e) { return e->delegate == delegate; });
    if (!ENGINE_ASSERT(it != m_vHandlers.end())) return;
    // The same entry moves, so the touches it claimed (even in the began being dispatched) stay its own.
    std::shared_ptr<Handler> h = *it;
    m_vHandlers.erase(it);
    h->priority = priority;
    auto pos = std::lower_bound(m_vHandlers.begin(), m_vHandlers.end(), priority,
                                [](const std::shared_ptr<Handler>& e, int p) { return e->priority < p; });
    m_vHandlers.insert(pos, std::move(h));
}

bool TouchDispatcher::isRegistered(TouchDelegate* delegate) const {
    return find(delegate) != nullptr;
}

bool TouchDispatcher::isSwallowing(TouchDelegate* delegate) const {
    const Handler* handler = find(delegate);
    return handler != nullptr && handler->targeted && handler->swallows;
}

// A registered priority of 0 looks the same as no registration; isRegistered tells them apart.
int TouchDispatcher::getPriority(TouchDelegate* delegate) const {
    Handler* h = find(delegate);
    return h ? h->priority : 0;
}

size_t TouchDispatcher::handlerCount() const {
    return m_vHandlers.size();
}

void TouchDispatcher::dispatch(Phase phase, Touch* touch) {
    if (!m_bDispatch || !ENGINE_ASSERT(touch != nullptr)) return;
    // A snapshot: handlers added now join from the next event; removed ones are skipped.
    std::vector<std::shared_ptr<Handler>> handlers = m_vHandlers;
    // Every delegate in the copy is retained for the whole dispatch, because a hook may remove a
    // handler and so drop the dispatcher's own reference. The pointers are collected here so that
    // the releases at the end match these retains.
    std::vector<Object*> held;
    held.reserve(handlers.size());
    for (const auto& h : handlers) {
        h->object->retain();
        held.push_back(h->object);
    }
    touch->retain();

    bool swallowed = false;
    for (const auto& h : handlers) {
        if (swallowed) break;
        if (h->removed || !h->targeted) continue;
        if (phase == Phase::Began) {
            if (h->delegate->touchBegan(touch)) {
                // A delegate that removed itself inside touchBegan gets no claim, yet its answer
                // still counts for swallowing below.
                if (!h->removed) h->claimed.push_back(touch);
                swallowed = h->swallows;
            }
            continue;
        }
        if (!h->hasClaimed(touch)) continue;
        // The claim is dropped before the hook runs, so the entry is already free of this touch if
        // the hook dispatches again.
        if (phase == Phase::Ended || phase == Phase::Cancelled) h->unclaim(touch);
        switch (phase) {
            case Phase::Moved:
                h->delegate->touchMoved(touch);
                break;
            case Phase::Ended:
                h->delegate->touchEnded(touch);
                break;
            default:
                h->delegate->touchCancelled(touch);
                break;
        }
        // Later phases stop where the began stopped. If A claims without swallowing and B after it
        // claims and swallows, a move calls A, then B, and no standard handler.
        swallowed = h->swallows;
    }

    if (!swallowed) {
        // Standard hooks take a set, but each dispatch carries one touch, so the set holds just
        // that one.
        std::vector<Touch*> set{touch};
        for (const auto& h : handlers) {
            if (h->removed || h->targeted) continue;
            switch (phase) {
                case Phase::Began:
                    h->delegate->touchesBegan(set);
                    break;
                case Phase::Moved:
                    h->delegate->touchesMoved(set);
                    break;
                case Phase::Ended:
                    h->delegate->touchesEnded(set);
                    break;
                case Phase::Cancelled:
                    h->delegate->touchesCancelled(set);
                    break;
            }
        }
    }

    touch->release();
    for (Object* o : held) o->release();
}

}  // namespace engine
