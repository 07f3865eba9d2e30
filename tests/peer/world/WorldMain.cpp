// tovra_world: serves the small local world on 127.0.0.1 until SIGINT or SIGTERM. It prints,
// and writes into <folder>/world.env once everything listens, what a host run needs:
//   TOVRA_WORLD_RESOURCES  a resources folder for `tovra_host --resources`: the project's
//                          resources with this world's settings (its DNS address)
//   TOVRA_WORLD_WRITABLE   an empty writable folder for `tovra_host --writable` (a folder a
//                          run against another world used keeps that world's addresses)
//   TOVRA_WORLD_SETTINGS   the settings alone
//   TOVRA_WORLD_DNS, TOVRA_WORLD_RES, TOVRA_WORLD_AREA, TOVRA_WORLD_GAME  the addresses (the DNS
//                          document, the resource server, the area server, the game server)
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "peer/world/LocalWorld.h"

namespace {

const char kUsage[] =
    "usage: tovra_world [--folder DIR] [--resources DIR] [--fault NAME]\n"
    "  --folder DIR     where the world's files go (default: a new folder under $TMPDIR or /tmp)\n"
    "  --resources DIR  the project's resources folder the host's folder links to\n"
    "  --fault NAME     none, server-list, link-drop, battle-cut, mutate:SEED[:RATE] (a seeded\n"
    "                   share of the game link's messages damaged, RATE percent, 5 by default) or\n"
    "                   mutate-http:SEED[:RATE] (of the HTTP replies, 25 by default); every damage\n"
    "                   is logged on stderr\n";

int refuse(const std::string& why) {
    std::fprintf(stderr, "tovra_world: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::string resources = TOVRA_DEFAULT_RESOURCES;
    peer::world::LocalWorld::Fault fault = peer::world::LocalWorld::Fault::None;
    peer::world::LocalWorld::Mutation mutation;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (option != "--folder" && option != "--resources" && option != "--fault") {
            return refuse("unknown option " + option);
        }
        if (i + 1 >= argc) return refuse(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--folder") {
            folder = value;
        } else if (option == "--resources") {
            resources = value;
        } else if (!peer::world::LocalWorld::faultFromName(value, fault, mutation)) {
            return refuse("unknown fault " + value);
        }
    }
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/tovra_world-" +
                 std::to_string(getpid());
    }
    folder = std::filesystem::absolute(folder).lexically_normal().string();
    if (!std::filesystem::is_directory(resources)) return refuse("no resources folder " + resources);

    // The servers' threads inherit the blocked signals, so only the wait below takes them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    signal(SIGPIPE, SIG_IGN);

    peer::world::LocalWorld world(folder);
    if (!world.start(fault, mutation)) {
        std::fprintf(stderr, "tovra_world: the world did not start\n");
        return 1;
    }
    world.game().setKeepRecords(false);
    const std::string hostResources = folder + "/host-resources";
    if (!world.writeHostResources(resources, hostResources)) return 1;

    const std::string hostData = folder + "/host-data";
    std::error_code cleared;
    std::filesystem::remove_all(hostData, cleared);
    std::filesystem::create_directories(hostData, cleared);
    const std::string env = std::string("TOVRA_WORLD_RESOURCES=") + hostResources + "\n" +
                            "TOVRA_WORLD_WRITABLE=" + hostData + "\n" +
                            "TOVRA_WORLD_SETTINGS=" + world.files().settingsPath() + "\n" +
                            "TOVRA_WORLD_DNS=" + world.addresses().dnsUrl + "\n" +
                            "TOVRA_WORLD_RES=" + world.addresses().resUrl + "\n" +
                            "TOVRA_WORLD_AREA=" + world.addresses().areaUrl + "\n" +
                            "TOVRA_WORLD_GAME=" + peer::GameTestServer::host() + ":" +
                            std::to_string(world.gamePort()) + "\n" +
                            "TOVRA_WORLD_FAULT=" + peer::world::LocalWorld::faultName(fault, mutation) + "\n";
    // Written whole and then renamed: once the file is there, the world answers.
    const std::string envPath = folder + "/world.env";
    {
        std::ofstream out(envPath + ".part", std::ios::trunc);
        out << env;
    }
    std::error_code error;
    std::filesystem::rename(envPath + ".part", envPath, error);
    if (error) {
        std::fprintf(stderr, "tovra_world: cannot write %s\n", envPath.c_str());
        return 1;
    }
    std::fputs(env.c_str(), stdout);
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
    std::fprintf(stderr, "tovra_world: stopping on signal %d\n", received);
    world.stop();
    std::filesystem::remove(envPath, error);
    return 0;
}
