// The guild main screen of a role in a guild: the guild's level, members and
// funds, six function tiles with the selected one's description (the guild
// hall and the adventure hall open, the other four grey and being built), the
// guild list as a panel and the button that enters the selected function. A
// second quick tap on a tile enters it too. The screen closes itself once
// the role has no guild any more.
#pragma once

#include <string>

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
class Node;
class Object;
}  // namespace engine
class AbstractData;
class COMMUNITY_EnterCommunityOk;
class KGuildData;

class KGuildMainLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KGuildMainLayer";
    static constexpr int kFunctions = 6;
    static constexpr int kTagIndexMask = 0xFFFFFF;
    // The longest gap between two taps on a tile that enter it, in milliseconds.
    static constexpr double kDoubleTapMs = 500;
    static constexpr float kGridWidth = 894;
    static constexpr float kGridHeight = 374;

    // Autoreleased; null when a node cannot be made.
    static KGuildMainLayer* create();
    KGuildMainLayer();
    ~KGuildMainLayer() override;

    bool init() override;
    // Handlers for main types 32 and -127, then the role's guild is asked for (32/8).
    void onEnter() override;
    void onExit() override;
    // Closes the screen once the role has no guild; the touch lock counts down.
    void update(float dt) override;

    // Takes the guild's details (32/9), which the guild data keeps first, and
    // shows them. A guild reset below 1 (32/74) shows the heads-up layer
    // again and goes on to the message processor, which closes this screen.
    // An error answer (-127/2) lifts the touch lock. The rest is passed on.
    bool netProtocolCallback(AbstractData* message);
    void gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message);

    // Selects the tapped tile; a second tap on it within 500 ms enters it.
    void onClickItem(engine::Object* sender);
    // Opens the selected function's hall and closes this screen; a function
    // not open yet says so.
    void onClickEnterButton(engine::Object* sender);
    // The guild list as a panel over this screen.
    void onClickShowGuildList(engine::Object* sender);
    // Both close this screen and show the heads-up layer again.
    void onClickExitButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);

    void initUiItemContainer();
    void initUiListItem(engine::MenuItem* item, int index, bool selected);
    void initUiItemDes();
    void initUiGuildInfo();

    // Functions 0 and 1 are open; false outside 0 to 5.
    static bool getIsItemEnable(int index);
    // The description in UTF-8, its two lines apart by a newline; "" outside 0 to 5.
    static std::string getItemDes(int index);
    // The hall a function opens; null for one that is not open.
    static const char* getItemScreen(int index);

    int getSelectedItem() const { return m_nSelectedItem; }
    engine::Node* getInfoNode() const { return m_pInfoNode; }
    engine::Node* getDescNode() const { return m_pDescNode; }
    engine::Node* getItemContainer() const { return m_pItemContainer; }
    engine::MenuItemSprite* getEnterButton() const { return m_pEnterButton; }
    // The tile of a function, null when it is not there.
    engine::MenuItem* getItem(int index) const;

  private:
    void close();

    KGuildData* m_pGuildData;  // retained
    qorFontSetting m_fontSetting;
    int m_nSelectedItem = 0;
    int m_nLastTapItem = -1;
    KTOVRA::DisableTouch m_touchLock;
    double m_dLastTapTime = 0;
    bool m_bClosing = false;                      // the close for a lost guild is queued
    engine::Node* m_pInfoNode = nullptr;          // a descendant
    engine::Node* m_pDescNode = nullptr;          // a descendant
    engine::Node* m_pItemContainer = nullptr;     // a descendant
    engine::MenuItemSprite* m_pEnterButton = nullptr;  // a descendant
};
