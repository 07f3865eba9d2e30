// Work run in a process of its own, forked from a benchmark's runner (which starts no engine
// itself), so that nothing an earlier run read, decoded, laid out or left in memory is still at
// hand: the work's answer comes back as text through a pipe.
#pragma once

#include <functional>
#include <string>

namespace benchworld {

// The answer of `work`, run in a forked process whose own output goes nowhere; "failed REASON\n"
// when the runner has threads (the fork would lack them), when the process ends without an
// answer, crashes or takes longer than giveUpMs (it is ended then). `beforeFork` runs in the
// runner just before the fork.
std::string answerFromOwnProcess(const std::function<std::string()>& work, int giveUpMs,
                                 const std::function<void()>& beforeFork = nullptr);

}  // namespace benchworld
