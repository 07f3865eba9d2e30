// The heads-up layer over the map scene: the head panel, the expandable main
// menu with the function icons, the experience bar along the bottom edge and
// the chat button in the bottom left corner. Every touched entry ends in
// onMenuHandle, which opens a screen by name or runs an action. Each frame
// the role's figures are copied in, the tutorial is driven while the layer
// is visible, and the chat button slides in or out on request.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Layer;
class Menu;
class MenuItem;
class MenuItemSprite;
class Node;
class Object;
class Sprite;
}  // namespace engine

class AbstractData;
class CQMainAttribute;
class CQMainMenuLayer;
class qorUiProgessBar;
class REWARD_IconShow;

class CQMainSceneLayer : public qorUiTouchLayer {
  public:
    static constexpr int kChatTag = 313;
    static constexpr float kChatY = 8;
    static constexpr float kChatSlideSeconds = 0.5f;

    static CQMainSceneLayer* create();
    ~CQMainSceneLayer() override;
    // The pictures the layer is made of, for the loading page to have them decoded ahead.
    static std::vector<std::string> pictures();
    // The big pictures (backgrounds, frames, title fonts) of the screens its buttons open most,
    // decoded ahead while it shows, from the frame after its first drawn one: some 18 MB of the
    // texture cache's 32 MB kept aside.
    static std::vector<std::string> screenPictures();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setVisible(bool visible) override;

    // Opens the screen of the touched item's tag or runs its action; nothing
    // while a battle master is set.
    void onMenuHandle(engine::Object* item);
    // Takes 12/9 (the reward icon states); any other message passes on.
    bool handleSegmentFunc(AbstractData* message);
    void gREWARD_IconShow(REWARD_IconShow* message);
    void updateIconState(const DynArray<signed char>& states);
    // The role's figures into the head panel, the mail button and the bar.
    void updateDisplay();
    // updateDisplay of the open heads-up layer, if any.
    static void refreshAttribute();
    // The bar follows exp / expNeeded when the pair changed and expNeeded > 0.
    void setExperience(int exp, int expNeeded);

    CQMainMenuLayer* getMainMenuLayer() const { return m_pMainMenu; }
    CQMainAttribute* getHeadPanel() const { return m_pHeadPanel; }
    qorUiProgessBar* getExperienceBar() const { return m_pExpBar; }
    engine::MenuItemSprite* getChatMenuItem() const { return m_pChatItem; }
    // The background in which the chat pops appear; none until one is set.
    engine::Node* getChatMsgBg() const { return m_pChatMsgBg; }
    void setChatMsgBg(engine::Node* node);
    void initMenuItem(int kind);
    // What the tutorial asks of the menus (virtual, so that its tests can
    // stand a layer of their own in).
    virtual void openMainMenu();
    virtual void closeMeinMenu();
    virtual void addMainMenuItem(int tag);
    virtual engine::Point getMenuItemPositionByTag(int tag);
    virtual engine::MenuItem* getMenuItemByTag(int tag);
    bool getMenuBgMoving() const;

    // Lights or clears the badge of the function icon.
    virtual void setFuncNotifyFlag(int funcId, bool on);
    bool getFuncNotifyFlag(int funcId) const { return m_setNotifyFuncs.count(funcId) > 0; }

    void setMenuItemVisibleForCopy(bool inCopy);
    void hideChatMenuItem();
    void showChatMenuItem();
    void openBeibaoLayer();
    void openChatLayer();
    static void requestGoHome();
    void setChargeIconClose() {}

    // The chat button's request state: 0 idle, 1 show, 2 shown, 3 hide.
    static int mChatShowState;

  protected:
    CQMainSceneLayer() = default;

  private:
    // Opens the screen (z-order 0), first hiding this layer when asked.
    void openScreen(const char* name, bool fade, bool hideFirst);
    // The chat window opened last, held until the next one or until the layer leaves the stage.
    void setChatLayer(engine::Layer* layer);

    qorUiProgessBar* m_pExpBar = nullptr;  // a child
    int m_nUpdatesSinceEnter = 0;  // up to 2: screenPictures are asked for at the second
    int m_nLastExp = 0;
    int m_nLastExpNeeded = 1;
    engine::MenuItemSprite* m_pChatItem = nullptr;
    engine::Sprite* m_pChatBadge = nullptr;
    CQMainAttribute* m_pHeadPanel = nullptr;  // a child
    CQMainMenuLayer* m_pMainMenu = nullptr;   // a child
    engine::Layer* m_pChatLayer = nullptr;    // retained
    engine::Node* m_pChatMsgBg = nullptr;     // retained
    std::set<int> m_setNotifyFuncs;
};
