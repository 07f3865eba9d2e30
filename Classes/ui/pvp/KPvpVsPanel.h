// The versus panel before a duel or a duel review: it plays the versus
// entrance with its two sides, then replays the review it holds, sends the
// ladder or arena challenge, and closes. Nothing in the game opens it.
#pragma once

#include <string>

#include "DynArray.h"
#include "engine/menu/Menu.h"

class KPvpVsAni;

class KPvpVsPanel : public engine::Menu {
  public:
    static constexpr const char* kName = "KPvpVsPanel";

    // Null when init fails.
    static KPvpVsPanel* create();
    // Empty names and review data, player values -1, jobs 0, neither ladder nor review.
    KPvpVsPanel();

    const std::string& getSrcName() const { return m_strSrcName; }
    void setSrcName(const std::string& name) { m_strSrcName = name; }
    const std::string& getDstName() const { return m_strDstName; }
    void setDstName(const std::string& name) { m_strDstName = name; }
    // The stored duel report bytes of a review.
    const DynArray<signed char>& getReviewData() const { return m_arrReviewData; }
    void setReviewData(const DynArray<signed char>& data) { m_arrReviewData = data; }
    int getSrcPlayerVal() const { return m_nSrcPlayerVal; }
    void setSrcPlayerVal(int value) { m_nSrcPlayerVal = value; }
    int getDstPlayerVal() const { return m_nDstPlayerVal; }
    void setDstPlayerVal(int value) { m_nDstPlayerVal = value; }
    int getSrcJob() const { return m_nSrcJob; }
    void setSrcJob(int job) { m_nSrcJob = job; }
    int getDstJob() const { return m_nDstJob; }
    void setDstJob(int job) { m_nDstJob = job; }
    bool getIsLadder() const { return m_bIsLadder; }
    void setIsLadder(bool ladder) { m_bIsLadder = ladder; }
    bool getIsReview() const { return m_bIsReview; }
    void setIsReview(bool review) { m_bIsReview = review; }

    bool init() override;
    // Plays the entrance with the panel's sides.
    void onEnter() override;
    // The entrance has ended: the review replayed, or the challenge sent; then the panel closes.
    void endEnterAction();
    // 102/5 with the role's id and the opponent's ranking (the other side's
    // value), when that ranking is 1 or more.
    void requestLadderChallenge();

  private:
    std::string m_strSrcName;
    std::string m_strDstName;
    DynArray<signed char> m_arrReviewData;
    int m_nSrcPlayerVal = -1;
    int m_nDstPlayerVal = -1;
    int m_nSrcJob = 0;
    int m_nDstJob = 0;
    bool m_bIsLadder = false;
    bool m_bIsReview = false;
};
