// The skill detail popup: one skill of the role or of one of its mercenaries
// with its name and level, the current and the next level's effect, the two
// conditions of the next level (the owner's level and a cost in training
// points) and the button that learns or levels it up; with the change flag a
// second button leaves for the skill learning screen. Modal while open; it
// sends the learn request itself and rebuilds itself from the server's
// update of the skill.
#pragma once

#include "engine/base/Callback.h"
#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Array;
class MenuItemSprite;
class TtfLabel;
}  // namespace engine
namespace TOVRA {
class Skill;
}
class AbstractData;

class xpNewJiNengDescLayer : public qorUiScreenLayer {
  public:
    static constexpr int kMainType = 42;
    static constexpr const char* kFrameImage = "ui/tishixinxi/n_tishixinxi1.png";
    static constexpr const char* kPanelImage = "ui/tishixinxi/n_tishixinxi6.png";
    static constexpr const char* kInnerImage = "ui/jineng/nui_jinnengxuexi2.png";
    static constexpr const char* kTitleBarImage = "ui/tishixinxi/n_tishixinxi2.png";
    static constexpr const char* kBottomBarImage = "ui/tishixinxi/n_tishixinxi3.png";
    static constexpr const char* kPointsBoxImage = "ui/jineng/nui_jinnengxuexi1.png";
    static constexpr const char* kPointsIconImage = "ui/n_gongyong/lilian_icon.png";
    static constexpr const char* kNamePlateImage = "ui/jineng/nui_jinnengxuexi4.png";
    static constexpr const char* kSeparatorImage = "ui/jineng/nui_jinnengxuexi3.png";
    static constexpr const char* kCloseImage = "ui/n_gongyong/n_jiemian07.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian23.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
    // The two buttons stand this far left and right of the bottom bar's centre.
    static constexpr float kButtonGap = 30;

    // Autoreleased, built for the skill (retained) and the change flag; null
    // when the layer cannot be initialised.
    static xpNewJiNengDescLayer* create(TOVRA::Skill* skill, unsigned char change);
    ~xpNewJiNengDescLayer() override;

    // Called on the first exit from the stage after it is set; the target is
    // retained until then (or until the popup goes), since the one who set it
    // may be gone by the time the popup closes.
    void setExitCallback(const engine::VoidCallback& callback);
    template <typename T, typename C>
    void setExitCallback(T* target, void (C::*callback)()) {
        setExitCallback(engine::VoidCallback(target, callback));
    }

    // Builds (or rebuilds) every child for the skill and the flag.
    void initCommon(TOVRA::Skill* skill, unsigned char change);

    // Listens to main type 42 while on the stage.
    void onEnter() override;
    // Stops listening, then calls the exit callback (once).
    void onExit() override;
    // The training-points label shows the role's current points.
    void update(float dt) override;
    // A whole 42/5 of the popup's own skill is loaded into it (the skill
    // screen, when there is one, has loaded the same record before), rebuilds
    // the popup and is consumed; every other message is passed on.
    bool handleSegmentFunc(AbstractData* message);

    // The main button: 42/3 for the skill, the owner and the slot.
    void onClickDownLevel(engine::Object* sender);
    // The change button: the skill window gives way to the learning screen.
    void onClickDownLearn(engine::Object* sender);
    // The close button.
    void onReturn(engine::Object* sender);

    // Nothing sets the array; it is retained when set.
    virtual engine::Array* getSkillArr() const { return m_pSkillArr; }
    virtual void setSkillArr(engine::Array* skills);

    // The owner's level: the role's for an id below 0, else its mercenary's
    // (0 for a mercenary the role does not have).
    static int ownerLevel(int ownerId);

    TOVRA::Skill* getSkill() const { return m_pSkill; }
    unsigned char getChange() const { return m_uChange; }
    bool hasExitCallback() const { return static_cast<bool>(m_fnExit); }
    engine::Object* getExitTarget() const { return m_fnExit.target(); }
    engine::TtfLabel* getPointsLabel() const { return m_pPointsLabel; }
    engine::MenuItemSprite* getMainButton() const { return m_pMainButton; }
    // Null without the change flag.
    engine::MenuItemSprite* getChangeButton() const { return m_pChangeButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_pCloseButton; }
    // The bottom bar, the buttons' reference.
    engine::Node* getBottomBar() const { return m_pBottomBar; }
    engine::TtfLabel* getLevelValue() const { return m_pLevelValue; }
    engine::TtfLabel* getCostValue() const { return m_pCostValue; }
    // Whether both conditions of the next level are met.
    bool conditionsMet() const { return m_bConditionsMet; }

  private:
    xpNewJiNengDescLayer() = default;

    TOVRA::Skill* m_pSkill = nullptr;  // retained
    engine::TtfLabel* m_pPointsLabel = nullptr;  // a descendant
    engine::Array* m_pSkillArr = nullptr;        // retained
    unsigned char m_uChange = 0;
    engine::VoidCallback m_fnExit;  // its target retained while set
    engine::MenuItemSprite* m_pMainButton = nullptr;    // descendants
    engine::MenuItemSprite* m_pChangeButton = nullptr;
    engine::MenuItemSprite* m_pCloseButton = nullptr;
    engine::Node* m_pBottomBar = nullptr;
    engine::TtfLabel* m_pLevelValue = nullptr;
    engine::TtfLabel* m_pCostValue = nullptr;
    bool m_bConditionsMet = false;
};
