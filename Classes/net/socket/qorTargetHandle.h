// One registered handler: a target and its member function, with the priority
// that places it in its main type's node. The target is not retained.
#pragma once

#include "engine/base/Object.h"
#include "net/socket/qorNetConnect.h"

class qorTargetHandle : public engine::Object {
  public:
    // Autoreleased; the node's array keeps it.
    static qorTargetHandle* create(engine::Object* target, SEL_HandleSegment handler, int priority);

    bool isEqual(engine::Object* target, SEL_HandleSegment handler) const;
    bool isEqualTarget(engine::Object* target) const;
    // False without a target or handler, else the handler's answer.
    bool handleProtocol(AbstractData* message);

    engine::Object* getTarget() const { return m_pTarget; }
    SEL_HandleSegment getHandler() const { return m_pHandler; }
    int getPriority() const { return m_nPriority; }

  private:
    qorTargetHandle(engine::Object* target, SEL_HandleSegment handler, int priority);

    engine::Object* m_pTarget;  // not retained
    SEL_HandleSegment m_pHandler;
    int m_nPriority;
};
