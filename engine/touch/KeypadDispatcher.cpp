/*
 * Passes the back and menu keys to registered delegates in the order they were added. Each
 * registration is a shared entry that retains the delegate's object. A key goes out over a copy of
 * the list, so delegates may add or remove others, or themselves, while handling it.
 */
#include "engine/touch/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/Object.h"
#include "engine/touch/KeypadDelegate.h"

namespace engine {

struct KeypadDispatcher::Entry {
    KeypadDelegate* delegate = nullptr;
    Object* object = nullptr;  // retained
    bool removed = false;
};

KeypadDispatcher::KeypadDispatcher() = default;

KeypadDispatcher::~KeypadDispatcher() {
    removeAllDelegates();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!ENGINE_ASSERT(delegate != nullptr) || isRegistered(delegate)) return;
    // A delegate must also be an Object, since only that side can be retained; both pointers are
    // stored.
    Object* object = dynamic_cast<Object*>(delegate);
    if (!ENGINE_ASSERT(object != nullptr)) return;
    object->retain();
    auto e = std::make_shared<Entry>();
    e->delegate = delegate;
    e->object = object;
    m_vDelegates.push_back(std::move(e));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto it = std::find_if(m_vDelegates.begin(), m_vDelegates.end(),
                           [delegate](const std::shared_ptr<Entry>& e) { return e->delegate == delegate; });
    if (it == m_vDelegates.end()) return;
    std::shared_ptr<Entry> keep = *it;
    // A dispatch under way may hold this entry in its copy, and the flag is how it learns to skip
    // it.
    keep->removed = true;
    m_vDelegates.erase(it);
    // Released last: if this frees the delegate and its destructor calls removeDelegate again, the
    // entry is already gone.
    keep->object->release();
}

void KeypadDispatcher::removeAllDelegates() {
    while (!m_vDelegates.empty()) removeDelegate(m_vDelegates.front()->delegate);
}

bool KeypadDispatcher::isRegistered(KeypadDelegate* delegate) const {
    return std::any_of(m_vDelegates.begin(), m_vDelegates.end(),
                       [delegate](const std::shared_ptr<Entry>& e) { return e->delegate == delegate; });
}

void KeypadDispatcher::dispatch(bool back) {
    // With A, B and C registered, if A removes B and adds D, this key reaches A and C; D waits for
    // the next one.
    std::vector<std::shared_ptr<Entry>> entries = m_vDelegates;
    // Keeps every delegate alive until the loop ends, even one removed by its own handler.
    for (const auto& e : entries) e->object->retain();
    for (const auto& e : entries) {
        if (e->removed) continue;
        if (back) {
            e->delegate->keyBackClicked();
        } else {
            e->delegate->keyMenuClicked();
        }
    }
    for (const auto& e : entries) e->object->release();
}

void KeypadDispatcher::dispatchKeyBack() {
    dispatch(true);
}

void KeypadDispatcher::dispatchKeyMenu() {
    dispatch(false);
}

}  // namespace engine
