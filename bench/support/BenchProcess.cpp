/*
 * Forks a child that runs the work and writes its answer into a pipe, while the runner reads until
 * the pipe ends or the time is up and then collects the child. Failures come back as text too, so
 * a caller has one string to parse.
 */
#include "support/BenchProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

namespace benchworld {

namespace {

std::string failure(const std::string& reason) {
    return "failed " + reason + "\n";
}

// A forked process has only the thread that forked: engine threads of the runner would be missing.
bool runnerIsSingleThreaded() {
    std::error_code error;
    auto tasks = std::filesystem::directory_iterator("/proc/self/task", error);
    // If the threads cannot be counted, the answer is no, and nothing is forked.
    if (error) return false;
    return std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)) == 1;
}

// The forked process: its own output goes nowhere, its answer into the pipe.
[[noreturn]] void answer(const std::function<std::string()>& work, int pipeEnd) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    const std::string said = work();
    ssize_t written = write(pipeEnd, said.data(), said.size());
    (void)written;
    close(pipeEnd);
    // The writable folder goes with the process's statics.
    std::exit(0);
}

}  // namespace

std::string answerFromOwnProcess(const std::function<std::string()>& work, int giveUpMs,
                                 const std::function<void()>& beforeFork) {
    if (!runnerIsSingleThreaded()) return failure("the runner has threads: a forked process would lack them");
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return failure("no pipe");
    // Text still in the stdio buffers would be copied into the child and flushed a second time
    // when it exits.
    std::fflush(nullptr);
    if (beforeFork) beforeFork();
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return failure("no process");
    }
    if (child == 0) {
        close(pipeFds[0]);
        answer(work, pipeFds[1]);
    }
    // While the runner held a writing end itself, the pipe would never report its end, and the
    // loop would run to the deadline.
    close(pipeFds[1]);
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(giveUpMs);
    bool timedOut = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd wait{pipeFds[0], POLLIN, 0};
        // A poll that timed out or was interrupted goes back to the deadline check, which decides
        // whether to go on.
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[256];
        const ssize_t got = read(pipeFds[0], chunk, sizeof chunk);
        // Zero means the child has closed its end. Until then the answer may arrive in several
        // pieces of up to 256 bytes.
        if (got <= 0) break;
        said.append(chunk, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    // Has to come before waitpid, which would otherwise block for as long as the child keeps
    // working. What had been read by then is dropped.
    if (timedOut) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (timedOut) return failure("no answer within " + std::to_string(giveUpMs / 1000) + " s");
    // An answer stands whatever the process's end.
    if (!said.empty()) return said;
    if (WIFSIGNALED(status)) return failure("the process ended on signal " + std::to_string(WTERMSIG(status)));
    return failure("the process ended without an answer");
}

}  // namespace benchworld
