// The formation screen: the player's role and mercenaries and the runes are
// dragged between a list on the left, a grid of nine slots and the space
// outside the grid. Every finished drop sends the whole new arrangement to the
// server and asks for the formation again; the server's answer is what the
// grid shows. The rune tab also shows the chosen rune's detail and asks the
// server to upgrade it.
#pragma once

#include <string>
#include <vector>

#include "BATTLE.h"
#include "engine/scene/Geometry.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
class Node;
class Touch;
}  // namespace engine
class AbstractData;
class DataInputStream;
class KUiListBox;
class KUiMenuItems;
class xpYongBingDes;

// One slot of the grid.
struct KStanceInfo {
    bool m_bIsRole = true;
    int m_nUnitId = -2;  // -2: never filled, so the server's first values always differ
    int m_nRuneId = -2;
    // Bit 0: the figure is to be rebuilt; bit 1: the rune decoration.
    int m_nDirty = 0;

    // A change of the unit marks both, of the rune only the decoration; extra is OR-ed in.
    void load(bool isRole, int unitId, int runeId, int extra);

    // The wire form: id x 2, plus 1 when the slot does not hold the role; an
    // empty slot (not the role, id -1) is -1. The doubled id is kept within
    // the even int32 values (ids from 2^30 on), the role bit beside it.
    int toUnitValue() const;
    // The role when the low bit is 0; the id keeps its sign (-1 stays empty).
    static void fromUnitValue(int value, bool& isRole, int& unitId);
};

// One rune of the server's rune list.
struct KRuneInfo {
    int m_nId = -1;
    int m_nIconId = -1;
    std::string m_strName;
    std::string m_strValue;
    std::string m_strDesc;
    int m_nPos = -1;  // the slot it lies on; any value outside 0-8: none
    // Red, green, blue, alpha: the int32's lowest byte is red, so the wire
    // brings alpha, blue, green, red.
    engine::Color4 m_color;
    std::string m_strStanceDesc;

    // False when the record ran past the end of the bytes.
    bool load(DataInputStream& in);
};

class KStanceLayer : public qorUiScreenLayer, public KCCLayoutDelegate {
  public:
    static constexpr const char* kName = "KStanceLayer";
    static constexpr const char* kLayoutFile = "ui/prewar/KStanceLayer.json";
    static constexpr int kSlotCount = 9;
    static constexpr float kUpgradeLockSeconds = 5;
    static constexpr int kGuideId = 17;
    // Tag kinds in the top byte of list nodes and drag nodes.
    static constexpr int kTypeMarker = 1;
    static constexpr int kTypeJoinFlag = 2;
    static constexpr int kTypeDragFromList = 3;
    static constexpr int kTypeDragFromSlot = 4;
    static constexpr int kTypeDragRole = 5;
    static constexpr int kTypeRuneLine1 = 6;
    static constexpr int kTypeRuneLine2 = 7;
    // Plain tags inside a slot item.
    static constexpr int kTagFigure = 1;
    static constexpr int kTagRuneDecoration = 2;

    // Null when the layout file cannot be loaded.
    static KStanceLayer* create();
    KStanceLayer();
    ~KStanceLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // Puts back what the drag took from a slot and sends nothing; without it
    // a cancelled touch would leave the drag under way for good.
    void touchCancelled(engine::Touch* touch) override;
    // The exit and upgrade buttons; null for every other widget.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override;

    virtual engine::Node* getCurDragNode() const { return m_pCurDragNode; }
    // Retains the new node and releases the old one.
    virtual void setCurDragNode(engine::Node* node);

    // ---- requests, each waiting for its reply ----
    void sBATTLE_GetBattlePos();
    void sBATTLE_ChangeBattlePos();
    void sBATTLE_ChangeBattleRunePos();
    void sBATTLE_GetRuneInfo(int runeId);
    void sBATTLE_UpdateRune(int runeId);

    // ---- replies ----
    void setNetProtocolCallback(bool on);
    // Consumes 24/15, 24/17, 24/61 and 24/63; a failure of sub type 2
    // releases the upgrade lock.
    bool netProtocolCallback(AbstractData* message);
    void gBATTLE_SendBattlePos(BATTLE_SendBattlePos* message);
    void gBATTLE_BattlePosResult(BATTLE_BattlePosResult* message);
    void gBATTLE_SendBattleRuneInfos(BATTLE_SendBattleRuneInfos* message);
    void gBATTLE_SendRuneInfo(BATTLE_SendRuneInfo* message);

    // ---- lookups ----
    static int getMercenaryIdByIndex(int index);
    static int getMercenaryIndexById(int id);
    static xpYongBingDes* getMercenaryByIndex(int index);
    int getRuneIdByIndex(int index) const;
    const KRuneInfo* getRuneInfoById(int id) const;
    // Transparent black when the rune is not listed.
    engine::Color4 getRuneColorById(int id) const;
    // Null when the rune is not listed.
    const char* getRuneStanceDescById(int id) const;

    // ---- building ----
    void initUiTab();
    void initUiLeftPanel();
    void initUiMercenaryList();
    void initUiRuneList();
    void initUiStancePanel();
    void initUiStanceItem(engine::Node* item);
    void initUiMercenaryCountPanel();
    void initUiRoleFaithPanel();
    void initUiRuneUpdatePanel();
    void updateUiJoinFlags();
    engine::Node* createDragIcon(int index);
    engine::Node* createDragStance(int slot);

    // ---- controls ----
    void onClickExitButton(engine::Object* sender);
    void onClickTabItem(engine::Object* sender);
    void onClickLeftListItem(engine::Object* sender);
    void onPressMercenaryIcon(engine::Object* sender);
    void onPressRuneIcon(engine::Object* sender);
    void onPressStanceItem(engine::Object* sender);
    void onClickRuneUpdateButton(engine::Object* sender);
    void sorbMoveItem(engine::Touch* touch);
    // The guide's icon: a sprite of the file for the guide layer's drag step.
    void onIconDownloaded(const char* fullPath, const char* path, int userData);

    // ---- state, for the screen's callers and tests ----
    const KStanceInfo& getStanceInfo(int slot) const { return m_arrStanceInfo[slot]; }
    const std::vector<KRuneInfo>& getRuneInfos() const { return m_vecRuneInfo; }
    const BATTLE_SendRuneInfo& getRuneDetail() const { return m_runeDetail; }
    int getMaxFighters() const { return m_nMaxFighters; }
    int getTab() const { return m_nTab; }
    int getSelectedMercenary() const { return m_nSelectedMercenary; }
    int getSelectedRune() const { return m_nSelectedRune; }
    bool isUpgradeLocked() const { return m_disableTouch.isDisable(); }
    KUiMenuItems* getMenuItems() const { return m_pMenuItems; }
    // The node of that name in the layout, or null.
    engine::Node* findNode(const char* name) const;
    // The slot item of that number in the grid, or null.
    engine::MenuItem* getStanceItem(int slot) const;
    // Selects a tab as a tap on it does.
    void selectTab(int tab);

  private:
    void send(AbstractData* message);
    KUiListBox* currentList() const;
    // Takes the icons of the list's entries out of the touch list before the
    // list is rebuilt, so that the touch list does not grow with every rebuild.
    void forgetListIcons(KUiListBox* list);
    using IconPress = void (KStanceLayer::*)(engine::Object*);
    // One list entry: the item, its selection marker, the icon button (also
    // a touch item, handed back in icon) and the hidden join flag.
    engine::MenuItemSprite* createListEntry(int index, int iconId, IconPress onPressIcon, bool selected,
                                            const char* joinFlag, engine::Node*& icon);
    // A text line of an entry, right of its icon.
    void addEntryLabel(engine::Node* entry, engine::Node* icon, const std::string& text, float y, int tag);
    // Spacing so that `fitting` entries fill the list; entry 0 selected as by a tap when none is.
    void alignList(KUiListBox* list, int fitting, float entryHeight, int selected);
    // The figure of the slot's unit (null when there is none to show).
    engine::Node* createFigure(const KStanceInfo& info, bool tempImage) const;
    void startDrag(engine::Node* node);
    // Looks for the first mercenary's or rune's icon for guide 17.
    void guideIconHook(int iconId);
    // The slot item under the touch, or -1.
    int slotUnderTouch(engine::Touch* touch) const;

    KStanceInfo m_arrStanceInfo[kSlotCount];
    int m_nMaxFighters = 0;
    std::vector<KRuneInfo> m_vecRuneInfo;
    BATTLE_SendRuneInfo m_runeDetail;
    KTOVRA::DisableTouch m_disableTouch;
    int m_nTab = -1;
    int m_nSelectedMercenary = -1;
    int m_nSelectedRune = -1;
    int m_nUpgradedRune = -1;
    engine::Point m_touchPoint;
    KStanceInfo m_pickedStance;
    KUiMenuItems* m_pMenuItems = nullptr;    // retained
    engine::Node* m_pCurDragNode = nullptr;  // retained
    engine::Node* m_pRoot = nullptr;         // the layout, a child
};
