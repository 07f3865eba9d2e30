// The network byte counters on the root layer.
#include <gtest/gtest.h>

#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/scene/Node.h"
#include "qor/base/NoticeFixture.h"
#include "qor/base/debugNetMsg.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {

// Checks that the counters put two labels on a parent node when the version info is "0" and none
// when it is "1". Each test switches the version info, attaches a debugNetMsg to a new node and
// inspects what upDate leaves. The version info is shared through CQDataGlobal, so the fixture
// puts the old value back afterwards.
class debugNetMsgTest : public noticetest::NoticeFixture {
  protected:
    void TearDown() override {
        CQDataGlobal::sharedData()->getAppInfo()->setVersionInfo(m_strOldRelease);
        NoticeFixture::TearDown();
    }
    // Call this exactly once per test. TearDown writes the saved string back in any case, and a
    // second call would save the first call's value instead of the original.
    void setRelease(const char* release) {
        m_strOldRelease = CQDataGlobal::sharedData()->getAppInfo()->getVersionInfo();
        CQDataGlobal::sharedData()->getAppInfo()->setVersionInfo(release);
    }
    std::string m_strOldRelease;
};

TEST_F(debugNetMsgTest, DebugBuildsGetTwoYellowLabelsWithTheTotals) {
    setRelease("0");
    engine::Node* parent = engine::Node::create();
    debugNetMsg counters;
    counters.initWithParentNode(parent);
    ASSERT_NE(nullptr, counters.getReceiveLabel());
    ASSERT_NE(nullptr, counters.getSendLabel());
    EXPECT_EQ(parent, counters.getReceiveLabel()->getParent());
    EXPECT_EQ(debugNetMsg::kZOrder, counters.getSendLabel()->getZOrder());
    EXPECT_FLOAT_EQ(256.0f, counters.getReceiveLabel()->getPosition().y);
    EXPECT_FLOAT_EQ(200.0f, counters.getSendLabel()->getPosition().y);
    EXPECT_FLOAT_EQ(0.5f, counters.getSendLabel()->getAnchorPoint().y);
    EXPECT_EQ(255, counters.getSendLabel()->getColor().r);
    EXPECT_EQ(0, counters.getSendLabel()->getColor().b);
    counters.upDate();
    EXPECT_EQ(0u, std::string(counters.getReceiveLabel()->getString()).find("receiveData:("));
    EXPECT_EQ(0u, std::string(counters.getSendLabel()->getString()).find("sendData:("));
    // end()[-2] is the last character but one, so the text has to end in K and one more character.
    EXPECT_EQ('K', std::string(counters.getSendLabel()->getString()).end()[-2]);
}

TEST_F(debugNetMsgTest, ReleaseBuildsGetNoLabels) {
    setRelease("1");
    engine::Node* parent = engine::Node::create();
    debugNetMsg counters;
    counters.initWithParentNode(parent);
    counters.upDate();
    EXPECT_EQ(nullptr, counters.getReceiveLabel());
    EXPECT_EQ(0u, parent->getChildrenCount());
}

}  // namespace
