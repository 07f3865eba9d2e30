// The feature icons of the heads-up layer: two rows at the top right and a
// column near the left edge, made from the role's icon states and the
// tutorial's unlocks, with count badges and turning notice marks, plus the
// path-finding, mail and attention buttons. Every touched item goes to the
// handler, which decides by the item's tag what it opens.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemSprite;
class Node;
class TtfLabel;
}  // namespace engine
namespace TOVRA {
class AnimatePlayer;
}

class CQFuncMenuLayer : public qorUiTouchLayer {
  public:
    // Menu tags of the function icons and the fixed buttons.
    enum {
        kTagSignIn = 300,
        kTagActivity = 301,
        kTagDaily = 302,
        kTagArena = 304,
        kTagGoal = 306,
        kTagMall = 307,
        kTagMuse = 308,
        kTagFirstCharge = 309,
        kTagSevenDay = 310,
        kTagPathfinding = 311,
        kTagMail = 312,
        kTagExclamation = 314,
        kTagTipTo = 315,
        kTagReward = 316,
        kTagRecharge = 317,
        kTagEliteCopy = 318,
        kTagWorldBoss = 319,
        kTagMoneyTree = 320,
    };
    // The z-order of an icon's notice mark, behind the icon's picture.
    static constexpr int kNotifyMarkZ = -100;
    static constexpr const char* kPathfindingImage = "ui/main/ui_zhujiemian06.png";

    // A new layer, autoreleased.
    static CQFuncMenuLayer* create();
    CQFuncMenuLayer() = default;
    // Drops the kept button and mark, and every picture callback still due.
    ~CQFuncMenuLayer() override;

    // The fixed buttons, the name label, the task mark and the ordinary map's icons.
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    void setMenuHandler(const engine::ObjectCallback& handler) { m_tHandler = handler; }
    // Hands the touched item to the handler.
    void onMenuHandle(engine::Object* item);

    // Removes the icons (the fixed buttons stay) and, for an ordinary map
    // (kind 3), makes them again.
    void initMenuItem(int kind);
    int getMenuKind() const { return m_nMenuKind; }
    // Makes and places the icons of the tags up to the first one not above 0;
    // unknown tags are skipped; nothing in review mode.
    void initMenuItemByTags(const int* tags);

    // The next update on an ordinary map rebuilds the icons.
    static void resetMenuItem() { s_bResetMenuItem = true; }
    static bool getResetMenuItem() { return s_bResetMenuItem; }
    static void setResetMenuItem(bool reset) { s_bResetMenuItem = reset; }

    // Shows the hidden item of the tag (for the path-finding button also its
    // name and task mark).
    void addFuncMenuItem(int tag);
    void setMenuItemVisible(int tag, bool visible);
    void showGoalMenuItem(bool visible) { setMenuItemVisible(kTagGoal, visible); }
    // The menu's item of the tag, or null.
    engine::MenuItem* getFuncItemByTag(int tag) const;
    // Tags 300 to 310 and 315.
    void setEnterItemVisibale(bool visible);
    // These icon states are read when the icons are made; the calls change nothing.
    void setChargeIconState(unsigned char) {}
    void setSevenDaysIconState(unsigned char) {}
    // In review mode hides the icons review must not show.
    void fixItemVisibleForExamine();

    // Raises or clears the turning mark of one icon; clearing 309 or 310
    // also keeps its mark off rebuilt icons.
    void setFuncNotifyFlag(int tag, bool on);
    // The icon's mark (its first child at kNotifyMarkZ), or null.
    static engine::Node* findNotifyMark(engine::Node* item);

    void showMailMenuItem();
    void hideMailMenuItem();
    void showExclamationItem();
    void hideExclamationItem();
    // Both buttons on the spot, or side by side when both are shown.
    void resetMailExclamationPosition();

    // The path-finding button: the task's name (UTF-8), its picture and task state.
    void setPathfindingName(const char* name);
    void setPathfindingImageID(int pictureId, int state);
    // The resource manager's callback: the picture becomes the button's.
    void resDownloadFinish(const char* fullPath, const char* path, int userData);
    // Shows the mark of a task to take (2) or to hand in (3).
    void updataPathFindTaskState();
    // The name centred under the button.
    void adjustPathNamePos();
    int getPathfindingImageID() const { return m_nPathImageId; }
    int getPathfindingState() const { return m_nPathState; }
    engine::MenuItemSprite* getPathfindingItem() const { return m_pPathItem; }
    engine::TtfLabel* getPathfindingNameLabel() const { return m_pPathName; }
    TOVRA::AnimatePlayer* getTaskStateMark() const { return m_pTaskMark; }

    // Hides every item remembering its visibility, or shows them as remembered.
    void setAllMenuItemVisible(bool visible);
    // Registers the menu's touch anew.
    void updateTouchHandler();

    engine::Menu* getMenu() const { return m_pMenu; }

  private:
    engine::MenuItemSprite* makeButton(const char* normal, const char* selected, const char* disabled);
    // The icon of a listed tag, or null when its condition fails or it is unknown.
    engine::MenuItem* makeIcon(int tag);
    void addBadge(engine::MenuItem* icon, int count);

    engine::ObjectCallback m_tHandler;
    engine::TtfLabel* m_pPathName = nullptr;        // a child
    engine::MenuItemSprite* m_pPathItem = nullptr;  // retained
    int m_nPathImageId = -1;
    int m_nPathState = -1;
    TOVRA::AnimatePlayer* m_pTaskMark = nullptr;           // retained
    engine::Menu* m_pMenu = nullptr;                       // a child
    engine::MenuItemSprite* m_pMailItem = nullptr;         // in the menu
    engine::MenuItemSprite* m_pExclamationItem = nullptr;  // in the menu
    engine::Point m_tMailSpot;
    bool m_bFirstChargeCleared = false;
    bool m_bSevenDayCleared = false;
    std::vector<int> m_vSavedVisible;
    int m_nMenuKind = -1;
    // A picture was asked of the resource manager (its callbacks need cancelling).
    bool m_bPictureRequested = false;

    static bool s_bResetMenuItem;
};
