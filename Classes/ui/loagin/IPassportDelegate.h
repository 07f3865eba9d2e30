// The account platform's callbacks. Every operation does nothing unless a
// subclass overrides it.
#pragma once

class IPassportDelegate {
  public:
    virtual ~IPassportDelegate() = default;

    virtual void SetDelegate(IPassportDelegate* /*other*/) {}
    virtual void OnLogonSuccess(const char* /*text*/) {}
    virtual void OnLogoneFail(const char* /*text*/) {}
    virtual void OnLogoutSuccess(const char* /*text*/) {}
    virtual void OnLogoutFail(const char* /*text*/) {}
    virtual void OnRegisterSuccess(const char* /*text*/) {}
    virtual void OnRegisterFail(const char* /*text*/) {}
    virtual void OnCheck(const char* /*text*/) {}
    virtual void OnCheckResponeSuccess(const char* /*text*/) {}
    virtual void OnCheckResponeFail(const char* /*text*/) {}
    virtual void OnReloginSuccess(const char* /*text*/) {}
    virtual void OnReloginFail(const char* /*text*/) {}
    virtual void OnChangePasswordSuccess(const char* /*text*/) {}
    virtual void OnChangePasswordFail(const char* /*text*/) {}
    virtual void OnRetrievePasswordSuccess(const char* /*text*/) {}
    virtual void OnRetrievePasswordFail(const char* /*text*/) {}
    virtual void OnBindEMailSuccess(const char* /*text*/) {}
    virtual void OnBindEMailFail(const char* /*text*/) {}
    virtual void OnCompleteTransaction(const char* /*text*/) {}
    virtual void OnProductPurchaseFailed(const char* /*text*/) {}
    virtual void OnProductPurchaseCancel(const char* /*text*/) {}
    virtual void OnAppUpdateSuccess(const char* /*text*/) {}
    virtual void* GetObj() { return nullptr; }
};
