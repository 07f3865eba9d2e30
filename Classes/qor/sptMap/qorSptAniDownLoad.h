// Fetches what an animation set needs before it can be built, through the
// resource manager in two request groups: the part files the description
// names, then the images those parts name; then calls the requester back
// with its user data. The requester builds the set itself.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Object.h"

// A member function of an engine object taking the user data.
typedef void (engine::Object::*SEL_SptAniDownLoadFunc)(int);

// Turns &Owner::onDownloaded into a SEL_SptAniDownLoadFunc.
template <typename T>
SEL_SptAniDownLoadFunc sptanidownloadfunc_selector(void (T::*fn)(int)) {
    return static_cast<SEL_SptAniDownLoadFunc>(fn);
}

class qorSptAniDownLoad : public engine::Object {
  public:
    static qorSptAniDownLoad* create();
    qorSptAniDownLoad();
    ~qorSptAniDownLoad() override;

    virtual engine::Object* getTarget() const { return m_pTarget; }
    // Retains the new target and releases the old one.
    virtual void setTarget(engine::Object* pTarget);
    virtual SEL_SptAniDownLoadFunc getSelector() const { return m_pSelector; }
    virtual void setSelector(SEL_SptAniDownLoadFunc pSelector) { m_pSelector = pSelector; }
    virtual int getUserData() const { return m_nUserData; }
    virtual void setUserData(int nUserData) { m_nUserData = nUserData; }

    // Starts the two waves for the description whose cached file is pFile
    // and whose store path is pPath; pTarget's pSelector(nUserData) at the end,
    // always from the resource manager's step.
    void downLoadWcoRes(const char* pFile, const char* pPath, engine::Object* pTarget,
                        SEL_SptAniDownLoadFunc pSelector, int nUserData);
    // The first wave's group callback: opens the second wave.
    void downLoadWcoFinish(int nGroupId);
    // Registers in the group the images of the part file pFile (store path pPath).
    void downloadPngRes(const char* pFile, const char* pPath, int nGroupId);
    // The second wave's group callback: calls the requester back.
    void downLoadAllFinish(int nGroupId);

    // The store paths of the description's part files (plain part names only).
    static std::vector<std::string> partPaths(const std::string& strFile, const std::string& strPath);
    // The store paths of the part file's images (plain image names only).
    static std::vector<std::string> imagePaths(const std::string& strFile, const std::string& strPath);

  private:
    engine::Object* m_pTarget;  // retained
    SEL_SptAniDownLoadFunc m_pSelector;
    int m_nUserData;
    engine::Array* m_pPartPaths;  // engine strings; held during the first wave
};
