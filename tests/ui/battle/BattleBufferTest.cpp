// A buff icon's picture from the resource server: the unit restacks its
// icons when it arrives; a unit torn down before that hears nothing.
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "qor/speAction/qorSortNode.h"
#include "qor/speAction/qorSortNodeMgr.h"
#include "ui/battle/BattleBuffer.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/klib/KlibResFixture.h"

namespace {

using TOVRA::BattleBuffer;
using TOVRA::qorMonster;

class BattleBufferTest : public klibtest::KlibResFixture {
  protected:
    // The sort manager is shared, so its records are cleared before the fixture beneath is torn
    // down; otherwise the next test would find this test's icons in it.
    void TearDown() override {
        qorSortNodeMgr::sharedSortNodeMgr()->destroy();
        KlibResFixture::TearDown();
    }
    // Looks up the position the sort manager holds for an icon, skipping records marked unused. An
    // icon without a live record gives (-999, -999), which matches no expected position.
    static engine::Point sortedAt(engine::Node* icon) {
        for (engine::Object* object : *qorSortNodeMgr::sharedSortNodeMgr()->getSortNodeArr()) {
            auto* record = static_cast<qorSortNode*>(object);
            if (record->getMyselfNode() == icon && !record->getIsUnuse()) return record->getMySelPt();
        }
        return engine::Point(-999, -999);
    }
};

TEST_F(BattleBufferTest, ArrivingIconRestacksAndDestroyCancels) {
    startReady();
    serveIcon(601, "ui/solid_green_40x40.png");
    serveIcon(602, "ui/bar_end_12x30.png");
    serveIcon(603, "ui/solid_green_40x40.png");

    qorMonster* unit = qorMonster::create();
    unit->retain();
    unit->addBuffer(true, false, 1, "one", 601);
    unit->addBuffer(false, true, 2, "two", 602);
    BattleBuffer* first = unit->findBuffer(1);
    BattleBuffer* second = unit->findBuffer(2);
    // The icon stays hidden until its picture arrives, and meanwhile keeps the unit as the one to
    // notify.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getNotifyTarget(), unit);
    EXPECT_EQ(second->getAddFlag(), 0);
    EXPECT_EQ(second->getSecondFlag(), 1);
    EXPECT_EQ(second->getBuffText(), "two");

    qorMonster* gone = qorMonster::create();
    gone->retain();
    gone->addBuffer(true, false, 3, "three", 603);
    BattleBuffer* cancelled = gone->findBuffer(3);
    // Destroyed while picture 603 is still on its way. The icon must drop its notify target here,
    // or the arrival would call back into a unit already torn down.
    gone->destroy();
    EXPECT_EQ(cancelled->getNotifyTarget(), nullptr);

    deliver();
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->getNotifyTarget(), nullptr);  // told once, then let go
    // Both restacked on arrival: the second sits on top of the first.
    EXPECT_EQ(sortedAt(first), engine::Point(0, 0));
    // The first icon is 40 high and starts at 0, so the second starts at 40. That height is known
    // only once the picture has arrived, which is why the unit restacks then.
    EXPECT_EQ(sortedAt(second), engine::Point(0, 40));
    EXPECT_FALSE(cancelled->isVisible());
    // The picture was served like the others, so its absence shows that the request was cancelled
    // and the icon not merely left hidden.
    EXPECT_FALSE(cancelled->hasPicture());

    // destroy() takes the unit's contents down, while release() gives back the reference taken by
    // retain(); gone was already destroyed above and needs only the release.
    unit->destroy();
    unit->release();
    gone->release();
}

}  // namespace
