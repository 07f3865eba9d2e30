// The battle start record: who fights on each side, read from the inflated
// bytes of the start message. It never passes through the message codec; it
// is filled only by initWithData.
#pragma once

#include <string>

#include "AbstractData.h"
#include "lib/brewlib/DynArray.h"

class DataInputStream;

// Each use expands to a virtual getter returning a const reference, a virtual setter that assigns
// the value, and a private member. QOR_BATTLE_FIELD(short, Round) gives getRound(), setRound() and
// m_Round, which starts at 0 through the empty braces. The expansion ends under private:, so a
// declaration placed after a field is private unless it opens its own access label; the count
// methods at the end of the class do so for this reason. A setter touches its own member only and
// leaves the amount of its section as it was.
#define QOR_BATTLE_FIELD(Type, Name)                                  \
  public:                                                             \
    virtual const Type& get##Name() const { return m_##Name; }        \
    virtual void set##Name(const Type& value) { m_##Name = value; }   \
                                                                      \
  private:                                                            \
    Type m_##Name{};

// Each side is held as parallel arrays: index i in the arrays of one section describes one unit,
// so a unit is the i-th id, the i-th name, the i-th HP and so on. The amount and the arrays are
// separate fields with separate setters, and nothing in the setters ties their lengths together.
// Loop up to the section's count method, not up to its amount. A new array in a section has to be
// covered by that method too, or an index below the count could lie past its end.
class qorBATTLE_InitData : public AbstractData {
  public:
    // Before initWithData runs, the amounts are 0 and the strings and arrays are
    // default-constructed, because the macro gives each member its own initialiser.
    qorBATTLE_InitData() : AbstractData(24, 3) {}

    // Reads the five sections in order. False (the record then holds no
    // usable section) when the stream runs past its end or an array count is
    // negative.
    bool initWithData(DataInputStream* stream);

    // Values for the battle as a whole come first, then a group each for enemies, enemy pets,
    // players and player pets, each opening with its amount. The two pet groups differ: only enemy
    // pets have a CanCathe array, and Owner follows Palette there but follows Name for player
    // pets. Code for one side therefore can't be carried over to the other by position.
    QOR_BATTLE_FIELD(signed char, BattleType)
    QOR_BATTLE_FIELD(int, BattleId)
    QOR_BATTLE_FIELD(short, Round)
    QOR_BATTLE_FIELD(signed char, AutoBattle)
    QOR_BATTLE_FIELD(short, BattleFlg)
    QOR_BATTLE_FIELD(short, BattleMapId)

    QOR_BATTLE_FIELD(signed char, EnemyAmount)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyId)
    QOR_BATTLE_FIELD(DynArray<std::string>, EnemyName)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyHp)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyHpMax)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyMp)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyMpMax)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyLevel)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyIcon)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemySex)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyAlignment)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyJob)
    QOR_BATTLE_FIELD(DynArray<short>, EnemyHelmet)
    QOR_BATTLE_FIELD(DynArray<short>, EnemyClothes)
    QOR_BATTLE_FIELD(DynArray<short>, EnemyWeapon)
    QOR_BATTLE_FIELD(DynArray<short>, EnemyShield)
    QOR_BATTLE_FIELD(DynArray<short>, EnemyHorses)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyHelmetPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyClothPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyWeaponPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyShieldPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyHorsesPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyGrades)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyBattlePos)

    QOR_BATTLE_FIELD(signed char, EnemyPetAmount)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyPetId)
    QOR_BATTLE_FIELD(DynArray<std::string>, EnemyPetName)
    QOR_BATTLE_FIELD(DynArray<bool>, EnemyPetCanCathe)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyPetHp)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyPetHpMax)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyPetMp)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyPetMpMax)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyPetLevel)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyPetIcon)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyPetPalette)
    QOR_BATTLE_FIELD(DynArray<int>, EnemyPetOwner)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyPetGrades)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyPetBattlePos)
    QOR_BATTLE_FIELD(DynArray<signed char>, EnemyPetZoomType)

    QOR_BATTLE_FIELD(signed char, PlayerAmount)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerId)
    QOR_BATTLE_FIELD(DynArray<std::string>, PlayerName)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerHp)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerHpMax)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerMp)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerMpMax)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerLevel)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerIcon)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerSex)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerAlignment)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerJob)
    QOR_BATTLE_FIELD(DynArray<short>, PlayerHelmet)
    QOR_BATTLE_FIELD(DynArray<short>, PlayerClothes)
    QOR_BATTLE_FIELD(DynArray<short>, PlayerWeapon)
    QOR_BATTLE_FIELD(DynArray<short>, PlayerShield)
    QOR_BATTLE_FIELD(DynArray<short>, PlayerHorses)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerHelmetPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerClothPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerWeaponPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerShieldPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerHorsesPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerGrades)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerBattlePos)

    QOR_BATTLE_FIELD(signed char, PlayerPetAmount)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerPetId)
    QOR_BATTLE_FIELD(DynArray<std::string>, PlayerPetName)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerPetOwner)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerPetHp)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerPetHpMax)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerPetMp)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerPetMpMax)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerPetLevel)
    QOR_BATTLE_FIELD(DynArray<int>, PlayerPetIcon)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerPetPalette)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerPetGrades)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerPetBattlePos)
    QOR_BATTLE_FIELD(DynArray<signed char>, PlayerPetZoomType)
    QOR_BATTLE_FIELD(signed char, MedicalCureRound)

  public:
    // The number of indices a section's builder may use: its amount, lowered
    // to the length of the shortest of its arrays (0 for a negative amount).
    int enemyCount() const;
    // Works by the same rule as enemyCount, over the enemy pet arrays: an amount of 3 with a
    // shortest array of 2 entries gives 2.
    int enemyPetCount() const;
    // An amount of 5 with 5 entries in each player array gives 5, and an amount of -1 gives 0, so
    // a loop from 0 simply does not run.
    int playerCount() const;
    // Counted apart from playerCount: two players with one pet between them give 2 and 1. An index
    // into the player pet arrays is thus not an index into the player arrays.
    int playerPetCount() const;
};

#undef QOR_BATTLE_FIELD
