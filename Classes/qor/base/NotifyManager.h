// The process-wide notice queue: floating texts and message boxes wait here
// until the registered error display layer shows them, one kind each, in
// arrival order. It also forwards the busy spinner's counting to that layer.
#pragma once

#include <functional>
#include <string>

#include "qor/base/CQNotifyMsg.h"

namespace engine {
class Array;
class Node;
}
class ErrShowLayer;

class NotifyManager {
  public:
    static NotifyManager* shareNotifyManager();

    virtual ErrShowLayer* getErrShowLayer() const { return m_pErrShowLayer; }
    // Not retained; null while no layer is on the scene.
    virtual void setErrShowLayer(ErrShowLayer* layer) { m_pErrShowLayer = layer; }

    // An empty text is ignored; otherwise the notice is queued, cut to the one
    // bound for server text, and shown from the layer's next update on.
    void SendNotifyMsg(const std::string& text, int showType, engine::Object* listener = nullptr,
                       SEL_NotifyMsg selector = nullptr, int width = 0, int height = 0);

    // The first notice of show type exactly 1, taken out (autoreleased); null when none.
    CQNotifyMsg* popNotifyMsgStringOnly();
    // The first notice of any other show type, taken out (autoreleased); null when none.
    CQNotifyMsg* popNotifyMsgBox();
    // The first notice of show type 1, left queued; null when none.
    CQNotifyMsg* frontNotifyMsgStringOnly() const;
    // The first notice, left queued; null when none.
    CQNotifyMsg* frontNotifyMsg() const;
    void clearAllNotifyMsg();
    unsigned int getNotifyMsgCount() const;

    // Forwarded to the registered layer; nothing while none is registered.
    void showCircleLoading();
    void closeCircleLoading();
    void closeAllCircleLoading();
    // For an object about to go away: every notice, queued or on screen,
    // forgets it as listener.
    void cancleCurrentMessageBoxListener(engine::Object* listener);
    // For a closing screen: every notice forgets the screen and every node
    // under it as listener.
    void cancelScreenListeners(engine::Node* screen);

    static NotifyManager m_ShareNotifyManager;
    static bool m_firstRun;

    NotifyManager();
    virtual ~NotifyManager();
    NotifyManager(const NotifyManager&) = delete;
    NotifyManager& operator=(const NotifyManager&) = delete;

  private:
    // Index of the first queued notice that is (or, with stringOnly false, is
    // not) a floating text; -1 when none.
    int findFirst(bool stringOnly) const;
    CQNotifyMsg* takeAt(int index);
    // Clears the listener of every notice, queued or on screen, that matches.
    void cancelListenersWhere(const std::function<bool(engine::Object*)>& matches);

    ErrShowLayer* m_pErrShowLayer = nullptr;
    engine::Array* m_pMsgQueue;  // of CQNotifyMsg, retained
};
