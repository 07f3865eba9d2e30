// Answers the core's calls into Java when no JVM runs the process: a table
// (class, method, signature) -> handler set by the host or a test, and an
// ordered log of every call. With a real JVM (see jni::setJavaVM) lookups go
// to the JVM instead and are only logged.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/jni/JavaValue.h"

namespace engine {

class JavaBridge {
  public:
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& args)>;

    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<JavaValue> args;
        bool lookupOnly;  // a lookup in the real JVM (its call is not seen)

        // "class.method signature(arg, ...)"
        std::string describe() const;
    };

    static JavaBridge& getInstance();

    void setHandler(const std::string& className, const std::string& method, const std::string& signature,
                    Handler handler);
    void removeHandler(const std::string& className, const std::string& method, const std::string& signature);
    void clearHandlers();
    bool hasHandler(const std::string& className, const std::string& method,
                    const std::string& signature) const;

    // Logs the call and runs its handler (outside the bridge's lock); an
    // unanswered call gives null.
    JavaValue invoke(const std::string& className, const std::string& method, const std::string& signature,
                     const std::vector<JavaValue>& args);
    void recordLookup(const std::string& className, const std::string& method, const std::string& signature);

    std::vector<Call> callLog() const;
    void clearCallLog();

    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

  private:
    JavaBridge() = default;
    using Key = std::tuple<std::string, std::string, std::string>;

    mutable std::mutex m_mutex;
    std::map<Key, Handler> m_mHandlers;
    std::vector<Call> m_vCalls;
};

}  // namespace engine
