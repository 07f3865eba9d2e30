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
inline constexpr int32_t kRoleJob = 1;        // the job whose animation set the world serves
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

// The door from the town to the field.
inline constexpr int32_t kDoorId = 3001;
inline constexpr int32_t kDoorTileX = 16;
inline constexpr int32_t kDoorTileY = 8;
inline constexpr const char* kDoorName = u8"\u5c71\u8c37\u5165\u53e3";
// The door back from the field to the town, and where the role then stands.
inline constexpr int32_t kFieldDoorId = 3002;
inline constexpr int32_t kFieldDoorTileX = 2;
inline constexpr int32_t kFieldDoorTileY = 2;
inline constexpr int32_t kTownReturnX = 992;
inline constexpr int32_t kTownReturnY = 480;

// The hostile NPC in the field: touching it starts the battle, which the role wins.
inline constexpr int32_t kEnemyNpcId = 2002;
inline constexpr int32_t kEnemyNpcFigure = 42;
inline constexpr const char* kEnemyNpcName = u8"\u5c71\u8c37\u72fc\u738b";
inline constexpr int32_t kEnemyNpcTileX = 9;
inline constexpr int32_t kEnemyNpcTileY = 5;
inline constexpr int32_t kMonsterFigure = 43;  // the monster's animation set in the battle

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

// The battle itself, as the server computes it: the role against the monster.
inline constexpr int32_t kBattleId = 7001;
inline constexpr int32_t kMonsterUnitId = 920001;  // the monster's unit id inside the battle
// What the role wins, as the result layer shows it.
inline constexpr int32_t kBattleExp = 120;
inline constexpr int32_t kBattleGold = 85;

}  // namespace peer::world
