// The online-reward popup's box accessors hold the sprite without owning it.
#include <gtest/gtest.h>

#include "engine/sprite/Sprite.h"
#include "qor/base/NoticeFixture.h"
#include "ui/activity/xpOnlineRewardShow.h"

namespace {

// Checks that the popup starts with no box, hands back the one it was given and forgets it when
// given null.
class xpOnlineRewardShowTest : public noticetest::NoticeFixture {};

TEST_F(xpOnlineRewardShowTest, TheBoxIsKeptButNotRetained) {
    xpOnlineRewardShow* popup = xpOnlineRewardShow::create();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBoxNode(), nullptr);
    engine::Sprite* box = engine::Sprite::create();
    // Taken before the box is handed over, so an equal count afterwards proves that the popup
    // added no reference.
    const unsigned int count = box->retainCount();
    popup->setBoxNode(box);
    EXPECT_EQ(popup->getBoxNode(), box);
    EXPECT_EQ(box->retainCount(), count);
    popup->setBoxNode(nullptr);
    EXPECT_EQ(popup->getBoxNode(), nullptr);
}

}  // namespace
