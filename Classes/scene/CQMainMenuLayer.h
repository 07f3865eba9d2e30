// The expandable menu in the bottom right corner of the heads-up layer: a
// round button slides out a bottom row of entries (added one by one as the
// tutorial unlocks them, always in table order) and a right column, raises a
// background bar and slides the float column away. It owns the function icon
// menu and hands every touched entry to its handler by tag.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Layer;
class Menu;
class MenuItem;
class MenuItemSprite;
class Sprite;
}  // namespace engine
class CQClipLayer;
class CQFuncMenuLayer;
class qorScale2Sprite;

// The description of one bottom entry.
class CQMainMenuItem : public engine::Object {
  public:
    // A new description, autoreleased.
    static CQMainMenuItem* create(int index, const std::string& iconFile, int tag);

    virtual const std::string& getIconFile() const { return m_strIconFile; }
    virtual void setIconFile(const std::string& file) { m_strIconFile = file; }
    virtual int getIndex() const { return m_nIndex; }
    virtual void setIndex(int index) { m_nIndex = index; }
    virtual int getTag() const { return m_nTag; }
    virtual void setTag(int tag) { m_nTag = tag; }

  private:
    std::string m_strIconFile;
    int m_nIndex = 0;
    int m_nTag = 0;
};

class CQMainMenuLayer : public qorUiTouchLayer {
  public:
    enum {
        kTagMainButton = 114,
        kTagBottomClip = 115,
        kTagRightClip = 116,
        kActionSlide = 123,
    };
    static constexpr float kSlideSeconds = 0.75f;
    static constexpr float kEntryWidth = 90;

    // A new menu, autoreleased.
    static CQMainMenuLayer* create();
    CQMainMenuLayer();
    ~CQMainMenuLayer() override;
    bool init() override;

    virtual engine::Menu* getRightFloatMenu() const { return m_pFloatMenu; }
    // Retains the new menu and releases the old one.
    virtual void setRightFloatMenu(engine::Menu* menu);
    virtual bool getMenuMoving() const { return m_bMenuMoving; }
    virtual void setMenuMoving(bool moving) { m_bMenuMoving = moving; }

    void setMenuHandler(const engine::ObjectCallback& handler) { m_tHandler = handler; }
    // The touch of every entry, the main button and the function icons.
    void onMenuHandle(engine::Object* item);

    // Opens (1) or closes (0) the menu; the same state again does nothing.
    void setMainMenuState(int state);
    int getMainMenuState() const { return m_nMenuState; }

    // Rebuilds the right column and the function icons for a menu kind (3 on
    // an ordinary map, 1 in a copy).
    void initMenuItem(int kind);
    // Adds an unlocked entry: a function icon, a bottom entry in table
    // order, or a float column entry.
    void addMainMenuItem(int tag);
    bool canAddMainMenuItem(int tag) const;
    // Inserts the entry's description in table order; its position, or -1.
    int appendMainMenuItem(int tag);
    static int getMainMenuBottomIndex(int tag);
    // A bottom entry, else a function icon, else null.
    engine::MenuItem* getMenuItemByTag(int tag) const;
    // Where the tutorial points at an entry; (0, 0) without one, which also
    // ends the running guide step.
    engine::Point getMenuItemWorldPoint(int tag);

    engine::Layer* createBottomMenuLayer();
    engine::Layer* createRightMenuLayer(int kind);
    void initRigthFloatMenu();
    void showRightFloatMenu(bool show);

    void handleOpenMainMenu();
    void handleCloseMainMenu();
    void moveMainMenu(float bottomSeconds, const engine::Point& bottomTo, float rightSeconds,
                      const engine::Point& rightTo);
    void rotateMainButton(float seconds, float degrees);
    void moveMainMenuBg(float seconds, const engine::Point& to);
    void menuBgFinshAction();
    // Both layers at their open places at once.
    void openMainMenu();

    CQFuncMenuLayer* getFuncMenu() const { return m_pFuncMenu; }
    // Forwards to the function icon menu.
    void setPathfindingName(const char* name);
    void setPathfindingImageID(int pictureId, int state);
    void setCurrMailState(bool show);
    virtual void setCurrExclamationState(bool show);
    void setFuncMeunItemVisible(int tag, bool visible);
    // In a copy the menu, its clips, the float column and the icons hide.
    void setMenuItemVisibleForCopy(bool inCopy);

    // What the path-finding button was last given, and how often.
    int getPathfindingImageID() const { return m_nPathfindingImageId; }
    int getPathfindingState() const { return m_nPathfindingState; }
    const std::string& getPathfindingName() const { return m_strPathfindingName; }
    bool getCurrExclamationState() const { return m_bExclamation; }
    int getPathfindingImageCalls() const { return m_nPathfindingImageCalls; }
    int getPathfindingNameCalls() const { return m_nPathfindingNameCalls; }

    engine::Array* getBottomItems() const { return m_pBottomItems; }
    engine::Array* getRightItems() const { return m_pRightItems; }
    engine::Layer* getBottomLayer() const { return m_pBottomLayer; }
    engine::Layer* getRightLayer() const { return m_pRightLayer; }
    const engine::Point& getBottomOpenPosition() const { return m_tBottomOpen; }
    const engine::Point& getRightOpenPosition() const { return m_tRightOpen; }
    engine::MenuItemSprite* getMainButton() const { return m_pMainButton; }
    qorScale2Sprite* getMenuBackground() const { return m_pBackground; }

  private:
    engine::MenuItemSprite* makeButton(const char* file, bool disabledToo);
    bool isSliding() const;

    engine::Layer* m_pBottomLayer = nullptr;
    CQClipLayer* m_pBottomClip = nullptr;
    engine::Array* m_pBottomItems = nullptr;         // retained
    engine::Array* m_pBottomDescriptions = nullptr;  // retained
    engine::Layer* m_pRightLayer = nullptr;
    engine::Array* m_pRightItems = nullptr;  // retained
    CQClipLayer* m_pRightClip = nullptr;
    engine::Menu* m_pFloatMenu = nullptr;  // retained
    engine::Sprite* m_pMainButtonPicture = nullptr;
    qorScale2Sprite* m_pBackground = nullptr;
    engine::ObjectCallback m_tHandler;
    int m_nMenuState = 0;
    engine::Point m_tBottomOpen;
    engine::Point m_tRightOpen;
    CQFuncMenuLayer* m_pFuncMenu = nullptr;
    engine::Menu* m_pMainButtonMenu = nullptr;
    engine::MenuItemSprite* m_pMainButton = nullptr;
    bool m_bMenuMoving = false;

    int m_nPathfindingImageId = 0;
    int m_nPathfindingState = 0;
    std::string m_strPathfindingName;
    int m_nPathfindingImageCalls = 0;
    int m_nPathfindingNameCalls = 0;
    bool m_bExclamation = false;
};
