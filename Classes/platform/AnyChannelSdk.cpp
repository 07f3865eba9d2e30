/*
 * Implements the game's channel facade by handing requests to PluginChannel and taking the results
 * back as its callback. initChannelSdkInUiThread registers this object and loads the plug-ins;
 * onSdkCallback then translates result codes into the smaller set the game knows. m_bInited
 * follows the reported results, not the requests.
 */
#include "platform/AnyChannelSdk.h"

#include "engine/scene/Director.h"
#include "platform/PluginChannel.h"

// Defined here so that the facade's header need not know the class that implements it.
ChannelSdk* ChannelSdk::getInstance() {
    return AnyChannelSdk::getInstance();
}

AnyChannelSdk* AnyChannelSdk::getInstance() {
    static AnyChannelSdk s_instance;
    return &s_instance;
}

AnyChannelSdk::AnyChannelSdk() : m_bInited(false) {}

AnyChannelSdk::~AnyChannelSdk() {}

void AnyChannelSdk::initChannelSdk() {
    PluginChannel::getInstance()->postInitChannelSdk();
}

void AnyChannelSdk::initChannelSdkInUiThread() {
    // Guards only after result 0 has arrived; a call before that loads again.
    if (m_bInited) {
        return;
    }
    // Set before loading, so that a result reported while the plug-ins load already has a
    // receiver.
    PluginChannel::getInstance()->setPluginCallback(this);
    PluginChannel::getInstance()->loadPlugins();
}

void AnyChannelSdk::freeChannelSdk() {
    PluginChannel::getInstance()->unloadPlugins();
    // The plug-ins are gone: a later initialisation loads them again.
    m_bInited = false;
}

std::string AnyChannelSdk::getChannelId() {
    return PluginChannel::getInstance()->getChannelId();
}

void AnyChannelSdk::setFloatBar(bool bShow, int /*nPlace*/) {
    if (bShow) {
        PluginChannel::getInstance()->showToolBar(4);
    } else {
        PluginChannel::getInstance()->hideToolBar();
    }
}

void AnyChannelSdk::enterPlatform() {
    PluginChannel::getInstance()->enterPlatform();
}

void AnyChannelSdk::submitRoleInfo(const std::string& strRoleJson) {
    PluginChannel::getInstance()->submitLoginGameRole(strRoleJson);
}

void AnyChannelSdk::exitGame() {
    PluginChannel::getInstance()->Exit();
}

void AnyChannelSdk::login() {
    PluginChannel::getInstance()->login();
}

void AnyChannelSdk::logout() {
    PluginChannel::getInstance()->logout();
}

void AnyChannelSdk::pay(const std::string& strPayJson) {
    PluginChannel::getInstance()->pay(strPayJson);
}

void AnyChannelSdk::onPayCallback(int /*nCode*/, const std::string& /*strMsg*/,
                                  std::map<std::string, std::string> /*mProductInfo*/) {
    // No payment outcome reaches the game through the channel SDK.
}

void AnyChannelSdk::onSdkCallback(engine::channel::UserPlugin* /*pPlugin*/, int nCode,
                                  const std::string& strMsg) {
    switch (nCode) {
        case 0:
            m_bInited = true;
            callGame(0, strMsg);
            break;
        // The game is not told; clearing the flag lets a later initialisation load again.
        case 1:
            m_bInited = false;
            break;
        case 2:
            // The game gets the user id here in place of the plug-in's message.
            callGame(2, PluginChannel::getInstance()->getUserId());
            break;
        // Four results share the game's code 3, so only the text can tell them apart.
        case 3:
        case 5:
        case 6:
        case 8:
            callGame(3, strMsg);
            break;
        case 7:
            callGame(4, strMsg);
            break;
        case 12:
            engine::Director::getInstance()->end();
            break;
        default:
            break;
    }
}

void AnyChannelSdk::callGame(int nCode, const std::string& strText) {
    // Without a registered callback the result is dropped. The text is valid only during the call,
    // so a callback that keeps it must copy it.
    if (m_pCallback != nullptr) {
        m_pCallback(nCode, strText.c_str());
    }
}

