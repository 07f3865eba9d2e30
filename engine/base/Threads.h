// Starting a thread where the system may refuse one (std::thread throws std::system_error when
// it cannot start it): the caller learns of it and does the work itself.
#pragma once

#include <functional>
#include <thread>

namespace engine {

// Starts a thread running fn into *thread; false (logged) when none could be started, *thread
// left as it was.
bool startThread(std::thread* thread, std::function<void()> fn);
// While set, every startThread fails as on a system out of threads (tests of that road).
void refuseThreadStarts(bool refuse);

}  // namespace engine
