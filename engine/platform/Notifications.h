// The notification centre: observers register a callback under a name and
// get every matching post, synchronously and in registration order. Targets
// are not retained; an observer removes itself before it goes away.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

class Notifications {
  public:
    static Notifications& getInstance();

    // Observes name; object, when not null, limits it to posts of that object.
    // A second registration of the same target under the same name is ignored.
    void addObserver(Object* target, const ObjectCallback& callback, const std::string& name, Object* object);
    template <typename T, typename C>
    void addObserver(T* target, void (C::*fn)(Object*), const std::string& name, Object* object) {
        addObserver(target, ObjectCallback(target, fn), name, object);
    }
    void removeObserver(Object* target, const std::string& name);
    void removeAllObservers(Object* target);

    // Calls each observer of name whose object is null or equal to object.
    // Observers removed during the post are not called; ones added join the next post.
    void postNotification(const std::string& name, Object* object = nullptr);

    size_t observerCount() const { return m_vObservers.size(); }

  private:
    struct Observer {
        Object* pTarget;
        ObjectCallback callback;
        std::string name;
        Object* pObject;
        bool bRemoved;
    };

    Notifications() = default;
    void remove(const std::shared_ptr<Observer>& observer);

    std::vector<std::shared_ptr<Observer>> m_vObservers;
};

}  // namespace engine
