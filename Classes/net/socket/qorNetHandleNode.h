// The handlers of one main type, highest priority first; equal priorities keep
// the order of registration.
#pragma once

#include "engine/base/Object.h"
#include "net/socket/qorNetConnect.h"

class qorTargetHandle;

class qorNetHandleNode : public engine::Object {
  public:
    // Autoreleased.
    static qorNetHandleNode* create(int mainType);
    ~qorNetHandleNode() override;

    // Behind every handler of equal or higher priority; a present pair stays as it is.
    void addTargetHandle(engine::Object* target, SEL_HandleSegment handler, int priority);
    // Removes the pair at once.
    void removeTargetHandle(engine::Object* target, SEL_HandleSegment handler);
    // Removes every handler of the target.
    void removeTarget(engine::Object* target);
    void updateRemove();
    qorTargetHandle* getTargetHandle(engine::Object* target, SEL_HandleSegment handler) const;
    bool isSameType(int mainType) const { return m_nMainType == mainType; }
    int getMainType() const { return m_nMainType; }
    unsigned int getHandleCount() const;
    // The place of the target's first handler in the calling order; -1 when it has none.
    int indexOfTarget(engine::Object* target) const;

    // Offers the message to the handlers in order until one consumes it. The walk is
    // over a copy: a handler added meanwhile sees only later messages, one removed
    // meanwhile is not called.
    bool handleSegment(AbstractData* message);

  private:
    explicit qorNetHandleNode(int mainType);

    int m_nMainType;
    engine::Array* m_pHandles;  // of qorTargetHandle, retained
    engine::Array* m_pRemoves;  // of qorTargetHandle, retained; empty between calls
};
