// A battle skill played outside battle: on a black panel the battle grid, a
// figure of the job at own slot 1 playing the skill against enemy slot 1 in
// a loop, and after each run the slots the skill's target type covers lit.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

class qorActionList;
class qorBattlePositionDes;
class qorBattleSkill;
class qorBattleSkillPool;

namespace engine {
class Array;
class ColorLayer;
class Object;
}  // namespace engine

namespace TOVRA {
class AnimatePlayer;
class qorNetPlayer;
}  // namespace TOVRA

class qorSkillShowLayer : public qorUiTouchLayer {
  public:
    static qorSkillShowLayer* create();
    qorSkillShowLayer();
    ~qorSkillShowLayer() override;

    // Looks the skill up under the job's display name (or the entry name);
    // without the pool or the skill nothing is built and the layer shows the
    // grid alone.
    void initWithData(int job, const std::string& skillName, float width, float height, int targetType);
    void initWithData(int job, const std::string& skillName, float width, float height, int targetType,
                      const std::string& entryName);

    void onEnter() override;
    void onExit() override;
    // Single touches at -128, swallowed.
    void registerWithTouchDispatcher() override;

    // The run loop: one run of the skill, its end, the lit slots, and the
    // next run 3 s after.
    void playAnimate(engine::Object* sender);
    void playEnd(engine::Object* sender);
    void playEff();
    void hideEff(engine::Object* node);
    void onClose(engine::Object* sender);

    // The pool the skill comes from (the shared one unless set before initWithData).
    void setSkillPool(qorBattleSkillPool* pool) { m_pSkillPool = pool; }

    qorBattleSkill* getSkill() const { return m_pSkill; }
    engine::Array* getEffArr() const { return m_pEffArr; }
    TOVRA::qorNetPlayer* getFigure() const { return m_pFigure; }
    qorActionList* getActionList() const { return m_pActionList; }
    qorBattlePositionDes* getPositionDes() const { return m_pPositionDes; }
    engine::ColorLayer* getPanel() const { return m_pPanel; }
    float getNearAttackDis() const { return m_fNearAttackDis; }

    static constexpr const char* kHighlightFile = "animate/guangxiao/guangxiao.ani";
    static constexpr const char* kClosePicture = "ui/gongyong/ui_g03.png";
    static constexpr float kHighlightFrameDelay = 0.05f;
    static constexpr float kNextRunDelay = 3.0f;
    static constexpr int kTouchPriority = -128;

    qorSkillShowLayer(const qorSkillShowLayer&) = delete;
    qorSkillShowLayer& operator=(const qorSkillShowLayer&) = delete;

  private:
    void standFigure(engine::Object* figure);
    void hideSkillEff(engine::Object* effect);
    engine::Point targetPoint() const;

    engine::ColorLayer* m_pPanel = nullptr;
    TOVRA::qorNetPlayer* m_pFigure = nullptr;         // retained
    qorActionList* m_pActionList = nullptr;           // retained while on stage
    qorBattlePositionDes* m_pPositionDes = nullptr;   // retained
    qorBattleSkill* m_pSkill = nullptr;               // retained
    engine::Array* m_pEffArr = nullptr;               // of AnimatePlayer, retained
    std::vector<TOVRA::AnimatePlayer*> m_effSlots;    // each retained
    qorBattleSkillPool* m_pSkillPool = nullptr;
    int m_nJob = 0;
    float m_fNearAttackDis = 0;
    float m_fWidth = 0;
    float m_fHeight = 0;
};
