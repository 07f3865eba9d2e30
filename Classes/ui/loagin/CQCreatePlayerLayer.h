// The role creation page: the job wheel, the portraits, the name box with its
// random-name button and the enter button. It creates the role at once when
// the account is logged in on the server, and otherwise remembers the wanted
// role and lets its owner, the login screen, log in first. The owner handles
// every answer.
#pragma once

#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Menu;
class Sprite;
class TtfLabel;
}  // namespace engine

class CQClipLayer;
class CQCreatePlayerInfo;
class CQLoginLayer;
class qorHyperTextLayer;
class qorUiVirtualMenu;
class xpCreatePlayerItemLayer;
class xpRoleInputNameEditBox;

class CQCreatePlayerLayer : public qorUiTouchLayer, public engine::EditBoxDelegate {
  public:
    // Button tags.
    static constexpr int kTagEnterGame = 0;
    static constexpr int kTagRandomName = 1;
    static constexpr int kTagServerList = 2;
    static constexpr int kTagAccount = 3;
    static constexpr int kActorCount = 4;

    // The page with its owner (not retained), centred on the window; null
    // when it cannot be built.
    static CQCreatePlayerLayer* create(CQLoginLayer* owner);
    ~CQCreatePlayerLayer() override;

    virtual CQCreatePlayerInfo* getCreatePlayerInfo() const { return m_pCreatePlayerInfo; }
    // Retains the new pending role, then releases the old one.
    virtual void setCreatePlayerInfo(CQCreatePlayerInfo* info);

    bool init() override;
    // Music, the wheel a second later and a random name.
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The label shows "当前分区: <name>", or "选择服务器" for an empty name.
    void setServerIdName(const std::string& name);
    void setPlayerName(const std::string& name);
    std::string getPlayerName() const;
    bool isPlayerNameEmpty() const;

    void addRoleSelectPanel(float dt);
    void onClickDownRole(engine::Object* sender);
    // Cross-fades from the selected portrait to this one.
    void updateSelectRole(int position);
    // The buttons, behind the gate of a usable current server (but tag 2).
    void onClickDown_SysMenuItem(engine::Object* sender);
    void handleEnterGame();
    // Asks the owner for a random name of the selected job (10/4).
    void handleRandomPlayerName();
    void handleServerList();
    void handleAccount();
    void onResumeFromSelectServerNote(int button);
    // The role creation request 10/10, waiting for its reply.
    void requestCreateActor(const std::string& name, signed char sex, signed char alignment, signed char job);

    // Cuts the name to six Chinese characters or twelve letters.
    void editingDidEnd(engine::EditBox* box) override;

    int getSelectRole() const { return m_nSelectRole; }
    xpRoleInputNameEditBox* getNameEditBox() const { return m_pNameEditBox; }
    engine::TtfLabel* getServerNameLabel() const { return m_pServerNameLabel; }
    engine::TtfLabel* getNameCaption() const { return m_pNameCaption; }
    engine::Sprite* getActorSprite(int position) const;
    engine::Menu* getButtonMenu() const { return m_pButtonMenu; }
    xpCreatePlayerItemLayer* getRoleWheel() const { return m_pRoleWheel; }
    qorHyperTextLayer* getDescText() const { return m_pDescText; }

  private:
    explicit CQCreatePlayerLayer(CQLoginLayer* owner) : m_pLoginLayer(owner) {}

    CQCreatePlayerInfo* m_pCreatePlayerInfo = nullptr;  // retained
    CQLoginLayer* m_pLoginLayer;                       // not retained
    CQClipLayer* m_pServerClip = nullptr;
    engine::TtfLabel* m_pServerNameLabel = nullptr;
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    xpRoleInputNameEditBox* m_pNameEditBox = nullptr;
    engine::TtfLabel* m_pNameCaption = nullptr;
    int m_nSelectRole = 0;
    engine::Sprite* m_arrActorSprite[kActorCount] = {nullptr, nullptr, nullptr, nullptr};
    qorHyperTextLayer* m_pDescText = nullptr;
    engine::Menu* m_pButtonMenu = nullptr;
    xpCreatePlayerItemLayer* m_pRoleWheel = nullptr;
};
