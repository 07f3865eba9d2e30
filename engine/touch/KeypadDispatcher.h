// Delivers the back and menu keys to every registered delegate in
// registration order. Delegates (engine objects) are retained while registered.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class KeypadDelegate;

class KeypadDispatcher {
  public:
    KeypadDispatcher();
    ~KeypadDispatcher();

    // A delegate already registered keeps its place.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(KeypadDelegate* delegate) const;
    size_t delegateCount() const { return m_vDelegates.size(); }

    void dispatchKeyBack();
    void dispatchKeyMenu();

  private:
    struct Entry;
    void dispatch(bool back);

    std::vector<std::shared_ptr<Entry>> m_vDelegates;
};

}  // namespace engine
