// Runs timed actions on different nodes strictly one after another: a step
// starts when the one before it has finished, whatever node that ran on.
// A parallel step runs inner lists side by side. After the last step the
// end callback is called with the list. The list need not be on stage: its
// steps run on their own nodes.
#pragma once

#include <type_traits>

#include "engine/scene/Node.h"

namespace engine {
class Array;
class FiniteTimeAction;
}  // namespace engine
class qorActionNode;

// A member function of the end target, called with the list.
typedef void (engine::Object::*SEL_ActionListFunc)(engine::Object*);

template <typename T>
SEL_ActionListFunc actionlist_selector(void (T::*fn)(engine::Object*)) {
    static_assert(std::is_base_of<engine::Object, T>::value, "callback targets are engine objects");
    return static_cast<SEL_ActionListFunc>(fn);
}

class qorActionList : public engine::Node {
  public:
    static qorActionList* create();
    qorActionList();
    ~qorActionList() override;

    // The end target is retained.
    void setEndCBack(engine::Object* target, SEL_ActionListFunc callback);
    // One action on one node.
    void addSequenceNode(engine::Node* node, engine::FiniteTimeAction* action);
    // The lists of the array side by side; their closing checks run on node.
    void addSpawnNode(engine::Node* node, engine::Array* lists);

    // Nothing when already running.
    void startRun();
    // Stops the current step and drops the waiting ones; no end callback.
    void stopRun();
    bool isStartRun() const { return m_bIsStartRun; }
    // Runs the next waiting step, or ends the list.
    void nextSequenceNode();

    virtual engine::Object* getEndFuncTarget() const { return m_pEndTarget; }
    virtual void setEndFuncTarget(engine::Object* target);

    unsigned int getWaitingStepCount() const;

  private:
    void setCurrentNode(qorActionNode* node);

    engine::Array* m_pWaitNodes;
    qorActionNode* m_pCurNode = nullptr;
    engine::Object* m_pEndTarget = nullptr;
    SEL_ActionListFunc m_pEndFunc = nullptr;
    bool m_bIsStartRun = false;
};
