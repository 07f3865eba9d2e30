// A group of resource requests with one completion callback, fired once the
// requester has closed the group and every request of it has been called back.
#pragma once

#include "engine/base/Object.h"

// Called with the group id.
typedef void (engine::Object::*SEL_ResGroupFunc)(int);

// Turns &Loader::onGroupDone into a SEL_ResGroupFunc.
template <typename T>
SEL_ResGroupFunc resgroupfunc_selector(void (T::*fn)(int)) {
    return static_cast<SEL_ResGroupFunc>(fn);
}

class qorNetResGroup : public engine::Object {
public:
    // An autoreleased open group with count 0.
    static qorNetResGroup* create();
    qorNetResGroup();
    // Releases the target.
    ~qorNetResGroup() override;

    virtual engine::Object* getTarget() const { return m_pTarget; }
    // Retains the new target and releases the old one.
    virtual void setTarget(engine::Object* pTarget);
    virtual SEL_ResGroupFunc getCallFunc() const { return m_pCallFunc; }
    virtual void setCallFunc(SEL_ResGroupFunc pCallFunc) { m_pCallFunc = pCallFunc; }
    virtual int getGroupID() const { return m_nGroupID; }
    virtual void setGroupID(int nGroupID) { m_nGroupID = nGroupID; }
    virtual bool getIsPushEnd() const { return m_bIsPushEnd; }
    virtual void setIsPushEnd(bool bIsPushEnd) { m_bIsPushEnd = bIsPushEnd; }

    // Count + 1; returns the new count.
    int addResCount();
    // Count - 1 when above 0. When the count is now below 1 and the group is
    // closed: calls the callback (when target and function are set) with the
    // group id and returns true. Otherwise false.
    bool releaseResCount();
    int getResCount() const { return m_nResCount; }

private:
    engine::Object* m_pTarget;
    SEL_ResGroupFunc m_pCallFunc;
    int m_nGroupID;
    bool m_bIsPushEnd;
    int m_nResCount;
};
