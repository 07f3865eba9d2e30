/*
 * Plays the smith of the local test world: it keeps the pieces the role wears, fills the player
 * data with them and a fixed bag, and answers the game's equipment and recipe requests. The
 * constant tables give the starting state, which the constructor copies into m_vPieces. From then
 * on m_vPieces is the one changing state: takeOff, putOn and a successful strengthening alter it,
 * and dress, levelOf and the detail answers read it. Level and gold limits come from the WorldRole
 * handed to the constructor. The icons named in the tables are drawn by forgeFiles, so a new table
 * icon has to be among those it writes.
 */
#include "peer/world/WorldForge.h"

#include <algorithm>

#include "EQUIPMENT.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"
#include "support/sptMap/PngPackWriter.h"

namespace peer::world {

namespace {

using records::i8;

// The getMerId() value that stands for the role itself; an equipment request with any other owner
// is refused.
constexpr int kRoleOwner = -1;
// The getOnce() value that asks for as many levels as role level and gold allow, instead of one.
constexpr signed char kOneStroke = 1;
// Kind 12 of an item message: the worn pieces; of kind 1 (the role's attributes, each a change
// by an amount) 65 is the gold.
constexpr int kGoldAttribute = 65;
constexpr int kWornPieces = 12;

// One starting piece, turned into an EquipmentRecord by the constructor. The constructor puts the
// name and a fixed line, each closed by '#', in front of blocks, so blocks must not begin with a
// '#' of its own.
struct Worn {
    int makeId;
    int slot;
    const char* name;
    int quality;
    int level;
    int icon;
    // The details' blocks after the header: the base attributes (lines split at ';'), what
    // strengthening adds and, for the helmet, its gem (lines split at '&'); a block's first line is
    // its caption.
    const char* blocks;
};
// The pieces the role wears, each in the slot the game names for its kind (0 weapon, 1 helmet,
// 2 clothes, 4 hands; the horse in a slot of its own, past the named ones), with the make ids
// the role's data has always had them under.
constexpr int kHelmetMakeId = 300;
// Order matters: a piece's lookType follows from its place here, and the bag's short swords borrow
// the icon of the third row.
const Worn kWorn[] = {
    {kHelmetMakeId, 1, u8"青铜头盔", 2, 3, 9301,
     u8"基础属性;生命 +120  护甲 +25#强化属性&护甲 +13#镶嵌宝石&红宝石 生命 +50"},
    {304, 2, u8"皮甲", 1, 2, 9302, u8"基础属性;护甲 +40;生命 +60#强化属性&护甲 +8"},
    {306, 0, u8"铁剑", 3, 4, 9303, u8"基础属性;物攻 +45#强化属性&物攻 +12"},
    {307, 4, u8"木盾", 1, 1, 9304, u8"基础属性;护甲 +20#强化属性&护甲 +3"},
    {310, 10, u8"战马", 4, 0, 9305, u8"基础属性;速度 +10"},
};
// What a piece becomes when promoted: its icon is the worn one's + 100.
constexpr int kPromotedIconStep = 100;

// A gem's ids, name and icon. The gem already set in the helmet is no bag entry, so its makeId
// stays 0, and only its itemId and icon go into the helmet's record.
struct Gem {
    int makeId;
    int itemId;
    const char* name;
    int icon;
};
// The gem set in the helmet's first hole, and the two in the bag.
const Gem kSetGem = {0, 8101, u8"红宝石", 9311};
const Gem kBagGems[] = {{401, 8102, u8"蓝宝石", 9312},
                        {402, WorldForge::kGreenGemItem, u8"绿宝石", WorldForge::kGreenGemIcon}};
constexpr int kHelmetHoles = 3;
constexpr int kGemKind = 6;
// The promotion's material.
constexpr int kStoneItem = WorldForge::kPromoteStoneItem;
constexpr int kStoneIcon = WorldForge::kPromoteStoneIcon;
constexpr int kStonesNeeded = 5;
constexpr int kPromoteLevel = 10;
// The bag's compound material, what three of them make, and what the bag's other items are: none.
constexpr int kOreMakeId = 410;
constexpr int kOreIcon = 9330;
constexpr int kOreCount = 7;
constexpr int kOreCompound = 5;
constexpr int kIngotItem = 7202;
constexpr int kIngotIcon = 9331;
// Marks a bag item that takes part in no compound; the ore alone carries a real matingInfoId.
constexpr int kNoCompound = -1;

}  // namespace

// Texts of the strengthening result. They are plain char pointers to u8 literals, which compiles
// only before C++20 or with char8_t switched off.
const char* const WorldForge::kDone = u8"强化成功";
const char* const WorldForge::kNoGold = u8"金币不足";
const char* const WorldForge::kTooHigh = u8"强化等级不能超过人物等级";

// Returns the icons by their served names, which must keep the form WorldFiles::itemIconName
// documents.
std::vector<WorldFile> forgeFiles() {
    std::vector<WorldFile> files;
    // Grows by 30 a piece, from 0 to 120 over the five rows, so red runs from 90 to 210 and blue
    // from 210 to 90. More than seven further rows would drive a colour value past the range of a
    // byte.
    int shade = 0;
    for (const Worn& worn : kWorn) {
        files.push_back({"itemimage/itemImage_" + std::to_string(worn.icon) + ".png",
                         sptmaptest::solidPng(60, 60, static_cast<uint8_t>(90 + shade), 150,
                                              static_cast<uint8_t>(210 - shade))});
        // The promoted icon lies a fixed step above the worn one, 9301 giving 9401. promoteBytes
        // names the same id, so both must use kPromotedIconStep.
        files.push_back({"itemimage/itemImage_" + std::to_string(worn.icon + kPromotedIconStep) + ".png",
                         sptmaptest::solidPng(60, 60, 230, static_cast<uint8_t>(120 + shade / 2), 60)});
        shade += 30;
    }
    // The colour comes from the icon id alone: 9311 leaves 1 both by 7 and by 5, giving red 30 and
    // blue 210. Red stays at most 180 and blue at least 90, so the casts lose nothing.
    for (int icon : {kSetGem.icon, kBagGems[0].icon, kBagGems[1].icon, kStoneIcon, kOreIcon, kIngotIcon}) {
        files.push_back({"itemimage/itemImage_" + std::to_string(icon) + ".png",
                         sptmaptest::solidPng(60, 60, static_cast<uint8_t>(icon % 7 * 30), 60,
                                              static_cast<uint8_t>(250 - icon % 5 * 40))});
    }
    return files;
}

WorldForge::WorldForge(const WorldRole& role) : m_rRole(role) {
    for (const Worn& worn : kWorn) {
        records::EquipmentRecord piece;
        piece.makeId = worn.makeId;
        // Derived so that each make id gets an item id of its own: the helmet's 300 becomes 6300.
        piece.itemId = 6000 + worn.makeId;
        piece.slot = worn.slot;
        piece.name = worn.name;
        // Its details open with its name.
        piece.desc = std::string(worn.name) + u8"#可在铁匠铺强化#" + worn.blocks;
        piece.quality = worn.quality;
        piece.strengthenWord = worn.level;
        piece.iconId = worn.icon;
        // Counts the pieces already added, so the five get 2 to 6 in table order; it must be read
        // before the push_back below.
        piece.lookType = 2 + static_cast<int>(m_vPieces.size());
        piece.valueA = 1;
        piece.requiredLevel = 1;
        // Only the helmet has holes. One pair of item id and icon fills the first, leaving two of
        // the three empty.
        if (worn.makeId == kHelmetMakeId) {
            piece.equipByteC = kHelmetHoles;
            piece.withPairs(1, {records::i32(kSetGem.itemId), records::i32(kSetGem.icon)});
        }
        m_vPieces.push_back(piece);
    }
}

// Replaces both lists rather than adding to them, so it can be called again after any change
// without doubling entries. The pieces show their present levels, while the bag is the same on
// each call.
void WorldForge::dress(records::PlayerDataBlock& block) const {
    block.equipments.clear();
    for (const records::EquipmentRecord& piece : m_vPieces) block.equipments.push_back(piece.rows());
    block.bagItems.clear();
    for (const records::ItemRecord& item : bagItems()) block.bagItems.push_back(item.rows());
}

// Builds the bag afresh from constants: one ore stack, three swords, two gems and two further
// stacks. Nothing worn, taken off or strengthened changes it.
std::vector<records::ItemRecord> WorldForge::bagItems() {
    // Each description opens with the item's name, the title line of its details.
    // The iron ore first, then the three swords and the gems, which compose into nothing.
    std::vector<records::ItemRecord> items;
    records::ItemRecord ore;
    ore.makeId = kOreMakeId;
    ore.itemId = kOreItem;
    ore.name = u8"铁矿石";
    ore.desc = ore.name + u8"#山谷里采来的矿石#三块可合成精铁锭";
    ore.extraText = u8"合成材料";
    ore.kind = 5;
    ore.count = kOreCount;
    ore.iconId = kOreIcon;
    ore.matingInfoId = kOreCompound;
    items.push_back(ore);
    // One record is reused for three entries: the swords share the item id and differ only in
    // makeId, which is what tells them apart.
    records::ItemRecord sword;
    sword.name = u8"青铜短剑";
    sword.desc = sword.name + u8"#镇上铁匠打造的短剑#攻击+12";
    sword.extraText = u8"铁匠铺出品";
    sword.matingInfoId = kNoCompound;
    sword.iconId = kWorn[2].icon;
    sword.itemId = kBagSwordItem;
    for (int makeId : {101, 102, 103}) {
        sword.makeId = makeId;
        items.push_back(sword);
    }
    for (const Gem& gem : kBagGems) {
        records::ItemRecord item;
        item.makeId = gem.makeId;
        item.itemId = gem.itemId;
        item.name = gem.name;
        item.desc = item.name + u8"#可镶嵌在装备上的宝石#镶嵌后提升属性";
        item.extraText = u8"宝石";
        item.kind = kGemKind;
        item.count = 1;
        item.iconId = gem.icon;
        item.matingInfoId = kNoCompound;
        items.push_back(item);
    }
    // The offerings of the temple's first rites and the recruiter's tokens, each a stack of nine.
    records::ItemRecord stack;
    // The same record is pushed twice, so kind, count and matingInfoId carry over to the second
    // stack, while ids, texts and icon must be set anew before each push.
    stack.kind = 3;
    stack.count = 9;
    stack.matingInfoId = kNoCompound;
    stack.makeId = 420;
    stack.itemId = kHolyWaterItem;
    stack.name = u8"圣水";
    stack.desc = stack.name + u8"#神殿祈祷时献上的圣水#修士仪式与神父仪式各用一瓶";
    stack.extraText = u8"祈祷用品";
    stack.iconId = kPotionIcon;
    items.push_back(stack);
    stack.makeId = 421;
    stack.itemId = kRecruitTokenItem;
    stack.name = u8"招募令";
    stack.desc = stack.name + u8"#佣兵队长认得的令牌#招募佣兵时交出";
    stack.extraText = u8"招募用品";
    stack.iconId = kScrollIcon;
    items.push_back(stack);
    return items;
}

// Copies the piece to out before erasing it, so its level and gem survive and it can be handed to
// putOn later. When no piece has this makeId it returns false and leaves out untouched.
bool WorldForge::takeOff(int makeId, records::EquipmentRecord& out) {
    for (auto it = m_vPieces.begin(); it != m_vPieces.end(); ++it) {
        if (it->makeId != makeId) continue;
        out = *it;
        m_vPieces.erase(it);
        return true;
    }
    return false;
}

// Keeps one piece to a slot: whatever is worn in the same slot is dropped, not returned, so a
// caller who wants it back must call takeOff first. The argument must not refer to an element of
// m_vPieces, since the erase would move or destroy it before it is added.
void WorldForge::putOn(const records::EquipmentRecord& piece) {
    m_vPieces.erase(
        std::remove_if(m_vPieces.begin(), m_vPieces.end(),
                       [&piece](const records::EquipmentRecord& worn) { return worn.slot == piece.slot; }),
        m_vPieces.end());
    m_vPieces.push_back(piece);
}

// Returns -1 for a piece that is not worn, since 0 is a real level: the horse starts there.
int WorldForge::levelOf(int makeId) const {
    for (const records::EquipmentRecord& piece : m_vPieces) {
        if (piece.makeId == makeId) return piece.strengthenWord;
    }
    return -1;
}

// Price of going from level to level + 1: from 3 to 4 costs 400.
int WorldForge::costOf(int level) {
    return 100 * (level + 1);
}

// The pointer leads into m_vPieces, so writing through it changes the worn piece itself. It holds
// only until the next takeOff or putOn.
records::EquipmentRecord* WorldForge::find(int makeId) {
    for (records::EquipmentRecord& piece : m_vPieces) {
        if (piece.makeId == makeId) return &piece;
    }
    return nullptr;
}

// Attack and defence, ten and five a level; the next level needs the role one level above it.
Bytes WorldForge::detailBytes(const records::EquipmentRecord& piece) const {
    // Example for the helmet at level 3: needed is 4, the price 400, the present values +30 and
    // +15, the next +40 and +20.
    const int level = piece.strengthenWord;
    EQUIPMENT_SendEquipStrengthenDetail detail;
    detail.setMakeId(piece.makeId);
    detail.setCurStrengthLev(static_cast<signed char>(level));
    // What the next level asks of the role, green when the role has it, red when not.
    const int needed = level + 1;
    // The same limit as in the strengthening loop of answer; change both together, or the colour
    // will promise something the loop refuses.
    detail.setStrengthLevDesc(std::string(m_rRole.level() >= needed ? "<c02f202>" : "<cff4040>") + u8"需达到" +
                              std::to_string(needed) + u8"级</c>");
    detail.setNeedMoney(costOf(level));
    detail.setCurPropDesc(u8"攻击&+" + std::to_string(10 * level) + u8";防御&+" + std::to_string(5 * level));
    // Values only, joined by ';' in the order of the labelled text above, so the two lists must
    // keep the same order.
    detail.setNextPropDesc("+" + std::to_string(10 * (level + 1)) + ";+" + std::to_string(5 * (level + 1)));
    return GamePacketWriter::messageBytes(detail);
}

// The piece promoted keeps its level and needs level 10 and five promote stones, of which the
// bag holds none.
Bytes WorldForge::promoteBytes(const records::EquipmentRecord& piece) {
    const int level = piece.strengthenWord;
    EQUIPMENT_SendEquipUpdateQualityDetail detail;
    detail.setMakeId(piece.makeId);
    detail.setCurEquIcon(piece.iconId);
    detail.setNextEquIcon(piece.iconId + kPromotedIconStep);
    detail.setCurEquName(piece.name);
    detail.setNextEquName(u8"<c44aaff>精良" + piece.name + "</c>");
    detail.setCurStrengthLev(static_cast<signed char>(level));
    detail.setNeedStrengthLev(static_cast<signed char>(kPromoteLevel));
    detail.setCurPropDesc(u8"攻击&+" + std::to_string(10 * level) + u8";防御&+" + std::to_string(5 * level));
    // Promotion raises the values per level from 10 and 5 to 15 and 8: the helmet at level 3 goes
    // from +30 and +15 to +45 and +24. At level 0 both stay +0.
    detail.setNextPropDesc("+" + std::to_string(15 * level) + ";+" + std::to_string(8 * level));
    detail.setNeedMoney(1000);
    // The four arrays run in parallel, one entry per material, so a second material needs an entry
    // in each.
    detail.setNeedItemIds(records::arrayOf(std::vector<int>{kStoneItem}));
    detail.setNeedItemIcons(records::arrayOf(std::vector<int>{kStoneIcon}));
    detail.setNeedItemCount(records::arrayOf(std::vector<int>{kStonesNeeded}));
    detail.setHaveItemCount(records::arrayOf(std::vector<int>{0}));
    detail.setCanUpdateQuality(0);
    return GamePacketWriter::messageBytes(detail);
}

// Three refine records, the second not yet refined.
Bytes WorldForge::refineBytes(const records::EquipmentRecord& piece) {
    EQUIPMENT_SendEquipRefineDetail detail;
    detail.setMakeId(piece.makeId);
    // Descriptions, buffs and effects are parallel arrays of three; the 0 in the effects belongs
    // to the second description. Apart from make id and level, the answer is the same for every
    // piece.
    detail.setRefineDescs(records::arrayOf(std::vector<std::string>{
        u8"<c02f202>攻击+12</c>", u8"<c02f202>防御+8</c>", u8"<cff8800>暴击+3%</c>"}));
    detail.setRefineBuff(records::arrayOf(std::vector<std::string>{"", "", ""}));
    detail.setRefineEffect(records::arrayOf(std::vector<signed char>{1, 0, 1}));
    detail.setCurStrengthLev(static_cast<signed char>(piece.strengthenWord));
    detail.setNeedMoney(2);
    detail.setNeedFee(10);
    return GamePacketWriter::messageBytes(detail);
}

// Three ores make an iron ingot.
Bytes WorldForge::recipeBytes() {
    PLAYER_ItemCompoundDescResult recipe;
    recipe.setCompoundItemId(kIngotItem);
    recipe.setItemIconId(kIngotIcon);
    recipe.setItemName(u8"精铁锭");
    recipe.setItemCompoundDesc(u8"铁矿石X3");
    recipe.setNeedMoney(u8"金币：200");
    // Uses the constant of the bag's ore stack, so the recipe and the bag agree on seven.
    recipe.setHaveCountDesc(std::to_string(kOreCount));
    return GamePacketWriter::messageBytes(recipe);
}

// Returns false when the message is not one handled here, leaving reply and refusal untouched.
// True means it was dealt with: either refusal holds a text, or reply holds the messages. A
// strengthening stopped by level or gold is no refusal but a normal reply whose result is false.
bool WorldForge::answer(const GameTestMessage& request, GameTestReply& reply, std::string& refusal) {
    if (request.mainType == 21 && request.subType == 76) {
        auto* asked = request.as<PLAYER_ItemCompoundDesc>();
        if (asked == nullptr || asked->getItemId() != kOreItem) {
            refusal = u8"没有这个配方";
            return true;
        }
        reply = GameTestReply::withMessages({recipeBytes()});
        return true;
    }
    if (request.mainType != 70) return false;
    const std::string noPiece = u8"没有这件装备";
    if (request.subType == 15 || request.subType == 21) {
        // The defaults stand for a request that could not be read: owner 0 is not kRoleOwner, so
        // it ends in the refusal below.
        int makeId = 0;
        int owner = 0;
        if (request.subType == 15) {
            auto* asked = request.as<EQUIPMENT_GetEquipRefineDetail>();
            if (asked != nullptr) {
                makeId = asked->getMakeId();
                owner = asked->getMerId();
            }
        } else if (auto* asked = request.as<EQUIPMENT_GetEquipUpdateQualityDetail>()) {
            makeId = asked->getMakeId();
            owner = asked->getMerId();
        }
        records::EquipmentRecord* piece = owner == kRoleOwner ? find(makeId) : nullptr;
        if (piece == nullptr) {
            refusal = noPiece;
            return true;
        }
        reply = GameTestReply::withMessages({request.subType == 15 ? refineBytes(*piece) : promoteBytes(*piece)});
        return true;
    }
    if (request.subType != 3 && request.subType != 5) return false;
    if (request.subType == 3) {
        auto* asked = request.as<EQUIPMENT_GetEquipStrengthenDetail>();
        records::EquipmentRecord* piece =
            asked != nullptr && asked->getMerId() == kRoleOwner ? find(asked->getMakeId()) : nullptr;
        if (piece == nullptr) {
            refusal = noPiece;
            return true;
        }
        reply = GameTestReply::withMessages({detailBytes(*piece)});
        return true;
    }
    auto* asked = request.as<EQUIPMENT_EquipStrengthen>();
    records::EquipmentRecord* piece =
        asked != nullptr && asked->getMerId() == kRoleOwner ? find(asked->getMakeId()) : nullptr;
    if (piece == nullptr) {
        refusal = noPiece;
        return true;
    }
    EQUIPMENT_EquipStrengthenResult result;
    // Sent back on success and failure alike, so the result names the mode that was asked for.
    result.setOperation(asked->getOnce());
    int levels = 0;
    int spent = 0;
    const char* why = kTooHigh;
    // Runs once for a single level, and until a limit is met for kOneStroke; the role's level
    // bounds it. Helmet at 3, role level 6, 1000 gold: 400 and 500 are spent, then 100 is short of
    // 600, so it ends at level 5 with 900 spent.
    while (levels == 0 || asked->getOnce() == kOneStroke) {
        // Tested before the gold, so when both fall short the player is told of the level.
        if (piece->strengthenWord + 1 > m_rRole.level()) {
            why = kTooHigh;
            break;
        }
        // Compares with what is left after the levels bought in this request, as the role's gold
        // is not changed inside the loop.
        if (m_rRole.gold() - spent < costOf(piece->strengthenWord)) {
            why = kNoGold;
            break;
        }
        spent += costOf(piece->strengthenWord);
        // Raises the worn piece in place, so later details, levelOf and dress see the new level.
        ++piece->strengthenWord;
        ++levels;
    }
    // The reason is sent only when no level was gained; a kOneStroke run that stops after some
    // levels counts as success. Nothing has been changed or spent at this point.
    if (levels == 0) {
        result.setResult(false);
        result.setMsg(why);
        reply = GameTestReply::of(result);
        return true;
    }
    result.setResult(true);
    result.setMsg(kDone);
    OPERATION_GetItem items;
    items.setFromBattle(0);
    // Two elements: the one worn piece, its rows read after the loop and so with the new level,
    // and the gold as a negative change, -900 in the example above.
    items.setItems(records::arrayOf<DynArray<signed char>>(
        {records::itemElement(kWornPieces, records::Rows{i8(1)} + piece->rows()),
         records::write(records::propertyElement({{kGoldAttribute, -spent}}))}));
    // The result goes first, then the changed piece and gold, both in one reply.
    reply = GameTestReply::withMessages({GamePacketWriter::messageBytes(result), GamePacketWriter::messageBytes(items)});
    return true;
}

}  // namespace peer::world
