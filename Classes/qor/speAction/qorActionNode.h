// The steps of an action list: a sequence step runs one action on one node;
// a parallel step runs several action lists side by side and ends when the
// last of them has ended.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"

namespace engine {
class Array;
class FiniteTimeAction;
class Node;
}  // namespace engine

// A member function of the next target without arguments.
typedef void (engine::Object::*SEL_ActionNodeFunc)();

class qorActionNode : public engine::Object {
  public:
    enum { kSequenceNode = 0, kSpawnNode = 1 };

    virtual void runAction() = 0;
    virtual void stopAction() = 0;
    virtual int getNodeType() const { return m_nNodeType; }
    virtual void setNodeType(int type) { m_nNodeType = type; }

  protected:
    int32_t m_nNodeType = kSequenceNode;
};

class qorSequenceNode : public qorActionNode {
  public:
    static qorSequenceNode* create();
    qorSequenceNode() { m_nNodeType = kSequenceNode; }
    ~qorSequenceNode() override;

    void initWith(engine::Node* node, engine::FiniteTimeAction* action);
    // The target node runs, or stops, the target action.
    void runAction() override;
    void stopAction() override;

    // Both retained.
    virtual engine::Node* getTargetNode() const { return m_pTargetNode; }
    virtual void setTargetNode(engine::Node* node);
    virtual engine::FiniteTimeAction* getTargetAction() const { return m_pTargetAction; }
    virtual void setTargetAction(engine::FiniteTimeAction* action);

  private:
    engine::Node* m_pTargetNode = nullptr;
    engine::FiniteTimeAction* m_pTargetAction = nullptr;
};

class qorSpawnNode : public qorActionNode {
  public:
    static qorSpawnNode* create();
    qorSpawnNode() { m_nNodeType = kSpawnNode; }
    // Stops every list before letting them go.
    ~qorSpawnNode() override;

    void initWith(engine::Array* lists) { setActionListArr(lists); }
    // Retained; called when every list has ended.
    void setNextCBack(engine::Object* target, SEL_ActionNodeFunc callback);
    // Starts each list in order; over no list at all it ends at once.
    void runAction() override;
    void stopAction() override;
    // The closing step of each list: goes on when no other list still runs.
    void checkFinishAndRunNext();

    // Of qorActionList, retained.
    virtual engine::Array* getActionListArr() const { return m_pActionListArr; }
    virtual void setActionListArr(engine::Array* lists);
    virtual engine::Object* getNextTarget() const { return m_pNextTarget; }
    virtual void setNextTarget(engine::Object* target);

  private:
    void runNext();

    engine::Array* m_pActionListArr = nullptr;
    engine::Object* m_pNextTarget = nullptr;
    SEL_ActionNodeFunc m_pNextFunc = nullptr;
};
