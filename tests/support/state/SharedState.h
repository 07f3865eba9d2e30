// Puts the game's process-wide instances back to a fresh state, so that a test starts the same
// whatever ran before it in the process: the download manager (made anew, its HTTP transfers
// dropped), the notice queues and the message box shown, the shared data's connection flags,
// and the other shared instances that keep what a test left in them.
#pragma once

namespace testsupport {

void resetSharedState();
// Takes down the message box an earlier test left shown: it would swallow the taps of the next.
void closeShownMessageBox();

}  // namespace testsupport
