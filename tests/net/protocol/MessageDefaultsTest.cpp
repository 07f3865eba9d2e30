// Start values, value counts and copies of the message classes of the account, system,
// task, world and chat modules, pinned by their wire bytes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "ProtocolTestUtil.h"

using namespace protocol_test;

namespace {

struct WireCase {
    int main, sub;
    std::function<void(AbstractData*)> fill;  // may be empty: a fresh object
    const char* wire;
};

TEST(MessageDefaults, FreshAndFilledObjectsEncodeAsTheTablesSay) {
    const WireCase cases[] = {
        // ACCOUNT_Register: NeedReturn starts true.
        {10, 1, nullptr,
         "00 0A 01 00 00 00 21 08 06 00 00 06 00 00 06 00 00 06 00 00 06 00 00 02 01 04 00 00 00 00 06 00 "
         "00"},
        // OPERATION_SendGotoMap: Loadui 0, MapType -1.
        {20, 40, nullptr, "00 14 28 00 00 00 1A 06 03 00 00 03 00 00 03 00 00 01 00 04 00 00 00 00 01 FF"},
        // OPERATION_Message: two empty strings and CloseMode 1.
        {20, 51, nullptr, "00 14 33 00 00 00 1A 05 06 00 00 06 00 00 01 01 04 00 00 00 00 04 00 00 00 00"},
        // CHANNEL_Chat: GameitemId, GameitemType and TaskId -1, SpeedType 0.
        {22, 1, nullptr,
         "00 16 01 00 00 00 2F 09 04 00 00 00 00 06 00 00 04 00 00 00 00 06 00 00 06 00 00 "
         "04 FF FF FF FF 04 FF FF FF FF 04 FF FF FF FF 04 00 00 00 00"},
        // TASK_TaskProgress: CurrCount -1, State 0xFF, the end map -1.
        {19, 12, nullptr,
         "00 13 0C 00 00 00 20 07 04 00 00 00 00 06 00 00 04 FF FF FF FF 01 FF 03 FF FF 03 FF FF 03 FF FF"},
        // PLAYER_UseItemTargetList: seven empty (not null) arrays.
        {21, 52, nullptr,
         "00 15 34 00 00 00 27 09 04 00 00 00 00 04 00 00 00 00 84 00 00 86 00 00 84 00 00 84 00 00 "
         "84 00 00 84 00 00 84 00 00"},
        // PLAYER_BankResult: Code 0 as a byte, Msg empty.
        {21, 60, nullptr, "00 15 3C 00 00 00 0D 02 01 00 06 00 00"},
        // RESOURCE_SendRequestResUrl: two empty strings.
        {100, 6, nullptr, "00 64 06 00 00 00 0E 02 06 00 00 06 00 00"},
        // PLAYER_OperationResult: false, "", 0.
        {21, 115, nullptr, "00 15 73 00 00 00 12 03 02 00 06 00 00 04 00 00 00 00"},
        // SIGN_AttendanceGetReward: RewardMark 0.
        {11, 5, nullptr, "00 0B 05 00 00 00 0D 01 04 00 00 00 00"},
        // OPERATION_TouchDoor with only DoorId set.
        {20, 71, [](AbstractData* m) { static_cast<OPERATION_TouchDoor*>(m)->setDoorId(9); },
         "00 14 47 00 00 00 1B 05 04 00 00 00 09 03 00 00 03 00 00 03 00 00 04 00 00 00 00"},
        // OPERATION_GetRankList (-1, -1, 0, 0).
        {20, 75,
         [](AbstractData* m) {
             auto* r = static_cast<OPERATION_GetRankList*>(m);
             r->setMainValue(-1);
             r->setSubValue(-1);
         },
         "00 14 4B 00 00 00 16 04 01 FF 01 FF 04 00 00 00 00 04 00 00 00 00"},
        // PLAYER_ItemCompound: an int and a byte, Once never widened.
        {21, 74,
         [](AbstractData* m) {
             auto* c = static_cast<PLAYER_ItemCompound*>(m);
             c->setCompoundId(300);
             c->setOnce(1);
         },
         "00 15 4A 00 00 00 0F 02 04 00 00 01 2C 01 01"},
        // PLAYER_GetVipPrize carries the level as a byte.
        {21, 104, [](AbstractData* m) { static_cast<PLAYER_GetVipPrize*>(m)->setVipLevel(3); },
         "00 15 68 00 00 00 0A 01 01 03"},
        // PLAYER_SendPosition: three shorts and a byte.
        {21, 92,
         [](AbstractData* m) {
             auto* p = static_cast<PLAYER_SendPosition*>(m);
             p->setMapId(5);
             p->setX(100);
             p->setY(64);
         },
         "00 15 5C 00 00 00 13 04 03 00 05 03 00 64 03 00 40 01 00"},
    };
    for (const WireCase& c : cases) {
        std::unique_ptr<AbstractData> message(
            ProtocolCreator::New(static_cast<signed char>(c.main), static_cast<signed char>(c.sub)));
        ASSERT_NE(nullptr, message.get()) << c.main << "/" << c.sub;
        if (c.fill) c.fill(message.get());
        EXPECT_EQ(hexOf(hex(c.wire)), hexOf(bytesOf(message->abstractDataToBytes())))
            << message->getSubProtocolName();
    }
}

TEST(MessageDefaults, ValueCountCountsEveryListElement) {
    TASK_SendTaskDesc desc;
    DynArray<DynArray<signed char> > prizes(3);
    for (int i = 0; i < 3; ++i) prizes[i] = arrayOf(hex("01"));
    desc.setPrizes(prizes);
    desc.setConditions(DynArray<DynArray<signed char> >(0));
    desc.setSelectPrizes(DynArray<DynArray<signed char> >(0));
    desc.abstractDataToBytes();
    EXPECT_EQ(12, desc.getParamNum());

    ACCOUNT_ChannelLogin login;
    DynArray<std::string> parameters(3);
    login.setParameter(parameters);
    login.abstractDataToBytes();
    EXPECT_EQ(2, login.getParamNum());

    OPERATION_MoveToMap move;
    move.abstractDataToBytes();
    EXPECT_EQ(6, move.getParamNum());
}

TEST(MessageDefaults, RoleListWithCountZeroDecodesToEmptyArrays) {
    ACCOUNT_SendRoleActorList sent;
    sent.setActorName(DynArray<std::string>(0));
    auto reader = readerOf(bytesOf(sent.abstractDataToBytes()));
    ACCOUNT_SendRoleActorList received;
    ASSERT_TRUE(received.protocolReaderToAbstractData(reader.get()));
    EXPECT_EQ(0, received.getActorCount());
    EXPECT_EQ(0, received.getActorName().length());
    EXPECT_FALSE(received.getHelmets().isNull()) << "a null array on the wire reads as empty";
    EXPECT_EQ(0, received.getHelmets().length());
}

TEST(MessageDefaults, KeptCopiesShareArraysAndCopyTheHead) {
    TASK_SendEveryDayTaskDesc received;
    DynArray<int> rewards(2);
    rewards[0] = 1, rewards[1] = 2;
    received.setRewards(rewards);
    received.setNowVitality(40);
    received.setSerial(5);
    TASK_SendEveryDayTaskDesc kept;
    kept = received;
    EXPECT_EQ(40, kept.getNowVitality());
    EXPECT_EQ(5, kept.getSerial());
    rewards[0] = 9;
    EXPECT_EQ(9, kept.getRewards()[0]) << "an element changed through one is seen through the other";
    DynArray<int> other(1);
    other[0] = 7;
    received.setRewards(other);
    EXPECT_EQ(2, kept.getRewards().length()) << "replacing an array by a setter is not";

    CHANNEL_Chat line;
    line.setMsg("hello");
    line.setFlag(3);
    CHANNEL_Chat copy(line);
    EXPECT_EQ("hello", copy.getMsg());
    EXPECT_EQ(3, copy.getFlag());
    EXPECT_EQ(-1, copy.getTaskId());
}

}  // namespace
