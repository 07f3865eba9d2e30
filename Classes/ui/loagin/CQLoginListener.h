// The owners of the older account flow's dialogs: the login screen answers
// the account login dialog (CLoginListener) and the register panel
// (CRegisterListener). Account names and passwords pass as UTF-8 texts.
#pragma once

#include <string>

class CLoginListener {
  public:
    virtual ~CLoginListener() = default;
    virtual void onLoginClose() = 0;
    virtual void onLoginOk(const std::string& account, const std::string& password) = 0;
    virtual void onRegister() = 0;
};

class CRegisterListener {
  public:
    virtual ~CRegisterListener() = default;
    virtual void onRegisterClose() = 0;
    virtual void onRegisterOk(const std::string& account, const std::string& password) = 0;
    virtual void onReturnLogin() = 0;
};
