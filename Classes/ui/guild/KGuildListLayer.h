// The guild list: one page of the server's guilds at a time, paging, finding
// guilds by name and, for a role without a guild (mode 0), applying to join
// one or creating one once the server grants the right; the role's first
// guild switches to the guild main screen. The main screen shows it as a
// panel too (mode 1): the guild funds in place of the join buttons, a back
// button and no creation. Every message it gets goes to the shared guild
// data first.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
class Node;
class Object;
}  // namespace engine
class AbstractData;
class COMMUNITY_ApplyJoinCommunityOk;
class COMMUNITY_CheckRightFailed;
class COMMUNITY_CheckRightOk;
class COMMUNITY_EnterCommunityOk;
class COMMUNITY_SendCommunityList;
class KUiListBox;

class KGuildListLayer : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "KGuildListLayer";
    static constexpr int kModeAlone = 0;  // the screen of a role without a guild
    static constexpr int kModePanel = 1;  // the panel of the guild main screen
    // Node tags: the title row, the join buttons (the guild id in the low 24
    // bits) and the page buttons; row i of the list has tag i.
    static constexpr int kTagTitleRow = 0x1000000;
    static constexpr int kTagJoinButton = 0x3000000;
    static constexpr int kTagIdMask = 0xFFFFFF;
    static constexpr int kTagPreviousPage = -1;
    static constexpr int kTagNextPage = 1;
    static constexpr float kListWidth = 894;
    static constexpr float kListHeight = 374;
    static constexpr float kLockSeconds = 5;
    static constexpr int kColumns = 6;

    // Autoreleased; null when a node cannot be made.
    static KGuildListLayer* createByMode(int mode);
    static KGuildListLayer* create() { return createByMode(kModeAlone); }

    ~KGuildListLayer() override;

    bool init() override;
    // Handlers for main types 32 and -127, then page 1 of the list is asked.
    void onEnter() override;
    void onExit() override;
    // Mode 0 switches to the main screen once the role has a guild; the touch lock counts down.
    void update(float dt) override;

    // The guild data sees every message first; of main type 32 the list, the
    // enter, join and creation-right replies are taken, the rest is passed
    // on. An error answer (-127/2) lifts the touch lock.
    bool netProtocolCallback(AbstractData* message);

    void onClickExitButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);
    void onClickFindButton(engine::Object* sender);
    void onClickCreateButton(engine::Object* sender);
    void onClickJoinButton(engine::Object* sender);
    void onClickTurnPageButton(engine::Object* sender);
    void onClickListItem(engine::Object* sender);

    // The rows of the shared list (already stored by the guild data), the
    // page area, the unlock; a row that cannot be built is left out.
    void gCOMMUNITY_SendCommunityList(COMMUNITY_SendCommunityList* message);
    // Nothing to show: the guild data has kept it.
    void gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message);
    // The unlock, the applied guild's button disabled and the notice.
    void gCOMMUNITY_ApplyJoinCommunityOk(COMMUNITY_ApplyJoinCommunityOk* message);
    // The unlock and the creation dialog.
    void gCOMMUNITY_CheckRightOk(COMMUNITY_CheckRightOk* message);
    // The unlock and the server's text, as received (nothing for an empty one).
    void gCOMMUNITY_CheckRightFailed(COMMUNITY_CheckRightFailed* message);

    void initUiListTitle();
    void initUiPageArea();
    // One row of the list; null when its background or rank picture cannot be made.
    engine::MenuItem* createGuildItem(const KGuildData::GuildItemData& guild);
    // The switch to the guild main screen, once.
    void onEndCreateGuild(engine::Object* sender);

    // The column widths (they add up to the list width); 0 for any other column.
    static int getListTitleWidth(int column);
    // The x of a column's centre in a row.
    static int getColumnCentre(int column);

    int getMode() const { return m_nMode; }
    KUiListBox* getListBox() const { return m_pListBox; }
    engine::Node* getPageArea() const { return m_pPageArea; }
    engine::Node* getBackground() const { return m_pBackground; }
    KGuildData* getGuildData() const { return m_pGuildData; }
    bool isTouchLocked() const { return m_touchLock.isDisable(); }
    int getApplyGuildId() const { return m_nApplyGuildId; }

  private:
    KGuildListLayer();
    engine::MenuItemSprite* createButton(const char* image, const char* caption, bool grey,
                                         void (KGuildListLayer::*handler)(engine::Object*));

    qorFontSetting m_fontSetting;
    KGuildData* m_pGuildData;  // retained
    KTOVRA::DisableTouch m_touchLock;
    KUiListBox* m_pListBox = nullptr;       // a descendant
    int m_nApplyGuildId = -1;
    int m_nMode = kModeAlone;
    engine::Node* m_pPageArea = nullptr;    // a descendant
    engine::Node* m_pBackground = nullptr;  // a child
};
