/*
 * Plays a small game world for a client: it serves the area documents over HTTP and answers the
 * messages of the game links for one account, one role and two maps. start() writes the served
 * files, opens the three servers and then writes the documents that carry their addresses, so
 * writeHostResources() has to come after it. A message runs from the handler set in the
 * constructor through answerGame(), which takes the mutex, into answerRequest(), which picks the
 * part of the world by main and sub type; the role then follows the answer, and a lying world
 * damages it last. Login and current map belong to a link's session, while the role, bag, guild
 * and battle are shared by all links.
 */
#include "peer/world/LocalWorld.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "ACCOUNT.h"
#include "BATTLE.h"
#include "COMMUNITY.h"
#include "ERROR.h"
#include "MAIL.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "PURCHASE.h"
#include "REWARD.h"
#include "TASK.h"
#include "peer/world/WorldAdventure.h"
#include "peer/world/WorldChat.h"
#include "peer/world/WorldCopy.h"
#include "peer/world/WorldIds.h"
#include "peer/world/WorldMail.h"
#include "peer/world/WorldMercenary.h"
#include "peer/world/WorldPlot.h"
#include "support/records/GameRecords.h"
#include "support/records/MapRecords.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"
#include "support/records/ShopRecords.h"

namespace peer::world {

namespace {

using records::arrayOf;

// Codes of the world's refusals.
enum Refusal {
    // These values go out as the code of an ERROR_ProtocolError built by refusal(). Some cover
    // more than one case: kUnreadable stands for a message that did not decode and also for a
    // cause given by the activity part.
    kBadAccount = 1,
    kNotLoggedIn = 2,
    kNoSuchRole = 3,
    kNotHere = 4,
    kUnreadable = 5,
    kNoGuild = 6,
    kHasGuild = 7,
    kEmptyText = 8,
    kNoSuchMail = 9,
    kNoSuchChapter = 10,
    kNotAllowed = 11,  // the game's rules refuse it now
    kNoSuchPiece = 12,
};

struct FaultRow {
    LocalWorld::Fault fault;
    const char* name;
};
// Read in both directions, by faultName() and faultFromName(), so a printed word can be given
// back. A fault without a row here would print as "none" and could not be chosen by name.
const FaultRow kFaults[] = {
    {LocalWorld::Fault::None, "none"},
    {LocalWorld::Fault::ServerList, "server-list"},
    {LocalWorld::Fault::LinkDrop, "link-drop"},
    {LocalWorld::Fault::BattleCut, "battle-cut"},
    {LocalWorld::Fault::Mutate, "mutate"},
    {LocalWorld::Fault::MutateHttp, "mutate-http"},
};

// A whole number of digits only, at most top.
bool wholeNumber(const std::string& text, unsigned long long top, unsigned long long& value) {
    // The length limit comes before the conversion: ten digits fit an unsigned long long, so
    // std::stoull cannot throw for overflow. The digit check turns away signs and spaces, which
    // std::stoull would accept.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The value is written even when it proves too large. With a top of 4294967295, "4294967296"
    // has ten digits and parses, but the result is false, so callers must look at the result
    // first.
    value = std::stoull(text);
    return value <= top;
}

// The one account: by its name and password, or through the channel, which has vouched for
// the user when the account is "<channel>_<user>" with the user as its password.
bool isTheAccount(const std::string& account, const std::string& password, bool byChannel) {
    if (account == kAccount && password == kPassword) return true;
    // With account "ch_42" and password "42" the last three characters are compared with "_42" and
    // match. The size test asks for at least one character before the underscore, so "_42" fails,
    // and an empty password is refused because any account ending in an underscore would match it.
    return byChannel && !password.empty() && account.size() > password.size() + 1 &&
           account.compare(account.size() - password.size() - 1, std::string::npos, "_" + password) == 0;
}

using records::i16;
using records::i32;
using records::text;

// A game target of the goal screen: its tab, its row, the condition, the row's title and the
// detail's text, and its awards (id, icon, text, count).
struct Goal {
    // The texts are plain pointers, filled from literals in playerData(). The awards are kept as
    // finished rows from awardRows(), so goalRows() only has to append them.
    int mainType;
    const char* tab;
    int subType;
    int id;
    int status;
    const char* condition;
    const char* title;
    const char* description;
    std::vector<records::Rows> awards;
};

// The order of the rows is the order of the written fields, so a field cannot be moved here alone.
// The number of awards is taken from the list itself and stands before them, which keeps count and
// entries in step, also for a goal without awards.
records::Rows goalRows(const Goal& goal) {
    records::Rows rows = {i32(goal.mainType), text(goal.tab), records::i8(goal.status), i32(goal.id),
                          text(goal.condition), i32(0), i32(goal.subType), text(goal.title),
                          text(goal.description), i16(static_cast<int>(goal.awards.size()))};
    for (const records::Rows& award : goal.awards) rows = rows + award;
    return rows;
}

records::Rows awardRows(int id, int icon, const char* name, int count) {
    return {i32(id), i32(icon), text(name), i32(count)};
}

// The role's player data: its job, its figures as the world keeps them (level, gold, battle
// power, attributes), the forge's bag (an ore, three swords and two gems) and five worn pieces,
// two skills, two friends, the titles and buffs, the mercenaries, the game targets and the
// accepted main task into the field.
DynArray<signed char> playerData(const WorldForge& forge, const WorldBag& bag, const WorldRole& role,
                                 const std::vector<records::MercenaryRecord>& hired, bool enemyBeaten) {
    // Starts from a full block and replaces the parts this world decides. Lists that are filled
    // with push_back are cleared first, otherwise whatever full() put there would be sent beside
    // the world's own entries.
    records::PlayerDataBlock block = records::PlayerDataBlock::full();
    block.job = kRoleJob;
    // Level, gold, battle power and attributes as the role has them now.
    role.fill(block);
    // What the game shows of the rest reads as the area's own. The skills the role has learned,
    // as its skill lists hold them.
    block.skills.clear();
    for (const WorldSkills::Owner& owner : WorldSkills::owners()) {
        // Owners with an id of zero or more are passed over; the lists taken for the role itself
        // are those with a negative id.
        if (owner.id >= 0) continue;
        for (const std::vector<WorldSkills::Entry>* list : {&owner.active, &owner.passive}) {
            for (const WorldSkills::Entry& entry : *list) {
                // Two conditions make a skill count as learned: state 0 and a level above 0. An
                // entry at level 0 stays out of the player data although it is in the skill lists.
                if (entry.state == 0 && entry.level > 0) block.skills.push_back(WorldSkills::recordOf(entry).rows());
            }
        }
    }
    block.bankItems.clear();
    // One record serves both items. Its rows are taken before it is changed, so the second item
    // alters only the id, the name and the description and keeps kind 3 from the first.
    records::ItemRecord stored;
    stored.makeId = 201;
    stored.name = u8"回春药水";
    // The description begins with the name and goes on with parts divided by '#', so the name has
    // to be set first. The same holds for the second item below.
    stored.desc = stored.name + u8"#恢复少量生命#战斗外使用";
    stored.kind = 3;
    block.bankItems.push_back(stored.rows());
    stored.makeId = 202;
    stored.name = u8"传送卷轴";
    stored.desc = stored.name + u8"#回到晨风镇#战斗外使用";
    block.bankItems.push_back(stored.rows());
    // The two friends, players of the area at their levels there.
    auto levelOf = [](int id) {
        // The level comes from the ranking's own players, so the friend list and the ranking show
        // the same figure for ids 41 and 42. An id that the ranking does not know gets level 1.
        WorldRanking::Player player;
        return WorldRanking::areaPlayerOf(id, player) ? player.level : 1;
    };
    block.friends = {records::friendRecord(41, u8"墨羽", 0, 1, true, 1, levelOf(41), 4, 2),
                     records::friendRecord(42, u8"青禾", 1, 0, false, 0, levelOf(42), 8, 0)};
    block.droppedPairs = {{9, u8"晨曦一区"}, {10, kRoleName}};
    block.titles.clear();
    for (const WorldRole::Title& title : WorldRole::titles())
        block.titles.push_back(records::reputationRecord(title.id, title.value, title.name, title.borne));
    records::BuffRecord buff;
    buff.name = u8"疾行";
    block.buffs = {buff.rows()};
    // The rows of the first buff are already in the block, so changing the record now affects the
    // second one alone; what is not set again carries over.
    buff.kind = 2;
    buff.name = u8"守护";
    block.buffs.push_back(buff.rows());
    // The mercenaries, none in the line-up: the role fights alone, as its stance says.
    block.mercenaries.clear();
    for (const records::MercenaryRecord& mercenary : WorldMercenary::roster())
        block.mercenaries.push_back({false, mercenary.rows()});
    // Then those the recruiter found for it.
    for (const records::MercenaryRecord& mercenary : hired) block.mercenaries.push_back({false, mercenary.rows()});
    // The game targets: growth (the level, reached) and battle (the wolf king), with awards the
    // world's icons show.
    const Goal goals[] = {
        {1, u8"成长", 1, 101, 1, u8"人物等级达到12级", u8"初露锋芒", u8"人物等级达到12级，可领取金币和经验书。",
         {awardRows(7201, kGoldBagIcon, u8"金币袋", 1), awardRows(7202, kScrollIcon, u8"经验书", 2)}},
        {1, u8"成长", 2, 102, 0, u8"人物等级达到20级", u8"声名鹊起", u8"人物等级达到20级，可领取体力药。",
         {awardRows(7203, kPotionIcon, u8"体力药", 3)}},
        {2, u8"战斗", 1, 201, 0, u8"击败山谷狼王", u8"狼王克星", u8"在山谷中击败狼王，为晨风镇除害。",
         {awardRows(7201, kGoldBagIcon, u8"金币袋", 2)}},
    };
    block.goals.clear();
    for (const Goal& goal : goals) block.goals.push_back(goalRows(goal));
    // The note ids 1 and 2 are the same numbers as the mainType of the growth and battle goals
    // above. A new tab would need its number in both places.
    block.notes = {records::noteRecord(1, u8"成长目标"), records::noteRecord(2, u8"战斗目标")};
    // Dressing comes before the bag is written: the bag list is cleared after this call and filled
    // from WorldBag, so bag rows that dress() may have set do not reach the client.
    forge.dress(block);
    // The bag as the sales and purchases left it.
    block.bagItems.clear();
    for (const records::ItemRecord& item : bag.items()) block.bagItems.push_back(item.rows());
    block.bagCells = bag.capacity();
    block.tasks.clear();
    // The task keeps state 1 after the wolf king is beaten. What moves is its requirement: its
    // state goes from 2 to 3 and its count from 0 of 1 to 1 of 1.
    records::TaskRecord task;
    task.id = kMainTaskId;
    task.style = 0;  // the main task
    task.state = 1;  // accepted, not done
    task.name = u8"\u5c71\u8c37\u91cc\u7684\u5996\u517d";
    task.acceptText = kFriendNpcDialog;
    task.startNpcMapId = kTownMap;
    task.endNpcMapId = kFieldMap;
    // Its goal, the wolf king of the valley (met once he is beaten), and its rewards: experience
    // and gold.
    task.requirements = {records::requirementRecord(
        kMainTaskGoal, 1, enemyBeaten ? 3 : 2,
        {text(kEnemyNpcName), i32(enemyBeaten ? 1 : 0), i32(1), text(kFieldMapName), i16(kFieldMap), i16(kEnemyNpcTileX * 64),
         i16(kEnemyNpcTileY * 64), i32(-1)})};
    // The first number tells the kind of reward, 1 for experience and 2 for gold, and the single
    // i32 after it is the amount. acceptableTasks() uses the same two kinds.
    task.rewards = {records::rewardRecord(1, {i32(kBattleExp)}), records::rewardRecord(2, {i32(kBattleGold)})};
    task.plot = WorldPlot::mainTaskPlot();
    block.tasks.push_back(task.rows());
    // The daily routine lists temple prayer (entry 5), star-card divination (entry 4) and the
    // common copies (entry 6), open from level 1.
    block.routines = {records::routineRecord(5, u8"\u7948\u7977", 1, u8"\u5168\u5929\u5f00\u653e",
                                             u8"\u9009\u62e9\u795e\u6bbf\u8fdb\u884c\u7948\u7977\uff0c"
                                             u8"\u83b7\u53d6\u4fe1\u4ef0\u503c\u548c\u8d21\u732e\u5ea6\u3002",
                                             u8"\u4fe1\u4ef0\u503c\u3001\u795e\u6069\u5b9d\u7bb1"),
                      records::routineRecord(4, u8"星象", 1, u8"全天开放",
                                             u8"抽取四张星象卡牌，与今日星象一致可得彩金池奖励。",
                                             u8"金币、星之砂、钻石"),
                      // The common copies (entry 6).
                      records::routineRecord(6, u8"副本", 1, u8"全天开放",
                                             u8"挑战普通副本，也可离线扫荡已开放的副本。", u8"经验、金币、装备")};
    return records::write(block.rows());
}

// The tasks the role may accept (19/17): the village head's errand in the town and the hunt in
// the valley, each with its goal and rewards.
Bytes acceptableTasks() {
    // Both tasks are built anew for each request and depend on nothing the role has done, so
    // asking again gives the same list, also after a battle.
    std::vector<records::TaskRecord> tasks(2);
    tasks[0].id = 2001;
    tasks[0].style = 1;
    tasks[0].type = 1;
    // State 0 marks a task that can still be accepted, against the 1 of the accepted main task in
    // playerData().
    tasks[0].state = 0;
    tasks[0].name = u8"村长的委托";
    tasks[0].acceptText = u8"去铁匠那里取回我订的锄头。";
    tasks[0].startNpcMapId = kTownMap;
    tasks[0].endNpcMapId = kTownMap;
    // Places are written in map units of 64 to a tile, so an NPC on tile 10 is given at 640. The
    // village head's talk has no count, while the hunt below carries one, 0 of 10.
    tasks[0].requirements = {records::requirementRecord(
        1, 0, 2, {text(u8"与老村长交谈"), i16(kTownMap), i16(kFriendNpcTileX * 64), i16(kFriendNpcTileY * 64),
                  text(kTownMapName)})};
    tasks[0].rewards = {records::rewardRecord(1, {i32(300)}), records::rewardRecord(2, {i32(200)})};
    tasks[1].id = 2002;
    tasks[1].style = 1;
    tasks[1].type = 2;
    tasks[1].state = 0;
    tasks[1].name = u8"山谷的狼群";
    tasks[1].acceptText = u8"山谷的狼越来越多，去清理一些。";
    tasks[1].startNpcMapId = kTownMap;
    tasks[1].endNpcMapId = kFieldMap;
    tasks[1].requirements = {records::requirementRecord(
        1, 1, 2,
        {text(u8"山谷野狼"), i32(0), i32(10), text(kFieldMapName), i16(kFieldMap), i16(kEnemyNpcTileX * 64),
         i16(kEnemyNpcTileY * 64), i32(-1)})};
    tasks[1].rewards = {records::rewardRecord(1, {i32(500)}), records::rewardRecord(2, {i32(300)})};
    // The number of tasks goes first as an i16 and the tasks follow without a divider, so the
    // count must come from the same vector as the rows.
    records::Rows rows = {i16(static_cast<int>(tasks.size()))};
    for (const records::TaskRecord& task : tasks) rows = rows + task.rows();
    TASK_SendCanAcceptTaskList list;
    list.setToBytes(records::write(rows));
    return GamePacketWriter::messageBytes(list);
}

// A signpost beside a door, named after where the door leads.
DynArray<signed char> signBytes(int id, const std::string& name, int tileX, int tileY) {
    records::NpcRecord sign;
    sign.id = id;
    sign.name = name;
    sign.figure = kSignFigure;
    sign.tileX = tileX;
    sign.tileY = tileY;
    // Camp 2 is what the village head has as well; the wolf king, an enemy, is in camp 1.
    sign.camp = 2;
    return sign.bytes();
}

// The map's NPCs: the village head and the sign to the field in the town; the wolf king, until
// it is beaten, and the sign back to the town in the field.
DynArray<DynArray<signed char>> npcsOf(int mapId, bool enemyBeaten) {
    std::vector<DynArray<signed char>> npcs;
    // One record is refilled for the NPCs that stand here, and bytes() is taken after each
    // filling. A field that is not set again keeps the value of the NPC before, so each filling
    // has to set or reset whatever differs.
    records::NpcRecord npc;
    if (mapId == kTownMap) {
        npc.id = kFriendNpcId;
        npc.name = kFriendNpcName;
        npc.figure = kFriendNpcFigure;
        npc.tileX = kFriendNpcTileX;
        npc.tileY = kFriendNpcTileY;
        npc.camp = 2;
        npc.portrait = kFriendNpcPortrait;
        npcs.push_back(npc.bytes());
        npcs.push_back(signBytes(kTownSignId, kDoorName, kTownSignTileX, kTownSignTileY));
        // The record still holds the village head's portrait; taking the one of a fresh record
        // puts the default back before the recruiter is written. The camp 2 is kept on purpose of
        // this reuse and is not set again.
        npc.portrait = records::NpcRecord{}.portrait;
        npc.id = kRecruiterNpcId;
        npc.name = kRecruiterNpcName;
        npc.figure = kRecruiterFigure;
        npc.tileX = kRecruiterNpcTileX;
        npc.tileY = kRecruiterNpcTileY;
        npcs.push_back(npc.bytes());
    } else if (mapId == kFieldMap) {
        // The flag comes from the battle at the time of the request, so a list asked for after the
        // victory has no wolf king while the sign stays.
        if (!enemyBeaten) {
            npc.id = kEnemyNpcId;
            npc.name = kEnemyNpcName;
            npc.figure = kMonsterFigure;
            npc.tileX = kEnemyNpcTileX;
            npc.tileY = kEnemyNpcTileY;
            npc.camp = 1;
            npc.flags = 1;  // it attacks: an enemy
            npcs.push_back(npc.bytes());
        }
        npcs.push_back(signBytes(kFieldSignId, kTownMapName, kFieldSignTileX, kFieldSignTileY));
    }
    return arrayOf(npcs);
}

// A door carries the name of the map it leads to, as the sign beside it does. For a map id other
// than the two of this area the list is empty, and npcsOf() behaves alike.
DynArray<DynArray<signed char>> doorsOf(int mapId) {
    std::vector<DynArray<signed char>> doors;
    if (mapId == kTownMap) doors.push_back(records::doorBytes(kDoorId, kDoorTileX, kDoorTileY, kDoorName));
    if (mapId == kFieldMap) {
        doors.push_back(records::doorBytes(kFieldDoorId, kFieldDoorTileX, kFieldDoorTileY, kTownMapName));
    }
    return arrayOf(doors);
}

// The map's objects: its NPCs and doors, as the refresh message carries them.
Bytes refreshOf(int mapId, bool enemyBeaten) {
    // NPCs and doors travel in one message, so an answer to the NPC list request describes the
    // whole map. Nothing is cached: the bytes are made from the map id and the battle's state at
    // the call.
    OPERATION_RefreshNpc refresh;
    refresh.setNpcBytes(npcsOf(mapId, enemyBeaten));
    refresh.setDoorBytes(doorsOf(mapId));
    refresh.setMapType(0);
    return GamePacketWriter::messageBytes(refresh);
}

}  // namespace

// The pointer comes from the table or a literal and stays valid for the whole run. A value without
// a row reads as "none".
const char* LocalWorld::faultName(Fault fault) {
    for (const FaultRow& row : kFaults) {
        if (row.fault == fault) return row.name;
    }
    return "none";
}

std::string LocalWorld::faultName(Fault fault, const Mutation& mutation) {
    std::string name = faultName(fault);
    // Only the two lying faults carry numbers. Seed 7 with rate 0 gives "mutate:7", and with rate
    // 30 "mutate:7:30"; a rate of 0 is left out because it stands for the default that start()
    // picks.
    if (fault == Fault::Mutate || fault == Fault::MutateHttp) {
        name += ":" + std::to_string(mutation.seed);
        if (mutation.ratePercent > 0) name += ":" + std::to_string(mutation.ratePercent);
    }
    return name;
}

bool LocalWorld::faultFromName(const std::string& name, Fault& fault) {
    // The same names are accepted as with the longer form, so "mutate:7" still needs its seed
    // here, but the seed and the rate are dropped.
    Mutation mutation;
    return faultFromName(name, fault, mutation);
}

bool LocalWorld::faultFromName(const std::string& name, Fault& fault, Mutation& mutation) {
    // Without a colon the position is npos and the whole name is the word. Both outputs are
    // written only just before a true return, so a refused name leaves the caller's values as they
    // were.
    const size_t colon = name.find(':');
    const std::string word = name.substr(0, colon);
    for (const FaultRow& row : kFaults) {
        if (word != row.name) continue;
        const bool lies = row.fault == Fault::Mutate || row.fault == Fault::MutateHttp;
        if (!lies) {
            // A plain fault takes no numbers: "link-drop:1" is refused instead of being read as
            // "link-drop".
            if (colon != std::string::npos) return false;
            fault = row.fault;
            mutation = Mutation();
            return true;
        }
        // The seed, then maybe the rate.
        if (colon == std::string::npos) return false;
        // For "mutate:7:30" the rest is "7:30", which splits into seed 7 and rate 30. "mutate:7:"
        // fails because the rate is there but empty, and "mutate:7:1:2" fails because "1:2" is not
        // all digits. A rate of 0 is accepted and means the default.
        const std::string rest = name.substr(colon + 1);
        const size_t second = rest.find(':');
        unsigned long long seed = 0;
        unsigned long long rate = 0;
        if (!wholeNumber(rest.substr(0, second), 0xFFFFFFFFull, seed)) return false;
        if (second != std::string::npos && !wholeNumber(rest.substr(second + 1), 100, rate)) return false;
        fault = row.fault;
        mutation.seed = static_cast<uint32_t>(seed);
        mutation.ratePercent = static_cast<int>(rate);
        if (second == std::string::npos) mutation.ratePercent = 0;
        return true;
    }
    return false;
}

// servedFolder() is called while the members are being built, and C++ builds them in the order of
// their declaration, not of this list. m_tFiles therefore has to be declared before m_tResources.
LocalWorld::LocalWorld(const std::string& folder)
    : m_tFiles(folder),
      m_tResources(m_tFiles.servedFolder()),
      m_tBattle(m_tRole),
      m_tPrayer(m_tClock, m_tRole, m_tBag),
      m_tForge(m_tRole),
      m_tMall(m_tRole, m_tBag),
      m_tStar(m_tRole) {
    // The handlers are set here, before start() opens the servers, so no request can meet a server
    // without one. They capture this, which ties them to the life of the world.
    m_tArea.setHandler([this](const HttpTestRequest& request) { return answerArea(request); });
    // Everything the world sends leaves here: a lying world damages it on its way out.
    m_tGame.setHandler([this](const GameTestMessage& message, GameTestReply& reply) {
        // The answer is finished, and the role has followed it, before any damage is done. A lying
        // world thus keeps true figures for itself and lies only to the client.
        const bool answered = answerGame(message, reply);
        // Reports go unanswered by design; a request left waiting is worth a line.
        if (!answered && !isReport(message))
            std::fprintf(stderr, "world: left %d/%d unanswered on link %zu\n", message.mainType,
                         message.subType, message.client);
        // damageReply() also learns whether there was an answer, and its own result replaces that
        // one, so it has a say in whether something is sent. With any other fault the plain result
        // passes through.
        return m_pDamage && m_eFault == Fault::Mutate ? m_pDamage->damageReply(message, answered, reply)
                                                      : answered;
    });
    // One filter serves both HTTP servers, so the area documents and the resource replies draw on
    // the same damage object. It leaves replies alone unless the HTTP fault was chosen.
    const auto damageHttp = [this](const HttpTestRequest& request, HttpTestReply& reply) {
        if (m_pDamage && m_eFault == Fault::MutateHttp) m_pDamage->damageHttp(request, reply);
    };
    m_tArea.setReplyFilter(damageHttp);
    m_tResources.http().setReplyFilter(damageHttp);
}

LocalWorld::~LocalWorld() {
    // The handlers use this object, so the servers are stopped before its members are destroyed.
    stop();
}

bool LocalWorld::start(Fault fault) {
    return start(fault, Mutation());
}

bool LocalWorld::start(Fault fault, const Mutation& mutation) {
    // The fault and its helper objects are set before the servers listen, because a request can
    // arrive as soon as they do. An earlier damage object is dropped first, so a start without a
    // lying fault has none.
    m_eFault = fault;
    m_pDamage.reset();
    if (fault == Fault::Mutate || fault == Fault::MutateHttp) {
        // A rate of 0 means that none was given: game messages then get 5 percent and HTTP replies
        // 25. A given rate is used as it is for either fault.
        const int defaultRate = fault == Fault::Mutate ? 5 : 25;
        m_pDamage.reset(
            new WorldDamage(mutation.seed, mutation.ratePercent > 0 ? mutation.ratePercent : defaultRate));
    }
    m_tBattle.setCutShort(fault == Fault::BattleCut);
    // The folder that the resource server hands out is written before that server starts.
    if (!m_tFiles.writeServed()) return false;
    if (!m_tGame.start() || !m_tArea.start() || !m_tResources.start()) {
        std::fprintf(stderr, "world: cannot listen on 127.0.0.1\n");
        // The three starts are joined by ||, so after a failure the later ones have not been tried
        // while the earlier ones are running. Stopping all three closes whichever did open.
        stop();
        return false;
    }
    // The addresses contain the ports, so they are read after the servers have started. They are
    // also kept for writeHostResources(), which packs them into the client's own files.
    m_tAddresses.dnsUrl = m_tResources.dnsUrl();
    m_tAddresses.resUrl = m_tResources.resUrl();
    m_tAddresses.areaUrl = m_tArea.url("/area/");
    if (!m_tFiles.writeDocuments(m_tAddresses)) {
        stop();
        return false;
    }
    // Replaces the default body of "/dns" with the document that writeHostResources() packs for
    // the client, made from the same addresses, so the packed copy and the network agree.
    m_tResources.setDnsBody(WorldFiles::dnsDocument(m_tAddresses));
    return true;
}

void LocalWorld::stop() {
    m_tGame.stop();
    m_tArea.stop();
    m_tResources.stop();
}

namespace {

namespace fs = std::filesystem;

// Links every entry of from into to, but the overlaid names: a folder holding one is made
// afresh and filled the same way, a file named is written with the given bytes.
bool overlay(const fs::path& from, const fs::path& to, const std::map<std::string, std::string>& files,
             const std::string& prefix) {
    // Works on one folder level and calls itself for folders that hold an overlaid file. The
    // prefix is the path of this level inside the tree, ending in a slash below the top, so it can
    // be put straight before a name to form a key of files.
    std::error_code error;
    fs::create_directories(to, error);
    if (error) {
        std::fprintf(stderr, "world: cannot make %s\n", to.c_str());
        return false;
    }
    std::set<std::string> done;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const std::string name = entry.path().filename().string();
        const std::string relative = prefix + name;
        // This very file is overlaid, so it gets no link; the second loop writes it.
        if (files.count(relative) != 0) continue;
        // The map is sorted, so the first key not below "cache/" is one inside that folder if
        // there is any. For "cache" it finds for instance "cache/dnsjson/default.json", and the
        // comparison of the beginning tells that from an unrelated later key.
        auto inside = files.lower_bound(relative + "/");
        if (inside != files.end() && inside->first.compare(0, relative.size() + 1, relative + "/") == 0) {
            // Such a folder is made as a real one. If it were a link, writing the overlaid file
            // would go through it into the project's own folder. A plain file in the place of the
            // needed folder ends the work.
            if (!entry.is_directory() || !overlay(entry.path(), to / name, files, relative + "/")) return false;
            done.insert(relative);
            continue;
        }
        // The target is made absolute because a relative one would be looked up from the folder of
        // the link and not from the working directory.
        fs::create_symlink(fs::absolute(entry.path()), to / name, error);
        if (error) {
            std::fprintf(stderr, "world: cannot link %s\n", relative.c_str());
            return false;
        }
    }
    // If the folder could not be opened, the loop above had no entries and the error is still set,
    // so that case is reported here.
    if (error) {
        std::fprintf(stderr, "world: cannot read %s\n", from.c_str());
        return false;
    }
    for (const auto& file : files) {
        // The whole map is handed down to each level, so keys outside this level's prefix are
        // skipped.
        if (file.first.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = file.first.substr(prefix.size());
        const size_t slash = rest.find('/');
        // Keys in a folder that the first loop entered were written by that call. What is left are
        // files of this level and files in folders that from does not have: without a "cache"
        // folder there, "cache/dnsjson/default.json" is written from here, with its parent folders
        // made first.
        if (slash != std::string::npos && done.count(prefix + rest.substr(0, slash)) != 0) continue;
        const fs::path path = to / rest;
        fs::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.second;
        // Closing before the test brings out errors of the last flush. A parent folder that could
        // not be made shows here too, since the stream then fails to open.
        out.close();
        if (!out) {
            std::fprintf(stderr, "world: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

// Reads the file as raw bytes, so the image pack keeps its content. A file that cannot be opened
// gives an empty string and no message.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool LocalWorld::writeHostResources(const std::string& projectResources, const std::string& dir) const {
    std::error_code error;
    // The old folder goes first, since creating a link over an existing name fails. remove_all()
    // deletes links without following them, so the project's files behind the links of an earlier
    // call stay. The folder is gone even if the check below then fails.
    fs::remove_all(dir, error);
    if (!fs::is_directory(projectResources)) {
        std::fprintf(stderr, "world: no resources folder %s\n", projectResources.c_str());
        return false;
    }
    // The settings, the packaged copies of the DNS document and the resource list a release
    // build reads before asking the network, and the image pack of the tiles.
    const std::map<std::string, std::string> files = {
        {"setting.plist", WorldFiles::settingsDocument(m_tAddresses)},
        {"cache/dnsjson/default.json", WorldFiles::dnsDocument(m_tAddresses)},
        {"cache/" + WorldFiles::resourceListName(), contentOf(m_tFiles.servedFolder() + WorldFiles::resourceListName())},
        {"cache/qorPngFilePool.bin", contentOf(m_tFiles.imagePackPath())},
    };
    return overlay(projectResources, dir, files, "");
}

size_t LocalWorld::refusalCount() const {
    // The count grows inside refusal() while a request holds this mutex, so a reader on another
    // thread has to take it as well.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uRefusals;
}

void LocalWorld::passTime(int seconds) {
    // Moves the clock that the prayer part was built with, without waiting. The lock keeps the
    // time from changing in the middle of an answer.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tClock.pass(seconds);
}

std::vector<std::string> LocalWorld::damages() const {
    // Without one of the two lying faults there is no damage object, and the list is empty.
    return m_pDamage ? m_pDamage->log() : std::vector<std::string>();
}

int LocalWorld::mapOf(size_t client) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looks the link up without creating a session for it. The result is 0 both for a link that
    // has sent nothing yet and for one whose role is not logged in.
    auto found = m_mSessions.find(client);
    return found != m_mSessions.end() && found->second.role ? found->second.mapId : 0;
}

size_t LocalWorld::bagItemCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tBag.items().size();
}

std::vector<records::ItemRecord> LocalWorld::bagItems() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy made under the lock, so the caller can go through it while the world keeps
    // answering and changing the bag.
    return m_tBag.items();
}

std::vector<int> LocalWorld::veinsOf(int fighterId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int* values = m_tVeins.current(fighterId);
    // A fighter for whom the veins hold no values gives a null pointer and so an empty vector;
    // otherwise the kAttributes numbers are copied while the lock is held.
    if (values == nullptr) return {};
    return std::vector<int>(values, values + WorldVeins::kAttributes);
}

std::vector<int> LocalWorld::starOf() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The order is fixed: level, lit, faith. A caller tells them apart by position.
    return {m_tStar.level(), m_tStar.lit(), m_tStar.faith()};
}

HttpTestReply LocalWorld::answerArea(const HttpTestRequest& request) {
    if (request.method != "GET") return HttpTestReply::withBody(405, "GET only");
    if (request.path() == "/area/load") {
        std::string list = WorldFiles::serverListDocument();
        // Damaged: cut in the middle of the first record.
        if (m_eFault == Fault::ServerList) list = list.substr(0, list.size() / 2);
        return HttpTestReply::withBody(200, list);
    }
    if (request.path() == "/area/") {
        // Open, the game address, the company and machine codes, the server's version (the
        // one the client gives: the world serves every version), no update or comment
        // address, the area flag, the open id and the name.
        std::string version = request.query("version");
        // The reply is one line of fields divided by commas, so a version with a comma in it would
        // shift all fields after it. Such a version, or none at all, is replaced by "1.0.0".
        if (version.empty() || version.find(',') != std::string::npos) version = "1.0.0";
        return HttpTestReply::withBody(200, std::string("1,") + GameTestServer::host() + "," +
                                                std::to_string(m_tGame.port()) + ",3,4," + version + ",,,f,world," +
                                                kServerName);
    }
    return HttpTestReply::withBody(404, "not found");
}

void LocalWorld::dropInTheTown(const Session& session, GameTestReply& reply) {
    // Happens once for the whole world, not once for a link: m_bDropped stays set and later makes
    // answerAccount() turn down the return of the role. The reply is kept, and the link is closed
    // after it.
    if (m_eFault == Fault::LinkDrop && session.mapId == kTownMap && !m_bDropped) {
        m_bDropped = true;
        reply.after = GameTestReply::After::CloseLink;
    }
}

// Expects the caller to hold the mutex, as all callers below answerGame() do; locking here again
// would block, since std::mutex is not recursive. The error repeats the main and sub type of the
// request, which ties it to what was asked, and the cause is the text for the player.
GameTestReply LocalWorld::refusal(const GameTestMessage& message, int code, const std::string& cause) {
    ++m_uRefusals;
    // The world's log says what it refused and why.
    std::fprintf(stderr, "world: refused %d/%d on link %zu: %s\n", message.mainType, message.subType, message.client,
                 cause.c_str());
    ERROR_ProtocolError error;
    error.setFlag(-1);
    error.setMainType(message.mainType);
    error.setSubType(message.subType);
    error.setCode(code);
    error.setCause(cause);
    return GameTestReply::of(error);
}

bool LocalWorld::answerGame(const GameTestMessage& message, GameTestReply& reply) {
    // The heartbeat is the server's own.
    if (message.mainType == 80 && message.subType == 4) return false;
    // Held for the whole answer, so requests of different links are handled one after another.
    // Nothing called from here may use the public getters of this class, which take the same
    // mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    // What the answer tells the client about the role, the world keeps for the next login.
    const bool answered = answerRequest(message, reply);
    if (answered) m_tRole.follow(reply);
    return answered;
}

// A true result means that reply is filled, be it an answer or a refusal; false leaves the request
// unanswered. The order of the branches matters, because main types are shared: some branches take
// a few sub types, and others pass on what their part does not play to the ones below.
bool LocalWorld::answerRequest(const GameTestMessage& message, GameTestReply& reply) {
    // The first message of a link creates its session here, with neither account nor role logged
    // in.
    Session& session = m_mSessions[message.client];
    if (message.message == nullptr || !message.decodeProblem.empty()) {
        reply = refusal(message, kUnreadable, u8"\u65e0\u6cd5\u8bc6\u522b\u7684\u8bf7\u6c42");
        return true;
    }
    // Comes before the checks for a role, since these are the messages that log one in.
    if (message.mainType == 10) return answerAccount(message, session, reply);
    if (message.mainType == WorldPrayer::kMainType) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return m_tPrayer.answer(message, reply);
    }
    if (message.mainType == WorldDivination::kMainType) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        // There are three outcomes: an answer, a refusal with its reason in the text, or, when the
        // text stays empty, no answer at all.
        std::string refused;
        if (m_tDivination.answer(message, reply, refused)) return true;
        if (refused.empty()) return false;
        reply = refusal(message, kNotAllowed, refused);
        return true;
    }
    if ((message.mainType == 20 && (message.subType == 75 || message.subType == 78)) ||
        (message.mainType == 102 && (message.subType == 7 || message.subType == 15))) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        // The ranking keeps no role of its own: level, power, guild, title and fellow members are
        // handed over as they are at this moment.
        return WorldRanking::answer(
            message, {m_tRole.level(), m_tRole.power(), m_tRole.guild(), WorldRole::title(), guildMembers()}, reply);
    }
    if (message.mainType == WorldRecruit::kMainType) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        // What the recruitment does not play goes on to the mercenary screen's answers below.
        if (WorldRecruit::answer(message, m_tBag, m_vHired, reply)) return true;
    }
    if (message.mainType == WorldArena::kMainType) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return WorldArena::answer(message, m_tRole.power(), reply);
    }
    // The adventure shares main type 32 with the guild, so it is asked first; answerGuild() would
    // leave its sub types unanswered unless it plays them itself.
    if (message.mainType == 32 && WorldAdventure::plays(message.subType))
        return answerAdventure(message, session, reply);
    if (message.mainType == 32) return answerGuild(message, session, reply);
    // The battle's own requests after its start (24/1 is the map's: the enemy must be there).
    if (message.mainType == 24 && message.subType != 1) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return m_tBattle.answer(message, reply);
    }
    if (message.mainType == 38) return answerMail(message, session, reply);
    if (WorldPlot::handles(message.mainType, message.subType)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return WorldPlot::answer(message, reply);
    }
    if (message.mainType == 19 && message.subType == 16) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        reply = GameTestReply::withMessages({acceptableTasks()});
        return true;
    }
    if (message.mainType == 22 || (message.mainType == 21 && message.subType == 45)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return WorldChat::answer(message, reply);
    }
    if ((message.mainType == 28 &&
         (message.subType == 4 || message.subType == 7 || message.subType == 104)) ||
        (message.mainType == 21 &&
         (message.subType == 20 || message.subType == 84 || message.subType == 111))) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        // Main type 28 enters this branch with sub types 4, 7 and 104 only, so 20 here is the one
        // of main type 21. It is handled apart because it needs the forge and the role's power
        // besides the bag.
        if (message.subType == 20) {
            reply = m_tBag.takeOnOff(message, m_tForge, m_tRole.power());
            return true;
        }
        return m_tBag.answer(message, reply);
    }
    // Stands before the award and activity branches because the first-recharge request is 12/1 and
    // they take main type 12 as a whole.
    if (isShopRequest(message)) return answerShop(message, session, reply);
    if (WorldMall::handles(message.mainType, message.subType)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return m_tMall.answer(message, reply);
    }
    if (message.mainType == 11 || message.mainType == 12) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        // What the awards do not play goes on: main type 12 reaches the activities below, while 11
        // finds no later branch of its own and ends in answerMap(), which leaves it unanswered.
        if (m_tAward.answer(message, reply)) return true;
    }
    if (message.mainType == 12 || message.mainType == 13 || message.mainType == 14 ||
        (message.mainType == 19 && message.subType == 22) ||
        (message.mainType == 21 && message.subType == 119)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        std::string cause;
        // A false result means that the request is not played. A true one with a cause is a
        // refusal, so the reply must be replaced before it is returned; the forge below follows
        // the same pattern.
        if (!m_tActivity.answer(message, reply, cause)) return false;
        if (!cause.empty()) reply = refusal(message, kUnreadable, cause);
        return true;
    }
    if (WorldCommonCopy::handles(message.mainType, message.subType)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return m_tCommonCopy.answer(message, reply);
    }
    if (WorldIllusion::handles(message.mainType, message.subType)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return m_tIllusion.answer(message, reply);
    }
    if (message.mainType == 108) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        if (WorldCopy::answer(message, reply)) return true;
        // The area has the elite chapter only.
        if (message.subType == 13) {
            reply = refusal(message, kNoSuchChapter, u8"\u6ca1\u6709\u8fd9\u4e2a\u7ae0\u8282");
            return true;
        }
        return false;
    }
    if (message.mainType == 109) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        std::string cause;
        // Here a cause comes with a false result, the other way round from the activities and the
        // forge: true is a finished answer, false with a cause a refusal, and false without one no
        // answer.
        if (WorldCopy::answerBoss(message, session.mapId, reply, cause)) return true;
        if (cause.empty()) return false;
        reply = refusal(message, kNotHere, cause);
        return true;
    }
    if (message.mainType == 70 || (message.mainType == 21 && message.subType == 76)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        std::string cause;
        if (!m_tForge.answer(message, reply, cause)) return false;
        if (!cause.empty()) reply = refusal(message, kNoSuchPiece, cause);
        return true;
    }
    if (message.mainType == WorldVeins::kMainType && WorldVeins::handles(message.subType)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        if (m_tVeins.answer(message, reply)) return true;
    }
    if (message.mainType == WorldStar::kMainType && WorldStar::handles(message.subType)) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return m_tStar.answer(message, reply);
    }
    if (message.mainType == WorldMercenary::kMainType) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        // Takes main type messages that the recruitment above did not answer as well as its own;
        // what it does not play falls through to the map, which leaves it unanswered.
        if (WorldMercenary::answer(message, m_tBag, reply)) return true;
    }
    if (message.mainType == WorldSkills::kMainType) {
        if (!session.role) {
            reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
            return true;
        }
        return m_tSkills.answer(message, reply);
    }
    return answerMap(message, session, reply);
}

// Leaves out the role's own id, because the ranking gets the role's figures separately. Before a
// guild is founded the list is empty.
std::vector<int> LocalWorld::guildMembers() const {
    std::vector<int> ids;
    if (!m_bGuildFounded) return ids;
    for (const WorldGuildHall::Player& member : m_tGuildHall.members()) {
        if (member.id != kRoleId) ids.push_back(member.id);
    }
    return ids;
}

bool LocalWorld::answerMail(const GameTestMessage& message, const Session& session, GameTestReply& reply) {
    if (!session.role) {
        reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
        return true;
    }
    if (message.subType == 7) {
        auto* asked = message.as<MAIL_GetMailDetail>();
        // Only a detail request for an unknown id is refused here. The check comes first so that
        // WorldMail::answer() is asked for mails that exist.
        if (asked != nullptr && WorldMail::find(asked->getMailId()) == nullptr) {
            reply = refusal(message, kNoSuchMail, u8"\u90ae\u4ef6\u4e0d\u5b58\u5728");
            return true;
        }
    }
    return WorldMail::answer(message, reply);
}

bool LocalWorld::answerAdventure(const GameTestMessage& message, const Session& session,
                                 GameTestReply& reply) {
    if (!session.role) {
        reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
        return true;
    }
    // Without a founded guild the adventure is not asked at all. Both that case and a request it
    // turns down end in the same refusal, so this method gives some answer to each message.
    if (!m_bGuildFounded || !WorldAdventure::answer(message, kFoundedGuildId, reply)) {
        reply = refusal(message, kNoGuild, u8"\u6ca1\u6709\u8fd9\u4e2a\u516c\u4f1a");
    }
    return true;
}

// Used by the game handler to keep the log quiet about messages that need no answer. It does not
// decide whether they are answered; a type missing here would just add a line to the log.
bool LocalWorld::isReport(const GameTestMessage& message) {
    // The heartbeat, the account's logout, the role's position, the client's operation log, and the
    // ask for the other players near the role, of whom this area has none.
    return (message.mainType == 80 && message.subType == 4) || (message.mainType == 10 && message.subType == 27) ||
           (message.mainType == 21 && message.subType == 92) ||
           (message.mainType == 20 && message.subType == 120) || (message.mainType == 21 && message.subType == 47);
}

// Has to match the branches of answerShop(), which tests for 106 and 12 and takes anything else as
// the request for the VIP pages. A new pair added here needs its own branch there.
bool LocalWorld::isShopRequest(const GameTestMessage& message) {
    return (message.mainType == 106 && message.subType == 6) ||
           (message.mainType == 12 && message.subType == 1) ||
           (message.mainType == 21 && message.subType == 109);
}

bool LocalWorld::answerShop(const GameTestMessage& message, const Session& session, GameTestReply& reply) {
    if (!session.role) {
        reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
        return true;
    }
    if (message.mainType == 106) {
        // Six products of the channel, whatever channel asks: amounts, bonuses and prices.
        PURCHASE_SendProductIdList list;
        // The lists run in parallel, one position to a product: the third is "world.d680" with
        // icon "680", price 68 and bonus 80. They must keep the same length and order.
        list.setIds(arrayOf<std::string>(
            {"world.d60", "world.d300", "world.d680", "world.d1280", "world.d3280", "world.d6480"}));
        list.setIcons(arrayOf<std::string>({"60", "300", "680", "1280", "3280", "6480"}));
        list.setPices(arrayOf<int>({6, 30, 68, 128, 328, 648}));
        list.setReward(arrayOf<int>({0, 30, 80, 180, 500, 1100}));
        list.setPriceunit("CNY");
        reply = GameTestReply::of(list);
        return true;
    }
    if (message.mainType == 12) {
        // The first-recharge reward: three stacks on its picture (ten potions, five scrolls and two
        // red gems), not claimable before a payment.
        REWARD_GetRewardListOk list;
        list.setRechargeRewardId(arrayOf<int>({7101, 7102, 7103}));
        list.setRechargeRewardIcon(arrayOf<int>({kShopIcons[0], kShopIcons[1], kShopIcons[2]}));
        list.setRechargeRewardNum(arrayOf<int>({10, 5, 2}));
        list.setCanPrize(false);
        list.setIconId(kFirstChargePicture);
        reply = GameTestReply::of(list);
        return true;
    }
    // The VIP pages: ten levels with their privileges and gifts, the first two claimed.
    const char* const privileges[] = {
        u8"\u6bcf\u65e5\u4f53\u529b+10&\u626b\u8361\u6b21\u6570+1",
        u8"\u6bcf\u65e5\u4f53\u529b+20&\u626b\u8361\u6b21\u6570+2",
        u8"\u6bcf\u65e5\u4f53\u529b+30&\u626b\u8361\u6b21\u6570+3&\u5546\u5e97<cff4040>\u4e5d\u6298</c>",
    };
    std::vector<std::string> functions;
    std::vector<std::vector<records::VipGiftItem>> gifts;
    const char* const names[] = {u8"\u91d1\u5e01\u888b", u8"\u4f53\u529b\u836f", u8"\u7ecf\u9a8c\u4e66"};
    const int32_t giftIcons[] = {kGoldBagIcon, kPotionIcon, kScrollIcon};
    for (int level = 1; level <= 10; ++level) {
        // Levels from 3 on share the last text: level 7 gives index min(7, 3) - 1 = 2. The parts
        // of a text are divided by '&'.
        functions.push_back(privileges[std::min(level, 3) - 1]);
        std::vector<records::VipGiftItem> items;
        // The number of gifts goes 2, 3, 1 and repeats: level 1 gives 1 + 1, level 2 gives 1 + 2,
        // level 3 gives 1 + 0. It stays within the three names and icons that k indexes.
        for (int k = 0; k < 1 + level % 3; ++k) {
            records::VipGiftItem item;
            // Level 2 with k = 1 gives id 7200 + 20 + 1 = 7221 and a count of 2 * 2 = 4. As k
            // stays below 10, ids of different levels do not meet.
            item.itemId = 7200 + level * 10 + k;
            item.name = names[k];
            item.iconId = giftIcons[k];
            item.count = level * (k + 1);
            items.push_back(item);
        }
        gifts.push_back(items);
    }
    PLAYER_VipContentDetail content;
    content.setPreVipExp(0);
    content.setEndVipExp(kRoleVipLevelupExp);
    content.setRebateExp(DynArray<int>(0));
    content.setToNextVipDesc(kRoleNextVip);
    content.setToNextRebateDesc("");
    content.setVipFunction(arrayOf(functions));
    content.setVipPrize(arrayOf(functions));
    // Bits 0 and 1 are set, one for each of the two claimed levels.
    content.setReceive(0x3);
    content.setHasRebates(DynArray<signed char>(0));
    content.setPrize(records::vipGiftBytes(gifts));
    reply = GameTestReply::of(content);
    return true;
}

// The steps build on each other within a link's session: 20 logs the account in, 12 and 22 need
// that, and 22 sets the role that the other parts of the world ask for. 24 sets both at once after
// a lost link, and 27 clears them.
bool LocalWorld::answerAccount(const GameTestMessage& message, Session& session, GameTestReply& reply) {
    const std::string notLoggedIn = u8"\u8bf7\u5148\u767b\u5f55";
    switch (message.subType) {
        case 20: {
            auto* login = message.as<ACCOUNT_Login>();
            if (login == nullptr) return false;
            if (!isTheAccount(login->getAccountName(), login->getPassword(), login->getIsChannelLogon() != 0)) {
                // A failed login takes back an earlier good one on this link, so the role list and
                // the role login are refused until the account is given correctly again.
                session.account = false;
                reply = refusal(message, kBadAccount, u8"\u8d26\u53f7\u6216\u5bc6\u7801\u9519\u8bef");
                return true;
            }
            session.account = true;
            ACCOUNT_LoginOk ok;
            ok.setEmail(std::string(kAccount) + "@world.test");
            reply = GameTestReply::of(ok);
            return true;
        }
        case 12: {
            if (!session.account) {
                reply = refusal(message, kNotLoggedIn, notLoggedIn);
                return true;
            }
            ACCOUNT_SendRoleActorList list;
            list.setActorCount(1);
            list.setActorName(arrayOf<std::string>({kRoleName}));
            list.setActorJob(arrayOf<signed char>({static_cast<signed char>(kRoleJob)}));
            list.setLevel(arrayOf<signed char>({static_cast<signed char>(m_tRole.level())}));
            // Names the town whatever map was last visited, because the role login below starts
            // there.
            list.setCurrMap(arrayOf<std::string>({kTownMapName}));
            reply = GameTestReply::of(list);
            return true;
        }
        case 22: {
            auto* login = message.as<ACCOUNT_RoleActorLogin>();
            if (login == nullptr) return false;
            if (!session.account) {
                reply = refusal(message, kNotLoggedIn, notLoggedIn);
                return true;
            }
            if (login->getPlayerName() != kRoleName) {
                reply = refusal(message, kNoSuchRole, u8"\u89d2\u8272\u4e0d\u5b58\u5728");
                return true;
            }
            session.role = true;
            session.mapId = kTownMap;
            // Kept outside the session, since a lost link comes back as a new link with a new
            // session; the return of the role in case 24 reads it.
            m_nLastMap = kTownMap;
            ACCOUNT_RoleActorLoginOk ok;
            ok.setPlayerId(kRoleId);
            ok.setPlayerName(kRoleName);
            ok.setMapId(static_cast<short>(kTownMap));
            ok.setX(static_cast<short>(kTownStartX));
            ok.setY(static_cast<short>(kTownStartY));
            // The data is put together at each login from the live parts, so sales, forging, hired
            // mercenaries and the won battle show again after logging in anew.
            ok.setPlayerData(playerData(m_tForge, m_tBag, m_tRole, m_vHired, m_tBattle.enemyBeaten()));
            ok.setSessionId(kRoleId);
            ok.setMaxLevel(60);
            ok.setGuildId(m_bGuildFounded ? kFoundedGuildId : 0);
            ok.setTokenAmount(m_tRole.diamonds());
            ok.setVipLevel(static_cast<signed char>(kRoleVipLevel));
            ok.setVipExp(kRoleVipExp);
            ok.setVipLevelupExp(kRoleVipLevelupExp);
            ok.setNextVipDesc(kRoleNextVip);
            // Then the unread mail count, which shows the heads-up layer's mail button, and the reward
            // icons that follow the role's data (the first-recharge and seven-day icons show).
            // Then the chat of the town: two lines and the history batch (the world cannot push them later).
            std::vector<Bytes> messages = {GamePacketWriter::messageBytes(ok), WorldMail::newMailNotify(),
                                           WorldActivity::iconShowBytes()};
            for (Bytes& chat : WorldChat::afterLogin()) messages.push_back(std::move(chat));
            reply = GameTestReply::withMessages(messages);
            return true;
        }
        case 27: {
            // The account's logout: the link's account and role are out; nothing is answered.
            if (message.as<ACCOUNT_Logout>() == nullptr) return false;
            std::fprintf(stderr, "world: link %zu logged out\n", message.client);
            // Resets the session of this link alone. The last map and all that the role has gained
            // stay with the world, and the false result means that no reply is sent.
            session = Session();
            return false;
        }
        case 24: {
            // After a lost link: the role back where it stood, unless the world is the one that
            // dropped it, which takes no role back.
            auto* again = message.as<ACCOUNT_RoleActorReLogin>();
            if (again == nullptr) return false;
            // Both conditions are needed: the fault must be chosen and the drop must have
            // happened. Before the drop, a return is handled like any other.
            if (m_eFault == Fault::LinkDrop && m_bDropped) {
                ACCOUNT_RoleActorReLoginError refused;
                refused.setErrorCode(1);
                reply = GameTestReply::of(refused);
                return true;
            }
            // The account is checked with the channel form allowed, so a user who came in through
            // a channel can return as well as the plain account.
            if (!isTheAccount(again->getAccountName(), again->getPassWord(), true) ||
                again->getPlayerName() != kRoleName) {
                reply = refusal(message, kBadAccount, u8"\u8d26\u53f7\u6216\u5bc6\u7801\u9519\u8bef");
                return true;
            }
            session.account = true;
            session.role = true;
            // The last map is 0 as long as no role has logged in or returned through a door, and
            // then the town is used.
            session.mapId = m_nLastMap != 0 ? m_nLastMap : kTownMap;
            ACCOUNT_RoleActorLoginOk ok;
            ok.setPlayerId(kRoleId);
            ok.setPlayerName(kRoleName);
            ok.setMapId(static_cast<short>(session.mapId));
            ok.setPlayerData(playerData(m_tForge, m_tBag, m_tRole, m_vHired, m_tBattle.enemyBeaten()));
            ok.setTokenAmount(m_tRole.diamonds());
            ok.setSessionId(kRoleId);
            ok.setGuildId(m_bGuildFounded ? kFoundedGuildId : 0);
            reply = GameTestReply::of(ok);
            return true;
        }
        default:
            return false;
    }
}

bool LocalWorld::answerMap(const GameTestMessage& message, Session& session, GameTestReply& reply) {
    // Tested before the login, so a request that the area does not play goes unanswered even
    // without a role, while one that it does play is refused until the role is in.
    const bool played = (message.mainType == 21 && message.subType == 91) ||
                        (message.mainType == 20 && (message.subType == 65 || message.subType == 71 ||
                                                    message.subType == 102 || message.subType == 104)) ||
                        (message.mainType == 24 && message.subType == 1);
    if (!played) return false;  // what the area does not play goes unanswered
    if (!session.role) {
        reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
        return true;
    }
    const std::string notHere = u8"\u4e0d\u5728\u8fd9\u91cc";
    if (message.mainType == 21) {
        auto* list = message.as<PLAYER_GetMapNpcList>();
        // The map in the request must be the one the world has for this link. A client that asks
        // for another map, or a message of another kind, gets a refusal and no list.
        if (list == nullptr || list->getMapId() != session.mapId) {
            reply = refusal(message, kNotHere, notHere);
            return true;
        }
        reply = GameTestReply::withMessages({refreshOf(session.mapId, m_tBattle.enemyBeaten())});
        dropInTheTown(session, reply);
        return true;
    }
    if (message.mainType == 24) {
        auto* request = message.as<BATTLE_Request>();
        // Starts a fight only in the field and only with the wolf king's id; the later messages of
        // the fight go straight to the battle from answerRequest().
        if (request == nullptr || session.mapId != kFieldMap || request->getMonsterId() != kEnemyNpcId) {
            reply = refusal(message, kNotHere, notHere);
            return true;
        }
        return m_tBattle.answer(message, reply);
    }
    switch (message.subType) {
        case 102: {
            OPERATION_SendMapDefaultPos pos;
            pos.setMapId(static_cast<short>(session.mapId));
            pos.setX(static_cast<short>(session.mapId == kTownMap ? kTownStartX : kFieldStartX));
            pos.setY(static_cast<short>(session.mapId == kTownMap ? kTownStartY : kFieldStartY));
            reply = GameTestReply::of(pos);
            return true;
        }
        case 104: {
            auto* asked = message.as<OPERATION_GetMapSoundDetail>();
            OPERATION_SendMapSoundDetail sound;
            sound.setMapId(asked != nullptr ? asked->getMapId() : static_cast<short>(session.mapId));
            sound.setSoundName("music" + std::to_string(session.mapId) + ".mp3");
            reply = GameTestReply::of(sound);
            return true;
        }
        case 65: {
            // The village head speaks; a signpost says where its door leads.
            auto* touch = message.as<OPERATION_TouchNpc>();
            // The recruiter answers with a screen instead of words, so he is dealt with before the
            // table of speakers and has no row in it.
            if (touch != nullptr && session.mapId == kTownMap && touch->getNpcId() == kRecruiterNpcId) {
                reply = WorldRecruit::openScreen();
                return true;
            }
            struct Speaker {
                int map;
                int32_t id;
                const char* title;
                const char* words;
            } const speakers[] = {
                {kTownMap, kFriendNpcId, kFriendNpcName, kFriendNpcTalk},
                {kTownMap, kTownSignId, kDoorName, kTownSignText},
                {kFieldMap, kFieldSignId, kTownMapName, kFieldSignText},
            };
            const Speaker* speaker = nullptr;
            for (const Speaker& candidate : speakers) {
                // The map and the id must both fit, so an NPC of the other map cannot be spoken to
                // from here. A message that did not give a touch finds no speaker and is refused
                // below.
                if (touch != nullptr && session.mapId == candidate.map && touch->getNpcId() == candidate.id) {
                    speaker = &candidate;
                }
            }
            if (speaker == nullptr) {
                reply = refusal(message, kNotHere, notHere);
                return true;
            }
            OPERATION_TouchNpcResult result;
            result.setMapNpcId(speaker->id);
            result.setTexts(DynArray<std::string>(0));
            result.setCmd(DynArray<std::string>(0));
            result.setParams(DynArray<int>(0));
            result.setContext(speaker->words);
            result.setTitle(speaker->title);
            result.setIconIds(DynArray<int>(0));
            reply = GameTestReply::of(result);
            return true;
        }
        case 71: {
            auto* door = message.as<OPERATION_TouchDoor>();
            // At most one of the two flags is true, since they ask for different maps. They are
            // worked out before the session changes and keep telling which side the role came
            // from.
            const bool town = door != nullptr && session.mapId == kTownMap && door->getDoorId() == kDoorId;
            const bool field = door != nullptr && session.mapId == kFieldMap && door->getDoorId() == kFieldDoorId;
            if (!town && !field) {
                reply = refusal(message, kNotHere, notHere);
                return true;
            }
            // From here on the session holds the new map, so the positions below are chosen by the
            // flag. Going back to the town uses the return point, not the start point of a login.
            session.mapId = town ? kFieldMap : kTownMap;
            m_nLastMap = session.mapId;
            OPERATION_SendGotoMap go;
            go.setMapID(static_cast<short>(session.mapId));
            go.setX(static_cast<short>(town ? kFieldStartX : kTownReturnX));
            go.setY(static_cast<short>(town ? kFieldStartY : kTownReturnY));
            go.setLoadui(0);
            go.setMirrorId(0);
            go.setMapType(0);
            reply = GameTestReply::of(go);
            return true;
        }
        default:
            return false;
    }
}

bool LocalWorld::answerGuild(const GameTestMessage& message, Session& session, GameTestReply& reply) {
    const bool hall = message.subType == 56 || message.subType == 12 || message.subType == 14;
    const bool played = message.subType == 55 || message.subType == 39 || message.subType == 3 ||
                        message.subType == 8 || hall;
    // Other sub types of main type 32 are left unanswered, before the login is looked at.
    if (!played) return false;
    if (!session.role) {
        reply = refusal(message, kNotLoggedIn, u8"\u8bf7\u5148\u767b\u5f55");
        return true;
    }
    const std::string hasGuild = u8"\u4f60\u5df2\u7ecf\u6709\u516c\u4f1a\u4e86";  // you have a guild already
    if (hall) {
        // The hall's lists and answers are the founded guild's alone.
        int asked = kFoundedGuildId;
        if (auto* members = message.as<COMMUNITY_GetCommunityMemberListNew>()) asked = members->getCommunityId();
        if (auto* applicants = message.as<COMMUNITY_GetApprovingMemberList>()) asked = applicants->getCommunityId();
        if (auto* answer = message.as<COMMUNITY_ApproveMember>()) asked = answer->getCommunityId();
        if (!m_bGuildFounded || asked != kFoundedGuildId) {
            reply = refusal(message, kNoGuild, u8"\u6ca1\u6709\u8fd9\u4e2a\u516c\u4f1a");
            return true;
        }
        // The hall gets the role's present level and power before it answers, since both may have
        // changed after the last request.
        m_tGuildHall.follow(m_tRole.level(), m_tRole.power());
        return m_tGuildHall.answer(message, reply);
    }
    switch (message.subType) {
        case 55: {
            auto* asked = message.as<COMMUNITY_GetCommunityListNew>();
            if (asked == nullptr) return false;
            // The founded guild heads the list; the area's guilds follow by rank.
            std::vector<WorldGuild> guilds;
            if (m_bGuildFounded) {
                guilds.push_back({kFoundedGuildId, m_tRole.guild().c_str(), kRoleName, kFoundedGuildLevel,
                                  m_tGuildHall.memberCount(), kFoundedGuildMemberLimit, 0, false});
            }
            guilds.insert(guilds.end(), std::begin(kGuilds), std::end(kGuilds));
            // Rounds up: five guilds at four to a page would give (5 + 4 - 1) / 4 = 2 pages. The
            // page asked for is then held between 1 and the last one, so 0 shows the first page
            // and too large a number the last.
            const int pages = static_cast<int>((guilds.size() + kGuildsPerPage - 1) / kGuildsPerPage);
            const int page = std::max(1, std::min(pages, asked->getPageNumber()));
            std::vector<int> ids, levels, members, limits, funds, ranks;
            std::vector<std::string> names, presidents;
            std::vector<unsigned char> accepting;
            // The index runs over the whole list, not over the page, so the founded guild is found
            // at 0 and the ranks go on from page to page. The upper bound cuts a last page that is
            // not full.
            for (int i = (page - 1) * kGuildsPerPage; i < std::min<int>(page * kGuildsPerPage, guilds.size()); ++i) {
                const WorldGuild& guild = guilds[static_cast<size_t>(i)];
                const bool founded = m_bGuildFounded && i == 0;
                ids.push_back(guild.id);
                names.push_back(guild.name);
                presidents.push_back(guild.president);
                levels.push_back(guild.level);
                members.push_back(guild.members);
                limits.push_back(guild.memberLimit);
                funds.push_back(guild.funds);
                accepting.push_back(guild.accepting ? 1 : 0);
                // The founded guild gets rank 0 and does not push the others down: with it the
                // first guild of the area stands at index 1 and gets 1, without it at index 0 and
                // gets 0 + 1 = 1.
                ranks.push_back(founded ? 0 : i + (m_bGuildFounded ? 0 : 1));
            }
            COMMUNITY_SendCommunityList list;
            list.setCommunityId(arrayOf(ids));
            list.setCommunityName(arrayOf(names));
            list.setLevel(arrayOf(levels));
            list.setPresidentName(arrayOf(presidents));
            list.setMemberCount(arrayOf(members));
            list.setTotalMember(arrayOf(limits));
            list.setIsAcceptMember(arrayOf(accepting));
            list.setMoney(arrayOf(funds));
            list.setRank(arrayOf(ranks));
            list.setIsCommunityMember(m_bGuildFounded ? 1 : 0);
            list.setPageNumber(page);
            list.setTotalNumber(pages);
            reply = GameTestReply::of(list);
            return true;
        }
        case 39: {
            // Uses the same flag as the founding itself in case 3, so a right granted here holds
            // there unless another link founds the guild in between.
            if (m_bGuildFounded) {
                COMMUNITY_CheckRightFailed refused;
                refused.setErrorMsg(hasGuild);
                reply = GameTestReply::of(refused);
            } else {
                COMMUNITY_CheckRightOk granted;
                reply = GameTestReply::of(granted);
            }
            return true;
        }
        case 3: {
            auto* create = message.as<COMMUNITY_CreateCommunity>();
            if (create == nullptr) return false;
            if (m_bGuildFounded) {
                reply = refusal(message, kHasGuild, hasGuild);
                return true;
            }
            // Both texts are checked before anything changes, so a refused founding leaves the
            // role without a guild and can be tried again.
            if (create->getCommunityName().empty() || create->getDeclaration().empty()) {
                reply = refusal(message, kEmptyText, u8"\u540d\u79f0\u548c\u5ba3\u8a00\u4e0d\u80fd\u4e3a\u7a7a");
                return true;
            }
            // Belongs to the world and not to the session, so all links see the guild from now on,
            // and a second founding is refused.
            m_bGuildFounded = true;
            m_tRole.joinGuild(create->getCommunityName());
            m_strGuildDeclaration = create->getDeclaration();
            COMMUNITY_CreateCommunityOk founded;
            founded.setCommunityId(kFoundedGuildId);
            founded.setCommunityName(m_tRole.guild());
            reply = GameTestReply::of(founded);
            return true;
        }
        // Reached by sub type 8 alone: the test at the top lets no others in, and the hall's three
        // have returned before the switch.
        default: {
            auto* enter = message.as<COMMUNITY_EnterCommunity>();
            if (enter == nullptr) return false;
            if (!m_bGuildFounded || enter->getCommunityId() != kFoundedGuildId) {
                reply = refusal(message, kNoGuild, u8"\u6ca1\u6709\u8fd9\u4e2a\u516c\u4f1a");
                return true;
            }
            COMMUNITY_EnterCommunityOk details;
            details.setCommunityId(kFoundedGuildId);
            details.setCommunityName(m_tRole.guild());
            details.setPresidentName(kRoleName);
            details.setMemberCount(m_tGuildHall.memberCount());
            details.setTotalMember(kFoundedGuildMemberLimit);
            details.setLevel(kFoundedGuildLevel);
            details.setMoney(0);
            details.setTaskLevel(1);
            details.setExperience(0);
            details.setNextExperience(1000);
            details.setPosition(0);  // the founder presides
            details.setContribute(0);
            details.setNotice("");
            details.setDeclaration(m_strGuildDeclaration);
            reply = GameTestReply::of(details);
            return true;
        }
    }
}

}  // namespace peer::world
