// Wire forms, start values and the odd class shapes of the battle, growth, trade and
// server message families, checked against bytes written out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "ProtocolTestUtil.h"

namespace {

using protocol_test::bytesOf;
using protocol_test::hex;
using protocol_test::hexOf;

// The ids are narrowed to signed char, so the tables have to stay within -128 to 127. The caller
// owns the message.
std::unique_ptr<AbstractData> make(int mainType, int subType) {
    return std::unique_ptr<AbstractData>(
        ProtocolCreator::New(static_cast<signed char>(mainType), static_cast<signed char>(subType)));
}

// Gives null when the message is of another class. Most callers dereference the result at once, so
// an id pair that creates the wrong class stops the test there; the skill loop further down relies
// on the null to pick its branch.
template <typename T>
T* as(AbstractData* message) {
    return dynamic_cast<T*>(message);
}

DynArray<signed char> signedBytes(std::initializer_list<int> values) {
    DynArray<signed char> out(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values) {
        out[i++] = static_cast<signed char>(v);
    }
    return out;
}

// Each expected string starts with the head: flag, main type, sub type, a four-byte total length
// that counts the head too, and the number of fields. Then each field follows as a type byte and
// its value. In the first case 3C 14 is 60/20, 0D is 13 bytes in all, 01 is one field, and 04
// introduces the four-byte number 7. A "fresh" case sets nothing and so shows the start values on
// the wire.
TEST(FamilyMessagesWire, EncodesToTheBytesWrittenOut) {
    const struct {
        const char* what;
        int mainType, subType;
        std::function<void(AbstractData*)> fill;
        const char* bytes;
    } cases[] = {
        {"MERCENARY_GetVeinsDetail", 60, 20,
         [](AbstractData* m) { as<MERCENARY_GetVeinsDetail>(m)->setMerId(7); },
         "00 3C 14 00 00 00 0D 01 04 00 00 00 07"},
        {"GAMEACCOUNT_AddBalanceOk", 2, 13,
         [](AbstractData* m) { as<GAMEACCOUNT_AddBalanceOk>(m)->setCrystal(100); },
         "00 02 0D 00 00 00 0D 01 04 00 00 00 64"},
        {"GAMEACCOUNT_AccountReg fresh", 2, 1, [](AbstractData*) {},
         "00 02 01 00 00 00 22 08 06 00 00 06 00 00 06 00 00 06 00 00 06 00 00 06 00 00 04 00 00 00 00 06 00 "
         "00"},
        {"ADMIN_Kick", 3, 16,
         [](AbstractData* m) {
             as<ADMIN_Kick>(m)->setId(5);
             as<ADMIN_Kick>(m)->setSecond(60);
         },
         "00 03 10 00 00 00 12 02 04 00 00 00 05 04 00 00 00 3C"},
        {"ADMIN_Online", 3, 10, [](AbstractData*) {}, "00 03 0A 00 00 00 08 00"},
        {"ADMIN_Who fresh", 3, 11, [](AbstractData*) {}, "00 03 0B 00 00 00 0B 01 03 FF FF"},
        {"ADMIN_SendPlayerInfo empty", 3, 31,
         [](AbstractData* m) {
             // Empty and null arrays differ on the wire. Empty ones write a length of 0 and a pet
             // count of 00, while the fresh message below writes FF FF FF FF and FF, which is -1
             // in both places.
             as<ADMIN_SendPlayerInfo>(m)->setPlayerBytes(DynArray<signed char>(0));
             as<ADMIN_SendPlayerInfo>(m)->setPetBytes(DynArray<DynArray<signed char> >(0));
         },
         "00 03 1F 00 00 00 0F 02 81 00 00 00 00 01 00"},
        {"ADMIN_SendPlayerInfo one pet", 3, 31,
         [](AbstractData* m) {
             // Each pet is a field of its own behind the count byte, so the field number rises to
             // 3: player bytes, pet count, one pet. The total is 8 + 5 + 2 + 8 = 23, or 0x17.
             DynArray<DynArray<signed char> > pets(1);
             pets[0] = signedBytes({1, 2, 3});
             as<ADMIN_SendPlayerInfo>(m)->setPlayerBytes(DynArray<signed char>(0));
             as<ADMIN_SendPlayerInfo>(m)->setPetBytes(pets);
         },
         "00 03 1F 00 00 00 17 03 81 00 00 00 00 01 01 81 00 00 00 03 01 02 03"},
        {"ADMIN_SendPlayerInfo fresh", 3, 31, [](AbstractData*) {},
         "00 03 1F 00 00 00 0F 02 81 FF FF FF FF 01 FF"},
        {"ADMIN_ChargeGift", 3, 47,
         [](AbstractData* m) {
             // The eight zero bytes after 05 are a field that is not set here; it still takes its
             // place between the open flag and the two arrays.
             as<ADMIN_ChargeGift>(m)->setOpen(1);
             as<ADMIN_ChargeGift>(m)->setMoneys(DynArray<int>(0));
             as<ADMIN_ChargeGift>(m)->setItemIds(DynArray<int>(0));
         },
         "00 03 2F 00 00 00 19 04 02 01 05 00 00 00 00 00 00 00 00 84 00 00 84 00 00"},
        {"WEBADMIN_GetSystemInfo", 4, 15, [](AbstractData*) {}, "00 04 0F 00 00 00 08 00"},
        {"WEBADMIN_AddResult", 4, 14, [](AbstractData* m) { as<WEBADMIN_AddResult>(m)->setSuccess(1); },
         "00 04 0E 00 00 00 0A 01 02 01"},
        {"WEBADMIN_Add", 4, 13,
         [](AbstractData* m) {
             // Three arrays are set but four fields go out: a number, 0 here, leads them.
             as<WEBADMIN_Add>(m)->setKeys(DynArray<std::string>(0));
             as<WEBADMIN_Add>(m)->setValues(DynArray<std::string>(0));
             as<WEBADMIN_Add>(m)->setTypes(DynArray<int>(0));
         },
         "00 04 0D 00 00 00 16 04 04 00 00 00 00 86 00 00 86 00 00 84 00 00"},
        {"WEBADMIN_LoginResult fresh", 4, 2, [](AbstractData*) {},
         "00 04 02 00 00 00 10 03 01 00 06 00 00 06 00 00"},
        {"BOSS_Enter", 109, 4, [](AbstractData* m) { as<BOSS_Enter>(m)->setMapId(-1); },
         "00 6D 04 00 00 00 0A 01 01 FF"},
        {"BOSS_ResponseInspire keeps head flag 0", 109, 11, [](AbstractData* m) { m->setFlag(1); },
         "00 6D 0B 00 00 00 0A 01 01 01"},
        {"BOSS_Battle", 109, 6, [](AbstractData* m) { as<BOSS_Battle>(m)->setBossId(-1); },
         "00 6D 06 00 00 00 0D 01 04 FF FF FF FF"},
        {"TEMPLEPRAY_UpdatePrayCD", 104, 12,
         [](AbstractData* m) {
             // CdCold is set to 7 but travels as 02 01, so only whether it is nonzero survives.
             // The other values keep their size: 125 is 7D, 60 is 3C, both in four bytes, and the
             // fee takes a single byte.
             auto* cd = as<TEMPLEPRAY_UpdatePrayCD>(m);
             cd->setCdTime(125);
             cd->setCdCold(7);
             cd->setColdTime(1);
             cd->setClearFeeUnit(60);
             cd->setClearFee(2);
         },
         "00 68 0C 00 00 00 1B 05 04 00 00 00 7D 02 01 04 00 00 00 01 04 00 00 00 3C 01 02"},
        {"SKILL_SkillCDUpdate puts ClearFee before ClearFeeUnit", 42, 6,
         [](AbstractData* m) {
             // The fee is the single byte 01 02 and the unit the four-byte field after it. Compare
             // the next case, where the same two fields stand the other way round; a reader built
             // for one order would misread the other.
             as<SKILL_SkillCDUpdate>(m)->setClearFee(2);
             as<SKILL_SkillCDUpdate>(m)->setClearFeeUnit(60);
         },
         "00 2A 06 00 00 00 1B 05 04 00 00 00 00 02 00 04 00 00 00 00 01 02 04 00 00 00 3C"},
        {"EQUIPMENT_SendEquipStrengthedCd puts ClearFeeUnit first", 70, 2,
         [](AbstractData* m) {
             // The setters run in the same order as in the case above, yet the unit comes out
             // first: the class fixes the order on the wire, not the calls.
             as<EQUIPMENT_SendEquipStrengthedCd>(m)->setClearFee(2);
             as<EQUIPMENT_SendEquipStrengthedCd>(m)->setClearFeeUnit(60);
         },
         "00 46 02 00 00 00 1B 05 04 00 00 00 00 02 00 04 00 00 00 00 04 00 00 00 3C 01 02"},
        {"MAIL_SendMailList fresh", 38, 16, [](AbstractData*) {},
         "00 26 10 00 00 00 24 08 04 00 00 00 00 04 FF FF FF FF 84 00 00 86 00 00 82 00 00 86 00 00 82 00 00 "
         "82 00 00"},
        {"TRADE_NpcShopBuyResult fresh", 28, 5, [](AbstractData*) {},
         "00 1C 05 00 00 00 10 02 04 00 00 00 00 06 00 00"},
        {"TRADE_BuyPointItemResult text first", 28, 70,
         [](AbstractData* m) {
             // The text carries a two-byte length, 00 02, before "ok". The number between text and
             // code is not set and goes out as 0.
             as<TRADE_BuyPointItemResult>(m)->setMsg("ok");
             as<TRADE_BuyPointItemResult>(m)->setCode(3);
         },
         "00 1C 46 00 00 00 17 03 06 00 02 6F 6B 04 00 00 00 00 04 00 00 00 03"},
        {"COMMUNITY_FiredMemberNew keeps page 1", 32, 57,
         [](AbstractData* m) { as<COMMUNITY_FiredMemberNew>(m)->setPlayerId(9); },
         "00 20 39 00 00 00 12 02 04 00 00 00 09 04 00 00 00 01"},
        {"PET_PetTakeOnOffEquipment interleaves", 46, 6,
         [](AbstractData* m) {
             // Four different values, so that two swapped fields would show. One-byte and
             // four-byte fields take turns.
             as<PET_PetTakeOnOffEquipment>(m)->setMode(1);
             as<PET_PetTakeOnOffEquipment>(m)->setItemid(2);
             as<PET_PetTakeOnOffEquipment>(m)->setPosition(3);
             as<PET_PetTakeOnOffEquipment>(m)->setPetId(4);
         },
         "00 2E 06 00 00 00 16 04 01 01 04 00 00 00 02 01 03 04 00 00 00 04"},
        {"STAR_SendMainStarLevel", 75, 7,
         [](AbstractData* m) {
             // The leading 06 00 00 is a text left empty; 24 goes out as 0x18 in one byte.
             as<STAR_SendMainStarLevel>(m)->setLevel(5);
             as<STAR_SendMainStarLevel>(m)->setLightStarCount(24);
         },
         "00 4B 07 00 00 00 0F 03 06 00 00 01 05 01 18"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<AbstractData> message = make(c.mainType, c.subType);
        // Stops before fill(), which would dereference a null message.
        ASSERT_NE(nullptr, message) << c.what;
        c.fill(message.get());
        EXPECT_EQ(hexOf(hex(c.bytes)), hexOf(bytesOf(message->abstractDataToBytes()))) << c.what;
    }
}

TEST(FamilyMessagesStart, InitialGivesTheListedDefaults) {
    // The temporary owner lives until the end of the full expression, so the raw pointer is good
    // for this one statement; the one-line checks below depend on the same rule.
    EXPECT_EQ(0, as<BATTLE_RoundEnd>(make(24, 12).get())->getStealSkills().length());
    for (int sub : {10, 11, 13}) {
        std::unique_ptr<AbstractData> skill = make(42, sub);
        // Stays 0 if the message is none of the three classes, and 0 fails the check for -1. So a
        // wrong class is caught as well as a wrong start value.
        int petId = 0;
        if (auto* add = as<SKILL_AddSkill>(skill.get())) petId = add->getPetId();
        if (auto* level = as<SKILL_LevelUpSkill>(skill.get())) petId = level->getPetId();
        if (auto* forget = as<SKILL_ForgetSkill>(skill.get())) petId = forget->getPetId();
        EXPECT_EQ(-1, petId) << "SKILL sub " << sub;
    }
    EXPECT_EQ(-1, as<AUCTION_CreateAuction>(make(35, 1).get())->getCount());
    EXPECT_EQ(50, as<TRADE_SendSecretShop>(make(28, 107).get())->getRefreshShop());
    EXPECT_EQ(1, as<COMMUNITY_GetCommunityListNew>(make(32, 55).get())->getPageNumber());
    EXPECT_EQ(1, as<COMMUNITY_GetCommunityMemberListNew>(make(32, 56).get())->getPageNumber());
    EXPECT_EQ(-1, as<ADMIN_Weather>(make(3, 43).get())->getMapId());

    // Kept in a variable because the result is read by several statements.
    std::unique_ptr<AbstractData> search = make(35, 8);
    auto* result = as<AUCTION_SearchResult>(search.get());
    // These three arrays start with length 0, whereas PetInfos starts as null; the two states are
    // written differently, as the wire cases show.
    EXPECT_EQ(0, result->getAuctionId().length());
    EXPECT_EQ(0, result->getQuanlity().length());
    EXPECT_EQ(0, result->getItemId().length());
    EXPECT_TRUE(result->getPetInfos().isNull());
}

TEST(FamilyMessagesShape, ResponseInspireFlagIsTheBodyField) {
    // Head flag 0, body Flag 1: after decoding, getFlag() gives the body's value.
    std::unique_ptr<AbstractData> message = make(109, 11);
    // The first byte is the head flag, 0, and the last one the body field, 1, so the two can be
    // told apart after decoding.
    auto reader = protocol_test::readerOf(hex("00 6D 0B 00 00 00 0A 01 01 01"));
    ASSERT_TRUE(message->protocolReaderToAbstractData(reader.get()));
    EXPECT_EQ(1, message->getFlag());
    EXPECT_FALSE(message->isProcotalError());

    // A head flag of -1 is overwritten by the body too.
    auto errorHead = protocol_test::readerOf(hex("FF 6D 0B 00 00 00 0A 01 01 01"));
    // Decodes into the same message again, so a second read has to replace the head and the body
    // of the first.
    ASSERT_TRUE(message->protocolReaderToAbstractData(errorHead.get()));
    EXPECT_EQ(1, as<BOSS_ResponseInspire>(message.get())->getFlag());
}

TEST(FamilyMessagesShape, GivenItemsResultCarriesItsLeadingLength) {
    // Seven fields in 0x27 = 39 bytes. The leading number is 0x2A = 42, which matches none of the
    // array sizes; then come an int array holding 5, four empty int arrays and a text array
    // holding "no".
    const char* bytes =
        "00 04 04 00 00 00 27 07 04 00 00 00 2A 84 00 01 00 00 00 05 84 00 00 84 00 00 84 00 00 84 00 00"
        " 86 00 01 00 02 6E 6F";
    std::unique_ptr<AbstractData> message = make(4, 4);
    auto reader = protocol_test::readerOf(hex(bytes));
    ASSERT_TRUE(message->protocolReaderToAbstractData(reader.get()));
    auto* result = as<WEBADMIN_GivenItemsResult>(message.get());
    EXPECT_EQ(1, result->getPlayerIds().length());
    EXPECT_EQ(5, result->getPlayerIds()[0]);
    EXPECT_EQ("no", result->getOrderNum()[0]);
    // The length field has no accessors, but it goes back out as it came in.
    EXPECT_EQ(hexOf(hex(bytes)), hexOf(bytesOf(message->abstractDataToBytes())));
}

// Assignment copies numbers and the head but shares array storage, so code that keeps a message
// sees later writes to the arrays of the one it came from.
TEST(FamilyMessagesShape, KeptCopiesShareArraysAndKeepTheHead) {
    std::unique_ptr<AbstractData> received = make(109, 7);
    auto* hp = as<BOSS_UpdateHp>(received.get());
    hp->setHp(900);
    hp->setDamage(DynArray<int>(2));
    hp->setSerial(77);
    hp->setIsCheckReturnOverTime(true);

    BOSS_UpdateHp kept;
    kept = *hp;
    EXPECT_EQ(900, kept.getHp());
    EXPECT_EQ(77, kept.getSerial());
    EXPECT_TRUE(kept.getIsCheckReturnOverTime());
    EXPECT_EQ(109, kept.getMainType());
    EXPECT_EQ(7, kept.getSubType());

    // This is a second handle on the same storage, so writing 123 through it has to show in kept
    // as well.
    DynArray<int> damage = hp->getDamage();
    damage[1] = 123;
    // Destroys the source message before the array is read through kept; the storage must outlive
    // its first holder.
    received.reset();
    // An assertion, since the next line indexes element 1.
    ASSERT_EQ(2, kept.getDamage().length());
    EXPECT_EQ(123, kept.getDamage()[1]);

    TRADE_AskBuyMoneyResult money;
    TRADE_AskBuyMoneyResult receivedMoney;
    money.setTimes("3/5");
    money.setMsg("old");
    // Assigning a fresh message has to blank out the earlier texts, not leave "3/5" and "old" in
    // place.
    money = receivedMoney;
    EXPECT_EQ("", money.getTimes());
    EXPECT_EQ("", money.getMsg());
}

}  // namespace
