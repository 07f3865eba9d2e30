#include "peer/world/WorldCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BOSS.h"
#include "INSTANCE.h"
#include "OPERATION.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/ChapterRecords.h"
#include "support/records/RecordWriter.h"
#include "support/sptMap/PngPackWriter.h"

namespace peer::world {

namespace {

// The chapter's card pictures, away from the worn pieces' promoted icons (9401 on) that the package
// carries in its cache.
constexpr int kFirstCardIcon = 9601;
// The boss's portrait, a dragon's head the package carries in its cache.
constexpr int kBossIcon = 9611;
// The first card drops the forge's ruby and sapphire (WorldForge), whose icons the package carries.
constexpr int kDropIcons[] = {9311, 9312};
constexpr int kDropItems[] = {8101, 8102};
constexpr int kCardWidth = 164;
constexpr int kCardHeight = 160;

struct Rgb {
    int r, g, b;
};
const Rgb kCardGlows[] = {{190, 60, 40},  {60, 130, 200}, {80, 170, 90},  {200, 160, 50},
                          {150, 70, 190}, {70, 170, 170}, {200, 90, 130}, {130, 130, 140}};

std::string iconPath(int id) {
    return "itemimage/itemImage_" + std::to_string(id) + ".png";
}

// A card's picture, framed: the mouth of the copy's lair. A night sky over a rocky ridge, an arched
// gate of cut stone in the rock with the copy's light glowing from deep inside it, a torch each
// side and a path running up to it; all of it above the 35 rows the card's name plate covers.
std::string cardPicture(const Rgb& glow, int seed) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kCardWidth * kCardHeight * 4), 255);
    const double cx = kCardWidth / 2.0;
    const int ground = 112, archTop = 44, archHalf = 26;
    auto mixed = [](const Rgb& a, const Rgb& b, double t) {
        t = std::max(0.0, std::min(1.0, t));
        return Rgb{static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
                   static_cast<int>(a.b + (b.b - a.b) * t)};
    };
    // Scattered points (stars, cracks) from a hash of the place, so that they form no rows.
    auto scatter = [seed](int x, int y, unsigned every) {
        unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                     static_cast<unsigned>(seed + 1) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return h % every == 0;
    };
    const Rgb rock{88, 78, 70}, stone{150, 140, 125}, seam{70, 62, 55}, dark{14, 10, 18};
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * kCardWidth + x) * 4)];
            const int edge = std::min(std::min(x, y), std::min(kCardWidth - 1 - x, kCardHeight - 1 - y));
            Rgb c;
            const double ridge = 30 + 9 * std::sin(x * 0.07 + seed) + 5 * std::sin(x * 0.21 + seed * 2.0);
            const double dx = x - cx;
            // The gate's opening: straight sides under a round top.
            const double spring = archTop + archHalf;
            const double rim = y < spring ? std::hypot(dx, y - spring) : std::abs(dx);
            const bool opening = y < ground && y >= archTop && rim < archHalf;
            const bool frame = y < ground + 2 && y >= archTop - 8 && rim < archHalf + 8 && !opening;
            if (edge < 4) {
                c = {200, 160, 80};
            } else if (opening) {
                // Dark at the mouth, the copy's light deep inside and low.
                const double depth = std::hypot(dx / archHalf, (y - (ground - 16.0)) / 40.0);
                c = mixed(mixed(glow, {255, 250, 230}, 0.35), dark, depth * 1.1);
            } else if (frame) {
                c = static_cast<int>(rim - archHalf) == 3 ? seam : mixed(stone, glow, 0.12);
            } else if (y >= ground) {
                // The path: it narrows toward the gate.
                const double half = archHalf + (y - ground) * 1.6;
                c = std::abs(dx) < half ? mixed({120, 100, 70}, {90, 75, 55}, (y - ground) / 48.0)
                                        : mixed({50, 60, 40}, {35, 45, 30}, (y - ground) / 48.0);
            } else if (y > ridge) {
                c = scatter(x, y, 23) ? seam : mixed(mixed(rock, glow, 0.1), {50, 44, 40}, (y - ridge) / 90.0);
            } else {
                c = mixed({20, 22, 50}, mixed(glow, {30, 24, 40}, 0.6), y / ridge);
                if (scatter(x, y, 90)) c = {240, 240, 210};  // a star
            }
            // The torches: a post and a flame each side of the gate.
            for (int side = -1; side <= 1; side += 2) {
                const double tx = cx + side * (archHalf + 22);
                if (std::abs(x - tx) < 2 && y >= 64 && y < 92) c = {90, 60, 30};
                if (std::hypot((x - tx) / 4.0, (y - 58.0) / 7.0) < 1) c = y < 56 ? Rgb{255, 230, 120} : Rgb{240, 130, 40};
            }
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
        }
    }
    return sptmaptest::pngBytes(kCardWidth, kCardHeight, rgba);
}

}  // namespace

const std::vector<WorldCopy::Card>& WorldCopy::eliteCards() {
    static const std::vector<Card> cards = {
        {1, u8"狼王巢穴", 1200, true, true, ""},
        {2, u8"幽暗矿坑", 1800, true, true, ""},
        {3, u8"亡灵墓园", 2500, true, true, ""},
        {4, u8"熔岩洞窟", 3300, true, false, ""},
        {5, u8"冰封王座", 4200, false, false, u8"通关熔岩洞窟后开启"},
        {6, u8"迷雾沼泽", 5200, false, false, u8"通关冰封王座后开启"},
        {7, u8"天空之城", 6300, false, false, u8"通关迷雾沼泽后开启"},
        {8, u8"深渊裂隙", 7500, false, false, u8"通关天空之城后开启"},
    };
    return cards;
}

std::vector<WorldFile> WorldCopy::icons() {
    std::vector<WorldFile> files;
    for (size_t i = 0; i < eliteCards().size(); ++i) {
        files.push_back({iconPath(kFirstCardIcon + static_cast<int>(i)), cardPicture(kCardGlows[i % 8], static_cast<int>(i))});
    }
    return files;
}

GameTestReply WorldCopy::bossClosedReply() {
    // No boss is up: the status tells the boss of the day at rest, its full health and its
    // time to come.
    BOSS_NotifyStatus status;
    status.setState(0);
    status.setTime(kBossOpensIn);
    status.setBossName(u8"远古魔龙");
    status.setBossLevel(40);
    status.setBossHP(kBossHp);
    status.setBossMaxHP(kBossHp);
    status.setIconId(kBossIcon);
    return GameTestReply::of(status);
}

const std::vector<WorldCopy::Fighter>& WorldCopy::bossRanking() {
    static const std::vector<Fighter> fighters = {
        {u8"\u5317\u6597\u661f", 20011, 2860},  // 北斗星
        {u8"\u5f71\u821e", 20012, 1930},          // 影舞
        {kRoleName, kRoleId, kRoleShare},
        {u8"\u94c1\u58c1", 20013, 910},           // 铁壁
        {u8"\u6e05\u98ce\u5251", 20014, 640},     // 清风剑
    };
    return fighters;
}

namespace {

Bytes goTo(int32_t mapId, int x, int y, int mapType) {
    OPERATION_SendGotoMap go;
    go.setMapID(static_cast<short>(mapId));
    go.setX(static_cast<short>(x));
    go.setY(static_cast<short>(y));
    go.setLoadui(0);
    go.setMirrorId(0);
    go.setMapType(static_cast<signed char>(mapType));
    return GamePacketWriter::messageBytes(go);
}

}  // namespace

bool WorldCopy::answerBoss(const GameTestMessage& request, int32_t& mapId, GameTestReply& reply,
                           std::string& cause) {
    if (request.mainType != 109) return false;
    switch (request.subType) {
        case 4:
            // Onto the boss's ground, where the role stands as it does coming through the door.
            mapId = kFieldMap;
            reply = GameTestReply::withMessages({goTo(kFieldMap, kFieldStartX, kFieldStartY, 2)});
            return true;
        case 1: {
            if (mapId != kFieldMap) return false;
            BOSS_NotifyStatus status;
            status.setState(1);
            status.setTime(0);
            status.setBossName(u8"\u8fdc\u53e4\u9b54\u9f99");  // 远古魔龙
            status.setBossLevel(kBossLevel);
            status.setBossHP(kBossHpLeft);
            status.setBossMaxHP(kBossHp);
            status.setIconId(kBossIcon);
            status.setReviveX(kFieldStartX);
            status.setReviveY(kFieldStartY);
            BOSS_NotifyPlayerStatus player;
            player.setState(1);
            player.setFreezeTime(0);
            player.setRanking(kRolePlace);
            player.setAttack(kRoleShare);
            player.setInspireLevel(0);
            player.setInspireGold(100);
            player.setInspireToken(10);
            player.setFreezeInspire(0);
            player.setProPercent(10);
            player.setProbability(50);
            BOSS_UpdateHp hp;
            hp.setHp(kBossHpLeft);
            DynArray<int> hits(2);
            hits[0] = 1820;
            hits[1] = 2315;
            hp.setDamage(hits);
            const std::vector<Fighter>& fighters = bossRanking();
            DynArray<std::string> names(static_cast<int>(fighters.size()));
            DynArray<int> ids(static_cast<int>(fighters.size()));
            DynArray<int> shares(static_cast<int>(fighters.size()));
            for (size_t i = 0; i < fighters.size(); ++i) {
                names[static_cast<int>(i)] = fighters[i].name;
                ids[static_cast<int>(i)] = fighters[i].id;
                shares[static_cast<int>(i)] = fighters[i].share;
            }
            BOSS_UpdateRanking ranking;
            ranking.setPlayerName(names);
            ranking.setPlayerId(ids);
            ranking.setPlayerAttack(shares);
            reply = GameTestReply::withMessages({GamePacketWriter::messageBytes(status),
                                                 GamePacketWriter::messageBytes(player),
                                                 GamePacketWriter::messageBytes(hp),
                                                 GamePacketWriter::messageBytes(ranking)});
            return true;
        }
        case 5:
            if (mapId != kFieldMap) {
                cause = u8"\u4e0d\u5728\u4e16\u754cBOSS\u6218\u573a";  // not on the world boss's ground
                return false;
            }
            mapId = kTownMap;
            reply = GameTestReply::withMessages({goTo(kTownMap, kTownReturnX, kTownReturnY, 0)});
            return true;
        default:
            return false;
    }
}

bool WorldCopy::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType != 108 || request.subType != 13) return false;
    auto* asked = request.as<INSTANCE_GetChapterCopies>();
    if (asked == nullptr || asked->getChapterId() != kEliteChapterId || asked->getChapterType() != kEliteChapterType) {
        return false;
    }
    records::ChapterRecord chapter;
    chapter.chapterId = kEliteChapterId;
    chapter.type = kEliteChapterType;
    chapter.name = u8"精英副本";
    const std::vector<Card>& cards = eliteCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        records::CopyRecord copy;
        copy.copyId = cards[i].copyId;
        copy.iconId = kFirstCardIcon + static_cast<int>(i);
        copy.name = cards[i].name;
        copy.level = 20 + 2 * static_cast<int>(i);
        copy.open = cards[i].open;
        copy.pass = cards[i].cleared;
        copy.star = cards[i].cleared ? 3 : 0;
        copy.openCondition = cards[i].openCondition;
        copy.battlePower = cards[i].battlePower;
        copy.fatigue = 10;
        if (i == 0) copy.drops = {{kDropItems[0], kDropIcons[0]}, {kDropItems[1], kDropIcons[1]}};
        chapter.copies.push_back(copy);
    }
    INSTANCE_SendChapterCopies copies;
    copies.setDataBytes(records::write(chapter.rows()));
    INSTANCE_SendInstanceDayCount day;
    day.setFreeCount(0);
    day.setCurCount(kTriesLeft);
    day.setCanBuyCount(kTriesToBuy);
    reply = GameTestReply::withMessages({GamePacketWriter::messageBytes(copies), GamePacketWriter::messageBytes(day)});
    return true;
}

}  // namespace peer::world
