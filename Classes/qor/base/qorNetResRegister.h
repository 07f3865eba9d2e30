// One request of the resource download manager: a relative path, the record
// it waits for, and whom to call back (with the local path) once it is there.
#pragma once

#include <string>

#include "engine/base/Object.h"

class qorNetResInfo;

// Called with (full local path, relative path, user data); the full path is
// null when the file could not be had.
typedef void (engine::Object::*SEL_ResCallFunc)(const char*, const char*, int);
// The second callback, with the user data.
typedef void (engine::Object::*SEL_ResPlusCallFunc)(int);

// Turns &Screen::onFile into a SEL_ResCallFunc.
template <typename T>
SEL_ResCallFunc rescallfunc_selector(void (T::*fn)(const char*, const char*, int)) {
    return static_cast<SEL_ResCallFunc>(fn);
}

class qorNetResRegister : public engine::Object {
public:
    // An autoreleased request with nothing set.
    static qorNetResRegister* create();
    qorNetResRegister();
    // Releases target, record and second target.
    ~qorNetResRegister() override;

    virtual engine::Object* getTarget() const { return m_pTarget; }
    // Retains the new target and releases the old one.
    virtual void setTarget(engine::Object* pTarget);
    virtual SEL_ResCallFunc getSelector() const { return m_pSelector; }
    virtual void setSelector(SEL_ResCallFunc pSelector) { m_pSelector = pSelector; }
    virtual const std::string& getResFileName() const { return m_strResFileName; }
    virtual void setResFileName(const std::string& strName) { m_strResFileName = strName; }
    virtual bool getFinish() const { return m_bFinish; }
    virtual void setFinish(bool bFinish) { m_bFinish = bFinish; }
    virtual qorNetResInfo* getResInfo() const { return m_pResInfo; }
    // Retains the new record and releases the old one.
    virtual void setResInfo(qorNetResInfo* pInfo);
    virtual int getUserData() const { return m_nUserData; }
    virtual void setUserData(int nUserData) { m_nUserData = nUserData; }
    virtual engine::Object* getPlusTarget() const { return m_pPlusTarget; }
    virtual void setPlusTarget(engine::Object* pTarget);
    virtual SEL_ResPlusCallFunc getPlusSelector() const { return m_pPlusSelector; }
    virtual void setPlusSelector(SEL_ResPlusCallFunc pSelector) { m_pPlusSelector = pSelector; }
    virtual int getGroupID() const { return m_nGroupID; }
    virtual void setGroupID(int nGroupID) { m_nGroupID = nGroupID; }

    // A finished request whose file could not be had: called back with no path.
    bool getFailed() const { return m_bFailed; }
    void setFailed(bool bFailed) { m_bFailed = bFailed; }

    // Calls the selector on the target with (full path, relative path, user
    // data) when both are set, then the second callback when both are set.
    void operatorCallBack();

private:
    engine::Object* m_pTarget;
    SEL_ResCallFunc m_pSelector;
    std::string m_strResFileName;
    bool m_bFinish;
    qorNetResInfo* m_pResInfo;
    int m_nUserData;
    engine::Object* m_pPlusTarget;
    SEL_ResPlusCallFunc m_pPlusSelector;
    int m_nGroupID;
    bool m_bFailed;
};
