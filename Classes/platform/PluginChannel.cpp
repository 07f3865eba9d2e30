/*
 * Stands between the game and the channel framework's user and payment plug-ins. loadPlugins must
 * come first: it initialises the framework, registers this object as listener and fetches the
 * payment map that pay and payMode depend on. Operations on the user plug-in look it up afresh at
 * each call and do nothing without one. Results travel the other way: the listener methods copy
 * them, queue them for the main thread, and the handlers there react and then inform the
 * registered callback.
 */
#include "platform/PluginChannel.h"

#include "engine/base/Log.h"
#include "engine/channel/Framework.h"
#include "engine/channel/Param.h"
#include "engine/channel/PaymentPlugin.h"
#include "engine/channel/UserPlugin.h"
#include "engine/scene/Director.h"
#include "platform/Analytics.h"
#include "platform/BuildConfig.h"
#include "platform/IPluginCallback.h"
#include "platform/Push.h"
#include "platform/ShellCalls.h"
#include "ui/klib/KSpineJson.h"

namespace {

const char kTag[] = "PluginChannel";

// A JSON member's name and the text handed on when the request does not contain it.
struct Field {
    const char* pKey;
    const char* pDefault;
};

// The payment request's members copied into the product information, in order.
const Field kProductFields[] = {
    {"Product_Price", "0"}, {"Product_Id", "0"},    {"Product_Name", "0"},
    {"Server_Id", "0"},     {"Product_Count", "1"}, {"Role_Id", "0"},
    {"Role_Name", ""},      {"Role_Grade", "0"},    {"Role_Balance", "0"},
};

// The role information's members handed to the user plug-in.
const Field kRoleFields[] = {
    {"roleId", "0"},       {"roleName", "user"}, {"roleLevel", "1"}, {"zoneId", "0"},
    {"zoneName", "world"}, {"dataType", "0"},    {"ext", ""},
};

engine::channel::Framework& framework() {
    return engine::channel::Framework::getInstance();
}

// Reads a JSON object's members into the map; false when the text does not parse.
template <size_t N>
bool readFields(const std::string& strJson, const Field (&fields)[N],
                std::map<std::string, std::string>& mOut) {
    // When parsing fails the map is left untouched, so callers can return before changing any
    // state of their own.
    KSpineJson tJson;
    if (!tJson.initWithString(strJson.c_str())) {
        return false;
    }
    // Every key of the table ends up in the map and other members are dropped. A role text holding
    // only roleId "7" gives roleId "7", roleName "user", roleLevel "1", zoneName "world" and so
    // on.
    for (const Field& tField : fields) {
        mOut[tField.pKey] = tJson.getItemString(tField.pKey, tField.pDefault);
    }
    tJson.dispose();
    return true;
}

}  // namespace

static PluginChannel* s_pPluginChannel = nullptr;

PluginChannel* PluginChannel::getInstance() {
    if (s_pPluginChannel == nullptr) {
        s_pPluginChannel = new PluginChannel();
    }
    return s_pPluginChannel;
}

void PluginChannel::purge() {
    delete s_pPluginChannel;
    s_pPluginChannel = nullptr;
}

// The payment map stays null until loadPlugins, and pay and payMode return at once while it is.
PluginChannel::PluginChannel() : m_pPluginsIAPMap(nullptr), m_pCallback(nullptr) {}

PluginChannel::~PluginChannel() {
    unloadPlugins();
}

void PluginChannel::postInitChannelSdk() {
    engine::logTag(kTag, "post InitChannelSdk");
    ShellCalls::callVoid("postInitChannelSdk");
}

void PluginChannel::loadPlugins() {
    engine::logTag(kTag, "Load plugins invoked");
    const BuildConfig& tConfig = BuildConfig::get();
    // The order is fixed: credentials first, then the loading, and only then the plug-in lookups
    // and listener registrations, which need loaded plug-ins.
    framework().init(tConfig.m_strAppKey, tConfig.m_strAppSecret, tConfig.m_strPrivateKey,
                     tConfig.m_strLoginCheckUrl);
    framework().loadPlugins();
    if (engine::channel::UserPlugin* pUser = framework().userPlugin()) {
        pUser->setActionListener(this);
    }
    engine::logTag(kTag, "Load plugins invoked");

    // The map is the framework's own; this class keeps the pointer and never deletes it. Entries
    // may be null, so each use checks them.
    m_pPluginsIAPMap = framework().paymentPlugins();
    if (m_pPluginsIAPMap != nullptr) {
        for (auto& tEntry : *m_pPluginsIAPMap) {
            if (tEntry.second != nullptr) {
                tEntry.second->setResultListener(this);
            }
        }
    }

    // Push registers its listener in its constructor, which needs the push plug-in to be there.
    // Its first getInstance therefore belongs after the framework's loading.
    Push::getInstance()->startPush();
    Push::getInstance()->setTags();

    Analytics::getInstance()->setCaptureUncaughtException(true);
    // The session limit is in milliseconds: 15000 is 15 seconds.
    Analytics::getInstance()->setSessionContinueMillis(15000);
    Analytics::getInstance()->logTimedEventBegin("Load");
}

void PluginChannel::unloadPlugins() {
    engine::logTag(kTag, "Unload plugins invoked");
    framework().unloadPlugins();
    Analytics::getInstance()->logTimedEventEnd("Unload");
}

void PluginChannel::login() {
    engine::channel::UserPlugin* pUser = framework().userPlugin();
    if (pUser == nullptr) {
        return;
    }
    pUser->login();
    // Counts the attempt, not a success; the outcome comes through onActionResult.
    Analytics::getInstance()->logEvent("login");
}

bool PluginChannel::isSupportFunction(const std::string& strName) {
    engine::channel::UserPlugin* pUser = framework().userPlugin();
    return pUser != nullptr && pUser->supportsFunction(strName);
}

std::string PluginChannel::getUserId() {
    engine::channel::UserPlugin* pUser = framework().userPlugin();
    return pUser != nullptr ? pUser->userId() : "";
}

std::string PluginChannel::getChannelId() {
    return framework().channelId();
}

std::string PluginChannel::getCustomParam() {
    return framework().customParam();
}

void PluginChannel::callUserFunction(const std::string& strName) {
    engine::channel::UserPlugin* pUser = framework().userPlugin();
    // A name the plug-in does not support is skipped silently, so the wrappers below need no check
    // of their own. A caller that must know asks isSupportFunction.
    if (pUser != nullptr && pUser->supportsFunction(strName)) {
        pUser->callFunction(strName);
    }
}

void PluginChannel::showToolBar(int nPlace) {
    engine::channel::UserPlugin* pUser = framework().userPlugin();
    // The same guard as callUserFunction, repeated because this call carries a parameter.
    if (pUser != nullptr && pUser->supportsFunction("showToolBar")) {
        pUser->callFunction("showToolBar", {engine::channel::Param(nPlace)});
    }
}

void PluginChannel::logout() {
    callUserFunction("logout");
}

void PluginChannel::hideToolBar() {
    callUserFunction("hideToolBar");
}

void PluginChannel::enterPlatform() {
    callUserFunction("enterPlatform");
}

void PluginChannel::pause() {
    engine::logTag(kTag, "----> PluginChannel::pause");
    callUserFunction("pause");
}

void PluginChannel::destroy() {
    engine::logTag(kTag, "----> PluginChannel::destroy");
    callUserFunction("destroy");
}

void PluginChannel::Exit() {
    engine::logTag(kTag, "----> PluginChannel::Exit");
    callUserFunction("exit");
}

void PluginChannel::antiAddictionQuery() {
    callUserFunction("antiAddictionQuery");
}

void PluginChannel::accountSwitch() {
    callUserFunction("accountSwitch");
}

void PluginChannel::realNameRegister() {
    callUserFunction("realNameRegister");
}

void PluginChannel::pay(const std::string& strPayJson) {
    if (m_pPluginsIAPMap == nullptr) {
        return;
    }
    std::map<std::string, std::string> mRequest;
    // Parsed into a local map first: a broken request leaves the last request and the product
    // information as they were.
    if (!readFields(strPayJson, kProductFields, mRequest)) {
        return;
    }
    // The raw text is kept for resetPayState. That method passes this very string back in, so the
    // assignment may be to itself, which std::string allows.
    m_strLastPay = strPayJson;
    // All the table's keys are overwritten, so no value of an earlier payment survives in a later
    // one.
    for (const Field& tField : kProductFields) {
        m_mProductInfo[tField.pKey] = mRequest[tField.pKey];
    }
    Analytics::getInstance()->logEvent("pay", m_mProductInfo);

    // A single plug-in pays at once. With several, the product information stays stored, and
    // payMode pays with the plug-in whose key it is given.
    if (m_pPluginsIAPMap->size() == 1) {
        engine::channel::PaymentPlugin* pPlugin = m_pPluginsIAPMap->begin()->second;
        if (pPlugin != nullptr) {
            // Debug mode has to be switched on before the payment starts, and release builds leave
            // it alone.
            if (!BuildConfig::isReleaseBuild()) {
                pPlugin->setDebugMode(true);
            }
            pPlugin->pay(std::map<std::string, std::string>(m_mProductInfo));
        }
    } else if (m_pPluginsIAPMap->size() > 1) {
        std::vector<std::string> vKeys;
        for (const auto& tEntry : *m_pPluginsIAPMap) {
            vKeys.push_back(tEntry.first);
        }
        ChoosePayMode(vKeys);
    }
}

void PluginChannel::payMode(const std::string& strKey) {
    if (m_pPluginsIAPMap == nullptr) {
        return;
    }
    // An unknown key or a null entry does nothing. The information sent is that of the last
    // request pay accepted, so pay has to come before this.
    auto found = m_pPluginsIAPMap->find(strKey);
    if (found != m_pPluginsIAPMap->end() && found->second != nullptr) {
        found->second->pay(std::map<std::string, std::string>(m_mProductInfo));
    }
}

void PluginChannel::resetPayState() {
    // The flag is cleared before the retry. The retry runs through the whole of pay, so the
    // analytics event is logged again and the plug-in is chosen anew.
    engine::channel::PaymentPlugin::resetPayState();
    pay(m_strLastPay);
}

void PluginChannel::submitLoginGameRole(const std::string& strRoleJson) {
    engine::channel::UserPlugin* pUser = framework().userPlugin();
    // Checked before parsing; without the support neither the role nor the push alias is set.
    if (pUser == nullptr || !pUser->supportsFunction("submitLoginGameRole")) {
        return;
    }
    std::map<std::string, std::string> mRole;
    if (!readFields(strRoleJson, kRoleFields, mRole)) {
        return;
    }
    pUser->callFunction("submitLoginGameRole", {engine::channel::Param(mRole)});
    // The push alias follows the role id, and becomes "0" when the request has none.
    Push::getInstance()->setAlias(mRole["roleId"]);
}

void PluginChannel::ChoosePayMode(const std::vector<std::string>& /*vKeys*/) {}

void PluginChannel::ShowTipDialog() {}

void PluginChannel::onActionResult(engine::channel::UserPlugin* pPlugin, int nCode,
                                   const std::string& strMsg) {
    // The message belongs to the caller and may be gone when the main thread gets to it, so the
    // lambda holds a copy. It captures no "this" but asks getInstance when it runs, so a purge in
    // between leaves no dangling object. pPlugin stays a bare pointer that is only passed on.
    std::string strCopy = strMsg;
    engine::Director::getInstance()->runOnMainThread(
        [pPlugin, nCode, strCopy] { getInstance()->handleActionResult(pPlugin, nCode, strCopy); });
}

void PluginChannel::onPayResult(int nCode, const std::string& strMsg,
                                const std::map<std::string, std::string>& mProductInfo) {
    // Text and map are both copied, for the same reason as in onActionResult.
    std::string strCopy = strMsg;
    std::map<std::string, std::string> mCopy = mProductInfo;
    engine::Director::getInstance()->runOnMainThread(
        [nCode, strCopy, mCopy] { getInstance()->handlePayResult(nCode, strCopy, mCopy); });
}

void PluginChannel::handleActionResult(engine::channel::UserPlugin* pPlugin, int nCode,
                                       const std::string& strMsg) {
    // The shell's reaction comes first, and the callback gets every code afterwards. Code 13 shows
    // a dialog with the message and is then forwarded; code 2 matches no case and is only
    // forwarded.
    switch (nCode) {
        case 1:
        case 12:
            ShellCalls::activityExit();
            break;
        case 3:
        case 5:
        case 6:
            Analytics::getInstance()->logError("login", "fail");
            break;
        case 8:
            ShellCalls::showDialog(u8"登出失败", strMsg.c_str());
            break;
        case 13:
            ShellCalls::showDialog(u8"防沉迷查询回调", strMsg.c_str());
            break;
        case 14:
            ShellCalls::showDialog(u8"实名注册回调", strMsg.c_str());
            break;
        default:
            break;
    }
    if (m_pCallback != nullptr) {
        m_pCallback->onSdkCallback(pPlugin, nCode, strMsg);
    }
}

void PluginChannel::handlePayResult(int nCode, const std::string& strMsg,
                                    const std::map<std::string, std::string>& mInfo) {
    if (nCode == 7) {
        ShowTipDialog();
    }
    // The callback receives the product information reported with the result, not the
    // m_mProductInfo stored by pay.
    if (m_pCallback != nullptr) {
        m_pCallback->onPayCallback(nCode, strMsg, mInfo);
    }
}

