#include "engine/channel/UserPlugin.h"

#include "engine/channel/Framework.h"

namespace engine {
namespace channel {

UserPlugin::UserPlugin(Framework& framework, const std::string& userId,
                       const std::set<std::string>& functions)
    : m_framework(framework), m_strUserId(userId), m_setFunctions(functions) {}

void UserPlugin::login() {
    m_framework.record("user.login()");
    report(m_framework.config().loginAnswer);
}

void UserPlugin::report(const Answer& answer) {
    if (!answer.enabled) return;
    Framework* framework = &m_framework;
    m_framework.post([framework, answer] {
        framework->emitAction(Framework::Reporter::User, answer.code, answer.message);
    });
}

void UserPlugin::reportFunction(const std::string& name) {
    const Config config = m_framework.config();
    const auto found = config.functionAnswers.find(name);
    if (found != config.functionAnswers.end()) report(found->second);
}

std::string UserPlugin::userId() const {
    m_framework.record("user.userId()");
    return m_strUserId;
}

bool UserPlugin::supportsFunction(const std::string& name) const {
    m_framework.record("user.supportsFunction(" + name + ")");
    return m_setFunctions.count(name) != 0;
}

void UserPlugin::setActionListener(UserActionListener* listener) {
    m_framework.record(listener != nullptr ? "user.setActionListener(listener)"
                                           : "user.setActionListener(null)");
    m_pListener = listener;
    if (listener != nullptr) {
        m_framework.onUserListenerSet();
    }
}

UserActionListener* UserPlugin::actionListener() const {
    return m_pListener.load();
}

void UserPlugin::callFunction(const std::string& name) {
    m_framework.record("user.callFunction(" + name + ")");
    reportFunction(name);
}

void UserPlugin::callFunction(const std::string& name, const std::vector<Param>& params) {
    std::string call = "user.callFunction(" + name;
    for (const Param& p : params) {
        call += ", " + p.describe();
    }
    m_framework.record(call + ")");
    reportFunction(name);
}

}  // namespace channel
}  // namespace engine
