// The window in which the player learns, upgrades or replaces the skill of
// one slot of one mercenary, built in code over the shared mercenary skill
// data: the skills offered for the slot on the left, the details of the
// chosen one, its cost, the learning cool-down with its reset button and the
// player's gold, diamonds and training points on the right. Learning and
// upgrading wait for the cool-down, replacing does not; slot 0 (the special
// skill) is only upgraded. Hidden until the slot's first list arrives; while
// on the stage it takes every touch.
#pragma once

#include <cstdint>

#include "engine/base/Callback.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class MenuItem;
class Node;
class Object;
}  // namespace engine
class AbstractData;
class KMercenarySkillData;
class KUiMenuItems;

class KMercenarySkillLearnLayer : public qorUiScreenLayer {
  public:
    static constexpr int kMainType = 60;
    static constexpr int kArrowType = 1;
    static constexpr int kTimeLabelTag = 4 << 24;
    static constexpr int kResetButtonTag = 5 << 24;
    static constexpr int kListTag = 6 << 24;
    static constexpr int kDetailsTag = 7 << 24;
    static constexpr int kRolePlateTag = 8 << 24;
    static constexpr float kLockSeconds = 5;

    // Null when a part of the window cannot be made.
    static KMercenarySkillLearnLayer* create();
    ~KMercenarySkillLearnLayer() override;
    bool init() override;
    // Hidden, listening, and asking for the slot's list.
    void onEnter() override;
    void onExit() override;
    // Counts the lock down; the cool-down line and the role plate follow their values.
    void update(float dt) override;

    void setMercenaryId(int id);
    void setCurSkillPos(int pos);
    // Called with null by the back button, and when the slot's list never comes; its target is held.
    void setCallback(const engine::ObjectCallback& callback);
    template <typename T, typename C>
    void setCallback(T* target, void (C::*fn)(engine::Object*)) {
        setCallback(engine::ObjectCallback(target, fn));
    }

    void setNetProtocolCallback(bool on);
    // Main types 60 and -127: consumes 60/33 only.
    bool netProtocolCallback(AbstractData* message);
    bool gMERCENARY_SendMercenaryPosSkillList(AbstractData* message);
    bool gMERCENARY_SendMercenarySkillCd(AbstractData* message);

    // ---- building ----
    void initUiSkillList();
    void initUiSkillDetail();
    void initUiRoleInfo();
    void updateUiCD();

    // ---- controls ----
    void onClickSkillItem(engine::Object* sender);
    void onClickSkillItemButton(engine::Object* sender);
    void onClickResetCDButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);
    void onInquireSpendDialog(int answer);
    void onInquireResetCD(int answer);

    // ---- state, for tests ----
    KMercenarySkillData* getData() const { return m_data; }
    KUiMenuItems* getMenuItems() const { return m_menuItems; }
    bool isLocked() const { return m_touch.isDisable(); }
    bool isFirstReplyPending() const { return m_bFirstReply; }
    // The window's background (every other part hangs below it).
    engine::Node* getBackground() const { return m_background; }
    engine::Node* findNode(int tag) const;

  private:
    // The failure of the reset that set the lock (not of an earlier one).
    bool endsResetLock(AbstractData* message) const;

    KMercenarySkillLearnLayer();
    // Calls the back callback and closes with the dialog animation.
    void goBack();
    void openSpendDialog(const char* question);

    qorFontSetting m_fontSetting;
    KTOVRA::DisableTouch m_touch;
    KMercenarySkillData* m_data;           // one hold
    KUiMenuItems* m_menuItems;             // retained
    engine::Node* m_background = nullptr;  // a child
    int m_shownCdTime = -1;
    int m_shownGold = -1;
    int m_shownDiamonds = -1;
    int m_shownTraining = -1;
    engine::ObjectCallback m_backCallback;
    bool m_bFirstReply = true;
    bool m_bClosing = false;
    int64_t m_nResetSentSeconds = -1;  // when the reset that holds the lock was sent; -1 for none
};
