// The account manager screen of the older account flow. A quick-registered
// account gets the register panel, which binds a name and password to it;
// any other account gets the account panel, which leads to the password
// change or logs the account out. It sends the account requests, applies
// their answers to the login data and, while open, shows and consumes every
// network error.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/loagin/CQLoginListener.h"

class AbstractData;
class CQAccountConnected;

class CQAccountManage : public engine::Layer, public CRegisterListener {
  public:
    // The panels' tags (also their z orders).
    static constexpr int kConnectedTag = 1;
    static constexpr int kModifyPasswordTag = 2;
    static constexpr int kRegisterTag = 3;

    static CQAccountManage* create();
    // The register panel for a quick-registered account, else the account panel.
    bool init() override;
    // Handlers for 10 and -127 at priority 0 while on the stage.
    void onEnter() override;
    void onExit() override;

    // CRegisterListener: the register panel.
    void onRegisterClose() override;
    void onRegisterOk(const std::string& account, const std::string& password) override;
    void onReturnLogin() override;

    void onConnectedCallback(engine::Node* item);
    void onModifyPasswordCallback(engine::Node* item, void* data);

    void enterRegisterLayer();
    CQAccountConnected* enterConnectedLayer();
    void enterModifyPasswordLayer();
    void releaseLayerByTag(int tag);

    void requestAccountBind(const std::string& name, const std::string& password);
    void requestModifyPassword(const std::string& oldPassword, const std::string& newPassword);
    void requestLogout();

    // Consumes -127, 10/51 and 10/56.
    bool handleNetProtocol(AbstractData* message);
    void handleBindAccountOk(AbstractData* answer);
    void handleModifyPasswordOk(AbstractData* answer);

  private:
    void initNetProtocol();
    void uninitNetProtocol();
    // Centred in the screen, with its tag as z order.
    void addPanel(engine::Node* panel, int tag);
    void close();
};
