/*
 * Plays the server side of a star-card game: it builds the card catalogue and its pictures, and
 * answers each request from a state kept per link. A request moves that link's hand from none to
 * dealt, perhaps through replacements, and a claim clears it so that the next deal may follow. The
 * award is never stored but worked out again from the hand whenever a reply shows or pays it. The
 * diamond pool is the one piece of state shared by all links, and only a claim of today's star
 * lowers it.
 */
#include "peer/world/WorldDivination.h"

#include <algorithm>

#include "OPERATION.h"
#include "STARCARD.h"
#include "support/records/GameRecords.h"
#include "peer/game/GamePacketWriter.h"
#include "support/records/RecordWriter.h"
#include "support/sptAni/SptAniSetWriter.h"

namespace peer::world {

namespace {

// The catalogue's names by type: races, heroes, powers and stars.
const char* const kNames[] = {
    u8"精灵", u8"矮人", u8"兽人", u8"巨人", u8"人鱼", u8"龙裔", u8"影族",    // 7 races
    u8"圣骑士", u8"游侠", u8"法师", u8"刺客", u8"牧师", u8"战神",            // 6 heroes
    u8"烈焰", u8"寒冰", u8"雷霆", u8"疾风", u8"大地",                        // 5 powers
    u8"晨星", u8"暮星", u8"北斗", u8"天狼",                                  // 4 stars
};
// The names, portraits and fits are parallel tables indexed by card id less the first id, so a
// card added or moved has to change in each of them, in the type bounds and in the deal order. The
// name table has no declared size, so the compiler does not notice when it falls short.
constexpr int kCardCount = 22;
constexpr int kFirstId = 3001;
// The portraits that fit the card window, one a card.
const int kImages[kCardCount] = {2305, 2005, 2010, 2022, 2012, 2018, 2301, 2007, 2304, 2017, 2016,
                                 2015, 2011, 2300, 2302, 2013, 2307, 2029, 2008, 2009, 2019, 2006};
// One card of each type, in slot order. The claim compares the hand with this slot by slot.
const int kToday[4] = {3002, 3009, 3014, 3021};
// The order the cards are dealt in, again and again: the first hand holds today's star
// but its third card, which the first replacement brings.
const int kDeals[] = {3002, 3009, 3005, 3021, 3014, 3016, 3011, 3007, 3019, 3001, 3012,
                      3020, 3004, 3018, 3008, 3003, 3022, 3010, 3015, 3006, 3013, 3017};
// The order names every card once, so four deals in a row never repeat a card. A pair of the same
// card needs a kept card and enough replacements to go round: 3002, dealt first, comes again as
// the 23rd deal.
constexpr int kDealCount = static_cast<int>(sizeof kDeals / sizeof kDeals[0]);

// The role's properties a claim adds to.
constexpr int kDiamondProperty = 64;
constexpr int kGoldProperty = 65;

const char* const kNoTimes = u8"今日星象次数已用完";
const char* const kClaimFirst = u8"请先领取本次星象的奖励";
const char* const kNoHand = u8"请先开始星象";

// Takes the card's index in the catalogue, not its id. The bounds are running totals of the group
// sizes: 7, then 7 + 6 = 13, then 13 + 5 = 18. Index 13, card 3014, is thus the first of type 3.
int typeOf(int index) {
    return index < 7 ? 1 : index < 13 ? 2 : index < 18 ? 3 : 4;
}

template <typename T>
DynArray<T> arrayOf(const std::vector<T>& values) {
    DynArray<T> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// The four cards of the day's hand and their award into a hand reply (103/8, 103/15, 103/17).
template <typename Reply, typename Award>
void putHand(Reply& message, const int cards[4], const Award& award) {
    // The award's type is a template parameter because WorldDivination::Award is private: a free
    // function can't name it but can deduce it. Slots without a card go out as -1.
    message.setCardId1(cards[0]);
    message.setCardId2(cards[1]);
    message.setCardId3(cards[2]);
    message.setCardId4(cards[3]);
    message.setAwardId(arrayOf(award.ids));
    message.setAwardName(arrayOf(award.names));
    message.setAwardDesc(arrayOf(award.desc));
}

std::string text(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// How the card shows each portrait (the client's fit table, by card): the percent it draws the
// picture at and the top left corner, in shown pixels, of the 183 x 204 window it cuts. The card's
// frame covers the window's top 60 rows and 8 columns each side, so a figure is drawn to stand in the
// rest: its head starts 72 down the window, its cloak reaches the window's foot.
struct PortraitFit {
    int scale, x, y;
};
const PortraitFit kFits[kCardCount] = {
    {100, 28, 10}, {90, 2, 32}, {75, 17, 19}, {90, 0, 21},  {75, 25, 10}, {75, 0, 47},  {90, 6, 1},  {75, 60, 7},
    {75, 0, 20},   {80, 13, 0}, {90, 30, 0},  {75, 36, 17}, {80, 17, 7},  {75, 32, 9},  {90, 2, 11}, {75, 15, 10},
    {75, 63, 17},  {75, 34, 11}, {90, 21, 35}, {75, 33, 27}, {80, 64, 17}, {80, 21, 36},
};

// A portrait of plain blocks: a sky in the type's colour, a figure with a hooded head, a
// cloak widening downward and a badge on the chest in a colour of the card's own.
std::string portrait(int index) {
    static const sptAni::Colour kSkies[4] = {{110, 190, 120, 255}, {110, 180, 210, 255}, {200, 120, 200, 255},
                                             {230, 170, 90, 255}};
    const sptAni::Colour sky = kSkies[typeOf(index) - 1];
    // The factors keep each tone inside a byte for 22 cards: shade runs from 60 to 199, and the
    // blue part ends at 90 + 21 * 7 = 237. As 37 and 140 share no factor, no two cards get the
    // same shade.
    const unsigned char shade = static_cast<unsigned char>(60 + (index * 37) % 140);
    const sptAni::Colour cloak{shade, static_cast<unsigned char>(255 - shade), static_cast<unsigned char>(90 + index * 7),
                               255};
    const sptAni::Colour skin{240, 205, 170, 255};
    const sptAni::Colour badge{static_cast<unsigned char>((index * 83) % 256), 220, static_cast<unsigned char>(index * 11),
                               255};
    const PortraitFit& fit = kFits[index];
    const int w = 330, h = 340;
    std::vector<std::pair<sptAni::Chunk, sptAni::Colour>> fills;
    // A block given in the window's shown pixels, put into the picture's own.
    auto rect = [&fills, &fit](int x, int y, int width, int height, sptAni::Colour colour) {
        // Undoes the card's scaling: window pixels plus the cut's corner, divided by the percent.
        // For the second card (90, 2, 32) the head at 67, 72 sized 48 x 50 becomes left 76, top
        // 115, right 130, bottom 171, so 54 x 56. Both edges are converted and then subtracted, so
        // blocks that touch in the window still touch after the integer division.
        const int left = (fit.x + x) * 100 / fit.scale, top = (fit.y + y) * 100 / fit.scale;
        const int right = (fit.x + x + width) * 100 / fit.scale, bottom = (fit.y + y + height) * 100 / fit.scale;
        fills.push_back({sptAni::Chunk{static_cast<short>(left), static_cast<short>(top),
                                       static_cast<short>(right - left), static_cast<short>(bottom - top), 0},
                         colour});
    };
    // The sky goes in first because the figure's blocks are meant to cover it. Each band is 6
    // lighter than the one above, capped at 255 so that a bright channel does not wrap round to
    // dark.
    for (int band = 0; band < 10; ++band) {
        const int k = 10 + band * 6;
        fills.push_back({sptAni::Chunk{0, static_cast<short>(band * h / 10), w, static_cast<short>(h / 10 + 1), 0},
                         {static_cast<unsigned char>(std::min(255, sky.r + k)),
                          static_cast<unsigned char>(std::min(255, sky.g + k)),
                          static_cast<unsigned char>(std::min(255, sky.b + k)), 255}});
    }
    const int cx = 183 / 2;
    // Six strips widen from 60 to 150 pixels. Each is 16 high but starts 15 below the last, so
    // they overlap by a row, and the last ends at 213, past the window's foot at 204.
    for (int step = 0; step < 6; ++step) {
        const int half = 30 + step * 9;
        rect(cx - half, 122 + step * 15, 2 * half, 16, cloak);
    }
    rect(cx - 24, 72, 48, 50, skin);          // the head
    rect(cx - 27, 66, 54, 12, cloak);         // the hood
    rect(cx - 14, 94, 7, 7, {40, 30, 30, 255});
    rect(cx + 7, 94, 7, 7, {40, 30, 30, 255});
    rect(cx - 10, 108, 20, 4, {170, 90, 80, 255});  // the mouth
    rect(cx - 13, 148, 26, 26, badge);        // the badge
    return text(sptAni::encodePng(w, h, fills));
}

// The award item: a small sack of star sand.
std::string sandIcon() {
    std::vector<std::pair<sptAni::Chunk, sptAni::Colour>> fills = {
        {sptAni::Chunk{4, 4, 56, 56, 0}, {60, 50, 90, 255}},
        {sptAni::Chunk{16, 24, 32, 30, 0}, {200, 170, 110, 255}},
        {sptAni::Chunk{24, 14, 16, 12, 0}, {170, 140, 90, 255}},
        {sptAni::Chunk{28, 34, 8, 8, 0}, {255, 240, 150, 255}},
    };
    return text(sptAni::encodePng(64, 64, fills));
}

}  // namespace

const char* const WorldDivination::kAwardItemName = u8"星之砂";

std::vector<WorldFile> divinationFiles() {
    std::vector<WorldFile> files;
    for (int i = 0; i < kCardCount; ++i) {
        files.push_back(WorldFile{"itemimage/itemImage_" + std::to_string(kImages[i]) + ".png", portrait(i)});
    }
    files.push_back(
        WorldFile{"itemimage/itemImage_" + std::to_string(WorldDivination::kAwardItem) + ".png", sandIcon()});
    return files;
}

std::vector<records::StarCardRecord> WorldDivination::cards() {
    std::vector<records::StarCardRecord> all;
    for (int i = 0; i < kCardCount; ++i) {
        records::StarCardRecord card;
        card.camp = 1 + i % 2;
        card.type = typeOf(i);
        card.id = kFirstId + i;
        card.name = kNames[i];
        // The picture and the head use the same image id, so one served file covers both.
        card.imageId = kImages[i];
        card.headId = kImages[i];
        all.push_back(card);
    }
    return all;
}

std::vector<int> WorldDivination::todaysStar() {
    return std::vector<int>(kToday, kToday + 4);
}

// Expects a dealt hand. Four empty slots of -1 would count as four of the same card and earn 1200
// gold, so callers check for a hand first.
WorldDivination::Award WorldDivination::awardOf(const Day& day) {
    std::map<int, int> sameCard;
    std::map<int, int> sameType;
    for (int id : day.cards) {
        ++sameCard[id];
        ++sameType[typeOf(id - kFirstId)];
    }
    int cards = 0;
    int types = 0;
    for (const auto& one : sameCard) cards = std::max(cards, one.second);
    for (const auto& one : sameType) types = std::max(types, one.second);
    Award award;
    // Three of one card give 900 gold and the description {1, 3, 0}; three of one type give 300
    // and {0, 3, 0}. The very first hand (3002, 3009, 3005, 3021) has two cards of type 1 and
    // gives 200, while four different types give 50 and no item.
    if (cards >= 2) {
        award.ids = {300 * cards};
        award.desc = {1, cards, 0};
    } else {
        award.ids = {types >= 2 ? 100 * types : 50};
        award.desc = {0, types, 0};
    }
    // The gold has no name, but its blank entry keeps the names in step with the ids when the item
    // is appended to both.
    award.names = {""};
    if (cards >= 2 || types >= 2) {
        award.ids.push_back(kAwardItem);
        award.names.push_back(kAwardItemName);
    }
    return award;
}

bool WorldDivination::answer(const GameTestMessage& request, GameTestReply& reply, std::string& refused) {
    if (request.mainType != kMainType) return false;
    // A link's first request creates its day with no hand and no divinations used. Nothing in this
    // class resets the count, so the limit holds for as long as the object lives.
    Day& day = m_mDays[request.client];
    std::vector<Bytes> answers;
    auto add = [&answers](AbstractData& message) { answers.push_back(GamePacketWriter::messageBytes(message)); };
    // The first slot stands for the whole hand, since a deal fills all four slots and a claim
    // empties all four.
    const bool dealt = day.cards[0] != -1;
    auto deal = [&day]() {
        const int id = kDeals[day.nextDeal % kDealCount];
        day.nextDeal = (day.nextDeal + 1) % kDealCount;
        return id;
    };
    switch (request.subType) {
        case 1: {
            const std::vector<records::StarCardRecord> all = cards();
            STARCARD_ResponseStarCards catalogue;
            catalogue.setCardNum(static_cast<int>(all.size()));
            catalogue.setCards(records::write(records::rowsOf(all)));
            add(catalogue);
            break;
        }
        case 3: {
            STARCARD_UpdatePoolConsume pool;
            pool.setTokenPool(m_nPool);
            add(pool);
            break;
        }
        case 5: {
            STARCARD_ResponseDayStarCard star;
            star.setCardId1(kToday[0]);
            star.setCardId2(kToday[1]);
            star.setCardId3(kToday[2]);
            star.setCardId4(kToday[3]);
            star.setFreeReplaceTimes(1);
            star.setReplaceFee(10);
            add(star);
            break;
        }
        case 7: {
            // An unclaimed hand is refused before the limit is looked at, so after the tenth
            // divination the player is still told to claim.
            if (dealt) {
                refused = kClaimFirst;
                return false;
            }
            if (day.dayTimes >= kTimesPerDay) {
                refused = kNoTimes;
                return false;
            }
            for (int& card : day.cards) card = deal();
            // Counted before the reply is built, so the next cost already reads 5 after the free
            // first divination.
            ++day.dayTimes;
            day.replaceTimes = 0;
            const Award award = awardOf(day);
            STARCARD_ResponseDivine divined;
            putHand(divined, day.cards, award);
            divined.setNextFatigue(nextFatigue(day));
            add(divined);
            break;
        }
        case 9: {
            if (!dealt) {
                refused = kNoHand;
                return false;
            }
            // The hand and its award are taken before the slots are cleared below, as both depend
            // on the cards.
            std::vector<int> hand(day.cards, day.cards + 4);
            const Award award = awardOf(day);
            const int gold = award.ids.empty() ? 0 : std::max(0, award.ids.front());
            int diamonds = 0;
            // The order of the slots counts: the same four cards in other places win no diamonds.
            // The first win takes 600 of 1200; an odd pool rounds in its own favour, so 75 pays 37
            // and keeps 38.
            if (hand == todaysStar()) {
                diamonds = m_nPool / 2;
                m_nPool -= diamonds;
            }
            for (int& card : day.cards) card = -1;
            STARCARD_ResponseRedraw claimed;
            add(claimed);
            // What the role gains: the award's gold and the pool's diamonds.
            OPERATION_GetItem gained;
            DynArray<DynArray<signed char>> changes(1);
            changes[0] = records::write(records::propertyElement({{kGoldProperty, gold}, {kDiamondProperty, diamonds}}));
            gained.setItems(changes);
            add(gained);
            STARCARD_UpdatePoolConsume pool;
            pool.setTokenPool(m_nPool);
            add(pool);
            break;
        }
        case 11:
        case 13: {
            STARCARD_UpdateDivineCD cd;
            cd.setCdTime(0);
            cd.setCdCold(0);
            cd.setColdTime(0);
            cd.setClearFeeUnit(60);
            cd.setClearFee(2);
            add(cd);
            break;
        }
        case 14: {
            // Without a hand the award stays empty, and the reply carries empty lists.
            const Award award = dealt ? awardOf(day) : Award();
            STARCARD_ResponsePlayerStarCard player;
            player.setTotalTimes(kTimesPerDay);
            player.setDayTimes(day.dayTimes);
            player.setMaxTimes(kTimesPerDay);
            player.setReplaceTimes(day.replaceTimes);
            putHand(player, day.cards, award);
            player.setDrawFlag(static_cast<signed char>(dealt ? 1 : 0));
            player.setNextFatigue(nextFatigue(day));
            add(player);
            break;
        }
        case 16: {
            auto* replace = request.as<STARCARD_RequestReplace>();
            if (!dealt || replace == nullptr) {
                refused = kNoHand;
                return false;
            }
            const int kept[4] = {replace->getCardId1(), replace->getCardId2(), replace->getCardId3(),
                                 replace->getCardId4()};
            for (int i = 0; i < 4; ++i) {
                // Only -1 marks a slot to replace; any other value leaves the server's own card
                // there, whatever id the client sent. Replacing just the third card of the first
                // hand deals 3014, which completes today's star but lowers the gold from 200 to
                // 50.
                if (kept[i] == -1) day.cards[i] = deal();
            }
            ++day.replaceTimes;
            const Award award = awardOf(day);
            STARCARD_ResponseReplace replaced;
            putHand(replaced, day.cards, award);
            replaced.setReplaceTimes(day.replaceTimes);
            add(replaced);
            break;
        }
        default:
            return false;
    }
    // Reached only by answered requests, so a refusal leaves the caller's reply untouched. The
    // messages keep the order they were added in.
    reply = GameTestReply::withMessages(answers);
    return true;
}

}  // namespace peer::world
