#include "engine/channel/PaymentPlugin.h"

#include "engine/channel/Framework.h"
#include "engine/channel/Param.h"

namespace engine {
namespace channel {

PaymentPlugin::PaymentPlugin(Framework& framework, const std::string& key)
    : m_framework(framework), m_strKey(key) {}

void PaymentPlugin::pay(const std::map<std::string, std::string>& productInfo) {
    const std::string call = "payment[" + m_strKey + "].pay(" + describeMap(productInfo) + ")";
    if (m_framework.isPaying()) {
        m_framework.record(call + " refused: paying");
        return;
    }
    m_framework.record(call);
    m_framework.setPaying(true);
    const Answer answer = m_framework.config().payAnswer;
    if (answer.enabled) {
        Framework* framework = &m_framework;
        const std::string key = m_strKey;
        m_framework.post([framework, answer, productInfo, key] {
            framework->emitPay(answer.code, answer.message, productInfo, key);
        });
    }
}

void PaymentPlugin::setResultListener(PayResultListener* listener) {
    m_framework.record("payment[" + m_strKey + "].setResultListener(" +
                       (listener != nullptr ? "listener" : "null") + ")");
    m_pListener = listener;
}

PayResultListener* PaymentPlugin::resultListener() const {
    return m_pListener.load();
}

void PaymentPlugin::setDebugMode(bool debug) {
    m_framework.record("payment[" + m_strKey + "].setDebugMode(" + (debug ? "true" : "false") + ")");
    m_bDebug = debug;
}

bool PaymentPlugin::isDebugMode() const {
    return m_bDebug.load();
}

bool PaymentPlugin::isPaying() {
    return Framework::getInstance().isPaying();
}

void PaymentPlugin::resetPayState() {
    Framework::getInstance().record("payment.resetPayState()");
    Framework::getInstance().setPaying(false);
}

}  // namespace channel
}  // namespace engine
