// The world of bench_world_frame, for the benchmarks that read their own work against its
// frame: the map scene of a 40 x 30 tile map entered with 100 other players (from their
// players' records, in the three jobs' figures with name plates and shadows) walking their
// rounds around the role, the heads-up layer with its chat button, and the chat layer open with
// one chat message handed to it. The caller sets up the engine with the map (setUpWithMap),
// opens the game's screens first and leaves the map scene after.
#pragma once

#include <string>
#include <vector>

namespace TOVRA {
class qorNetPlayer;
}

namespace benchworld {

class WorldFrame {
  public:
    static constexpr int kWalkers = 100;
    static constexpr int kMapId = 5;

    // The map's files as the world wants them.
    static void setUp();
    // Enters the world with the given number of other players and steps 30 frames with every
    // walker on its round; failure() says what is missing when it does not play.
    explicit WorldFrame(int walkers = kWalkers);
    const std::string& failure() const { return m_sFailure; }
    // Every walker that stands is sent on, then one frame of the engine clock.
    void step();
    // The walkers on their way.
    int walking() const;

  private:
    struct Walker {
        TOVRA::qorNetPlayer* player;
        int corner = 0;
    };
    void walkOn(Walker& walker, int index);

    std::vector<Walker> m_vWalkers;
    int m_nWalkers;
    std::string m_sFailure;
};

}  // namespace benchworld
