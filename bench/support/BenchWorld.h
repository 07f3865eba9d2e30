// What the game benchmarks share: the engine set up once per program on a
// 960 x 640 window and the manual clock, with a writable folder of its own
// (removed at exit) for the files a benchmark writes; a plain map and the
// image pack of its tiles in the download cache; the shared resource manager
// ready without a network; the game's screens on the director; and the map
// scene entered up to play.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class qorGameMgr;
namespace TOVRA {
class SceneLoader;
}

namespace benchworld {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
// One frame of the engine clock.
constexpr float kFrameSeconds = 1.0f / 60;

// Once per program (later calls do nothing): the manual clock, the resources
// folder (support/BenchResources.h), the writable folder, the game's texture loader, a map tile pool
// of 64, the window and the software renderer hooked into the director, with
// rendering on.
void setUpEngine();
// The writable folder, with a trailing '/'.
const std::string& writablePath();
// Writes the file under the writable folder, making its folders; its full path.
std::string writeFile(const std::string& name, const std::string& bytes);

// A plain map of width x height tiles drawn from `images` solid 64 x 64
// tiles; tile i has the colour (red + redStep * i, green, blue).
struct MapFiles {
    int mapId = 5;
    int width = 40;
    int height = 30;
    int images = 4;
    uint8_t red = 60;
    uint8_t redStep = 20;
    uint8_t green = 140;
    uint8_t blue = 70;
    // The tiles also as loose files in the tile folder of the phone type,
    // where the resource manager finds them.
    bool looseTiles = false;
};
// cache/export/map<id>.m and cache/qorPngFilePool.bin, which the image pack
// pool reads at once.
void writeMap(const MapFiles& files);

// The shared resource manager ready from a DNS document and an empty
// resource list of its own (its background refresh finds no server).
void startResourcesOffline();

// Once per program (later calls do nothing): the engine, the map's files and the
// resource manager started without a network, the three steps above.
void setUpWithMap(const MapFiles& files);

// The game's screens on the director: the manager reset, every registry
// screen registered and the manager's scene running.
qorGameMgr* openGameScreens();
// The screens closed, the director back to its state after setUpEngine and
// the autorelease pool drained.
void closeGameScreens();

// Steps the director n frames of the engine clock.
void stepFrames(int frames);

// The map scene opened on the map with the role at the pixel point in the
// figure; `populate` adds its units before the scene is entered, then frames
// run until the map file and its tiles are found and the scene plays (600 at
// most), and ten more. The resource manager must be started. Null when the
// scene is not there or does not reach play, with the reason in *why.
TOVRA::SceneLoader* enterMapScene(int mapId, int x, int y, const char* figure,
                                  const std::function<void(TOVRA::SceneLoader*)>& populate, std::string* why);
// The screens closed and the role's figure taken off and freed.
void leaveMapScene();

// The role's mercenaries replaced by count of the tests' mercenary record (ids 70 on, named
// "Mercenary<i>").
void giveMercenaries(int count);
// The mercenaries' figure in the download cache, as after its first download: offline, its
// download would fail until the reconnect prompt is answered, and meanwhile every screen that
// shows a mercenary would leave its requests waiting.
void writeMercenaryFigure();

// The resident memory of this process in bytes (VmRSS), 0 when unknown.
long residentBytes();

}  // namespace benchworld
