// The panel for one skill slot of one mercenary, laid out from its own
// layout file and keeping its own state: the skills the server offers for an
// empty slot, each with its learn button; or, for a slot holding a skill, that
// skill with its upgrade button first and (but for slot 0, the special skill)
// the candidates that may replace it. The details of the chosen skill, its
// cost and the learning cool-down with its reset button on the right.
// Learning and upgrading wait for the cool-down, replacing does not. Empty
// until the slot's first list arrives; while on the stage it takes every touch.
#pragma once

#include <cstdint>
#include <optional>

#include <string>

#include "engine/base/Callback.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiScreenLayer.h"
#include "ui/klib/KSpineJson.h"

namespace engine {
class Array;
class Node;
class Object;
class Touch;
}  // namespace engine
namespace TOVRA {
class Skill;
}
class AbstractData;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpYongBingDes;

class KMercenarySkillLearnPanel : public qorUiScreenLayer {
  public:
    static constexpr const char* kLayoutFile = "ui/yongbing/KMercenarySkillLearnPanel.ui.json";
    static constexpr int kMainType = 60;
    static constexpr int kFrameType = 1;
    static constexpr int kItemIconTag = 3 << 24;
    static constexpr int kTimeHolderTag = 4 << 24;
    static constexpr int kResetButtonTag = 5 << 24;
    static constexpr const char* kDoneSound = "sound/yinxiao5.mp3";

    // Null when the layer cannot be made.
    static KMercenarySkillLearnPanel* create();
    ~KMercenarySkillLearnPanel() override;

    // Reads the layout, listens and asks for the cool-down and the slot's list;
    // without the layout, the handler or the mercenary it removes itself.
    void onEnter() override;
    void onExit() override;
    // The remaining cool-down and its line, every frame.
    void update(float dt) override;
    // Every touch is the panel's: to the buttons, the details, and the list when inside it.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    virtual int getMercenaryId() const { return m_mercenaryId; }
    virtual void setMercenaryId(int id) { m_mercenaryId = id; }
    virtual int getCurSkillPos() const { return m_curSkillPos; }
    virtual void setCurSkillPos(int pos) { m_curSkillPos = pos; }
    virtual bool getIsLearned() const { return m_isLearned; }
    virtual void setIsLearned(bool learned) { m_isLearned = learned; }
    virtual int getCurSkillToLearnIndex() const { return m_curSkillToLearnIndex; }
    virtual void setCurSkillToLearnIndex(int index) { m_curSkillToLearnIndex = index; }
    // Called with null by the back button; its target is held.
    void setTarget(const engine::ObjectCallback& callback);
    template <typename T, typename C>
    void setTarget(T* target, void (C::*fn)(engine::Object*)) {
        setTarget(engine::ObjectCallback(target, fn));
    }

    // Main types 60 and -127; never consumes a message.
    bool onReceiveRemoteData(AbstractData* message);

    // ---- requests, each waiting for its reply ----
    void requestCdTime();
    void requestResetCdTime();
    void requestSkillsToLearn();
    // Nothing while no cell is selected.
    void requestLearnOrUpdateSkill();
    void requestReplaceSkill();

    // ---- building ----
    void initData();
    void uninitDate();
    // False when the layout cannot be used (the panel is then removed).
    bool initUi();
    void uninitUi() {}
    void updateSkillListUi();
    void updateSkillListUiForLearn();
    void updateSkillListUiForUpdate();
    void updateSkillDetailsUi();
    void updateSkillDetailsUiForLearn();
    void updateSkillDetailsUiForUpdate();
    void initCdTimeUi();

    // ---- controls ----
    void onClickSkillItem(engine::Object* sender);
    void onClickSkillItemButton(engine::Object* sender);
    void onClickBackButton(engine::Object* sender);
    void onClickExitButton(engine::Object* sender);
    void onClickResetCdButton(engine::Object* sender);
    void onResumeFromSpendDialog(int answer);
    void onResumeFromResetCdInquiry(int answer);

    // ---- state, for tests ----
    // The diamonds clearing the remaining seconds costs: every started step of
    // clearFeeUnit seconds costs clearFee; none when the figures give no price (qorPrice).
    static std::optional<int32_t> resetCost(int seconds, int clearFeeUnit, int clearFee);
    // hh:mm:ss, the hours as long as they are.
    static std::string timeText(int seconds);
    engine::Array* getSkillList() const { return m_skillList; }
    int getRemainingSeconds() const { return m_remainingSeconds; }
    bool isCdCold() const { return m_cdCold; }
    engine::Node* getListNode() const { return m_listNode; }
    engine::Node* getDetailsNode() const { return m_detailsNode; }
    qorUiScrollLayer* getListScrollLayer() const { return m_listScroll; }
    qorUiVirtualMenu* getListMenu() const { return m_listMenu; }
    qorUiVirtualMenu* getButtonsMenu() const { return m_buttonsMenu; }
    qorUiVirtualMenu* getDetailsMenu() const { return m_detailsMenu; }

  private:
    KMercenarySkillLearnPanel();
    // Removes the panel (it lives to the end of the frame), with the reason logged.
    void removeSelf(const char* why);
    xpYongBingDes* mercenary() const;
    // The mercenary's skill in the panel's slot; null for an empty slot or one outside its slots.
    TOVRA::Skill* slotSkill() const;
    TOVRA::Skill* selectedSkill() const;
    void gMERCENARY_SendMercenaryPosSkillList(AbstractData* message);
    void gMERCENARY_MercenarySkillUpdate(AbstractData* message);
    // Shows the frame of the cell and the details of its skill.
    void select(int index);
    void openSpendDialog(const char* question);
    // One cell of the list: learn (0), upgrade (1) or replace (2).
    void addCell(int index, int kind, qorUiScrollLayer* scroll, float y);
    // Starts the list frame and its scroll layer; null when a part cannot be made.
    qorUiScrollLayer* startList();
    void finishList(qorUiScrollLayer* scroll);
    void routeTouch(engine::Touch* touch, int phase);

    qorUiVirtualMenu* m_buttonsMenu;  // retained
    qorUiVirtualMenu* m_listMenu;     // retained
    qorUiVirtualMenu* m_detailsMenu;  // retained
    engine::Point m_touchStart;
    bool m_touchMoved = false;
    double m_cdArrivalTime = 0;
    KSpineJson m_layout;                       // owned
    engine::Node* m_listNode = nullptr;        // a child
    qorUiScrollLayer* m_listScroll = nullptr;  // under the list node
    engine::Node* m_detailsNode = nullptr;     // a child
    int m_remainingSeconds = 0;
    int m_cdTime = 0;
    bool m_cdCold = false;
    int m_clearFeeUnit = 0;
    unsigned char m_clearFee = 0;
    engine::Array* m_skillList;  // of TOVRA::Skill, retained
    int m_mercenaryId = -1;
    int m_curSkillPos = -1;
    bool m_isLearned = false;
    int m_curSkillToLearnIndex = -1;
    engine::ObjectCallback m_backCallback;
    qorFontSetting m_nameFont;
    qorFontSetting m_bodyFont;
    bool m_bListCame = false;
    bool m_bRemoved = false;
};
