// The head panel at the top left of the heads-up layer: the portrait by job
// (it opens the bag), name, level, gold, diamonds, battle power with its
// flame and the stamina bar with its buy button. Every setter redraws only
// when its value changed.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Sprite;
class TtfLabel;
}  // namespace engine
class KUiLoadingBar;
class xpBattleHuoYan;
class xpBattlePowerFontNode;

class CQMainAttribute : public qorUiTouchLayer {
  public:
    enum { kTagStaminaButton = 201 };
    static constexpr const char* kDigitFont = "ui/fnt_font/shuzi09.fnt";

    // A new panel, autoreleased.
    static CQMainAttribute* create();
    bool init() override;

    void setMenuHandler(const engine::ObjectCallback& handler) { m_tHandler = handler; }

    void setName(const std::string& name);
    void setLevel(int level);
    // Remembered only: the panel shows no VIP level.
    void setVip(int vip);
    void setGold(int gold);
    void setDiamond(int diamond);
    // The flame always follows the power; the number only when it changed.
    void setWarPotential(int power);
    void setPhysicalStrength(int stamina, int maximum);

    // The stamina button: asks for the stamina purchase unless a battle
    // master is set, then hands the item to the handler.
    void onMenuHandle(engine::Object* item);
    // The portrait opens the bag screen.
    void onClickRoleHead(engine::Object* item);

    // The portrait file and place for a job.
    struct Portrait {
        const char* file;
        float x;
        float y;
    };
    static Portrait portraitForJob(int job);

    engine::Sprite* getHeadFrame() const { return m_pHeadFrame; }
    engine::MenuItemSprite* getPortrait() const { return m_pPortrait; }
    engine::MenuItemSprite* getStaminaButton() const { return m_pStaminaButton; }
    engine::BitmapFontLabel* getLevelLabel() const { return m_pLevelLabel; }
    engine::BitmapFontLabel* getGoldLabel() const { return m_pGoldLabel; }
    engine::BitmapFontLabel* getDiamondLabel() const { return m_pDiamondLabel; }
    engine::BitmapFontLabel* getStaminaLabel() const { return m_pStaminaLabel; }
    engine::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    KUiLoadingBar* getStaminaBar() const { return m_pStaminaBar; }
    xpBattlePowerFontNode* getPowerNumber() const { return m_pPowerNumber; }
    xpBattleHuoYan* getFlame() const { return m_pFlame; }
    int getVip() const { return m_nVip; }

  private:
    xpBattleHuoYan* m_pFlame = nullptr;
    engine::BitmapFontLabel* m_pDiamondLabel = nullptr;
    int m_nDiamond = -1;
    engine::BitmapFontLabel* m_pGoldLabel = nullptr;
    int m_nGold = -1;
    KUiLoadingBar* m_pStaminaBar = nullptr;
    int m_nStamina = -1;
    int m_nStaminaMax = -1;
    xpBattlePowerFontNode* m_pPowerNumber = nullptr;
    int m_nPower = -1;
    int m_nVip = -1;
    engine::BitmapFontLabel* m_pLevelLabel = nullptr;
    int m_nLevel = -1;
    engine::TtfLabel* m_pNameLabel = nullptr;
    engine::BitmapFontLabel* m_pStaminaLabel = nullptr;
    engine::ObjectCallback m_tHandler;
    engine::Sprite* m_pHeadFrame = nullptr;
    engine::MenuItemSprite* m_pPortrait = nullptr;
    engine::MenuItemSprite* m_pStaminaButton = nullptr;
};
