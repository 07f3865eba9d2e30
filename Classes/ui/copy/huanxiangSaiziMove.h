// The roulette that shows the server's random choice of an illusion copy: the
// highlight runs over count items, one step each 0.1 s, until it has wrapped to
// the first item twice with the result known; then it runs count + result more
// steps, each a little slower than the one before, and stops on the result.
// It knows only indexes and reports every step to its delegate.
#pragma once

#include "engine/scene/Node.h"

class IhuanxiangSaiziMove;

class huanxiangSaiziMove : public engine::Node {
  public:
    static huanxiangSaiziMove* create();

    virtual IhuanxiangSaiziMove* getSaiziMoveDelegate() const { return m_pDelegate; }
    // Not owned.
    virtual void setSaiziMoveDelegate(IhuanxiangSaiziMove* delegate) { m_pDelegate = delegate; }
    // A roll runs.
    virtual bool getIsMove() const { return m_bIsMove; }
    virtual void setIsMove(bool value) { m_bIsMove = value; }

    // Starts a roll over count items from index start; a running roll stops.
    void setStepOne(int start, int count);
    // The index the roll ends on; once given it stays given.
    void setStepTwo(int result);

    // The steps of the roll, run by the node's actions.
    void moveStepOne();
    void moveStepTwo();
    void moveEnd();

    int getCurrent() const { return m_nCurrent; }

  private:
    huanxiangSaiziMove() = default;
    void report();

    IhuanxiangSaiziMove* m_pDelegate = nullptr;
    bool m_bIsMove = false;
    int m_nCurrent = 0;
    int m_nResult = 0;
    int m_nCount = 0;
    int m_nRounds = 0;
    bool m_bResultSet = false;
};
