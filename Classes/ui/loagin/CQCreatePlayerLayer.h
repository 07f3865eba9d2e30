// The main login page with role creation. So far only what the login screen
// uses: the server name, the player name, the pending role, the creation
// request and the random-name request through its owner.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

class CQCreatePlayerInfo;
class CQLoginLayer;

class CQCreatePlayerLayer : public qorUiTouchLayer {
  public:
    // The page with its owner (not retained), centred on the window.
    static CQCreatePlayerLayer* create(CQLoginLayer* owner);
    ~CQCreatePlayerLayer() override;

    virtual CQCreatePlayerInfo* getCreatePlayerInfo() const { return m_pCreatePlayerInfo; }
    // Retains the new pending role, then releases the old one.
    virtual void setCreatePlayerInfo(CQCreatePlayerInfo* info);

    void setServerIdName(const std::string& name) { m_strServerName = name; }
    const std::string& getServerIdName() const { return m_strServerName; }
    void setPlayerName(const std::string& name) { m_strPlayerName = name; }
    const std::string& getPlayerName() const { return m_strPlayerName; }
    bool isPlayerNameEmpty() const { return m_strPlayerName.empty(); }

    // Asks the owner for a random name of the selected job (10/4).
    void handleRandomPlayerName();
    // The role creation request 10/10, waiting for its reply.
    void requestCreateActor(const std::string& name, signed char sex, signed char alignment, signed char job);

    int getSelectRole() const { return m_nSelectRole; }

  private:
    explicit CQCreatePlayerLayer(CQLoginLayer* owner) : m_pLoginLayer(owner) {}

    CQLoginLayer* m_pLoginLayer;                       // not retained
    CQCreatePlayerInfo* m_pCreatePlayerInfo = nullptr;  // retained
    std::string m_strServerName;
    std::string m_strPlayerName;
    int m_nSelectRole = 0;
};
