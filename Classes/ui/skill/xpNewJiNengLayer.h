// The skill screen: the page on which the player sees the skills of one owner
// at a time (the role or one of its mercenaries), opens a skill to learn or
// level it, and fills the owner's battle-skill bar of four slots by dragging
// skill icons onto it. The owner list stands on the left, the active and the
// passive list in the middle, the bar along the bottom. The page is self-
// contained: creating it builds everything and asks for the role's skills
// and bar; while it is on the stage it takes the SKILL replies it acts on.
#pragma once

#include "engine/scene/Geometry.h"
#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Node;
class Object;
class TintNode;
}  // namespace engine
class AbstractData;
class SKILL_SendAllSkill;
class SKILL_SendBattleSkillBar;
class SKILL_SkillUpdate;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpJiNengBeiZhanDes;
class xpJiNengItemDes;
class xpNewJiNengLayerLeftList;
class xpNewSkillGeZiDesc;
namespace TOVRA {
class Skill;
}

class xpNewJiNengLayer : public qorUiTouchLayer {
  public:
    static constexpr int kMainType = 42;
    static constexpr int kSlotCount = 4;
    static constexpr int kDragZ = 200;
    // A press held this long (ms) starts a drag of the icon under the finger.
    static constexpr double kDragDelayMs = 50;
    // A finger that moved further than this (squared) before then starts none.
    static constexpr float kPressMoveSq = 1024;
    // A drag from the bar that ends this far above its start (and on no slot) empties its slot.
    static constexpr float kTakeOffHeight = 100;
    static constexpr int kGuideSkillBar = 101;
    static constexpr float kListClipHeight = 330;
    static constexpr const char* kUpdateSound = "sound/yinxiao5.mp3";
    static constexpr const char* kBackgroundImage = "ui/jineng/nui_jinengxuexi4.png";
    static constexpr const char* kPlateImage = "ui/renwushuxing/n_tianfu6.png";
    static constexpr const char* kListFrameImage = "ui/n_gongyong/n_jiemian25.png";
    static constexpr const char* kListHeaderImage = "ui/jineng/nui_jinengxuexi1.png";

    // Autoreleased; null when the layer cannot be initialised. The role's
    // skills and battle-skill bar are asked for before it returns.
    static xpNewJiNengLayer* create();
    ~xpNewJiNengLayer() override;
    void initComponent();

    // The skill requests (each waits for its reply): the owner's skill lists
    // (42/1), its battle-skill bar (42/20), learning or levelling a skill (42/3).
    static void rSKILL_GetAllSkill(int ownerId);
    static void rSKILL_GetBattleSkillBar(int ownerId);
    static void rSKILL_LearnSkill(int skillId, int ownerId, int pos);
    // The whole bar as it stands (42/22) for the owner; advances a drag step of the tutorial.
    void rSKILL_ChangeBattleSkillBar(int ownerId);

    // The owner list's callback: the sender's tag is the owner id.
    void onClickDownListItem(engine::Object* sender);
    // Selects that owner in the owner list (which asks for its skills); an id
    // no entry carries changes nothing.
    void selectNewJiNengLayerItem(int ownerId);

    // 42/2, 42/4 and 42/21 are consumed; 42/5 is applied and passed on, as is
    // everything else.
    bool handleSegmentFunc(AbstractData* message);
    void gSKILL_SendAllSkill(SKILL_SendAllSkill* message);
    void updateSkill(SKILL_SkillUpdate* message);
    // The skill id an update names; false when it has none.
    static bool skillIdOf(SKILL_SkillUpdate* message, int* skillId);
    // Loads an update into the record when it names the record's id and is
    // there whole (true); otherwise the record stays as it was.
    static bool applyUpdate(SKILL_SkillUpdate* message, TOVRA::Skill* record);
    // A bar message leaves the slots that already show its records as they
    // are; a press or a drag from the bar that started on a slot it changes ends.
    void initSkillBar(SKILL_SendBattleSkillBar* message);

    xpNewSkillGeZiDesc* findSkillInArrById(int id) const;
    xpJiNengItemDes* findSkillItemDesInArrById(int id) const;
    // The first owned slot that holds the skill; -1 when none does.
    int bThisItemFromChoseSKillArr(int skillId) const;
    // Resolves the drop of the drag image.
    void sorbMoveItem(engine::Node* node);

    void onEnter() override;
    // A drag ends with the page, and the popups its cells opened lose their exit callback.
    void onExit() override;
    void update(float dt) override;
    // Claims the touch that reaches the page first (without swallowing it);
    // any other finger is ignored until that touch ends.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // What the page shows, for its hosts and tests.
    engine::Array* getSkillRecords() const { return m_pSkillArr; }
    engine::Array* getSkillCells() const { return m_pSkillItemArr; }
    xpJiNengBeiZhanDes* getSlot(int index) const;
    int getOwnerId() const { return m_nOwnerId; }
    int getActiveCount() const { return m_nActiveCount; }
    int getPassiveCount() const { return m_nPassiveCount; }
    qorUiScrollLayer* getActiveList() const { return m_pActiveList; }
    qorUiScrollLayer* getPassiveList() const { return m_pPassiveList; }
    xpNewJiNengLayerLeftList* getOwnerList() const { return m_pLeftList; }
    engine::Node* getBarNode() const { return m_pBarNode; }
    qorUiVirtualMenu* getSkillMenu() const { return m_pSkillMenu; }
    qorUiVirtualMenu* getBarMenu() const { return m_pBarMenu; }
    engine::TintNode* getDragNode() const { return m_pDragNode; }
    bool isDragging() const { return m_bDragging; }

  private:
    xpNewJiNengLayer();
    // One list's frame, header and scroll layer on the title plate.
    qorUiScrollLayer* buildList(engine::Node* plate, float x, const char* caption);
    void buildBar();
    // The entries of one list into the records, one cell each into the list.
    int fillList(qorUiScrollLayer* list, const DynArray<signed char>& bytes, int type);
    // Starts the drag of the item's icon at the current point.
    void startDrag(engine::Node* item);
    // The drag image off the page.
    void dropDragImage();
    // A move between two bar slots.
    void moveBetweenSlots(xpNewSkillGeZiDesc* skill, int from, int to);
    bool touchInList(qorUiScrollLayer* list, engine::Touch* touch) const;
    bool isHeldTouch(engine::Touch* touch) const;
    // The slot whose icon button that is; -1 for none.
    int slotOfIcon(engine::Node* icon) const;
    void forgetPopupCallbacks();

    qorUiVirtualMenu* m_pSkillMenu = nullptr;  // retained
    qorUiVirtualMenu* m_pBarMenu = nullptr;    // retained
    engine::Array* m_pSkillArr = nullptr;      // of xpNewSkillGeZiDesc, retained
    engine::Array* m_pBarSlots = nullptr;      // of xpJiNengBeiZhanDes, retained
    bool m_bPressing = false;
    bool m_bDragging = false;
    // The finger the page follows, from its touch's start to its end.
    bool m_bTouchHeld = false;
    int m_nTouchId = 0;
    double m_dPressTime = 0;
    engine::Point m_tCurPoint;
    engine::Point m_tStartPoint;
    engine::Point m_tMove;
    engine::Point m_tDragStart;
    engine::TintNode* m_pDragNode = nullptr;  // retained
    bool m_bDragFromBar = false;
    int m_nDragSlot = -1;  // the slot a drag from the bar started on
    engine::Array* m_pSkillItemArr = nullptr;  // of xpJiNengItemDes, retained
    int m_nActiveCount = 0;
    int m_nPassiveCount = 0;
    int m_nOwnerId = -1;
    qorUiScrollLayer* m_pActiveList = nullptr;      // owned by the scene graph
    qorUiScrollLayer* m_pPassiveList = nullptr;     // owned by the scene graph
    xpNewJiNengLayerLeftList* m_pLeftList = nullptr;  // a child
    engine::Node* m_pBarNode = nullptr;             // a child
};
