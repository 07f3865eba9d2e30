// The channel's user plug-in: login, the user id, the named functions it
// supports (toolbar, platform pages, logout, ...) and its action listener.
#pragma once

#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "engine/channel/Param.h"

namespace engine {
namespace channel {

class Framework;
class UserActionListener;
struct Answer;

class UserPlugin {
  public:
    UserPlugin(Framework& framework, const std::string& userId, const std::set<std::string>& functions);

    // Starts a login; a configured answer is reported on the framework's thread.
    void login();
    std::string userId() const;
    bool supportsFunction(const std::string& name) const;
    void setActionListener(UserActionListener* listener);
    UserActionListener* actionListener() const;
    void callFunction(const std::string& name);
    void callFunction(const std::string& name, const std::vector<Param>& params);

  private:
    // A configured answer, reported on the framework's thread; nothing when it is not enabled.
    void report(const Answer& answer);
    // The answer configured for the function, if any.
    void reportFunction(const std::string& name);

    Framework& m_framework;
    std::string m_strUserId;
    std::set<std::string> m_setFunctions;
    std::atomic<UserActionListener*> m_pListener{nullptr};
};

}  // namespace channel
}  // namespace engine
