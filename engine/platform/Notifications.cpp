/*
 * Keeps one list of shared observer records, which registration appends to and removal erases
 * from, and posts by walking a copy of that list. Each record carries a removed flag, so that a
 * post already under way, whose copy still holds the record, can see that it has left the list.
 * Nothing here locks, so registering, removing and posting must stay on one thread.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>

#include "engine/base/Assert.h"

namespace engine {

Notifications& Notifications::getInstance() {
    static Notifications centre;
    return centre;
}

void Notifications::addObserver(Object* target, const ObjectCallback& callback, const std::string& name,
                                Object* object) {
    if (!ENGINE_ASSERT(target != nullptr) || !ENGINE_ASSERT(callback)) {
        return;
    }
    for (const auto& observer : m_vObservers) {
        // The object is not part of the match: a target already observing name for object A stays
        // limited to A when it registers again for object B.
        if (observer->pTarget == target && observer->name == name) {
            return;
        }
    }
    m_vObservers.push_back(std::make_shared<Observer>(Observer{target, callback, name, object, false}));
}

void Notifications::remove(const std::shared_ptr<Observer>& observer) {
    observer->bRemoved = true;
}

void Notifications::removeObserver(Object* target, const std::string& name) {
    auto doomed = [&](const std::shared_ptr<Observer>& observer) {
        if (observer->pTarget == target && observer->name == name) {
            remove(observer);
            return true;
        }
        return false;
    };
    m_vObservers.erase(std::remove_if(m_vObservers.begin(), m_vObservers.end(), doomed), m_vObservers.end());
}

void Notifications::removeAllObservers(Object* target) {
    auto doomed = [&](const std::shared_ptr<Observer>& observer) {
        if (observer->pTarget == target) {
            remove(observer);
            return true;
        }
        return false;
    };
    m_vObservers.erase(std::remove_if(m_vObservers.begin(), m_vObservers.end(), doomed), m_vObservers.end());
}

void Notifications::postNotification(const std::string& name, Object* object) {
    // A copy: observers may add or remove observers while being called.
    std::vector<std::shared_ptr<Observer>> snapshot = m_vObservers;
    for (const auto& observer : snapshot) {
        if (observer->bRemoved || observer->name != name) {
            continue;
        }
        // A post without an object reaches only the observers registered without one.
        if (observer->pObject == nullptr || observer->pObject == object) {
            observer->callback(object);
        }
    }
}

}  // namespace engine
