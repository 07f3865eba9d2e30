/*
 * Starts threads and turns a refusal by the system into a logged false, so the caller can carry on
 * without one. A process-wide atomic switch can force that refusal.
 */
#include "engine/base/Threads.h"

#include <atomic>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::atomic<bool> s_bRefuse{false};
}  // namespace

// The target must not be joinable, because assigning over a running std::thread ends the program.
bool startThread(std::thread* thread, std::function<void()> fn) {
    try {
        // Thrown rather than returned, so a forced refusal takes the same path as a real one.
        if (s_bRefuse.load()) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        *thread = std::thread(std::move(fn));
        return true;
    } catch (const std::system_error& e) {
        logTag("threads", "a thread could not be started: %s", e.what());
        return false;
    }
}

void refuseThreadStarts(bool refuse) {
    s_bRefuse.store(refuse);
}

}  // namespace engine
