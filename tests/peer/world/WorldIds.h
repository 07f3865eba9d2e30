// The facts of the small local world that its files and its game server must agree on:
// the server, the account and its role, the two maps with their NPCs and the door between
// them, and the battle the hostile NPC starts. Add here what both sides need.
#pragma once

#include <cstdint>

namespace peer::world {

// The one area in the server list.
inline constexpr int32_t kAreaId = 1;
inline constexpr const char* kServerName = u8"\u6668\u66e6\u4e00\u533a";  // the area's name
inline constexpr const char* kAccount = "player01";
inline constexpr const char* kPassword = "secret01";
inline constexpr const char* kServiceId = "1";  // the area's id in the server list
inline constexpr const char* kAreaCode = "cn1";

// The role.
inline constexpr int32_t kRoleId = 10001;
inline constexpr const char* kRoleName = u8"\u6d41\u4e91";  // the role's name
inline constexpr int32_t kRoleLevel = 12;
inline constexpr int32_t kRoleJob = 0;        // a warrior (jobs 0, 4, 8 and 12: warrior, priest, mage, ranger)
inline constexpr int32_t kRoleFigure = 40;    // "imageresource/<figure>" animation set

// Map one (the town) and map two (the field), "export/map<id>.m" on the HTTP side.
inline constexpr int32_t kTownMap = 5;
inline constexpr int32_t kFieldMap = 6;
inline constexpr int32_t kTownStartX = 640;  // the role's pixel position on entering the town
inline constexpr int32_t kTownStartY = 400;
inline constexpr const char* kTownMapName = u8"\u6668\u98ce\u9547";
inline constexpr const char* kFieldMapName = u8"\u5c71\u8c37";
inline constexpr int32_t kTownColumns = 21;  // both maps: 64-pixel tiles, all passable
inline constexpr int32_t kTownRows = 12;
inline constexpr int32_t kFieldColumns = 16;
inline constexpr int32_t kFieldRows = 10;
inline constexpr int32_t kFieldStartX = 224;  // the role's pixel position on coming through the door
inline constexpr int32_t kFieldStartY = 352;

// The friendly NPC in the town, with its dialog, and its figure.
inline constexpr int32_t kFriendNpcId = 2001;
inline constexpr int32_t kFriendNpcFigure = 41;
inline constexpr const char* kFriendNpcName = u8"\u8001\u6751\u957f";
inline constexpr int32_t kFriendNpcTileX = 13;
inline constexpr int32_t kFriendNpcTileY = 6;
inline constexpr const char* kFriendNpcDialog = u8"\u5e74\u8f7b\u4eba\uff0c\u5c71\u8c37\u91cc\u7684\u5996\u517d\u8d8a\u6765\u8d8a\u591a\u4e86\u3002";
// What he says when the role reaches him: those words first, on a line of their own, then the rest.
inline constexpr const char* kFriendNpcTalk =
    u8"\u5e74\u8f7b\u4eba\uff0c\u5c71\u8c37\u91cc\u7684\u5996\u517d\u8d8a\u6765\u8d8a\u591a\u4e86\u3002"
    u8"\n\u5c71\u8c37\u72fc\u738b\u5e26\u7740\u72fc\u7fa4\u5360\u4e86\u51fa\u6751\u7684\u8def\uff0c\u5546\u961f\u90fd\u4e0d\u6562\u8d70\u4e86\u3002\n\u4f60\u82e5\u6709\u80c6\u91cf\uff0c\u5c31\u4ece\u6751\u5b50\u4e1c\u8fb9\u7684\u95e8\u53bb\u5c71\u8c37\u770b\u770b\u5427\u3002";
// The village head's portrait in his dialog, served as "itemimage/itemImage_<id>.png".
inline constexpr int32_t kFriendNpcPortrait = 8001;

// The recruiter in the town, a soldier with a long blade: touched, it opens the recruit screen.
inline constexpr int32_t kRecruiterNpcId = 2005;
inline constexpr int32_t kRecruiterFigure = 42;
inline constexpr const char* kRecruiterNpcName = u8"\u4f63\u5175\u961f\u957f";
inline constexpr int32_t kRecruiterNpcTileX = 11;
inline constexpr int32_t kRecruiterNpcTileY = 8;

// The door from the town to the field.
inline constexpr int32_t kDoorId = 3001;
inline constexpr int32_t kDoorTileX = 16;
inline constexpr int32_t kDoorTileY = 8;
inline constexpr const char* kDoorName = u8"\u5c71\u8c37\u5165\u53e3";
// The door back from the field to the town, in view below the role's way in and clear of the
// heads-up panels, and where the role then stands in the town (beside the town's door, in the
// middle of the view).
inline constexpr int32_t kFieldDoorId = 3002;
inline constexpr int32_t kFieldDoorTileX = 6;
inline constexpr int32_t kFieldDoorTileY = 8;
inline constexpr int32_t kTownReturnX = 992;
inline constexpr int32_t kTownReturnY = 480;
// A door shows no name of its own: a signpost beside each one, an NPC named after where the
// door leads, says it. Touched, it says so too.
inline constexpr int32_t kSignFigure = 44;
// The figures of the role's mercenaries 77, 78 and 79, in the roster's order, on their screens
// and in battle: a soldier in green with a long blade, a ranger in red and leather, a priest in
// sky blue.
inline constexpr int32_t kMercenaryFigures[] = {45, 50, 51};
// The figures of the mercenaries the recruiter offers, one each: a warrior in stone grey, a
// ranger in leaf green, a mage in violet and a priest in white.
inline constexpr int32_t kRecruitFigures[] = {46, 47, 48, 49};
inline constexpr int32_t kTownSignId = 2003;
inline constexpr int32_t kTownSignTileX = 14;
inline constexpr int32_t kTownSignTileY = 8;
inline constexpr const char* kTownSignText = u8"\u7531\u6b64\u5411\u4e1c\uff0c\u8fdb\u5165\u5c71\u8c37\u3002";
inline constexpr int32_t kFieldSignId = 2004;
inline constexpr int32_t kFieldSignTileX = 7;
inline constexpr int32_t kFieldSignTileY = 8;
inline constexpr const char* kFieldSignText = u8"\u7531\u6b64\u56de\u5230\u6668\u98ce\u9547\u3002";

// The hostile NPC in the field: touching it starts the battle, which the role wins. On the map
// it has the four-legged figure it has in the battle (kMonsterFigure); once beaten it leaves
// the map.
inline constexpr int32_t kEnemyNpcId = 2002;
inline constexpr const char* kEnemyNpcName = u8"\u5c71\u8c37\u72fc\u738b";
inline constexpr int32_t kEnemyNpcTileX = 9;
inline constexpr int32_t kEnemyNpcTileY = 5;
inline constexpr int32_t kMonsterFigure = 43;  // the monster's animation set, on the map and in the battle
// The portraits of the role's mercenaries 77, 78 and 79 and of the recruiter's four kinds
// ("itemimage/itemImage_<id>.png"): each a head and shoulders in its own figure's colours.
inline constexpr int32_t kMercenaryIcons[] = {5, 6, 7};
inline constexpr int32_t kRecruitIcons[] = {11, 12, 13, 14};

// The role's 36 attributes at login, in the login block's order: place p holds login attribute
// p + 1. Life 1860 of 1860 (places 1, 2), rage 300 of 300 (3, 4), experience 4950 of 5000 (7, 8),
// stamina 86 of 120 (10, 11), training points 650 (12) and faith 1800 (13), physical attack
// 168-186 (18, 19), magic 60-72 (20, 21), armour 95 (22), magic resistance 60 (23), hit 88 (26),
// dodge 45 (27), critical 32 (28), toughness 28 (29), resist 26 (30), critical damage 150 % (31),
// speed 110 (34); the rest as small values of their kind.
inline constexpr int32_t kRoleAttributes[36] = {1,   1860, 1860, 300, 300, 0,   0,   4950, 5000, 12,  86,  120,
                                                650, 1800, 14,   12,  10,  9,   168, 186,  60,   72,  95,  60,
                                                18,  12,   88,   45,  32,  28,  26,  150,  15,   8,   110, 0};
inline constexpr int kRoleLifePlace = 2;        // the maximum life
inline constexpr int kRoleAttackPlace = 18;     // the physical attack's lower end
inline constexpr int kRoleArmourPlace = 22;
inline constexpr int kRoleHitPlace = 26;
inline constexpr int kRoleFaithPlace = 13;

// The role's VIP standing and diamonds at login.
inline constexpr int32_t kRoleVipLevel = 3;
inline constexpr int32_t kRoleVipExp = 260;
inline constexpr int32_t kRoleVipLevelupExp = 500;
inline constexpr const char* kRoleNextVip = u8"\u518d\u5145\u503c240\u5143\u5373\u53ef\u6210\u4e3aVIP4";
inline constexpr int32_t kRoleDiamonds = 1200;

// The shop: the first-recharge picture and the icons of the rewards and VIP gifts, served as
// "itemimage/itemImage_<id>.png".
inline constexpr int32_t kFirstChargePicture = 9001;
inline constexpr int32_t kShopIcons[] = {9101, 9102, 9103};
// The icons of the wares named after what they show: potion, scroll, red and blue gem,
// strengthening stone, gold bag and horse (the package's own item icons).
inline constexpr int32_t kPotionIcon = 9101;
inline constexpr int32_t kScrollIcon = 9102;
inline constexpr int32_t kRubyIcon = 9103;
inline constexpr int32_t kSapphireIcon = 9312;
inline constexpr int32_t kStrengthenStoneIcon = 9201;
inline constexpr int32_t kGoldBagIcon = 9202;
inline constexpr int32_t kHorseIcon = 9305;

// The role's accepted main task into the valley and its one goal, the wolf king beaten.
inline constexpr int32_t kMainTaskId = 1001;
inline constexpr int32_t kMainTaskGoal = 1;

// The battle itself, as the server computes it: the role against the monster.
inline constexpr int32_t kBattleId = 7001;
inline constexpr int32_t kMonsterUnitId = 920001;  // the monster's unit id inside the battle
// What the role wins, as the result layer shows it.
inline constexpr int32_t kBattleExp = 120;
inline constexpr int32_t kBattleGold = 85;

// The guilds of the area: the list's pages of five, its guilds in rank order, and the guild
// the role founds (the role logs in without one).
inline constexpr int32_t kGuildsPerPage = 5;
struct WorldGuild {
    int32_t id;
    const char* name;
    const char* president;
    int32_t level;
    int32_t members;
    int32_t memberLimit;
    int32_t funds;
    bool accepting;  // takes applications
};
inline constexpr WorldGuild kGuilds[] = {
    {4101, u8"\u9752\u9f99\u4f1a", u8"\u82cd\u6f9c", 5, 28, 30, 9600, true},
    {4102, u8"\u767d\u864e\u5802", u8"\u70c8\u98ce", 4, 30, 30, 7200, false},
    {4103, u8"\u6731\u96c0\u9601", u8"\u661f\u6cb3", 4, 21, 30, 5100, true},
    {4104, u8"\u7384\u6b66\u95e8", u8"\u5bd2\u5c71", 3, 17, 25, 3300, true},
    {4105, u8"\u665a\u98ce\u5c45", u8"\u6e05\u6c34", 2, 9, 20, 1200, true},
    {4106, u8"\u843d\u971e\u5c71\u5e84", u8"\u8fdc\u5c71", 2, 6, 20, 800, true},
    {4107, u8"\u6668\u98ce\u9547\u5b88\u536b", u8"\u77f3\u5934", 1, 3, 20, 150, true},
};
inline constexpr int32_t kFoundedGuildId = 4201;
inline constexpr int32_t kFoundedGuildLevel = 1;
inline constexpr int32_t kFoundedGuildMemberLimit = 20;

}  // namespace peer::world
