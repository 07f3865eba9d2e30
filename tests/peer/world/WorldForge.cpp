#include "peer/world/WorldForge.h"

#include <algorithm>

#include "EQUIPMENT.h"
#include "OPERATION.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"
#include "support/sptMap/PngPackWriter.h"

namespace peer::world {

namespace {

using records::i8;

constexpr int kRoleOwner = -1;
constexpr signed char kOneStroke = 1;
// Kind 12 of an item message: the worn pieces; of kind 1 (the role's attributes, each a change
// by an amount) 65 is the gold.
constexpr int kGoldAttribute = 65;
constexpr int kWornPieces = 12;

struct Worn {
    int slot;
    const char* name;
    int quality;
    int level;
    int icon;
};
// The pieces the role wears, with their make id 300 + slot as the role's data has always had them.
const Worn kWorn[] = {
    {0, u8"青铜头盔", 2, 3, 9301}, {4, u8"皮甲", 1, 2, 9302}, {6, u8"铁剑", 3, 4, 9303},
    {7, u8"木盾", 1, 1, 9304},     {10, u8"战马", 4, 0, 9305},
};

}  // namespace

const char* const WorldForge::kDone = u8"强化成功";
const char* const WorldForge::kNoGold = u8"金币不足";
const char* const WorldForge::kTooHigh = u8"强化等级不能超过人物等级";

std::vector<WorldFile> forgeFiles() {
    std::vector<WorldFile> files;
    int shade = 0;
    for (const Worn& worn : kWorn) {
        files.push_back({"itemimage/itemImage_" + std::to_string(worn.icon) + ".png",
                         sptmaptest::solidPng(60, 60, static_cast<uint8_t>(90 + shade), 150,
                                              static_cast<uint8_t>(210 - shade))});
        shade += 30;
    }
    return files;
}

WorldForge::WorldForge() : m_nGold(records::PlayerDataBlock().gold) {
    for (const Worn& worn : kWorn) {
        records::EquipmentRecord piece;
        piece.makeId = 300 + worn.slot;
        piece.itemId = 6300 + worn.slot;
        piece.slot = worn.slot;
        piece.name = worn.name;
        piece.quality = worn.quality;
        piece.strengthenWord = worn.level;
        piece.iconId = worn.icon;
        piece.lookType = 2 + static_cast<int>(m_vPieces.size());
        piece.valueA = 1;
        piece.requiredLevel = 1;
        m_vPieces.push_back(piece);
    }
}

void WorldForge::dress(records::PlayerDataBlock& block) const {
    block.equipments.clear();
    for (const records::EquipmentRecord& piece : m_vPieces) block.equipments.push_back(piece.rows());
    block.gold = m_nGold;
}

int WorldForge::levelOf(int makeId) const {
    for (const records::EquipmentRecord& piece : m_vPieces) {
        if (piece.makeId == makeId) return piece.strengthenWord;
    }
    return -1;
}

int WorldForge::costOf(int level) {
    return 100 * (level + 1);
}

records::EquipmentRecord* WorldForge::find(int makeId) {
    for (records::EquipmentRecord& piece : m_vPieces) {
        if (piece.makeId == makeId) return &piece;
    }
    return nullptr;
}

// Attack and defence, ten and five a level; the next level needs the role one level above it.
Bytes WorldForge::detailBytes(const records::EquipmentRecord& piece) const {
    const int level = piece.strengthenWord;
    EQUIPMENT_SendEquipStrengthenDetail detail;
    detail.setMakeId(piece.makeId);
    detail.setCurStrengthLev(static_cast<signed char>(level));
    detail.setStrengthLevDesc(std::to_string(level + 1));
    detail.setNeedMoney(costOf(level));
    detail.setCurPropDesc(u8"攻击&+" + std::to_string(10 * level) + u8";防御&+" + std::to_string(5 * level));
    detail.setNextPropDesc("+" + std::to_string(10 * (level + 1)) + ";+" + std::to_string(5 * (level + 1)));
    return GamePacketWriter::messageBytes(detail);
}

bool WorldForge::answer(const GameTestMessage& request, GameTestReply& reply, std::string& refusal) {
    if (request.mainType != 70 || (request.subType != 3 && request.subType != 5)) return false;
    const std::string noPiece = u8"没有这件装备";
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
    result.setOperation(asked->getOnce());
    int levels = 0;
    int spent = 0;
    const char* why = kTooHigh;
    while (levels == 0 || asked->getOnce() == kOneStroke) {
        if (piece->strengthenWord + 1 > kRoleLevel) {
            why = kTooHigh;
            break;
        }
        if (m_nGold < costOf(piece->strengthenWord)) {
            why = kNoGold;
            break;
        }
        spent += costOf(piece->strengthenWord);
        m_nGold -= costOf(piece->strengthenWord);
        ++piece->strengthenWord;
        ++levels;
    }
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
    items.setItems(records::arrayOf<DynArray<signed char>>(
        {records::itemElement(kWornPieces, records::Rows{i8(1)} + piece->rows()),
         records::write(records::propertyElement({{kGoldAttribute, -spent}}))}));
    reply = GameTestReply::withMessages({GamePacketWriter::messageBytes(result), GamePacketWriter::messageBytes(items)});
    return true;
}

}  // namespace peer::world
