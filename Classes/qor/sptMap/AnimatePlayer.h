// The animation sprite the game uses for anything animated from its own
// files: it builds every animation of one description at once under the
// standard indices, selects and plays them by index or name with a loop flag,
// builds actions its owner runs, and downloads a missing set first. It keeps
// the members and no-op operations of the older drawing interface.
#pragma once

#include <string>

#include "engine/base/Dictionary.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"
#include "qor/sptMap/IdgAnimate.h"
#include "qor/sptMap/qorSptAniDownLoad.h"
#include "qor/sptMap/qorSptAniSprite.h"

namespace engine {
class Action;
}

namespace TOVRA {

class AnimatePlayer : public qorSptAniSprite {
  public:
    // Built from the description at the path; loop off, animate index 0.
    static AnimatePlayer* create(const std::string& strPath);
    // An empty player without animations.
    static AnimatePlayer* create();
    // A player built from "sword" (name, x and y are not used).
    static AnimatePlayer* playCartoon(const std::string& strName, int nIndex, int nX, int nY, bool bLoop);

    AnimatePlayer();
    ~AnimatePlayer() override;

    // Builds every animation of the description under its standard index
    // (other names under their list position); the player is ready after.
    void buildIwcoAni(const std::string& strPath);
    // Fetches the description and what it needs, then pTarget's pSelector(nUserData).
    void downloadRes_iwcoFile(const std::string& strPath, engine::Object* pTarget,
                              SEL_SptAniDownLoadFunc pSelector, int nUserData);
    // The resource manager's callback for the description file.
    void downloadRes_iwcoFile_CB(const char* pFullPath, const char* pPath, int nUserData);

    // Shows the animation of the index, or of 0 when it has none.
    void setAnimateIndexOnly(int nIndex);
    // setAnimateIndexOnly, then plays forever with loop set, else once.
    void setAnimateIndex(int nIndex);
    void setAnimateIndexByName(const std::string& strName);
    int getAnimateIndex() const { return m_nAnimateIndex; }
    void forceResetAnimate();
    // The standard index of the name at the clamped list position tool.
    int getAnimateIndexByToolIndex(int nTool);

    // Actions the caller runs; null without any animation.
    engine::Action* createRepeatTimesAction(int nIndex, int nTimes, float fDelay);
    engine::Action* createRepeatForverAction(int nIndex, float fDelay);
    engine::Action* createRepeatTimesAction(const std::string& strName, int nTimes, float fDelay);
    // Plays at 0.075 s per unit whatever delay it is given.
    engine::Action* createRepeatForverAction(const std::string& strName, float fDelay);
    // The fifth and seventh frames of the current animation stay 5 units.
    void setDelayFrameUnits();

    virtual int getGroupID() const { return m_nGroupId; }
    virtual void setGroupID(int nGroupId) { m_nGroupId = nGroupId; }
    virtual bool getIsToolIndex() const { return m_bIsToolIndex; }
    virtual void setIsToolIndex(bool bIsToolIndex) { m_bIsToolIndex = bIsToolIndex; }
    virtual bool getAniReady() const { return m_bAniReady; }
    virtual signed char getLoop() const { return m_cLoop; }
    virtual void setLoop(signed char cLoop) { m_cLoop = cLoop; }

    const std::string& getPath() const { return m_strPath; }
    String& getEmoteName() { return m_strEmoteName; }
    void setEmoteName(const String& strName) { m_strEmoteName = strName; }

    // ---- the older drawing interface ----
    void init(SmartPointer<IdgAnimate> pAnimate, int nIndex, int nX, int nY);
    SmartPointer<IdgAnimate> getAnimate() const { return m_pAnimate; }
    void setAnimate(SmartPointer<IdgAnimate> pAnimate) { m_pAnimate = pAnimate; }
    int getFrameIndex() const { return m_nFrameIndex; }
    void setFrameIndex(int nIndex);
    void reset();
    void setDrawPostion(int nX, int nY);
    void setForcePalette(int) {}
    int nextFrame() { return -1; }
    int getWidth() { return getWidth(m_nAnimateIndex, m_nFrameIndex); }
    int getHeight() { return getHeight(m_nAnimateIndex, m_nFrameIndex); }
    int getWidth(int, int) { return 0; }
    int getHeight(int, int) { return 0; }
    int getBegPosX(int, int) { return 0; }
    int getBegPosY(int, int) { return 0; }
    int getBoundRect(int, int, DynArray<DynArray<int> >&) { return 0; }
    DynArray<int> getRGB() { return DynArray<int>(); }
    void draw(Graphics&) {}
    void draw(Graphics&, int, int) {}
    void draw(Graphics&, int, int, int) {}
    using qorSptAniSprite::draw;
    using qorSptAniSprite::init;

  private:
    qorSptAnimation* pickAnimation(int nIndex) const;
    int indexOfName(const std::string& strName) const;

    std::string m_strPath;
    engine::Dictionary* m_pNameToIndex;  // animation name to engine integer; null until built
    bool m_bAniReady;
    signed char m_cLoop;
    int m_nAnimateIndex;
    int m_nLastRequestedIndex;
    int m_nGroupId;
    bool m_bIsToolIndex;
    engine::Object* m_pDownloadTarget;  // retained while the description is fetched
    SEL_SptAniDownLoadFunc m_pDownloadSelector;
    int m_nDownloadUserData;
    String m_strEmoteName;

    SmartPointer<IdgAnimate> m_pAnimate;
    int m_nFrameIndex;
    int m_nLastFrameIndex;
    DynArray<DynArray<int> > m_vRects;
    int m_nDrawX;
    int m_nDrawY;
    signed char m_cFlag;
};

}  // namespace TOVRA
