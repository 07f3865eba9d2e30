// The small local world: on 127.0.0.1 ephemeral ports, the HTTP side (the DNS document and
// the downloads on the resource server, the server list and the server detail on the area
// server) and a game server that plays one area: one account, one role with a bag,
// equipment and an accepted main task, the town with a friendly NPC and a door to the
// field, and in the field a hostile NPC whose touch starts the battle the role wins
// (WorldBattle), temple prayer and star-card divination, which the daily routine lists
// (WorldPrayer, WorldDivination), the area's guilds, among which the role may found its own, with
// its hall (WorldGuildHall) and its adventure hall (WorldAdventure), a small mailbox (WorldMail),
// the seven-day event and the assistant (WorldActivity), the award panel's tabs (WorldAward), the
// shop: the channel's products, the first-recharge reward and the VIP pages, the mystery shop and
// the money tree (WorldMall), the common copies with their offline sweep (WorldCommonCopy),
// the illusion copies' chapter, grades and random choice (WorldIllusion),
// the elite instance
// chapter of the heads-up layer's elite copy icon (WorldCopy), the forge that strengthens the
// role's worn pieces (WorldForge), the skills of the role and its mercenaries with their
// battle-skill bars (WorldSkills), the mercenary screen's star-up and inheritance
// (WorldMercenary), the star domain's main star lit with the role's faith (WorldStar), the
// arena's standing, challengers and reports (WorldArena), a recruiter in the town with the
// recruit screen's list, details and recruiting (WorldRecruit), and the general and ladder
// rankings (WorldRanking), and the town's chat after the login with the echo of the role's own
// lines (WorldChat). Requests it cannot grant get the server's refusal
// (an error answer, flag -1); it never fails on a client message. It can misbehave at three
// points on purpose, or lie: damage a seeded share of what it sends (WorldDamage).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peer/game/GameTestServer.h"
#include "peer/http/HttpTestServer.h"
#include "peer/http/ResourceTestServer.h"
#include "peer/world/WorldActivity.h"
#include "peer/world/WorldAward.h"
#include "peer/world/WorldBag.h"
#include "peer/world/WorldBattle.h"
#include "peer/world/WorldClock.h"
#include "peer/world/WorldCommonCopy.h"
#include "peer/world/WorldIllusion.h"
#include "peer/world/WorldDamage.h"
#include "peer/world/WorldArena.h"
#include "peer/world/WorldRanking.h"
#include "peer/world/WorldDivination.h"
#include "peer/world/WorldFiles.h"
#include "peer/world/WorldGuildHall.h"
#include "peer/world/WorldMall.h"
#include "peer/world/WorldForge.h"
#include "peer/world/WorldPrayer.h"
#include "peer/world/WorldRecruit.h"
#include "peer/world/WorldRole.h"
#include "peer/world/WorldSkills.h"
#include "peer/world/WorldStar.h"
#include "peer/world/WorldVeins.h"

namespace peer::world {

class LocalWorld {
  public:
    enum class Fault {
        None,
        ServerList,  // the server list document arrives damaged
        LinkDrop,    // the game link closes once the role is in the town; no re-login is taken
        BattleCut,   // the battle's movie records are cut short
        Mutate,      // a seeded share of the game link's messages is damaged
        MutateHttp,  // a seeded share of the HTTP replies is damaged
    };
    // The lying faults' seed and share.
    struct Mutation {
        uint32_t seed = 0;
        int ratePercent = 0;  // 0: the fault's default (5 % of the messages, 25 % of the HTTP replies)
    };
    // "none", "server-list", "link-drop", "battle-cut", "mutate:SEED[:RATE]", "mutate-http:SEED[:RATE]"
    // (SEED a whole number below 2^32, RATE a percentage from 0 to 100).
    static const char* faultName(Fault fault);
    static std::string faultName(Fault fault, const Mutation& mutation);
    static bool faultFromName(const std::string& name, Fault& fault);
    static bool faultFromName(const std::string& name, Fault& fault, Mutation& mutation);

    // The world's files go into folder (created).
    explicit LocalWorld(const std::string& folder);
    ~LocalWorld();
    LocalWorld(const LocalWorld&) = delete;
    LocalWorld& operator=(const LocalWorld&) = delete;

    // Starts the servers, then writes the files naming their addresses; false on failure.
    bool start(Fault fault = Fault::None);
    bool start(Fault fault, const Mutation& mutation);
    void stop();
    Fault fault() const { return m_eFault; }

    const WorldFiles& files() const { return m_tFiles; }
    const WorldFiles::Addresses& addresses() const { return m_tAddresses; }
    uint16_t gamePort() const { return m_tGame.port(); }
    GameTestServer& game() { return m_tGame; }
    ResourceTestServer& resources() { return m_tResources; }
    HttpTestServer& area() { return m_tArea; }

    // A resources folder for a host at dir (made afresh): every entry of the project's
    // resources folder linked in, but the settings, which are this world's.
    bool writeHostResources(const std::string& projectResources, const std::string& dir) const;

    // The refusals sent so far (error answers), and the map the role of a link stands on
    // (0 before its role is in).
    size_t refusalCount() const;
    int mapOf(size_t client) const;
    // The items in the role's bag as the world keeps it.
    size_t bagItemCount() const;
    std::vector<records::ItemRecord> bagItems() const;
    // A fighter's trained attributes as the world keeps them (strength, constitution, dexterity,
    // intelligence; an unknown fighter: none).
    std::vector<int> veinsOf(int fighterId) const;
    // The role's main-star level, lit stars and faith as the world keeps them.
    std::vector<int> starOf() const;
    // The damages of a lying fault so far (none for the other faults).
    std::vector<std::string> damages() const;
    // Lets the world's own time pass (it stands still otherwise).
    void passTime(int seconds);

  private:
    // Where one link has got to.
    struct Session {
        bool account = false;  // the account is logged in
        bool role = false;     // the role is in the world
        int mapId = 0;
    };

    HttpTestReply answerArea(const HttpTestRequest& request);
    bool answerGame(const GameTestMessage& message, GameTestReply& reply);
    // The answer of answerGame, under m_mutex.
    bool answerRequest(const GameTestMessage& message, GameTestReply& reply);
    bool answerAccount(const GameTestMessage& message, Session& session, GameTestReply& reply);
    bool answerMap(const GameTestMessage& message, Session& session, GameTestReply& reply);
    // The guild list, the right to found a guild, its founding, its details and its hall's lists.
    bool answerGuild(const GameTestMessage& message, Session& session, GameTestReply& reply);
    bool answerMail(const GameTestMessage& message, const Session& session, GameTestReply& reply);
    // The players the role let into its guild, by id (none before it founds one).
    std::vector<int> guildMembers() const;
    // The founded guild's adventure hall (WorldAdventure); refused for a role without it.
    bool answerAdventure(const GameTestMessage& message, const Session& session, GameTestReply& reply);
    // Messages the server takes without an answer: the heartbeat (80/4), the logout (10/27), the position report
    // (21/92), the operation log (20/120) and the ask for the players near the role (21/47).
    static bool isReport(const GameTestMessage& message);
    // The product list (106/6), the first-recharge reward list (12/1) and the VIP content (21/109).
    static bool isShopRequest(const GameTestMessage& message);
    bool answerShop(const GameTestMessage& message, const Session& session, GameTestReply& reply);
    // The link-drop fault: the first answer with the town's objects closes the link.
    void dropInTheTown(const Session& session, GameTestReply& reply);
    GameTestReply refusal(const GameTestMessage& message, int code, const std::string& cause);

    WorldFiles m_tFiles;
    WorldFiles::Addresses m_tAddresses;
    Fault m_eFault = Fault::None;
    // Where the lying faults damage what leaves the world.
    std::unique_ptr<WorldDamage> m_pDamage;
    GameTestServer m_tGame;
    HttpTestServer m_tArea;
    ResourceTestServer m_tResources;
    WorldBattle m_tBattle;
    WorldClock m_tClock;    // under m_mutex
    WorldPrayer m_tPrayer;  // under m_mutex
    WorldDivination m_tDivination;  // under m_mutex
    WorldActivity m_tActivity;
    // The role's figures between logins, as the answers left them; the forge and the mall read them.
    WorldRole m_tRole;    // under m_mutex
    WorldForge m_tForge;  // under m_mutex
    WorldBag m_tBag;      // under m_mutex
    WorldSkills m_tSkills;  // under m_mutex
    WorldAward m_tAward;  // under m_mutex
    WorldMall m_tMall;    // under m_mutex
    WorldCommonCopy m_tCommonCopy;  // under m_mutex
    WorldIllusion m_tIllusion;      // under m_mutex
    WorldVeins m_tVeins;            // under m_mutex
    WorldStar m_tStar;              // under m_mutex
    // The mercenaries the role recruited, after those of its first login.
    std::vector<records::MercenaryRecord> m_vHired;  // under m_mutex

    mutable std::mutex m_mutex;
    std::map<size_t, Session> m_mSessions;
    size_t m_uRefusals = 0;
    int m_nLastMap = 0;       // where the role last stood
    bool m_bDropped = false;  // the link-drop fault has been played
    // The guild the role founded, once it has (its name is the role's guild).
    bool m_bGuildFounded = false;
    std::string m_strGuildDeclaration;
    WorldGuildHall m_tGuildHall;  // its members and applicants
};

}  // namespace peer::world
