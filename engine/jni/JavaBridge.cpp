#include "engine/jni/JavaBridge.h"

#include <utility>

namespace engine {

std::string JavaBridge::Call::describe() const {
    std::string line = className + "." + method + " " + signature;
    if (lookupOnly) {
        return line + " (lookup)";
    }
    line += "(";
    for (size_t i = 0; i < args.size(); ++i) {
        line += (i == 0 ? "" : ", ") + args[i].describe();
    }
    return line + ")";
}

JavaBridge& JavaBridge::getInstance() {
    static JavaBridge instance;
    return instance;
}

void JavaBridge::setHandler(const std::string& className, const std::string& method,
                            const std::string& signature, Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mHandlers[Key(className, method, signature)] = std::move(handler);
}

void JavaBridge::removeHandler(const std::string& className, const std::string& method,
                               const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mHandlers.erase(Key(className, method, signature));
}

void JavaBridge::clearHandlers() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mHandlers.clear();
}

bool JavaBridge::hasHandler(const std::string& className, const std::string& method,
                            const std::string& signature) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mHandlers.count(Key(className, method, signature)) != 0;
}

JavaValue JavaBridge::invoke(const std::string& className, const std::string& method,
                             const std::string& signature, const std::vector<JavaValue>& args) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vCalls.push_back(Call{className, method, signature, args, false});
        auto found = m_mHandlers.find(Key(className, method, signature));
        if (found != m_mHandlers.end()) {
            handler = found->second;
        }
    }
    return handler ? handler(args) : JavaValue::null();
}

void JavaBridge::recordLookup(const std::string& className, const std::string& method,
                              const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vCalls.push_back(Call{className, method, signature, {}, true});
}

std::vector<JavaBridge::Call> JavaBridge::callLog() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vCalls;
}

void JavaBridge::clearCallLog() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vCalls.clear();
}

}  // namespace engine
