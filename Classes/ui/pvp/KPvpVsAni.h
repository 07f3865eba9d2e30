// The versus entrance before an arena battle: both fighters' portraits and
// names slide in from the screen's edges while the VS mark fades and shrinks
// into the middle; 1.5 s after it enters it calls its owner back. It claims
// every touch while it shows. The class also keeps, for the whole process,
// the two sides the arena fills in before a battle and the arena's versus
// status (0 idle, 1 a challenge or replay under way, 2 the entrance shown).
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/menu/Menu.h"

class KPvpVsAni : public engine::Menu {
  public:
    static constexpr float kEnterSeconds = 1.5f;

    static KPvpVsAni* create();
    ~KPvpVsAni() override;

    // The continuation to call when the entrance has ended.
    virtual void initWithCallBack(const engine::VoidCallback& callback);
    // Forgets the continuation.
    virtual void destroy();

    static void setSrcJob(int job) { s_nSrcJob = job; }
    static void setDstJob(int job) { s_nDstJob = job; }
    static void setSrcName(const std::string& name) { s_strSrcName = name; }  // UTF-8
    static void setDstName(const std::string& name) { s_strDstName = name; }
    static int getSrcJob() { return s_nSrcJob; }
    static int getDstJob() { return s_nDstJob; }
    static const std::string& getSrcName() { return s_strSrcName; }
    static const std::string& getDstName() { return s_strDstName; }
    static void setStatus(int status) { s_nStatus = status; }
    static int getStatus() { return s_nStatus; }
    static bool isStop() { return s_nStatus == 0; }
    static void setStop() { s_nStatus = 0; }
    static bool isActionEnd() { return s_bIsActionEnd; }
    // The portrait of a job code (0, 4, 8, 12), else empty: no portrait.
    static std::string getPvpImgPath(int job);

    void onEnter() override;
    // Every touch is the animation's; it does nothing with them.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

  private:
    KPvpVsAni() = default;
    void startEnterAction();
    void endEnterAction();
    // One side's group: portrait (mirrored for the right side), plate and name.
    engine::Node* makeSide(int job, const std::string& name, bool mirrored);

    static int s_nSrcJob;
    static int s_nDstJob;
    static std::string s_strSrcName;
    static std::string s_strDstName;
    static bool s_bIsActionEnd;
    static int s_nStatus;

    engine::VoidCallback m_tCallback;
};
