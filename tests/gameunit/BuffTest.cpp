// Buff records and their countdown on the engine clock, the colours by kind
// and the display objects the cool-down screen attaches.
#include <string>
#include <vector>

#include "engine/label/TtfLabel.h"
#include "gameunit/Buff.h"
#include "gameunit/RecordFixture.h"
#include "support/records/GameRecords.h"

namespace recordtest {
namespace {

using records::BuffRecord;
using records::RecordStream;
using TOVRA::Buff;

// Loads buffs from built records and moves the engine clock by hand, so the times shown can be
// checked exactly.
class BuffTest : public RecordFixture {
  protected:
    // The read time keeps whole milliseconds: the tests start on one.
    void SetUp() override {
        RecordFixture::SetUp();
        // At 12,345,678 microseconds the rest is 678, and advancing by 322 reaches the next whole
        // millisecond.
        const int64_t rest = engine::Clock::getInstance().micros() % 1000;
        if (rest != 0) engine::Clock::getInstance().advance(1000 - rest);
    }
    static Buff* loaded(const BuffRecord& record) {
        RecordStream in(record.rows());
        Buff* buff = Buff::create();
        EXPECT_TRUE(buff->load(in.get()));
        // Nothing may be left over: a load that read a field too few would still return true, but
        // the records behind it in a stream would be read from the wrong place.
        EXPECT_EQ(in.left(), 0);
        return buff;
    }
    // The label gets the buff's text as it is now, which is empty until updateBuffTime has run
    // once.
    static engine::TtfLabel* timeLabel(Buff* buff) {
        engine::TtfLabel* label = engine::TtfLabel::create(buff->getRemainTimeStr().c_str(), "", 20);
        buff->setTimeLabel(label);
        return label;
    }
};

TEST_F(BuffTest, ReadsTheRecordAndCountsDownOnTheEngineClock) {
    BuffRecord record;
    record.firstValue = -7;
    Buff* buff = loaded(record);
    EXPECT_EQ(buff->m_cKind, 1);
    EXPECT_EQ(buff->m_strName.getStlString(), "Haste");
    EXPECT_EQ(buff->m_nValueA, 3);
    EXPECT_EQ(buff->m_dFirstValue, -7.0);
    EXPECT_EQ(buff->m_llSecondValue, 5);
    EXPECT_EQ(buff->m_llRemainSeconds, 90);
    EXPECT_EQ(buff->m_llTotalSeconds, 90);
    EXPECT_EQ(buff->m_nAttrId, 42);
    // The countdown is worked out from this moment, so it is stored along with the remaining time.
    EXPECT_EQ(buff->m_llReadTimeMs, engine::Clock::getInstance().millis());
    engine::TtfLabel* label = timeLabel(buff);
    EXPECT_EQ(std::string(label->getString()), "");
    buff->updateBuffTime();
    EXPECT_EQ(std::string(label->getString()), "00:01:30");
    advanceMs(30400);
    buff->updateBuffTime();
    EXPECT_EQ(std::string(label->getString()), "00:00:59");  // 59.6 truncated
    EXPECT_EQ(buff->m_llRemainSeconds, 59);
    // 90.4 s have passed in all, more than the 90 of the record. The remainder stops at 0 and
    // stays there however far the clock runs on.
    advanceMs(60000);
    buff->updateBuffTime();
    EXPECT_EQ(std::string(label->getString()), "00:00:00");
    EXPECT_EQ(buff->m_llRemainSeconds, 0);
    advanceMs(5000);
    buff->updateBuffTime();
    EXPECT_EQ(std::string(label->getString()), "00:00:00");
    EXPECT_EQ(buff->m_llRemainSeconds, 0);
}

TEST_F(BuffTest, NegativeRemainingTimeReadsZero) {
    BuffRecord record;
    // Dividing by 1000 cuts towards zero, so -5 ms gives 0 while -5000 ms gives -5. load keeps
    // that negative value; it is the update that raises it to 0.
    record.remainingMs = -5;
    Buff* buff = loaded(record);
    EXPECT_EQ(buff->m_llRemainSeconds, 0);
    engine::TtfLabel* label = timeLabel(buff);
    buff->updateBuffTime();
    EXPECT_EQ(std::string(label->getString()), "00:00:00");
    record.remainingMs = -5000;
    Buff* past = loaded(record);
    EXPECT_EQ(past->m_llRemainSeconds, -5);
    past->updateBuffTime();
    EXPECT_EQ(past->m_llRemainSeconds, 0);
}

TEST_F(BuffTest, WithoutALabelTheCountdownStillRuns) {
    Buff* buff = loaded(BuffRecord());
    advanceMs(10000);
    buff->updateBuffTime();
    EXPECT_EQ(buff->m_llRemainSeconds, 80);
    EXPECT_EQ(Buff::create()->m_llReadTimeMs, engine::Clock::getInstance().millis());
}

TEST_F(BuffTest, DecAmountActsOnKindOneOnly) {
    for (int kind : {1, 2, 0}) {
        BuffRecord record;
        record.kind = kind;
        Buff* buff = loaded(record);
        buff->decAmount(10);
        EXPECT_EQ(buff->m_llRemainSeconds, kind == 1 ? 80 : 90) << kind;
        // A negative amount adds time: kind 1 goes from 90 to 80 and then up to 85. The other
        // kinds stay at 90.
        buff->decAmount(-5);
        EXPECT_EQ(buff->m_llRemainSeconds, kind == 1 ? 85 : 90) << kind;
    }
}

TEST_F(BuffTest, ColoursByKind) {
    struct Case {
        int kind;
        int number;
        int frame;
    };
    // Kinds 1 and 2 have colours of their own; 3 and -1 stand for the rest, which share one number
    // colour and a frame colour of 0.
    for (const Case& c : std::vector<Case>{
             {1, 0xFF4525, 0x452222}, {2, 0x3377FF, 0x112233}, {3, 0xFFDF76, 0}, {-1, 0xFFDF76, 0}}) {
        Buff* buff = Buff::create();
        buff->m_cKind = static_cast<signed char>(c.kind);
        EXPECT_EQ(buff->getNumberColor(), c.number) << c.kind;
        EXPECT_EQ(buff->getNumberFrameColor(), c.frame) << c.kind;
    }
}

TEST_F(BuffTest, TimeLabelRemovedByItsParentStillGetsUpdates) {
    Buff* buff = loaded(BuffRecord());
    // The pool is drained halfway through, so the buff and the row need a reference from the test
    // to live on.
    buff->retain();
    engine::Node* row = engine::Node::create();
    row->retain();
    engine::TtfLabel* label = timeLabel(buff);
    engine::TtfLabel* name = engine::TtfLabel::create("Haste", "", 20);
    engine::Node* cancel = engine::Node::create();
    buff->setNameLabel(name);
    buff->setThirdNode(row);
    buff->setCancelButton(cancel);
    row->addChild(label);
    row->addChild(name);
    row->addChild(cancel);
    // The pool's references must go before the row drops its children. After that the buff's own
    // reference is what keeps the label alive for the update below.
    engine::PoolManager::drainMainPool();
    row->removeAllChildren();  // the screen rebuilds its rows
    buff->updateBuffTime();
    EXPECT_EQ(std::string(label->getString()), "00:01:30");

    // A new row replaces the old objects, which go.
    engine::TtfLabel* next = engine::TtfLabel::create("", "", 20);
    next->retain();
    buff->setTimeLabel(next);
    // Setting the same label again must neither add a reference nor free the label on the way.
    buff->setTimeLabel(next);
    EXPECT_EQ(next->retainCount(), 3u);  // the test's, the pool's and the buff's
    engine::PoolManager::drainMainPool();
    buff->updateBuffTime();
    EXPECT_EQ(std::string(next->getString()), "00:01:30");
    // This is the last reference, since the pool's went with the first drain. The counts of 1 that
    // follow show that the buff gave up both the label and the row.
    buff->release();  // the buff goes and lets its objects go
    EXPECT_EQ(next->retainCount(), 1u);
    EXPECT_EQ(row->retainCount(), 1u);
    next->release();
    row->release();
}

}  // namespace
}  // namespace recordtest
