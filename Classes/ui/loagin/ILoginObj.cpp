/*
 * Turns the outcome of a channel login into an account name and password in CQDataGlobal and tells
 * the delegate. Results come in two ways: network messages reach OnReceiveCallback, and SDK codes
 * reach the static onSdkCallback, which works on the one LoginObjAny. On the SDK way, code 2 only
 * stores the user id; loginArea later builds the account from it and reports success. InitObj has
 * to run first, as it registers both handlers.
 */
#include "ui/loagin/ILoginObj.h"

#include <string>

#include "ACCOUNT.h"
#include "net/socket/qorNetConnect.h"
#include "platform/ChannelSdk.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "ui/klib/KSpineJson.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/KAccountCentreDlg.h"

namespace {

constexpr int kAccountMainType = 10;
constexpr int kChannelLoginSub = 57;
constexpr int kChannelLoginResultSub = 58;

// The channel's user id as its own text; false when there is none.
bool channelUserId(const std::string& message, std::string& id) {
    KSpineJson json;
    if (!json.initWithString(message.c_str())) {
        return false;
    }
    // Kept in a variable so that the document is disposed of whether or not an id was found; an
    // empty id counts as none.
    const bool ok = json.getItemText("userid", id) && !id.empty();
    json.dispose();
    return ok;
}

}  // namespace

ILoginSdkObj::~ILoginSdkObj() {
    // The connection was given this object as handler, so the registration must go before the
    // object does.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

void ILoginSdkObj::InitObj() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Both registrations pass sub type 0 and share one handler, which tells the messages apart by
    // main and sub type itself.
    net->registerHandleSegment(handlesegment_selector(&ILoginSdkObj::OnReceiveCallback), this,
                               kAccountMainType, 0);
    net->registerHandleSegment(handlesegment_selector(&ILoginSdkObj::OnReceiveCallback), this,
                               qorErrProtocol::kMainType, 0);
}

void ILoginSdkObj::loginArea() {
    if (m_pDelegate != nullptr) {
        m_pDelegate->OnSDKLogonSuccess(nullptr);
    }
}

bool ILoginSdkObj::OnReceiveCallback(AbstractData* message) {
    if (message == nullptr) {
        return false;
    }
    // An error message matters only when it answers the channel login request, main type 10 and
    // sub type 57; errors of other requests leave the delegate alone.
    if (message->getMainType() == qorErrProtocol::kMainType) {
        qorErrProtocol* error = dynamic_cast<qorErrProtocol*>(message);
        if (error != nullptr && m_pDelegate != nullptr && error->getErrMainType() == kAccountMainType &&
            error->getErrSubType() == kChannelLoginSub) {
            m_pDelegate->OnSDKLogoneFail(nullptr);
        }
        return false;
    }
    if (message->getMainType() != kAccountMainType || message->getSubType() != kChannelLoginResultSub) {
        return false;
    }
    ACCOUNT_ChannelLoginResult* result = dynamic_cast<ACCOUNT_ChannelLoginResult*>(message);
    if (result == nullptr) {
        return false;
    }
    std::string id;
    // The code is compared as text, so only exactly "0" is success. A success whose message holds
    // no usable user id is reported as a failure.
    if (result->getCode() == "0" && channelUserId(result->getMessage(), id)) {
        const std::string account = std::string(GetChannelPrefix()) + id;
        CQDataGlobal::sharedData()->setAccountName(account);
        // The account name, prefix and id together, serves as the password too, unlike in
        // OnLogonSuccess.
        CQDataGlobal::sharedData()->setPassword(account);
        if (m_pDelegate != nullptr) {
            m_pDelegate->OnSDKLogonSuccess(nullptr);
        }
    } else if (m_pDelegate != nullptr) {
        m_pDelegate->OnSDKLogoneFail(nullptr);
    }
    return false;
}

void ILoginSdkObj::OnLogonSuccess(const char* text) {
    const std::string userId = text != nullptr ? text : "";
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // Channel 7 and user 42 give the account "7_42" with the password "42". Both are stored before
    // the delegate is called, so it can already read them.
    login->setAccountName(ChannelSdk::getInstance()->getChannelId() + "_" + userId);
    login->setPassword(userId);
    if (m_pDelegate != nullptr) {
        m_pDelegate->OnSDKLogonSuccess(nullptr);
    }
}

void ILoginSdkObj::OnLogoneFail(const char* /*text*/) {
    if (m_pDelegate != nullptr) {
        m_pDelegate->OnSDKLogoneFail(nullptr);
    }
}

void ILoginSdkObj::OnLogoutSuccess(const char* /*text*/) {
    KAccountCentreDlg::logout();
    CQDataGlobal::closeGameLink();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The layers are popped before the login layer is pushed; the other way round it would be
    // removed with them.
    manager->popAllLayer();
    manager->pushLayer("CQLoginLayer", 0, false);
}

void ILoginSdkObj::LogonSDKCallback(void* /*context*/, int /*code*/, int /*value1*/, int /*value2*/) {}

LoginObjAny::LoginObjAny() {
    // The connection singleton outlives this one: its handlers are dropped at exit.
    qorNetConnect::sharedNetConnect();
}

LoginObjAny* LoginObjAny::getInstance() {
    // Built on the first call and kept until the program exits, so the pointer handed out must not
    // be deleted.
    static LoginObjAny s_instance;
    return &s_instance;
}

void LoginObjAny::InitObj() {
    ILoginSdkObj::InitObj();
    ChannelSdk* sdk = ChannelSdk::getInstance();
    // Set before the SDK is initialised, so that a code reported during initialisation already
    // finds its handler.
    sdk->setCallback(&LoginObjAny::onSdkCallback);
    sdk->initChannelSdk();
}

void LoginObjAny::Login() {
    ChannelSdk::getInstance()->login();
}

void LoginObjAny::loginArea() {
    // Uses the user id stored by code 2 of onSdkCallback, so that code has to come first.
    OnLogonSuccess(CQDataGlobal::sharedData()->getSdkUserId().c_str());
}

void LoginObjAny::onSdkCallback(int code, const char* text) {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    switch (code) {
        case 0:
            login->setLoginState(1);
            ChannelSdk::getInstance()->setFloatBar(true, 0);
            break;
        case 2:
            // The delegate is not told here; a null text is stored as an empty id.
            login->setSdkUserId(text != nullptr ? text : "");
            login->setLoginState(3);
            break;
        case 3:
            getInstance()->OnLogoneFail(text);
            break;
        case 4:
            getInstance()->OnLogoutSuccess(text);
            ChannelSdk::getInstance()->setFloatBar(false, 0);
            break;
        default:
            break;
    }
}
