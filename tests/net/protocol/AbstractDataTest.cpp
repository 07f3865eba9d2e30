// The message head: serialising a message, decoding it from a reader, and the head bytes.
#include <gtest/gtest.h>

#include "AbstractData.h"
#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "ProtocolTestUtil.h"

using namespace protocol_test;

namespace {

TEST(AbstractData, AccountActiveSerialisesToTheHeadAndOneString) {
    ACCOUNT_AccountActive message;
    message.setMobilePhone("abc");
    DynArray<signed char> bytes = message.abstractDataToBytes();
    // Head: flag 00, main type 0A, sub type 5B, four-byte total length 0E (14, head included) and
    // value count 01. Body: tag 06 for a string, a two-byte length of 3, then the characters.
    EXPECT_EQ("00 0A 5B 00 00 00 0E 01 06 00 03 61 62 63", hexOf(bytesOf(bytes)));
    EXPECT_EQ(1, message.getParamNum());
    EXPECT_EQ(0, message.getLength()) << "serialising leaves the length alone";
    EXPECT_EQ(hexOf(bytesOf(bytes)), hexOf(bytesOf(message.abstractDataToBytes()))) << "same bytes twice";
}

TEST(AbstractData, MessagesWithoutFieldsAreTheHeadAlone) {
    const struct {
        signed char main, sub;
        const char* bytes;
    } cases[] = {
        {10, 12, "00 0A 0C 00 00 00 08 00"},   // ACCOUNT_GetRoleActorList
        {10, 15, "00 0A 0F 00 00 00 08 00"},   // ACCOUNT_DeleteRoleActorOk
        {10, 30, "00 0A 1E 00 00 00 08 00"},   // ACCOUNT_ShowHistory
        {11, 1, "00 0B 01 00 00 00 08 00"},    // SIGN_GetSignInList
        {21, 119, "00 15 77 00 00 00 08 00"},  // PLAYER_GetAssistant
    };
    for (const auto& c : cases) {
        AbstractData* message = ProtocolCreator::New(c.main, c.sub);
        ASSERT_NE(nullptr, message);
        EXPECT_EQ(c.bytes, hexOf(bytesOf(message->abstractDataToBytes()))) << message->getSubProtocolName();
        auto reader = readerOf(hex(c.bytes));
        EXPECT_TRUE(message->protocolReaderToAbstractData(reader.get()));
        // The length comes from the decoded head; here it covers the eight head bytes alone.
        EXPECT_EQ(8, message->getLength());
        delete message;
    }
}

TEST(AbstractData, ShakeHandsIsTheHeadAndOneTaggedInt) {
    SYSTEM_ShakeHands heartbeat;
    heartbeat.setCode(1);
    // Tag 04 and a four-byte int add 5 to the head, giving the length 0D.
    EXPECT_EQ("00 50 04 00 00 00 0D 01 04 00 00 00 01", hexOf(bytesOf(heartbeat.abstractDataToBytes())));
    EXPECT_FALSE(heartbeat.getIsCheckReturnOverTime());
}

TEST(AbstractData, DecodingTakesTheHeadAndKeepsSerialAndWaitFlag) {
    const Bytes wire = hex("00 0A 5B 00 00 00 0E 01 06 00 03 61 62 63");
    auto reader = readerOf(wire);
    ACCOUNT_AccountActive message;
    // These three are preset to values the wire does not hold. Serial and wait flag are not
    // transmitted, so decoding must keep them, whereas main type 3 has to give way to the head's
    // 10.
    message.setSerial(77);
    message.setIsCheckReturnOverTime(true);
    message.setMainType(3);
    ASSERT_TRUE(message.protocolReaderToAbstractData(reader.get()));
    EXPECT_EQ(14, message.getLength());
    EXPECT_EQ(1, message.getParamNum());
    EXPECT_EQ(10, message.getMainType());
    EXPECT_EQ(91, message.getSubType());
    EXPECT_EQ("abc", message.getMobilePhone());
    EXPECT_EQ(77, message.getSerial());
    EXPECT_TRUE(message.getIsCheckReturnOverTime());

    ACCOUNT_AccountActive again;
    ASSERT_TRUE(again.protocolReaderToAbstractData(reader.get())) << "a reader decodes again from the start";
    EXPECT_EQ("abc", again.getMobilePhone());
    EXPECT_EQ(14, again.getLength());
}

TEST(AbstractData, MainType255IsTheByteFFAndReadsBackAsMinusOne) {
    ERROR_ProtocolError error;
    EXPECT_EQ(-1, error.getMainType());
    EXPECT_EQ(-1, error.getSubType());
    Bytes bytes = bytesOf(error.abstractDataToBytes());
    // Types are signed bytes in the message, so 255 is stored as -1 and shows as FF only in the
    // unsigned view.
    EXPECT_EQ(0xFF, bytes[1]);
    EXPECT_EQ(0xFF, bytes[2]);
}

TEST(AbstractData, ErrorAnswerTakesThePairOfTheRefusedRequest) {
    // Flag -1, main 10, sub 20, code 5, cause "no".
    auto reader = readerOf(hex("FF 0A 14 00 00 00 12 02 04 00 00 00 05 06 00 02 6E 6F"));
    ERROR_ProtocolError error;
    ASSERT_TRUE(error.protocolReaderToAbstractData(reader.get()));
    EXPECT_TRUE(error.isProcotalError());
    EXPECT_TRUE(reader->isProcotalError());
    // The pair comes from the head and replaces the class's own -1 and -1, which is how a receiver
    // learns which request was refused. Length 12 hex is 18: the head, five bytes for the code and
    // five for the cause.
    EXPECT_EQ(10, error.getMainType());
    EXPECT_EQ(20, error.getSubType());
    EXPECT_EQ(5, error.getCode());
    EXPECT_EQ("no", error.getCause());
}

TEST(AbstractData, OnlyFlagMinusOneIsAnErrorAnswer) {
    // The neighbours and the limits of a signed byte make sure that the test is for equality with
    // -1, not for a negative value.
    for (int flag : {-1, 0, 1, 127, -128, -2}) {
        AbstractData message(10, 20);
        message.setFlag(static_cast<signed char>(flag));
        EXPECT_EQ(flag == -1, message.isProcotalError()) << flag;
    }
}

TEST(AbstractData, BaseHeadAndNames) {
    AbstractData plain;
    EXPECT_EQ(-1, plain.getMainType());
    EXPECT_EQ(-1, plain.getSubType());
    EXPECT_STREQ("Protocol::Main", plain.getMainProtocolName());
    EXPECT_STREQ("Protocol::Sub", plain.getSubProtocolName());
    AbstractData pair(10, 20);
    pair.setSerial(9);
    pair.setIsCheckReturnOverTime(true);
    // Copying carries over the local state, serial and wait flag, along with the pair.
    AbstractData copy(pair);
    EXPECT_EQ(10, copy.getMainType());
    EXPECT_EQ(9, copy.getSerial());
    EXPECT_TRUE(copy.getIsCheckReturnOverTime());
}

TEST(AbstractData, NumberHelpersAreBigEndian) {
    AbstractData message;
    DynArray<signed char> bytes(6);
    for (int i = 0; i < 6; ++i) bytes[i] = 0;
    // The arguments are value, array, start index and byte count; the bytes at index 0 and 5 must
    // stay zero.
    message.setNumber(0x01020304, bytes, 1, 4);
    EXPECT_EQ("00 01 02 03 04 00", hexOf(bytesOf(bytes)));
    // Overwrites index 4 and 5, so the five bytes read from index 1 below are 01 02 03 0A 0B.
    message.setNumber(0x0A0B, bytes, 4, 2);
    EXPECT_EQ("00 01 02 03 0A 0B", hexOf(bytesOf(bytes)));
    EXPECT_EQ(0x0102030A0BLL, AbstractData::getNumber(bytes.getPtr(), 1, 5));
}

TEST(AbstractData, BodyFlagTakesOverTheFlagAccessorsButNeverTheHead) {
    AbstractData* message = ProtocolCreator::New(109, 11);  // BOSS_ResponseInspire
    ASSERT_NE(nullptr, message);
    // Called through the base pointer, this still reaches the body field of the concrete class.
    // The head byte has to stay 0, as FF there would mark the message as an error answer.
    message->setFlag(5);
    EXPECT_EQ(5, message->getFlag());
    EXPECT_EQ("00 6D 0B 00 00 00 0A 01 01 05", hexOf(bytesOf(message->abstractDataToBytes())))
        << "head flag 0, body flag 5";

    // Head flag -1, body flag 3: the reader keeps the head's byte, the accessors reach the body.
    auto reader = readerOf(hex("FF 6D 0B 00 00 00 0A 01 01 03"));
    ASSERT_TRUE(message->protocolReaderToAbstractData(reader.get()));
    EXPECT_EQ(3, message->getFlag());
    // For a class with its own flag field, only the reader still tells that the head marked an
    // error.
    EXPECT_EQ(-1, reader->getFlag());
    EXPECT_TRUE(reader->isProcotalError());
    delete message;
}

TEST(AbstractData, MalformedBodyFailsTheDecode) {
    // The string claims 9 bytes, but only 3 follow.
    auto reader = readerOf(hex("00 0A 5B 00 00 00 0E 01 06 00 09 61 62 63"));
    ACCOUNT_AccountActive message;
    EXPECT_FALSE(message.protocolReaderToAbstractData(reader.get()));
    // Three bytes cannot fill the eight-byte head, so this fails before any field is read.
    auto shortHead = readerOf(hex("00 0A 5B"));
    EXPECT_FALSE(message.protocolReaderToAbstractData(shortHead.get()));
}

}  // namespace
