/*
 * Steps an index round a ring with the node's own timed actions and reports each position to the
 * delegate. setStepOne starts a repeating fast step; setStepTwo only stores the result, which
 * moveStepOne picks up at a wrap. It then swaps the repeating action for one finite sequence of
 * moveStepTwo calls, closed by moveEnd.
 */
#include "ui/copy/huanxiangSaiziMove.h"

#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "ui/copy/IhuanxiangSaiziMove.h"

namespace {

const float kStepSeconds = 0.1f;
// The slowing steps: step i waits (i + 3) x this + kStepSeconds.
const float kSlowingSeconds = 0.025f;

}  // namespace

huanxiangSaiziMove* huanxiangSaiziMove::create() {
    huanxiangSaiziMove* node = new huanxiangSaiziMove();
    node->autorelease();
    return node;
}

void huanxiangSaiziMove::setStepOne(int start, int count) {
    stopAllActions();
    m_nCount = count;
    m_nCurrent = start;
    m_nRounds = 0;
    m_bIsMove = true;
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(kStepSeconds), engine::Call::create(this, &huanxiangSaiziMove::moveStepOne))));
}

void huanxiangSaiziMove::setStepTwo(int result) {
    m_nResult = result;
    m_bResultSet = true;
}

void huanxiangSaiziMove::moveStepOne() {
    ++m_nCurrent;
    if (m_nCurrent >= m_nCount) {
        m_nCurrent = 0;
        ++m_nRounds;
        if (m_nRounds > 1 && m_bResultSet) {
            stopAllActions();
            std::vector<engine::FiniteTimeAction*> steps;
            // The index is 0 here, so these steps make one full round and then go on to the
            // result: with 6 items and result 4, ten steps wrap once and end on 4.
            const int total = m_nCount + m_nResult;
            for (int i = 0; i < total; ++i) {
                // The waits grow by 0.025 s a step: 0.175 s for i = 0, 0.4 s for i = 9.
                steps.push_back(
                    engine::Delay::create(static_cast<float>(i + 3) * kSlowingSeconds + kStepSeconds));
                steps.push_back(engine::Call::create(this, &huanxiangSaiziMove::moveStepTwo));
            }
            steps.push_back(engine::Call::create(this, &huanxiangSaiziMove::moveEnd));
            runAction(engine::Sequence::createWithArray(steps));
        }
    }
    report();
}

void huanxiangSaiziMove::moveStepTwo() {
    ++m_nCurrent;
    if (m_nCurrent >= m_nCount) m_nCurrent = 0;
    report();
}

void huanxiangSaiziMove::moveEnd() {
    stopAllActions();
    m_bIsMove = false;
}

void huanxiangSaiziMove::report() {
    if (m_pDelegate != nullptr) m_pDelegate->saizeSetCurSel(m_nCurrent);
}
