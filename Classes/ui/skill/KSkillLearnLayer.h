// The skill learning screen: the skills one owner (the role or one of its
// mercenaries) may learn into one skill slot, as a grid of icons on the left
// and the details of the chosen one on the right, with the learn button that
// asks for the spend confirmation (and, when the slot holds a skill already,
// the replace warning) before it sends the request. A learned skill, and the
// back button, lead back to the skill window with the same owner selected.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/skill/KSkillLearnInfo.h"

namespace engine {
class Layer;
class Object;
}  // namespace engine
class AbstractData;
class KUiMenuItems;
class KUiScrollLayer;

class KSkillLearnLayer : public qorUiScreenLayer, public KCCLayoutDelegate {
  public:
    static constexpr const char* kName = "KSkillLearnLayer";
    static constexpr const char* kLayoutFile = "ui/yongbing/KSkillLearnLayer.json";
    static constexpr int kMainType = 42;
    static constexpr int kColumns = 4;
    static constexpr int kRowsInView = 3;
    static constexpr int kHighlightTag = 0x1000000;
    static constexpr const char* kHighlightImage = "ui/beibao/n_beibao10.png";
    static constexpr const char* kNamePlateImage = "ui/n_gongyong/n_jiemian34.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";

    // The skill owner: below 0 the role, otherwise one of its mercenaries' ids.
    static int32_t mManId;
    // The slot: the pressed cell's index in its own list (sent as a signed byte).
    static int32_t mPos;

    // Null when the layout file cannot be built.
    static KSkillLearnLayer* create();
    KSkillLearnLayer();
    ~KSkillLearnLayer() override;

    bool init() override;
    // Listens to main type 42 and asks for the list.
    void onEnter() override;
    void onExit() override;
    // Counts the touch lock down, keeps the arrows current and the heads-up layer hidden.
    void update(float dt) override;
    // The exit and back buttons and the arrow pair; null for every other widget.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override;

    // ---- requests ----
    // 42/8 for the owner, waiting for its reply.
    void sSKILL_GetReplaceSkill();
    // 42/3 for the skill, the owner and the slot, waiting for its reply.
    void sSKILL_LearnSkill(int skillId);
    // 42/1 for the owner, not waiting.
    void sSKILL_GetAllSkill();

    // ---- replies ----
    void setNetProtocolCallback(bool on);
    // Consumes 42/5 and 42/9; a network error releases the touch lock.
    bool netProtocolCallback(AbstractData* message);
    bool gSKILL_SendReplaceSkill(void* message);
    bool gSKILL_SkillUpdate(void* message);

    // ---- building ----
    void initUiLeftList();
    void initUiRightList();
    void updateUiLeftListItem();
    void updateUiArrow();

    // ---- controls ----
    // The sender's tag is the cell's index.
    void onClickLeftListItem(engine::Object* sender);
    void onClickLearnButton(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);
    void onEndLearnSpendDialog(int result);
    void onEndNoteReplaceDialog(int result);

    // ---- state, for tests ----
    const std::vector<KSkillLearnInfo>& getRecords() const { return m_vecRecords; }
    int getSelectedIndex() const { return m_nSelectedIndex; }
    bool getReplaceFlag() const { return m_bReplace; }
    static int getLastHighlighted() { return s_nLastHighlighted; }
    KUiMenuItems* getMenuItems() const { return m_pMenuItems; }
    // The node of that name in the layout, or null.
    engine::Node* findNode(const char* name) const;

  private:
    // The record at the selected index, or null when it lies outside the records.
    const KSkillLearnInfo* selected() const;
    void send(AbstractData* message);

    std::vector<KSkillLearnInfo> m_vecRecords;
    int m_nSelectedIndex = -1;
    KTOVRA::DisableTouch m_disableTouch;
    KUiMenuItems* m_pMenuItems = nullptr;      // retained
    engine::Layer* m_pMainSceneLayer = nullptr;  // not retained; dropped before leaving
    bool m_bReplace = false;
    engine::Node* m_pRoot = nullptr;  // the layout, a child

    static int s_nLastHighlighted;
};
