// The player action menu opened by tapping a player's name: view the
// player's details, add or remove the player as a friend. Each action locks
// the menu's taps for 5 s and disables its buttons until the menu closes.
#pragma once

#include <string>

#include "ui/klib/KListPopMenu.h"
#include "ui/klib/KTOVRATouch.h"

class KNetPlayerInfo;

class kComPlayerInfoMenu : public KListPopMenu {
  public:
    static constexpr float kLockSeconds = 5;

    // Null for a negative id.
    static kComPlayerInfoMenu* create(int playerId, const std::string& name);
    ~kComPlayerInfoMenu() override;

    bool initWithPlayer(int playerId, const std::string& name);
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    void onClickShowDetailButton(engine::Object* sender);
    void onClickAddFriendButton(engine::Object* sender);
    void onClickDelFriendButton(engine::Object* sender);
    void onReceiveNetPlayerInfo(engine::Object* info);
    void onResumeFromConfirmDelFriend(int result);
    // Every child item tagged -1 or more: the buttons, not the layout node.
    void setAllItemEnable(bool enable);

    int getPlayerId() const { return m_nPlayerId; }
    const std::string& getPlayerName() const { return m_strName; }  // UTF-8
    KNetPlayerInfo* getPlayerInfo() const { return m_pPlayerInfo; }
    bool isLocked() const { return m_tTouchLock.isDisable(); }

  private:
    void lock();

    int m_nPlayerId = -1;
    std::string m_strName;                  // UTF-8
    KNetPlayerInfo* m_pPlayerInfo = nullptr;  // retained
    KTOVRA::DisableTouch m_tTouchLock;
};
