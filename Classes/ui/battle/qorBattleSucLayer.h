// The layer that closes a battle: whether it was won, the experience, gold
// and items it brought, and the ways out (watch the replay, confirm and go
// back to the map, or after a defeat go to a screen that helps). It covers
// the screen, swallows every touch and keeps the heads-up layer hidden while
// it is in the scene; getIsShowing tells the battle that a result is up.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class Array;
class Menu;
class Node;
class Sprite;
}  // namespace engine
class BOSS_NotifyPassReward;
class KUiClipNode;
class qorSendCommonCopyReward;
class qorSendCopyRewardDetail;
class qorUiScrollLayer;

// The reward of one battle, handed to the result layer.
struct qorBattlePrise {
    int money = 0;
    int exp = 0;
    int experience = 0;  // training points; the result layer does not show them
};

// A member function of the replay target.
typedef void (engine::Object::*SEL_BattleReplayFunc)();

// One won item and the node that shows it, for the item tip on a tap.
class qorBattlePriseObj : public engine::Object {
  public:
    static qorBattlePriseObj* create();

    virtual int getItemId() const { return m_nItemId; }
    virtual void setItemId(int id) { m_nItemId = id; }
    virtual engine::Node* getPriseNode() const { return m_pPriseNode; }
    // Not owned.
    virtual void setPriseNode(engine::Node* node) { m_pPriseNode = node; }

  private:
    int m_nItemId = -1;
    engine::Node* m_pPriseNode = nullptr;
};

class qorBattleSucLayer : public qorUiTouchLayer {
  public:
    // The result layer of an ordinary battle: prise is read during the call;
    // target and replay (both may be null) are the replay callback, the
    // target retained; items the won TOVRA::GameItem records, or null.
    static qorBattleSucLayer* create(const qorBattlePrise& prise, engine::Object* target,
                                     SEL_BattleReplayFunc replay, bool win, engine::Array* items);
    // The ends of a copy and of the world boss; the record is read during the
    // call only (null: an empty reward). Null when the layer cannot be made.
    static qorBattleSucLayer* createNewXpCopy(qorSendCommonCopyReward* reward);
    static qorBattleSucLayer* createCommonCopy(qorSendCommonCopyReward* reward);
    static qorBattleSucLayer* createHuanxiangCopy(qorSendCopyRewardDetail* reward);
    static qorBattleSucLayer* createBossCopy(qorSendCommonCopyReward* reward);
    static qorBattleSucLayer* createBossPassReward(BOSS_NotifyPassReward* reward);
    ~qorBattleSucLayer() override;

    // True from the moment a result layer enters the scene until it leaves.
    static bool getIsShowing() { return s_bIsShowing; }

    // 0 ordinary battle or instance copy, 1 illusion copy, 2 common copy, 3 world boss.
    virtual int getCopyType() const { return m_nCopyType; }
    virtual void setCopyType(int type) { m_nCopyType = type; }

    // Every button of the layer, by the sender's tag.
    void onClickDown(engine::Object* sender);
    // The pass reward's claim: asks for the ranking reward, then leaves the boss.
    void onClickDownBossPassReward(engine::Object* sender);

    // One step of the rating stars: the first after 0.5 s, each next 0.4 s
    // later, one per star; nothing without a star node.
    void createPingFenXing();
    // A row of reward cells over the icon list, placed above its clipped area
    // until each cell's icon is there and it drops in; the caller places it.
    KUiClipNode* copyAddObjArea(const DynArray<int>& itemIds, const DynArray<int>& iconIds,
                                const DynArray<int>& counts);
    // A reward cell's icon file (fullPath null when it could not be had).
    void onFileDownLoad(const char* fullPath, const char* path, int cellIndex);
    // The replay button: the replay callback, then the layer removes itself.
    void replay();
    // Back to the map: the end of the illusion copy, or the map scene again.
    void backToSceneOpr();
    // Leaves the battle for a help screen the map scene opens once it is back.
    void onDestroyForHelp();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Claims every touch; a touch ending on a won item asks for its tip.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    bool getWin() const { return m_bWin; }
    engine::Array* getPriseList() const { return m_pPriseList; }
    qorUiScrollLayer* getRewardScroll() const { return m_pRewardScroll; }
    engine::Menu* getMenu() const { return m_pMenu; }
    engine::Node* getBackground() const { return m_pBackground; }
    bool isBossCopy() const { return m_bBossCopy; }
    qorSendCommonCopyReward* getReward() const { return m_pReward; }
    // The star count shown (0 to 3), the star steps taken and the node of the
    // three star slots (the instance copy's only).
    int getStarNum() const { return m_nStarNum; }
    int getStarCounter() const { return m_nStarCounter; }
    engine::Node* getStarNode() const { return m_pStarNode; }
    // Seconds before the next reward cell may drop.
    float getDropDelay() const { return m_fDropDelay; }
    // The reward cell row, or null.
    KUiClipNode* getCellRow() const { return m_pCellRow; }

    enum {
        kReplayTag = 0,
        kConfirmTag = 2,
        kBackTag = 3,
        kRoleTag = 100,
        kSkillTag = 101,
        kForgeTag = 102,
        kStanceTag = 106,
        kCellCountTag = 7,
    };

    // The layers made so far, of each kind.
    static int s_nCreated;
    static int s_nBossCopyCreated;

  private:
    qorBattleSucLayer() = default;

    void initCompoent(const qorBattlePrise& prise, bool win, engine::Array* items);
    void initComponentSucess(const qorBattlePrise& prise, engine::Array* items);
    void initComponentFail();
    void addObjArea(engine::Array* items);
    void setTarget(engine::Object* target);
    void initComponentNewXpCopy(qorSendCommonCopyReward* reward);
    void initCopyHead(const std::string& endDesc);
    void initComponentCommonCopy(qorSendCommonCopyReward* reward);
    void initComponentHuanxiangCopy(qorSendCopyRewardDetail* reward);
    void initBossCopy(qorSendCommonCopyReward* reward);
    void initBossPassReward(BOSS_NotifyPassReward* reward);
    void addCopyBackButton(const char* image, const engine::Point& at);
    void releasePendingCells();

    static bool s_bIsShowing;

    int m_nCopyType = 0;
    engine::Object* m_pTarget = nullptr;  // retained until the layer leaves the scene
    SEL_BattleReplayFunc m_pCallback = nullptr;
    bool m_bWin = true;
    engine::Array* m_pPriseList = nullptr;  // of qorBattlePriseObj, retained
    qorUiScrollLayer* m_pRewardScroll = nullptr;  // a child
    KItemShowPtl m_tItemShow;

    engine::Node* m_pBackground = nullptr;  // a child
    engine::Menu* m_pMenu = nullptr;        // a child
    bool m_bBossCopy = false;
    qorSendCommonCopyReward* m_pReward = nullptr;  // borrowed from the shared data

    int m_nStarNum = 0;
    int m_nStarCounter = 0;
    engine::Node* m_pStarNode = nullptr;  // a child's child
    float m_fDropDelay = 0;
    KUiClipNode* m_pCellRow = nullptr;  // a child
    // Cells waiting for their icon, retained; the callback's user data is the index.
    std::vector<engine::Sprite*> m_vPendingCells;
};
