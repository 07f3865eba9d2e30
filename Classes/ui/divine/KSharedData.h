// The life of a data object that several screens share (the divination, prayer,
// arena and mercenary skill data): the first holder makes the one instance,
// each holder counts one reference, and whoever drops the last one (a holder, a
// pool or a container) takes the shared pointer with it, so the next holder
// starts from a fresh object.
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

template <typename T>
class KSharedData : public engine::Object {
  public:
    // The shared instance while somebody holds it, else null.
    static T* getShared() { return s_pShared; }

    // Drops the caller's hold; the last one clears the shared pointer and
    // destroys the instance.
    void release() {
        if (s_pShared == this && isSingleReference()) s_pShared = nullptr;
        engine::Object::release();
    }

    // One hold more until the next frame's timers: a screen that switches to
    // another screen of the same data takes it, since the screen manager may
    // close the old screen (a member of a mutex group) before it makes the new one.
    void holdThroughSwitch() {
        if (m_bSwitchHeld) return;
        m_bSwitchHeld = true;
        // The scheduler holds its target until the one-shot timer has run.
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            engine::FloatCallback(this, &KSharedData::dropSwitchHold), 0, false);
    }

  protected:
    KSharedData() = default;
    // Clears the shared pointer when it still names this instance.
    ~KSharedData() override {
        if (s_pShared == this) s_pShared = nullptr;
    }

    // With false: the shared instance, one more hold counted for the caller
    // (made on first use). With true: forgets the shared instance and gives
    // null; its holders keep it until they release it.
    static T* retainShared(bool reset) {
        if (reset) {
            s_pShared = nullptr;
            return nullptr;
        }
        if (s_pShared == nullptr) {
            s_pShared = new T();  // the first holder's count
            return s_pShared;
        }
        s_pShared->retain();
        return s_pShared;
    }

  private:
    void dropSwitchHold(float /*dt*/) { m_bSwitchHeld = false; }

    static T* s_pShared;
    bool m_bSwitchHeld = false;
};

template <typename T>
T* KSharedData<T>::s_pShared = nullptr;
