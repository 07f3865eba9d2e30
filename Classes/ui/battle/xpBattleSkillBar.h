// The bar of portraits at the bottom of the battle: the role and up to four
// mercenaries, each cell with its HP and MP bars and a glow while MP is full.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

class qorScale2Sprite;

class xpBattleDesc : public engine::Node {
  public:
    static xpBattleDesc* create(int tag);
    ~xpBattleDesc() override;

    virtual int getMerId() const { return m_nMerId; }
    virtual void setMerId(int id) { m_nMerId = id; }
    virtual int getHp() const { return m_nHp; }
    virtual void setHp(int hp) { m_nHp = hp; }
    virtual int getMp() const { return m_nMp; }
    virtual void setMp(int mp) { m_nMp = mp; }

    // The role's portrait at once, a mercenary's once its icon arrives; an id
    // of neither leaves the cell empty.
    void initMerData(int id);
    void initIcon(const char* path);
    void iconDownloaded(const char* fullPath, const char* path, int userData);
    void updateHp(int hp, int maximum);
    void updateMp(int mp, int maximum);

    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Sprite* getPortrait() const { return m_pPortrait; }
    engine::Sprite* getBarsBackground() const { return m_pBarsBack; }
    qorScale2Sprite* getHpBar() const { return m_pHpBar; }
    qorScale2Sprite* getMpBar() const { return m_pMpBar; }
    bool isGlowing() const;

  private:
    bool initCell(int tag);
    void glowOn();
    void glowOff();
    void glowRestart();
    // The bars background's width less 12, by the battle bar share
    // (qorBattleGuaiLayer::barPercent).
    float barLength(int value, int maximum) const;

    int m_nMerId = -1;
    int m_nHp = 0;
    int m_nMp = 0;
    bool m_bHpShown = false;
    bool m_bMpShown = false;
    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Sprite* m_pBarsBack = nullptr;
    qorScale2Sprite* m_pHpBar = nullptr;
    qorScale2Sprite* m_pMpBar = nullptr;
    engine::Sprite* m_pGlow = nullptr;  // retained
};

class xpBattleSkillBar : public engine::Node {
  public:
    static const int kCellCount = 5;

    static xpBattleSkillBar* create();
    ~xpBattleSkillBar() override;

    // The role in cell 0, then ids[1] onward in ascending order.
    void initMerIds(std::vector<int> ids);
    void updateHp(int id, int hp, int maximum);
    void updateMp(int id, int mp, int maximum);
    xpBattleDesc* findBattleDesc(int id) const;
    xpBattleDesc* getCell(int index) const;

  private:
    bool initBar();
    engine::Array* m_pCells = nullptr;  // retained
};
