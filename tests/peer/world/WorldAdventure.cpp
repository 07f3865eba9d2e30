/*
 * Answers three guild requests from two constant tables, one of adventure tasks and one of offer
 * rewards. The messages want one list per field, so column() turns the rows of a table into such
 * lists, and position i of every list in a reply comes from row i. plays() names the sub types
 * that answer() has cases for, and the two have to be kept in step.
 */
#include "peer/world/WorldAdventure.h"

#include <string>

#include "COMMUNITY.h"
#include "peer/world/WorldMail.h"

namespace peer::world {

namespace {

// One adventure task of the list.
struct Task {
    int id;
    int type;
    const char* name;
    signed char quality;
    int multiple;
    signed char state;  // 0 offered, 1 running, 2 finished
    // The finished task carries 0 here and in finishToken, as nothing is left to wait for or to
    // pay off.
    int finishTime;     // seconds
    int contribute;
    signed char rewardType;  // 1 experience, 2 training points, 3 faith
    int rewardValue;
    int finishToken;
};
// The order of the rows is the order in the reply. Adding a row lengthens all the lists at once,
// because column() takes its length from the table.
const Task kTasks[] = {
    {501, 1, u8"山谷狼踪", 2, 2, 0, 1800, 20, 1, 500, 10},
    {502, 3, u8"古道巡逻", 3, 1, 1, 1500, 30, 2, 80, 15},
    {503, 4, u8"林中采药", 4, 3, 2, 0, 40, 3, 60, 0},
    {504, 6, u8"烽火之地", 5, 1, 0, 3600, 50, 1, 1200, 30},
};
// Set by hand and sent beside kTasksPerDay as 4 of 5; it does not follow from the number of rows
// above.
constexpr int kTasksLeft = 4;
constexpr int kRefreshSeconds = 3600;

// One offer reward of the guild; its kind is its name.
struct Offer {
    int id;
    // Sent as the task name of the offer.
    const char* kind;
    int vitality;
    signed char state;
    signed char action;  // 0 nothing yet, 1 activate, 3 quick reward
    int reward;
    int activateToken;
    int propToken;
    int itemId;
    int itemCount;
};
// The action has to fit the rest of its row: 601 has full activity and state 0, so it offers
// activation (1), while 602 has state 1 and offers the quick reward (3) with its reward of 45.
const Offer kOffers[] = {
    {601, u8"狩猎", 100, 0, 1, 0, 50, 10, 8801, 3},
    {602, u8"巡逻", 100, 1, 3, 45, 50, 10, 8802, 1},
    // Not yet at full activity: it cannot be activated.
    {603, u8"采集", 60, 0, 0, 0, 50, 10, 8803, 2},
};

// Writes the award as a JSON array holding one object; offer 601 gives item 8801 with a count of
// 3. The values are all numbers, so nothing needs escaping.
std::string awardText(const Offer& offer) {
    return "[{\"itemId\":" + std::to_string(offer.itemId) +
           ",\"iconId\":" + std::to_string(WorldMail::kIconId) +
           ",\"itemCount\":" + std::to_string(offer.itemCount) + "}]";
}

// Reads one field from each row. T is named by the caller because it cannot be deduced from the
// arguments, while N comes from the array itself, so this takes real arrays and not pointers.
template <typename T, typename Row, size_t N, typename Field>
DynArray<T> column(const Row (&rows)[N], Field field) {
    DynArray<T> out(static_cast<int>(N));
    for (size_t i = 0; i < N; ++i) out[static_cast<int>(i)] = field(rows[i]);
    return out;
}

}  // namespace

// True here does not promise an answer: the task info can still be turned down by answer() for its
// guild.
bool WorldAdventure::plays(int subType) {
    return subType == 49 || subType == 51 || subType == 61;
}

bool WorldAdventure::answer(const GameTestMessage& request, int guildId, GameTestReply& reply) {
    switch (request.subType) {
        case 49: {
            auto* asked = request.as<COMMUNITY_GetTaskInfo>();
            // The null test guards the read of the guild id. Returning here leaves reply
            // untouched, so the caller can still answer in its own way.
            if (asked == nullptr || asked->getCommunityId() != guildId) return false;
            COMMUNITY_GetTaskInfoOk info;
            info.setLevel(kLevel);
            info.setUpgradeMoney(kUpgradeMoney);
            info.setMoney(0);
            info.setCurrentTaskNum(kTasksPerDay);
            // The next level is shown as giving one task more a day: 6 after the present 5.
            info.setNextTaskNum(kTasksPerDay + 1);
            info.setRefreshToken(kRefreshToken);
            reply = GameTestReply::of(info);
            return true;
        }
        // Neither this list nor the offers below decode the request or look at guildId; the sub
        // type alone decides.
        case 51: {
            COMMUNITY_SendCommunityTaskList list;
            list.setTaskId(column<int>(kTasks, [](const Task& t) { return t.id; }));
            list.setTypeId(column<int>(kTasks, [](const Task& t) { return t.type; }));
            list.setTaskName(column<std::string>(kTasks, [](const Task& t) { return std::string(t.name); }));
            list.setQualityType(column<signed char>(kTasks, [](const Task& t) { return t.quality; }));
            list.setMultiple(column<int>(kTasks, [](const Task& t) { return t.multiple; }));
            list.setState(column<signed char>(kTasks, [](const Task& t) { return t.state; }));
            list.setFinishTime(column<int>(kTasks, [](const Task& t) { return t.finishTime; }));
            list.setContribute(column<int>(kTasks, [](const Task& t) { return t.contribute; }));
            list.setRewardType(column<signed char>(kTasks, [](const Task& t) { return t.rewardType; }));
            list.setRewardValue(column<int>(kTasks, [](const Task& t) { return t.rewardValue; }));
            list.setFinishToken(column<int>(kTasks, [](const Task& t) { return t.finishToken; }));
            list.setRemainTask(kTasksLeft);
            list.setTotalTask(kTasksPerDay);
            list.setRefreshTime(kRefreshSeconds);
            reply = GameTestReply::of(list);
            return true;
        }
        case 61: {
            COMMUNITY_SendCommunityRewardList list;
            list.setTaskId(column<int>(kOffers, [](const Offer& o) { return o.id; }));
            list.setTaskName(
                column<std::string>(kOffers, [](const Offer& o) { return std::string(o.kind); }));
            list.setVitality(column<int>(kOffers, [](const Offer& o) { return o.vitality; }));
            list.setState(column<signed char>(kOffers, [](const Offer& o) { return o.state; }));
            list.setAction(column<signed char>(kOffers, [](const Offer& o) { return o.action; }));
            list.setReward(column<int>(kOffers, [](const Offer& o) { return o.reward; }));
            list.setActivateToken(column<int>(kOffers, [](const Offer& o) { return o.activateToken; }));
            list.setPropToken(column<int>(kOffers, [](const Offer& o) { return o.propToken; }));
            // Each award is turned into its own JSON text, so the list holds one string per offer.
            list.setRewardItems(column<std::string>(kOffers, [](const Offer& o) { return awardText(o); }));
            reply = GameTestReply::of(list);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace peer::world
