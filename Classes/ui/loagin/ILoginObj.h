// The login objects: they turn the channel SDK's events into the login state
// and the game account, and tell the login controller (their delegate) when
// the account is ready for the game server's login.
#pragma once

#include "engine/base/Object.h"
#include "ui/loagin/IPassportDelegate.h"

class AbstractData;

// Implemented by the login controller. The login objects pass no message.
class ILoginObjDelegate {
  public:
    virtual ~ILoginObjDelegate() = default;
    virtual void OnSDKLogonSuccess(engine::Object* message) = 0;
    virtual void OnSDKLogoneFail(engine::Object* message) = 0;
};

class ILoginObj : public engine::Object {
  public:
    virtual void InitObj() = 0;
    virtual void Login() = 0;
    virtual void loginArea() = 0;
    virtual void accountOthers() = 0;
    virtual void SetDelegate(ILoginObjDelegate* delegate) = 0;
};

// The SDK login object: the account of an SDK user, the channel login result
// from the game server and the SDK's logout.
class ILoginSdkObj : public ILoginObj, public IPassportDelegate {
  public:
    ILoginSdkObj() = default;
    // Drops every network handler of the object.
    ~ILoginSdkObj() override;

    // Registers OnReceiveCallback for main types 10 and -127, priority 0.
    void InitObj() override;
    void Login() override {}
    // Tells the delegate the account is ready.
    void loginArea() override;
    void accountOthers() override {}
    void SetDelegate(ILoginObjDelegate* delegate) override { m_pDelegate = delegate; }
    using IPassportDelegate::SetDelegate;

    ILoginObjDelegate* getDelegate() const { return m_pDelegate; }

    // "<prefix>" names the accounts the channel login result makes.
    virtual const char* GetChannelPrefix() = 0;
    // Watches the channel login and its failure; never consumes a message.
    virtual bool OnReceiveCallback(AbstractData* message);

    // The account "<channel id>_<user id>" with the user id as password, then the delegate.
    void OnLogonSuccess(const char* text) override;
    void OnLogoneFail(const char* text) override;
    // The account logout, then every screen closed and the login screen queued.
    void OnLogoutSuccess(const char* text) override;
    void OnLogoutFail(const char* /*text*/) override {}
    void OnRegisterSuccess(const char* /*text*/) override {}
    void OnRegisterFail(const char* /*text*/) override {}
    void OnCheck(const char* /*text*/) override {}

    // Kept for the SDKs that report through a context; nothing refers to it.
    static void LogonSDKCallback(void* context, int code, int value1, int value2);

  private:
    ILoginObjDelegate* m_pDelegate = nullptr;  // not owned
};

// The login object of the channel framework; one for the whole run.
class LoginObjAny : public ILoginSdkObj {
  public:
    static LoginObjAny* getInstance();
    // The channel SDK wrapper's callback; runs on the main thread.
    static void onSdkCallback(int code, const char* text);

    // Registers the handlers, hands the wrapper the callback and asks it to
    // initialise the SDK.
    void InitObj() override;
    void Login() override;
    // The account of the SDK user id the login left in the login data.
    void loginArea() override;
    const char* GetChannelPrefix() override { return "ANY_"; }

    LoginObjAny(const LoginObjAny&) = delete;
    LoginObjAny& operator=(const LoginObjAny&) = delete;

  private:
    LoginObjAny();
    ~LoginObjAny() override = default;
};
