// The records of the tutorial tables in "ui/guide/guide.json": a condition
// that starts a guide (a task accepted or completed, a level reached), one
// step of a guide, and a guide with its steps. Read by xpGuideManagement.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Array;
}

class xpGuideConditionDesc : public engine::Object {
  public:
    static xpGuideConditionDesc* create();

    virtual int getConditionId() const { return m_nConditionId; }
    virtual void setConditionId(int v) { m_nConditionId = v; }
    virtual int getNextConditionId() const { return m_nNextConditionId; }
    virtual void setNextConditionId(int v) { m_nNextConditionId = v; }
    // 1: the guide runs unforced; anything else: forced.
    virtual int getUnforcibly() const { return m_nUnforcibly; }
    virtual void setUnforcibly(int v) { m_nUnforcibly = v; }
    virtual int getGuideId() const { return m_nGuideId; }
    virtual void setGuideId(int v) { m_nGuideId = v; }
    virtual int getTaskId() const { return m_nTaskId; }
    virtual void setTaskId(int v) { m_nTaskId = v; }
    // 0: on acceptance, 1: on completion.
    virtual int getTaskState() const { return m_nTaskState; }
    virtual void setTaskState(int v) { m_nTaskState = v; }
    virtual int getLevel() const { return m_nLevel; }
    virtual void setLevel(int v) { m_nLevel = v; }
    // -1: the guide starts directly; else the new-function popup comes first.
    virtual int getNewFunction() const { return m_nNewFunction; }
    virtual void setNewFunction(int v) { m_nNewFunction = v; }
    virtual const std::string& getUiResPath() const { return m_strUiResPath; }
    virtual void setUiResPath(const std::string& v) { m_strUiResPath = v; }
    // GBK.
    virtual const std::string& getTipsStr() const { return m_strTipsStr; }
    virtual void setTipsStr(const std::string& v) { m_strTipsStr = v; }
    // Both -1: the new-function icon does not fly.
    virtual int getTargetX() const { return m_nTargetX; }
    virtual void setTargetX(int v) { m_nTargetX = v; }
    virtual int getTargetY() const { return m_nTargetY; }
    virtual void setTargetY(int v) { m_nTargetY = v; }
    virtual int getSpriteX() const { return m_nSpriteX; }
    virtual void setSpriteX(int v) { m_nSpriteX = v; }
    virtual int getSpriteY() const { return m_nSpriteY; }
    virtual void setSpriteY(int v) { m_nSpriteY = v; }
    virtual const std::string& getUiResBgPath() const { return m_strUiResBgPath; }
    virtual void setUiResBgPath(const std::string& v) { m_strUiResBgPath = v; }
    virtual int getMenuItemTag() const { return m_nMenuItemTag; }
    virtual void setMenuItemTag(int v) { m_nMenuItemTag = v; }

  private:
    xpGuideConditionDesc() = default;

    int m_nConditionId = -1;
    int m_nNextConditionId = -1;
    int m_nUnforcibly = -1;
    int m_nGuideId = -1;
    int m_nTaskId = -1;
    int m_nTaskState = 0;
    int m_nLevel = -1;
    int m_nNewFunction = -1;
    std::string m_strUiResPath;
    std::string m_strTipsStr;
    int m_nTargetX = -1;
    int m_nTargetY = -1;
    int m_nSpriteX = -1;
    int m_nSpriteY = -1;
    std::string m_strUiResBgPath;
    int m_nMenuItemTag = -1;
};

class xpGuideStepDesc : public engine::Object {
  public:
    static xpGuideStepDesc* create();

    // A heads-up menu item whose square replaces the rectangle; -1 none.
    virtual int getMenuItemTag() const { return m_nMenuItemTag; }
    virtual void setMenuItemTag(int v) { m_nMenuItemTag = v; }
    virtual int getNeedTransX() const { return m_nNeedTransX; }
    virtual void setNeedTransX(int v) { m_nNeedTransX = v; }
    // -1: no highlight effect; 2 above the arrow point, 3 with a second effect.
    virtual int getNeedPlayer() const { return m_nNeedPlayer; }
    virtual void setNeedPlayer(int v) { m_nNeedPlayer = v; }
    virtual int getStepId() const { return m_nStepId; }
    virtual void setStepId(int v) { m_nStepId = v; }
    // x left and y top edge from the window centre, y up; width and height.
    virtual engine::Rect getGuideRect() const { return m_tGuideRect; }
    virtual void setGuideRect(const engine::Rect& v) { m_tGuideRect = v; }
    // 1 right, 2 below, 3 left, 4 above; -1 none.
    virtual int getArrowDir() const { return m_nArrowDir; }
    virtual void setArrowDir(int v) { m_nArrowDir = v; }
    virtual int getMarquee() const { return m_nMarquee; }
    virtual void setMarquee(int v) { m_nMarquee = v; }
    // GBK.
    virtual const std::string& getTipsStr() const { return m_strTipsStr; }
    virtual void setTipsStr(const std::string& v) { m_strTipsStr = v; }
    virtual int getNextStepId() const { return m_nNextStepId; }
    virtual void setNextStepId(int v) { m_nNextStepId = v; }
    // -1 a tap step; 2 a drag from the right edge; else from the centre.
    virtual int getDragFlag() const { return m_nDragFlag; }
    virtual void setDragFlag(int v) { m_nDragFlag = v; }
    virtual int getMoveX() const { return m_nMoveX; }
    virtual void setMoveX(int v) { m_nMoveX = v; }
    virtual int getMoveY() const { return m_nMoveY; }
    virtual void setMoveY(int v) { m_nMoveY = v; }
    virtual const std::string& getMoveTipsStr() const { return m_strMoveTipsStr; }
    virtual void setMoveTipsStr(const std::string& v) { m_strMoveTipsStr = v; }
    virtual int getMoveArrowDir() const { return m_nMoveArrowDir; }
    virtual void setMoveArrowDir(int v) { m_nMoveArrowDir = v; }

  private:
    xpGuideStepDesc() = default;

    int m_nMenuItemTag = -1;
    int m_nNeedTransX = -1;
    int m_nNeedPlayer = -1;
    int m_nStepId = -1;
    engine::Rect m_tGuideRect{-1, -1, -1, -1};
    int m_nArrowDir = -1;
    int m_nMarquee = -1;
    std::string m_strTipsStr;
    int m_nNextStepId = -1;
    int m_nDragFlag = -1;
    int m_nMoveX = -1;
    int m_nMoveY = -1;
    std::string m_strMoveTipsStr;
    int m_nMoveArrowDir = -1;
};

class xpGuideRecordDesc : public engine::Object {
  public:
    static xpGuideRecordDesc* create();
    ~xpGuideRecordDesc() override;

    virtual int getGuideId() const { return m_nGuideId; }
    virtual void setGuideId(int v) { m_nGuideId = v; }
    // The steps in file order (never null).
    engine::Array* getStepArr() const { return m_pStepArr; }
    void addStep(xpGuideStepDesc* step);
    // The first step with the id, or null.
    xpGuideStepDesc* findGuideStepById(int id) const;

  private:
    xpGuideRecordDesc();

    int m_nGuideId = -1;
    engine::Array* m_pStepArr;  // retained
};

// One row of "ui/guide/menu_progress.json": what opens a menu item, tab or button.
struct _MenuProgress {
    int task = -1;      // a held task
    int progress = -1;  // main-task progress
    int level = -1;     // role level
    int tag = -1;       // the item
    int vip = -1;       // VIP level
    std::string tips;   // GBK hint for the locked item
};
