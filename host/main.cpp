// The host program: the game core on Linux, headless, in place of the Java shell.
#include <csignal>
#include <cstdio>

#include "Host.h"
#include "HostOptions.h"

namespace {

void onSignal(int) {
    Host::requestStop();
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "tovra_host: %s\n%s", error.c_str(), HostOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::usage().c_str(), stdout);
        return 0;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    Host host(options);
    return host.run();
}
