// The versus entrance: what it shows, its call back 1.5 s after it enters,
// the status it sets, the touches it claims, and its picture half way.
#include <string>
#include <vector>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "ui/pvp/PvpFixture.h"

namespace pvptest {
namespace {

// Counts its calls.
class Counter : public engine::Object {
  public:
    // Has no parameter because VoidCallback takes it as the entrance's end callback, while pressed
    // takes the sender a menu item passes. The two counts stay separate, so a touch can't pass for
    // a callback.
    void call() { ++count; }
    void pressed(engine::Object*) { ++presses; }
    int count = 0;
    int presses = 0;
};

// show builds one entrance under the root and keeps it in m_pAni, which sides reads, so show must
// run before sides. Jobs, names, status and the stop flag are static on KPvpVsAni and outlive the
// node, so they are put back after every test.
class KPvpVsAniTest : public PvpFixture {
  protected:
    void TearDown() override {
        // A test that removes the entrance itself sets m_pAni to null, so it is not removed a
        // second time here.
        if (m_pAni != nullptr) m_pAni->removeFromParent();
        KPvpVsAni::setStop();
        KPvpVsAni::setSrcName("");
        KPvpVsAni::setDstName("");
        KPvpVsAni::setSrcJob(0);
        KPvpVsAni::setDstJob(0);
        PvpFixture::TearDown();
    }
    // The static jobs and names are set before create, so they are in place when the node is
    // built. With a null counter initWithCallBack is not called at all, which is how the tests get
    // an entrance without a callback.
    KPvpVsAni* show(int srcJob, int dstJob, Counter* counter) {
        KPvpVsAni::setSrcJob(srcJob);
        KPvpVsAni::setDstJob(dstJob);
        KPvpVsAni::setSrcName(u8"勇者");
        KPvpVsAni::setDstName(u8"铁壁");
        m_pAni = KPvpVsAni::create();
        m_pAni->setPosition(engine::Point(0, 0));  // as the battle screen places it
        root()->addChild(m_pAni);
        if (counter != nullptr) m_pAni->initWithCallBack(engine::VoidCallback(counter, &Counter::call));
        return m_pAni;
    }
    // The two side groups (a portrait, a plate and a label each), left first.
    std::vector<engine::Node*> sides() const {
        // A side is recognised by a label among its direct children, so other children of the
        // entrance are passed over. The result follows child order and is not sorted by x; the
        // first test checks that this order is also left to right.
        std::vector<engine::Node*> out;
        for (engine::Node* child : m_pAni->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                if (dynamic_cast<engine::TtfLabel*>(inner) != nullptr) {
                    out.push_back(child);
                    // A group holding several labels is still listed once.
                    break;
                }
            }
        }
        return out;
    }
    // Tells a portrait from the plate by height alone: a sprite over 300 high counts. Children
    // that are not sprites give a null cast, and the && stops before reading their size.
    static int portraits(engine::Node* side) {
        int n = 0;
        for (engine::Node* inner : side->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(inner);
            n += sprite != nullptr && sprite->getContentSize().height > 300 ? 1 : 0;
        }
        return n;
    }

    KPvpVsAni* m_pAni = nullptr;
};

TEST_F(KPvpVsAniTest, ItCallsBackOnceAtOneAndAHalfSecondsAndMarksTheEntranceShown) {
    Counter counter;
    // Starts from a value other than 2, so the 2 read below must come from showing the entrance.
    KPvpVsAni::setStatus(1);
    show(0, 8, &counter);
    EXPECT_EQ(KPvpVsAni::getStatus(), 2);
    EXPECT_FALSE(KPvpVsAni::isStop());
    EXPECT_FALSE(KPvpVsAni::isActionEnd());
    // 88 frames make about 1.467 s; the three more below make 91, about 1.517 s, so the call has
    // to fall between the two checks.
    frames(88, 1.0f / 60.0f);  // just short of 1.5 s
    EXPECT_EQ(counter.count, 0);
    frames(3, 1.0f / 60.0f);
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(KPvpVsAni::isActionEnd());
    frames(120);
    EXPECT_EQ(counter.count, 1) << "once";
    // Both sides in place, the left one on the left.
    const std::vector<engine::Node*> both = sides();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_FLOAT_EQ(both[0]->getPosition().x, 240);
    EXPECT_FLOAT_EQ(both[1]->getPosition().x, 720);
    KPvpVsAni::setStop();
    EXPECT_TRUE(KPvpVsAni::isStop());
}

TEST_F(KPvpVsAniTest, WithoutACallbackTheEntranceStillEndsAndAnOddJobShowsNoPortrait) {
    // Job 2 on the left has no picture path and job 12 on the right has one, so the two sides
    // differ within one entrance.
    show(2, 12, nullptr);
    const std::vector<engine::Node*> both = sides();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(portraits(both[0]), 0) << "job 2 has no portrait";
    EXPECT_EQ(portraits(both[1]), 1);
    frames(100);
    EXPECT_TRUE(KPvpVsAni::isActionEnd());
    // The picture numbers do not follow the job order: job 4 gives 04 but job 8 gives 02. A job
    // without a picture gives an empty path.
    const std::string paths[] = {KPvpVsAni::getPvpImgPath(0), KPvpVsAni::getPvpImgPath(4),
                                 KPvpVsAni::getPvpImgPath(8), KPvpVsAni::getPvpImgPath(12),
                                 KPvpVsAni::getPvpImgPath(2)};
    EXPECT_EQ(paths[0], "ui/pvp/ui_pvpvs01.png");
    EXPECT_EQ(paths[1], "ui/pvp/ui_pvpvs04.png");
    EXPECT_EQ(paths[2], "ui/pvp/ui_pvpvs02.png");
    EXPECT_EQ(paths[3], "ui/pvp/ui_pvpvs05.png");
    EXPECT_EQ(paths[4], "");
}

TEST_F(KPvpVsAniTest, TouchesDoNotReachTheScreensBelow) {
    Counter counter;
    engine::MenuItem* below = engine::MenuItem::create(&counter, &Counter::pressed);
    // The item covers 960 by 640 from the origin, so both points tapped below lie on it and a
    // missing press can only mean the touch was claimed above it.
    below->setContentSize(engine::Size(960, 640));
    below->setAnchorPoint(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::createWithItem(below);
    menu->setPosition(engine::Point(0, 0));
    root()->addChild(menu);
    tap(480, 320);
    EXPECT_EQ(counter.presses, 1) << "reached without the animation";
    show(0, 4, nullptr);
    frames(1);
    tap(480, 320);
    // A second point far from the middle, so claiming touches around the centre alone would not
    // pass.
    tap(100, 600);
    EXPECT_EQ(counter.presses, 1);
    m_pAni->removeFromParent();
    m_pAni = nullptr;
    frames(1);
    tap(480, 320);
    EXPECT_EQ(counter.presses, 2);
    // The item was given the address of the local counter, so the menu leaves the root before the
    // counter goes out of scope.
    menu->removeFromParent();
}

TEST_F(KPvpVsAniTest, HalfWayBothSidesAndTheMarkAreInPlace) {
    Counter counter;
    show(0, 8, &counter);
    // By half time the sides have arrived, to within one unit, while the callback is still to
    // come.
    frames(45, 1.0f / 60.0f);  // 0.75 s
    picture("pvp_versus_075");
    const std::vector<engine::Node*> both = sides();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0]->getPosition().x, 240, 1);
    EXPECT_EQ(counter.count, 0);
}

}  // namespace
}  // namespace pvptest
