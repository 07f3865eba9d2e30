// The push service wrapper: start and stop, alias and tags, and the push
// plug-in's action results. Every operation does nothing without a push plug-in.
#pragma once

#include <string>

#include "engine/channel/Listeners.h"

class Push : public engine::channel::PushActionListener {
  public:
    // Made on first use; the constructor registers the listener.
    static Push* getInstance();
    static void purge();

    void setListener();
    void startPush();
    void closePush();
    void setAlias(const std::string& strAlias);
    // Deletes the alias "vendor channel".
    void delAlias();
    // Sets one tag: the framework's channel id.
    void setTags();
    // Deletes the tags "easy" and "fast".
    void delTags();

    // Code 0: the message goes to the log (tag "Push").
    void onActionResult(engine::channel::PushPlugin* pPlugin, int nCode, const std::string& strMsg) override;

  private:
    Push();
};
