/*
 * Fills one battle start record from a byte stream and tells how many entries of each group can be
 * used. The record is flat: some battle-wide values, then enemies, enemy pets, players and player
 * pets, each group as an amount followed by parallel arrays in which one index describes one
 * fighter. initWithData has to run first and return true. The four count methods then work on the
 * stored fields alone and give the bound for indexing the arrays of their group.
 */
#include "ui/battle/qorBATTLE_InitData.h"

#include <algorithm>
#include <initializer_list>

#include "DataInputStream.h"
#include "engine/base/Log.h"
#include "qor/base/qorUtil.h"

namespace {

// Reads one array into the field; false when the reader refused it.
template <typename T>
bool take(DynArray<T> (*read)(DataInputStream*), DataInputStream* in, DynArray<T>& out) {
    // The field is overwritten even on a refusal, so it then holds the null array. Only null
    // counts as refused; the length is not looked at here.
    out = read(in);
    return !out.isNull();
}

// The largest index bound that fits the announced amount and every array: amount 3 with lengths 3,
// 3 and 2 gives 2. A negative amount or length counts as 0, so the result is never negative.
int shortest(int amount, std::initializer_list<int> lengths) {
    int n = std::max(0, amount);
    for (int length : lengths) n = std::min(n, std::max(0, length));
    return n;
}

}  // namespace

// Reads the fields strictly in wire order, since nothing in the record names a field; moving,
// adding or dropping one read shifts all that follow. On false the fields may be partly filled and
// should not be used. A null stream returns before any field is touched.
bool qorBATTLE_InitData::initWithData(DataInputStream* in) {
    if (in == nullptr) return false;
    using namespace qorUtil;
    bool ok = true;
    // In these helpers take stands left of && on purpose: the read then happens even after an
    // earlier failure, and one refusal keeps ok false to the end.
    auto bytes = [&](DynArray<signed char>& field) { ok = take(&readArr_byte, in, field) && ok; };
    auto shorts = [&](DynArray<short>& field) { ok = take(&readArr_short, in, field) && ok; };
    auto ints = [&](DynArray<int>& field) { ok = take(&readArr_int, in, field) && ok; };
    auto texts = [&](DynArray<std::string>& field) { ok = take(&readArr_string, in, field) && ok; };
    auto flags = [&](DynArray<bool>& field) { ok = take(&readArr_boolean, in, field) && ok; };

    m_BattleType = in->readByte();
    m_BattleId = in->readInt();
    m_Round = in->readShort();
    m_AutoBattle = in->readByte();
    m_BattleFlg = in->readShort();
    m_BattleMapId = in->readShort();

    // The amount is stored as sent and not compared with the array lengths. A mismatch does not
    // make the load fail; enemyCount settles it later.
    m_EnemyAmount = in->readByte();
    ints(m_EnemyId);
    texts(m_EnemyName);
    ints(m_EnemyHp);
    ints(m_EnemyHpMax);
    ints(m_EnemyMp);
    ints(m_EnemyMpMax);
    bytes(m_EnemyLevel);
    ints(m_EnemyIcon);
    bytes(m_EnemySex);
    bytes(m_EnemyAlignment);
    bytes(m_EnemyJob);
    shorts(m_EnemyHelmet);
    shorts(m_EnemyClothes);
    shorts(m_EnemyWeapon);
    shorts(m_EnemyShield);
    shorts(m_EnemyHorses);
    bytes(m_EnemyHelmetPalette);
    bytes(m_EnemyClothPalette);
    bytes(m_EnemyWeaponPalette);
    bytes(m_EnemyShieldPalette);
    bytes(m_EnemyHorsesPalette);
    bytes(m_EnemyGrades);
    bytes(m_EnemyBattlePos);

    m_EnemyPetAmount = in->readByte();
    ints(m_EnemyPetId);
    texts(m_EnemyPetName);
    flags(m_EnemyPetCanCathe);
    ints(m_EnemyPetHp);
    ints(m_EnemyPetHpMax);
    ints(m_EnemyPetMp);
    ints(m_EnemyPetMpMax);
    bytes(m_EnemyPetLevel);
    ints(m_EnemyPetIcon);
    bytes(m_EnemyPetPalette);
    // The owner comes after the palette here, but straight after the name for player pets, which
    // also have no counterpart to the flags array. The two pet blocks cannot share one reading
    // order.
    ints(m_EnemyPetOwner);
    bytes(m_EnemyPetGrades);
    bytes(m_EnemyPetBattlePos);
    bytes(m_EnemyPetZoomType);

    m_PlayerAmount = in->readByte();
    ints(m_PlayerId);
    texts(m_PlayerName);
    ints(m_PlayerHp);
    ints(m_PlayerHpMax);
    ints(m_PlayerMp);
    ints(m_PlayerMpMax);
    bytes(m_PlayerLevel);
    ints(m_PlayerIcon);
    bytes(m_PlayerSex);
    bytes(m_PlayerAlignment);
    bytes(m_PlayerJob);
    shorts(m_PlayerHelmet);
    shorts(m_PlayerClothes);
    shorts(m_PlayerWeapon);
    shorts(m_PlayerShield);
    shorts(m_PlayerHorses);
    bytes(m_PlayerHelmetPalette);
    bytes(m_PlayerClothPalette);
    bytes(m_PlayerWeaponPalette);
    bytes(m_PlayerShieldPalette);
    bytes(m_PlayerHorsesPalette);
    bytes(m_PlayerGrades);
    bytes(m_PlayerBattlePos);

    m_PlayerPetAmount = in->readByte();
    ints(m_PlayerPetId);
    texts(m_PlayerPetName);
    ints(m_PlayerPetOwner);
    ints(m_PlayerPetHp);
    ints(m_PlayerPetHpMax);
    ints(m_PlayerPetMp);
    ints(m_PlayerPetMpMax);
    bytes(m_PlayerPetLevel);
    ints(m_PlayerPetIcon);
    bytes(m_PlayerPetPalette);
    bytes(m_PlayerPetGrades);
    bytes(m_PlayerPetBattlePos);
    bytes(m_PlayerPetZoomType);
    m_MedicalCureRound = in->readByte();

    // Has to follow the last read. The single values have no check of their own, so a record that
    // ends within them, for instance before the final byte, is noticed only here.
    if (in->isOverRead()) ok = false;
    if (!ok) engine::log("qorBATTLE_InitData: refused a start record that is cut or has a bad count");
    return ok;
}

// An index from 0 up to this count, exclusive, is valid in all enemy arrays. With an amount of 5
// but only 4 names it returns 4; one empty array makes it 0. An array added to the group must be
// listed here too, or the bound no longer covers it.
int qorBATTLE_InitData::enemyCount() const {
    return shortest(m_EnemyAmount,
                    {m_EnemyId.length(), m_EnemyName.length(), m_EnemyHp.length(), m_EnemyHpMax.length(),
                     m_EnemyMp.length(), m_EnemyMpMax.length(), m_EnemyLevel.length(), m_EnemyIcon.length(),
                     m_EnemySex.length(), m_EnemyAlignment.length(), m_EnemyJob.length(), m_EnemyHelmet.length(),
                     m_EnemyClothes.length(), m_EnemyWeapon.length(), m_EnemyShield.length(),
                     m_EnemyHorses.length(), m_EnemyHelmetPalette.length(), m_EnemyClothPalette.length(),
                     m_EnemyWeaponPalette.length(), m_EnemyShieldPalette.length(),
                     m_EnemyHorsesPalette.length(), m_EnemyGrades.length(), m_EnemyBattlePos.length()});
}

// Includes the flags array, which only this group has.
int qorBATTLE_InitData::enemyPetCount() const {
    return shortest(m_EnemyPetAmount,
                    {m_EnemyPetId.length(), m_EnemyPetName.length(), m_EnemyPetCanCathe.length(),
                     m_EnemyPetHp.length(), m_EnemyPetHpMax.length(), m_EnemyPetMp.length(),
                     m_EnemyPetMpMax.length(), m_EnemyPetLevel.length(), m_EnemyPetIcon.length(),
                     m_EnemyPetPalette.length(), m_EnemyPetOwner.length(), m_EnemyPetGrades.length(),
                     m_EnemyPetBattlePos.length(), m_EnemyPetZoomType.length()});
}

int qorBATTLE_InitData::playerCount() const {
    return shortest(m_PlayerAmount,
                    {m_PlayerId.length(), m_PlayerName.length(), m_PlayerHp.length(), m_PlayerHpMax.length(),
                     m_PlayerMp.length(), m_PlayerMpMax.length(), m_PlayerLevel.length(), m_PlayerIcon.length(),
                     m_PlayerSex.length(), m_PlayerAlignment.length(), m_PlayerJob.length(),
                     m_PlayerHelmet.length(), m_PlayerClothes.length(), m_PlayerWeapon.length(),
                     m_PlayerShield.length(), m_PlayerHorses.length(), m_PlayerHelmetPalette.length(),
                     m_PlayerClothPalette.length(), m_PlayerWeaponPalette.length(),
                     m_PlayerShieldPalette.length(), m_PlayerHorsesPalette.length(), m_PlayerGrades.length(),
                     m_PlayerBattlePos.length()});
}

// Counts pets over all owners together, not per player.
int qorBATTLE_InitData::playerPetCount() const {
    return shortest(m_PlayerPetAmount,
                    {m_PlayerPetId.length(), m_PlayerPetName.length(), m_PlayerPetOwner.length(),
                     m_PlayerPetHp.length(), m_PlayerPetHpMax.length(), m_PlayerPetMp.length(),
                     m_PlayerPetMpMax.length(), m_PlayerPetLevel.length(), m_PlayerPetIcon.length(),
                     m_PlayerPetPalette.length(), m_PlayerPetGrades.length(), m_PlayerPetBattlePos.length(),
                     m_PlayerPetZoomType.length()});
}
