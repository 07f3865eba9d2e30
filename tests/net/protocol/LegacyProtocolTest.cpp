// The purchase check message outside the catalogue.
#include <gtest/gtest.h>

#include <memory>

#include "ProtocolCreator.h"
#include "ProtocolTestUtil.h"
#include "PurchaseSendProductCheckInfo.h"
#include "engine/channel/Framework.h"

using namespace protocol_test;

namespace {

TEST(PurchaseSendProductCheckInfo, UsesPair106And9AndTheBaseNames) {
    PurchaseSendProductCheckInfo message;
    EXPECT_EQ(106, message.getMainType());
    EXPECT_EQ(9, message.getSubType());
    EXPECT_STREQ("Protocol::Main", message.getMainProtocolName());
    EXPECT_STREQ("Protocol::Sub", message.getSubProtocolName());
    message.setOrderNumber("o1");
    message.setPlayerId(3);
    message.setKey("k");
    message.setChannelId(12);
    DynArray<signed char> bytes = message.abstractDataToBytes();
    // Values go out in the order order number, player id, key, channel id. Length 1B is 27: the
    // head's 8, then 5, 5, 4 and 5 bytes, each including its tag.
    EXPECT_EQ("00 6A 09 00 00 00 1B 04 06 00 02 6F 31 04 00 00 00 03 06 00 01 6B 04 00 00 00 0C",
              hexOf(bytesOf(bytes)));
    PurchaseSendProductCheckInfo decoded;
    auto reader = readerOf(bytesOf(bytes));
    ASSERT_TRUE(decoded.protocolReaderToAbstractData(reader.get()));
    EXPECT_EQ("o1", decoded.getOrderNumber());
    EXPECT_EQ(3, decoded.getPlayerId());
    EXPECT_EQ("k", decoded.getKey());
    EXPECT_EQ(12, decoded.getChannelId());

    std::unique_ptr<AbstractData> fromFactory(ProtocolCreator::New(106, 9));
    // The cast gives null both for a null pointer and for an object of another class, so the check
    // holds in either case.
    EXPECT_EQ(nullptr, dynamic_cast<PurchaseSendProductCheckInfo*>(fromFactory.get()));
}

TEST(PurchaseSendProductCheckInfo, ChannelIdStartsAsTheChannelNumber) {
    engine::channel::Framework& framework = engine::channel::Framework::getInstance();
    engine::channel::Config config;
    config.channelId = "42";
    // The channel number is picked up when a message is constructed, so the framework must be
    // configured and its plugins loaded first. "42" becomes 42, and text that is not a number
    // becomes 0.
    framework.configure(config);
    framework.loadPlugins();
    EXPECT_EQ(42, PurchaseSendProductCheckInfo().getChannelId());
    config.channelId = "none";
    framework.configure(config);
    framework.loadPlugins();
    EXPECT_EQ(0, PurchaseSendProductCheckInfo().getChannelId());
    // The framework is a shared singleton; the reset keeps this setup from reaching later tests.
    framework.reset();
}

}  // namespace
