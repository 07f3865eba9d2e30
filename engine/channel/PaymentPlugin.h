// One payment plug-in of the channel, under its key. A payment in progress
// sets the flag all payment plug-ins share; a further pay() is refused
// until the result arrives or the flag is reset.
#pragma once

#include <atomic>
#include <map>
#include <string>

namespace engine {
namespace channel {

class Framework;
class PayResultListener;

class PaymentPlugin {
  public:
    PaymentPlugin(Framework& framework, const std::string& key);

    const std::string& key() const { return m_strKey; }
    void pay(const std::map<std::string, std::string>& productInfo);
    void setResultListener(PayResultListener* listener);
    PayResultListener* resultListener() const;
    void setDebugMode(bool debug);
    bool isDebugMode() const;

    // The shared paying flag and its reset.
    static bool isPaying();
    static void resetPayState();

  private:
    Framework& m_framework;
    std::string m_strKey;
    std::atomic<PayResultListener*> m_pListener{nullptr};
    std::atomic<bool> m_bDebug{false};
};

}  // namespace channel
}  // namespace engine
