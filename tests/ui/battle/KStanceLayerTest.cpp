// The formation screen against the loopback game server: the unit values and
// rune records, the formation reply, the drops of both tabs with touches
// through the surface and what reaches the server, the rune list and the
// upgrade lock, the guide's hooks and pictures of both tabs.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "BATTLE.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/texture/Texture.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "ui/battle/BattleScreenFixture.h"
#include "scene/SceneLoader.h"
#include "ui/battle/KStanceLayer.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KShaderSprite.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::i16;
using records::i32;
using records::i8;
using records::Rows;
using records::text;

// Gives the scene loader's creator the engine::Layer* return type, so the map scene test can hand
// its address to setCreateLayerFunc.
engine::Layer* createSceneLoader() {
    return TOVRA::SceneLoader::create();
}

// One rune as the tests describe it, with its members in the order runeRows writes them. The
// colour is kept as four separate bytes, so kBlue's 255, 200, 60, 30 reads as alpha 255, blue 200,
// green 60, red 30.
struct Rune {
    int id, icon;
    std::string name, value, desc;
    int pos;
    unsigned char alpha, blue, green, red;  // in wire order
    std::string stance;
};

// Lays one rune out field by field in the order KRuneInfo::load reads it; a change to either side
// has to be made on both. The position takes a single byte, so values must fit a signed char: 99
// does, and stands for "on no slot".
Rows runeRows(const Rune& r) {
    // Packs alpha into the highest byte and red into the lowest. For kRed that gives the bytes
    // 255, 0, 0, 255, which the reader turns into opaque red.
    const int colour = (r.alpha << 24) | (r.blue << 16) | (r.green << 8) | r.red;
    return {i32(r.id), i32(r.icon), text(r.name), text(r.value), text(r.desc), i8(r.pos), i32(colour),
            text(r.stance)};
}

// Builds the payload of a rune list reply: a 16-bit count followed by the records. The count is
// passed apart from the records so that a test can make the two disagree, and cut removes that
// many bytes from the end to break off the last record.
DynArray<signed char> runeBytes(int count, const std::vector<Rune>& runes, size_t cut = 0) {
    Rows rows = {i16(count)};
    for (const Rune& r : runes) rows = rows + runeRows(r);
    std::string raw = records::writeString(rows);
    // The min keeps the unsigned subtraction from wrapping when cut is larger than the payload;
    // the result is then empty.
    raw.resize(raw.size() - std::min(cut, raw.size()));
    return records::bytesOf(raw);
}

// The three runes shared by the tests: red lies on slot 0 and blue on slot 4, the same slots
// standardFormation gives to the role and mercenary 3, so both tabs can be dragged from the same
// places.
const Rune kRed{41, 901, u8"攻击", "+5%", u8"攻击提高", 0, 255, 0, 0, 255, u8"攻+5%"};
const Rune kBlue{42, 902, u8"防御", "+8", u8"防御提高", 4, 255, 200, 60, 30, u8"防+8"};
// Position 99 is outside the nine slots, so this rune appears in the list but on no slot, and is
// sent back to the server as -1.
const Rune kGreen{43, 903, u8"速度", "+3", u8"速度提高", 99, 255, 40, 190, 60, u8"速+3"};

// Joins the values with commas, so that a whole formation is compared as one string and a failure
// prints all nine slots at once.
std::string describe(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

// Opens the screen with a known role and three mercenaries and plays the server by hand: the
// static helpers deliver replies, newMessages reads what the client sent, and drag feeds touches
// through the surface. The role is a shared singleton, so whatever SetUp changes on it is put back
// in TearDown.
class KStanceLayerTest : public battletest::BattleScreenFixture {
  protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        TOVRA::Role* role = TOVRA::Role::shareRole();
        m_pOldMercenaries = role->getMercenaryList();
        // Replacing the list below may drop the role's own reference to the old one, so the
        // fixture holds one until TearDown has put the list back.
        if (m_pOldMercenaries != nullptr) m_pOldMercenaries->retain();
        m_nOldJob = role->m_nJob;
        m_nOldFaith = role->m_nFaith;
        role->setJob(0);
        // The last test looks for this number on the lower right panel.
        role->m_nFaith = 1250;
        engine::Array* list = engine::Array::create();
        const struct {
            int id, icon, ani, level;
            const char* name;
        } kMercenaries[] = {{3, 501, 801, 12, "Bran"}, {5, 502, 802, 9, "Cora"}, {7, 503, 803, 4, "Dain"}};
        // List index and mercenary id differ: indices 0, 1 and 2 are the ids 3, 5 and 7, whose
        // unit values in a formation are 7, 11 and 15.
        for (const auto& m : kMercenaries) {
            xpYongBingDes* record = xpYongBingDes::create();
            record->id = m.id;
            record->iconId = m.icon;
            record->aniId = m.ani;
            record->aniScaleLevel = 100;
            record->level = static_cast<int16_t>(m.level);
            record->name = m.name;
            list->addObject(record);
            // Registers the figure under the mercenary's animation id, so that a slot holding this
            // mercenary can load it.
            serveFigure(m.ani);
        }
        role->setMercenaryList(list);
        // The registry's own creator in place of the shell's stand-in.
        for (const qorScreenRegistry::Screen& s : qorScreenRegistry::screens()) {
            // The registry's entries are matched by text, not by pointer, and only this screen's
            // creator is replaced; the others keep what the base fixture gave them.
            if (std::string(s.name) == KStanceLayer::kName) {
                manager()->getLayerInfo(KStanceLayer::kName)->setCreateLayerFunc(s.create);
            }
        }
    }
    void TearDown() override {
        // The guide manager is shared between tests, so a guide left running by a failed assertion
        // ends here instead of reaching into the next test.
        xpGuideManagement::sharedXpGuideManagement()->guideEnd();
        BattleScreenFixture::TearDown();
        TOVRA::Role* role = TOVRA::Role::shareRole();
        // Put back only after the base fixture's teardown, so the test's mercenaries stay on the
        // role until that is done.
        role->setMercenaryList(m_pOldMercenaries);
        // Balances the retain in SetUp, after the role has been given the list again.
        if (m_pOldMercenaries != nullptr) m_pOldMercenaries->release();
        role->setJob(m_nOldJob);
        role->m_nFaith = m_nOldFaith;
    }

    // Opens the screen as the other screens do; its first request asks for the formation.
    KStanceLayer* open() {
        manager()->pushLayerAtOnce(KStanceLayer::kName, 0, false);
        auto* screen = dynamic_cast<KStanceLayer*>(manager()->getLayer(KStanceLayer::kName));
        // This helper returns a value, so it cannot use ASSERT; each caller checks the pointer
        // itself before going on.
        EXPECT_NE(screen, nullptr);
        auto first = sent(24, 14);
        EXPECT_TRUE(first.has_value());
        if (first) {
            EXPECT_EQ(first->as<BATTLE_GetBattlePos>()->getPosType(), 0);
        }
        // Everything sent while opening counts as seen, so the first newMessages call reports only
        // what the test itself caused.
        m_uSeen = m_tServer.messages().size();
        return screen;
    }
    // Delivers a formation reply with one unit value per slot, counted from slot 0. The array may
    // be shorter or longer than nine, which is how the partial and the oversized replies are made.
    static void formation(const std::vector<int>& values, int maxFighters) {
        auto* reply = new BATTLE_SendBattlePos();
        DynArray<int> array(static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) array[static_cast<int>(i)] = values[i];
        reply->setPosType(0);
        reply->setBattleUnitId(array);
        reply->setMerCount(static_cast<signed char>(maxFighters));
        deliver(reply);
    }
    // Delivers a rune list made by runeBytes, or any other bytes, as the server's answer.
    static void runes(const DynArray<signed char>& bytes) {
        auto* reply = new BATTLE_SendBattleRuneInfos();
        reply->setRuneInfo(bytes);
        deliver(reply);
    }
    // Delivers the detail of one rune. The texts are the same for every id, so a test tells by the
    // panel being filled or empty whether the screen accepted the id; canUpdate decides whether
    // the upgrade button is enabled.
    static void detail(int runeId, bool canUpdate) {
        auto* reply = new BATTLE_SendRuneInfo();
        reply->setRuneId(runeId);
        reply->setNowLevelInfo(u8"攻击+5%");
        reply->setUpdateEffect(u8"下一级: 攻击+8%");
        reply->setUpdateNeed(u8"需要: 信仰 300");
        reply->setCanUpdate(canUpdate);
        deliver(reply);
    }
    // The role in slot 0, mercenary 3 in slot 4; at most three fighters.
    static void standardFormation() { formation({4, -1, -1, -1, 7, -1, -1, -1, -1}, 3); }

    // What the client sent since the last look, without heartbeats, as "main/sub".
    std::vector<peer::GameTestMessage> newMessages(size_t atLeast, int timeoutMs = 2000) {
        // Queued requests leave the client only when they are flushed, so this runs once before
        // the first look and again after each pause.
        net()->sendNetData();
        std::vector<peer::GameTestMessage> out;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // The list is rebuilt from m_uSeen on each pass, because messages() returns the full
            // history and not just the new arrivals.
            out.clear();
            const std::vector<peer::GameTestMessage> all = m_tServer.messages();
            for (size_t i = m_uSeen; i < all.size(); ++i) {
                // 80/4 is the heartbeat; it arrives on its own schedule and would make the exact
                // comparisons of message kinds depend on timing.
                if (!(all[i].mainType == 80 && all[i].subType == 4)) out.push_back(all[i]);
            }
            // Checked after a look at the messages, so even a timeout of 0 gets one pass. With
            // atLeast 0 the call returns at once and serves to discard what came before; with
            // atLeast 1 and nothing expected it waits the whole time, which is how the tests show
            // that nothing was sent.
            if (out.size() >= atLeast || std::chrono::steady_clock::now() > end) {
                // Moves past the skipped heartbeats as well, so a message is reported by one call
                // at most.
                m_uSeen = all.size();
                return out;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            net()->sendNetData();
        }
    }
    // Writes the messages as "main/sub" pairs in the order of arrival, for example "24/16 24/14",
    // so one comparison checks kinds, number and order.
    static std::string kinds(const std::vector<peer::GameTestMessage>& messages) {
        std::string out;
        for (const auto& m : messages) {
            out += (out.empty() ? "" : " ") + std::to_string(m.mainType) + "/" + std::to_string(m.subType);
        }
        return out;
    }

    // ---- touches in screen points (origin at the bottom left) ----
    static engine::Point slotPoint(KStanceLayer* screen, int slot) {
        // The centre is computed in the item's own coordinates and then converted, so the point
        // stays right wherever the grid's parents are placed.
        engine::MenuItem* item = screen->getStanceItem(slot);
        const engine::Size s = item->getContentSize();
        return item->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    }
    // Finds the list icon with the given index on the tab now shown. The menu holds the icons and
    // the slots of the grid together, so the tag alone is not enough to tell them apart.
    static engine::Point iconPoint(KStanceLayer* screen, int index) {
        KUiMenuItems* items = screen->getMenuItems();
        for (unsigned int i = 0; i < items->count(); ++i) {
            auto* item = dynamic_cast<engine::MenuItem*>(items->objectAtIndex(i));
            // The list icons are the items with a parent entry (not in the grid).
            if (item == nullptr || item->getParent() == screen->findNode("rightTopPanel")) continue;
            // The visibility check picks between the two tabs, as the mercenary list and the rune
            // list can both have an icon with the same index.
            if (item->getTag() != index || !KUi::isVisible(item)) continue;
            const engine::Size s = item->getContentSize();
            return item->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
        }
        // The failure is recorded and the drag then starts from the origin, so the test goes on to
        // its other checks rather than stopping here.
        ADD_FAILURE() << "no icon " << index;
        return engine::Point();
    }
    // The busy spinner of the request before takes every touch until its
    // reply; the replies here come from the test, so it goes first.
    void drag(const engine::Point& from, const engine::Point& to) {
        // Closing the spinner changes the scene, and the frame after it lets that take effect
        // before the first touch.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        frame();
        engine::Surface* surface = engine::Surface::getInstance();
        // The surface counts y from the top and the points from the bottom, hence 640 - y: a point
        // at y 600 becomes a touch at 40.
        surface->handleTouchesBegin(1, from.x, 640 - from.y);
        // A stop halfway makes this a real drag with movement before the target, not a press that
        // jumps.
        surface->handleTouchesMove(1, (from.x + to.x) / 2, 640 - (from.y + to.y) / 2);
        surface->handleTouchesMove(1, to.x, 640 - to.y);
        surface->handleTouchesEnd(1, to.x, 640 - to.y);
    }
    // Text of the notice in front, or an empty string when there is none, so "no notice" can be
    // compared like any other text.
    static std::string notice() {
        CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
        return msg != nullptr ? msg->getMsg() : std::string();
    }
    // Reads the slots back in the server's encoding, so they compare directly with the numbers
    // passed to formation.
    static std::vector<int> units(KStanceLayer* screen) {
        std::vector<int> out;
        for (int i = 0; i < KStanceLayer::kSlotCount; ++i) out.push_back(screen->getStanceInfo(i).toUnitValue());
        return out;
    }
    // Rune id of each slot, -1 where none lies.
    static std::vector<int> runeSlots(KStanceLayer* screen) {
        std::vector<int> out;
        for (int i = 0; i < KStanceLayer::kSlotCount; ++i) out.push_back(screen->getStanceInfo(i).m_nRuneId);
        return out;
    }
    // The first text label directly on the lower right panel is the fighter count; labels nested
    // deeper, such as the faith value, are not looked at.
    static std::string countText(KStanceLayer* screen) {
        engine::Node* panel = screen->findNode("rightBottomPanel");
        for (engine::Node* child : panel->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) return label->getString();
        }
        return "";
    }
    // Texts of the direct child labels only, in child order. A null node gives an empty list, so a
    // failed lookup shows up as a mismatch and not as a crash.
    static std::vector<std::string> labelsIn(engine::Node* node) {
        std::vector<std::string> out;
        if (node == nullptr) return out;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
        }
        return out;
    }

    // Index into the server's message history of the first message that no test has looked at yet.
    size_t m_uSeen = 0;
    engine::Array* m_pOldMercenaries = nullptr;
    signed char m_nOldJob = 0;
    int m_nOldFaith = 0;
};

}  // namespace

// A unit value is the id doubled, plus 1 for a mercenary: role 2 is 4 and mercenary 3 is 7.
// Decoding takes the low bit as the kind and halves downwards, so -5 gives mercenary -3. The
// mercenary id -1 maps to -1 itself, the value of an empty slot.
TEST(KStanceInfo, UnitValuesAndRedrawMarks) {
    // Ids from 2^30 on do not double within int32: the doubled id is held to
    // int32's even values, the role bit kept beside it.
    const int kTop = INT_MAX >> 1;
    // The last column differs from the id where the doubling was limited. Role 2^30 would need
    // 2^31, is held to 2147483646 and so comes back as 1073741823. For a mercenary with id INT_MIN
    // + 1 the doubled id is held to INT_MIN, the bit makes it INT_MIN + 1, and halving gives
    // INT_MIN / 2.
    const struct {
        bool isRole;
        int id, value, back;
    } cases[] = {{true, 2, 4, 2},
                 {false, 3, 7, 3},
                 {false, -1, -1, -1},
                 {true, 0, 0, 0},
                 {false, -3, -5, -3},
                 {true, -3, -6, -3},
                 {true, 1 << 30, INT_MAX - 1, kTop},
                 {false, 1 << 30, INT_MAX, kTop},
                 {false, INT_MAX, INT_MAX, kTop},
                 {true, INT_MIN, INT_MIN, INT_MIN / 2},
                 {false, INT_MIN + 1, INT_MIN + 1, INT_MIN / 2}};
    for (const auto& c : cases) {
        KStanceInfo info;
        info.load(c.isRole, c.id, -1, 0);
        EXPECT_EQ(info.toUnitValue(), c.value) << c.id;
        // Both outputs start with wrong values, so a decoder that left one of them unwritten would
        // fail the check.
        bool isRole = !c.isRole;
        int id = 99;
        KStanceInfo::fromUnitValue(c.value, isRole, id);
        EXPECT_EQ(isRole, c.isRole) << c.value;
        EXPECT_EQ(id, c.back) << c.value;
    }
    // A new slot starts with -2 for unit and rune, a value that is neither an id used here nor the
    // empty -1. The first load of real data therefore differs even for an empty slot and marks it
    // for drawing.
    KStanceInfo fresh;
    EXPECT_TRUE(fresh.m_bIsRole);
    EXPECT_EQ(fresh.m_nUnitId, -2);
    fresh.load(true, -2, -2, 0);  // nothing changed
    EXPECT_EQ(fresh.m_nDirty, 0);
    fresh.load(true, -2, 5, 0);  // the rune alone
    // Bit 2 marks the rune's decoration and bit 1 the unit. The marks add up until the redraw
    // clears them, which is why the test sets them to 0 between the loads.
    EXPECT_EQ(fresh.m_nDirty, 2);
    fresh.m_nDirty = 0;
    fresh.load(false, -2, 5, 0);  // the role flag: both
    EXPECT_EQ(fresh.m_nDirty, 3);
    fresh.m_nDirty = 0;
    // Unit and rune are the same as before, so the mark comes solely from the last argument. This
    // is what lets an upgraded rune be redrawn although its id has not changed.
    fresh.load(false, -2, 5, 2);  // the upgraded rune's mark
    EXPECT_EQ(fresh.m_nDirty, 2);
}

// Reads a record written by runeRows and checks each field, since one field read at the wrong
// width would shift all those after it.
TEST(KRuneInfo, ReadsItsRecordWithTheColourBytesReversed) {
    DynArray<signed char> bytes = records::write(runeRows(kRed));
    SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(&bytes[0], 0, bytes.length());
    KRuneInfo rune;
    ASSERT_TRUE(rune.load(*in.Ptr()));
    EXPECT_EQ(rune.m_nId, 41);
    EXPECT_EQ(rune.m_nIconId, 901);
    EXPECT_EQ(rune.m_strName, u8"攻击");
    EXPECT_EQ(rune.m_strValue, "+5%");
    EXPECT_EQ(rune.m_strDesc, u8"攻击提高");
    EXPECT_EQ(rune.m_nPos, 0);
    EXPECT_EQ(rune.m_color, engine::Color4(255, 0, 0, 255));  // bytes 255, 0, 0, 255: opaque red
    EXPECT_EQ(rune.m_strStanceDesc, u8"攻+5%");

    // Twenty bytes cover the two ids but break off in the texts, before position and colour. load
    // has to report this, because the list reader relies on its result to stop.
    DynArray<signed char> cut = records::bytesOf(records::writeString(runeRows(kRed)).substr(0, 20));
    SmartPointer<DataInputStream> shortIn = qorUtil::getDataInputStream(&cut[0], 0, cut.length());
    KRuneInfo partial;
    EXPECT_FALSE(partial.load(*shortIn.Ptr()));
}

// Follows the way from a lost battle to this screen: the pop type is set, the scene loader acts on
// it and clears it to 0, and the formation screen appears and asks for the formation with 24/14.
TEST_F(KStanceLayerTest, RegisteredAndOpenedByTheMapScenesDefeatHelp) {
    const auto& pending = qorScreenRegistry::pendingScreens();
    EXPECT_EQ(std::count_if(pending.begin(), pending.end(),
                            [](const char* n) { return std::string(n) == KStanceLayer::kName; }),
              0);
    // The map scene's help after a lost battle (pop type 5, set by the result
    // layer's formation help) opens the registered screen.
    manager()->getLayerInfo("SceneLoader")->setCreateLayerFunc(&createSceneLoader);
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    auto* loader = dynamic_cast<TOVRA::SceneLoader*>(manager()->getLayer("SceneLoader"));
    ASSERT_NE(loader, nullptr);
    qorSharedData::sharedData()->setScenePopType(5);
    loader->popFailHelp();
    EXPECT_EQ(qorSharedData::sharedData()->getScenePopType(), 0);
    // The help does not open the screen within the call that asks for it, so some frames pass
    // before the lookup.
    frames(30);
    auto* screen = dynamic_cast<KStanceLayer*>(manager()->getLayer(KStanceLayer::kName));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(sent(24, 14).has_value());
    // Built on the formation tab before any reply: the mercenaries and 0 of 0.
    EXPECT_EQ(screen->getTab(), 0);
    EXPECT_TRUE(screen->findNode("mercenaryPanel")->isVisible());
    EXPECT_FALSE(screen->findNode("runePanel")->isVisible());
    EXPECT_EQ(dynamic_cast<KUiListBox*>(screen->findNode("mercenaryList"))->getItemCount(), 3);
    EXPECT_EQ(screen->getSelectedMercenary(), 0);
    EXPECT_EQ(countText(screen), std::string(u8"出战人数: 0/0"));
}

// A reply changes as many slots as it has values and leaves the rest alone, so state carries over
// between the replies of this test. A reply with more than nine values is dropped as a whole,
// including its maximum of fighters.
TEST_F(KStanceLayerTest, FormationReplyFillsTheSlotsItNamesAndKeepsTheRest) {
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // Slot 3 gets mercenary 5 (11), slot 4 the role with id 2 (4) and slot 8 an id 6 (13) that is
    // not in the role's list.
    formation({-1, -1, -1, 11, 4, -1, -1, -1, 13}, 3);
    EXPECT_EQ(describe(units(screen)), "-1,-1,-1,11,4,-1,-1,-1,13");
    formation({4, 7, -1}, 4);  // the values of the example: the others stay
    EXPECT_EQ(describe(units(screen)), "4,7,-1,11,4,-1,-1,-1,13");
    EXPECT_TRUE(screen->getStanceInfo(0).m_bIsRole);
    EXPECT_EQ(screen->getStanceInfo(0).m_nUnitId, 2);
    EXPECT_FALSE(screen->getStanceInfo(1).m_bIsRole);
    EXPECT_EQ(screen->getStanceInfo(1).m_nUnitId, 3);
    EXPECT_EQ(screen->getMaxFighters(), 4);
    // Counts the occupied slots as they are, with the role standing in slot 0 and still in slot 4
    // from the first reply: 4, 7, 11, 4 and 13 make five. The count is shown even though it
    // exceeds the maximum of four.
    EXPECT_EQ(countText(screen), std::string(u8"出战人数: 5/4"));
    // Id 6 (value 13) is none of the role's mercenaries: its slot stays marked for the next redraw.
    EXPECT_NE(screen->getStanceInfo(8).m_nDirty, 0);
    EXPECT_EQ(screen->getStanceInfo(3).m_nDirty, 0);
    // Mercenary 3 stands (slot 1); 5 (id 11 / 2) and 7 (id 13 / 2 = 6) do not.
    EXPECT_EQ(KStanceLayer::getMercenaryByIndex(0)->getBattle(), 1);
    // Index 1 is mercenary 5, still on slot 3 through the value 11 of the first reply.
    EXPECT_EQ(KStanceLayer::getMercenaryByIndex(1)->getBattle(), 1);
    // Index 2 is mercenary 7, whose value would be 15; no slot holds it.
    EXPECT_EQ(KStanceLayer::getMercenaryByIndex(2)->getBattle(), 0);

    formation({7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 9);  // ten values: ignored, still consumed
    EXPECT_EQ(describe(units(screen)), "4,7,-1,11,4,-1,-1,-1,13");
    EXPECT_EQ(screen->getMaxFighters(), 4);

    auto* refusal = new BATTLE_BattlePosResult();
    refusal->setResult(false);
    refusal->setMsg(u8"出战人数已满");
    deliver(refusal);
    EXPECT_EQ(notice(), std::string(u8"出战人数已满"));
}

// Each row starts from the role on slot 0 and mercenary 3 on slot 4 and makes one drag. An
// accepted drop sends the whole formation as 24/16 and then asks for it again with 24/14; a
// refused one sends nothing and leaves the nine values as they were.
TEST_F(KStanceLayerTest, DropsOfTheFormationTabAndWhatTheServerGets) {
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    const engine::Point outside(470, 600);  // above the grid, off the list
    struct Case {
        const char* what;
        bool fromList;
        int from;  // list index or slot
        int to;    // slot, or -1 outside
        const char* sent;
        const char* units;  // the nine values after the drop
    };
    // List index 1 is mercenary 5, so its drop writes 11; index 2 is mercenary 7, and its 15
    // replaces the 7 on slot 4. The role can be moved or swapped but neither replaced nor dragged
    // out. A mercenary put back on its own slot still counts as a drop and is sent.
    const Case cases[] = {
        {"list to an empty slot", true, 1, 2, "24/16 24/14", "4,-1,11,-1,7,-1,-1,-1,-1"},
        {"list onto another mercenary", true, 2, 4, "24/16 24/14", "4,-1,-1,-1,15,-1,-1,-1,-1"},
        {"list onto the role", true, 1, 0, "", "4,-1,-1,-1,7,-1,-1,-1,-1"},
        {"a standing mercenary from the list", true, 0, 2, "", "4,-1,-1,-1,7,-1,-1,-1,-1"},
        {"role onto a mercenary: swapped", false, 0, 4, "24/16 24/14", "7,-1,-1,-1,4,-1,-1,-1,-1"},
        {"role to an empty slot", false, 0, 8, "24/16 24/14", "-1,-1,-1,-1,7,-1,-1,-1,4"},
        {"role outside: back, nothing sent", false, 0, -1, "", "4,-1,-1,-1,7,-1,-1,-1,-1"},
        {"mercenary outside: leaves", false, 4, -1, "24/16 24/14", "4,-1,-1,-1,-1,-1,-1,-1,-1"},
        {"mercenary back on its slot", false, 4, 4, "24/16 24/14", "4,-1,-1,-1,7,-1,-1,-1,-1"},
        {"an empty slot", false, 5, 1, "", "4,-1,-1,-1,7,-1,-1,-1,-1"},
    };
    for (const Case& c : cases) {
        // Rewrites all nine slots, so a row does not depend on the result of the one before.
        standardFormation();
        // The notice is read at the end of each row, so one left from an earlier row must not be
        // in front.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        newMessages(0, 0);
        const engine::Point from = c.fromList ? iconPoint(screen, c.from) : slotPoint(screen, c.from);
        drag(from, c.to >= 0 ? slotPoint(screen, c.to) : outside);
        const std::string expected = c.sent;
        // Where nothing is expected the call waits its full 150 ms for one unwanted message;
        // otherwise it returns as soon as the two expected ones have arrived.
        const auto messages = newMessages(expected.empty() ? 1 : 2, expected.empty() ? 150 : 2000);
        EXPECT_EQ(kinds(messages), expected) << c.what;
        EXPECT_EQ(describe(units(screen)), c.units) << c.what;
        // The values sent must match the slots on screen, since the server learns the new
        // formation from this message alone.
        if (!messages.empty() && messages[0].subType == 16) {
            auto* change = messages[0].as<BATTLE_ChangeBattlePos>();
            ASSERT_NE(change, nullptr);
            EXPECT_EQ(change->getPosType(), 0);
            std::vector<int> values;
            for (int i = 0; i < change->getBattleUnitId().length(); ++i) values.push_back(change->getBattleUnitId()[i]);
            EXPECT_EQ(describe(values), c.units) << c.what;
        }
        EXPECT_EQ(screen->getCurDragNode(), nullptr) << c.what;
        // Only the drop from the list onto the role's slot gives a notice; the other refused drops
        // are silent.
        EXPECT_EQ(notice(), std::string(c.to == 0 && c.fromList ? u8"不允许替换主角!" : "")) << c.what;
    }
}

// While a unit is dragged its slot is already empty, so a cancelled touch has to write the unit
// back. Otherwise the role or mercenary would be gone from the formation until the next reply.
TEST_F(KStanceLayerTest, ACancelledDragPutsBackWhatItTookAndSendsNothing) {
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    standardFormation();
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    frame();
    engine::Surface* surface = engine::Surface::getInstance();
    for (int slot : {4, 0}) {  // a mercenary, the role
        newMessages(0, 0);
        const engine::Point from = slotPoint(screen, slot);
        surface->handleTouchesBegin(1, from.x, 640 - from.y);
        // The move is what starts the drag: after it the slot reads -1 and the dragged picture
        // exists.
        surface->handleTouchesMove(1, from.x + 100, 640 - from.y);
        ASSERT_NE(screen->getCurDragNode(), nullptr) << slot;
        EXPECT_EQ(screen->getStanceInfo(slot).m_nUnitId, -1) << slot;
        surface->handleTouchesCancel(1, from.x + 100, 640 - from.y);
        EXPECT_EQ(screen->getCurDragNode(), nullptr) << slot;
        EXPECT_EQ(describe(units(screen)), "4,-1,-1,-1,7,-1,-1,-1,-1") << slot;
        EXPECT_EQ(kinds(newMessages(1, 150)), "") << slot;
    }
    // The next drag starts as usual.
    drag(slotPoint(screen, 4), slotPoint(screen, 5));
    EXPECT_EQ(describe(units(screen)), "4,-1,-1,-1,-1,7,-1,-1,-1");
}

// Runes are placed in list order and a slot keeps the first one that names it. A rune that finds
// its slot taken, or names a position outside the grid, stays in the list without a place: here
// four are listed and two placed.
TEST_F(KStanceLayerTest, RuneListGivesEachSlotItsFirstRune) {
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    standardFormation();
    Rune sameSlot = kGreen;
    sameSlot.pos = 0;  // after the red rune, on its slot: the red one stays
    runes(runeBytes(4, {kRed, kBlue, sameSlot, kGreen}));
    ASSERT_EQ(screen->getRuneInfos().size(), 4u);
    EXPECT_EQ(describe(runeSlots(screen)), "41,-1,-1,-1,42,-1,-1,-1,-1");  // 99: on no slot
    EXPECT_EQ(screen->getRuneColorById(41), engine::Color4(255, 0, 0, 255));
    // An unknown id gives a fully transparent colour and no text, so callers have to expect the
    // null.
    EXPECT_EQ(screen->getRuneColorById(77), engine::Color4(0, 0, 0, 0));
    EXPECT_EQ(screen->getRuneStanceDescById(77), nullptr);
    // The slot's decoration: the overlay with the recorded colour, the light and the stance text.
    engine::MenuItem* slot0 = screen->getStanceItem(0);
    KShaderSprite* overlay = nullptr;
    bool stanceText = false;
    for (engine::Node* child : slot0->getChildren()) {
        // The decoration shares the slot item with other children such as the figure, and the tag
        // tells them apart.
        if (child->getTag() != KStanceLayer::kTagRuneDecoration) continue;
        if (auto* sprite = dynamic_cast<KShaderSprite*>(child)) overlay = sprite;
        if (dynamic_cast<engine::BitmapFontLabel*>(child) != nullptr) stanceText = true;
    }
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getOverlayColour(), engine::Color4F(1, 0, 0, 1));
    EXPECT_TRUE(stanceText);

    // The rows run on the same screen, each on the result of the one before. An empty array is
    // ignored and keeps the four runes, while a negative count is read as an empty list and clears
    // them. Cutting 6 bytes damages only the third record, so the two before it remain.
    const struct {
        const char* what;
        DynArray<signed char> bytes;
        size_t count;
        const char* slots;
    } cases[] = {
        {"an empty array changes nothing", DynArray<signed char>(0), 4, "41,-1,-1,-1,42,-1,-1,-1,-1"},
        {"a truncated record is dropped with the rest", runeBytes(3, {kBlue, kRed, kGreen}, 6), 2,
         "41,-1,-1,-1,42,-1,-1,-1,-1"},
        {"a count beyond the records", runeBytes(9, {kRed}), 1, "41,-1,-1,-1,-1,-1,-1,-1,-1"},
        {"a negative count reads nothing", runeBytes(-1, {kRed}), 0, "-1,-1,-1,-1,-1,-1,-1,-1,-1"},
    };
    for (const auto& c : cases) {
        runes(c.bytes);
        EXPECT_EQ(screen->getRuneInfos().size(), c.count) << c.what;
        EXPECT_EQ(describe(runeSlots(screen)), c.slots) << c.what;
    }
}

// A rune's name, value and description are the server's: each is cut before
// the rune list lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(KStanceLayerTest, HostileRuneTextsAreCutBeforeLayout) {
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    standardFormation();
    runes(runeBytes(1, {kRed}));
    // The measure is taken with an ordinary rune on the same screen, so the limits below apply to
    // what the hostile text adds and not to the screen's own size.
    const int usualNodes = scenesupport::countNodes(screen);
    const double usualArea = scenesupport::labelArea(screen);
    using Field = std::string Rune::*;
    const std::pair<const char*, Field> fields[] = {
        {"name", &Rune::name}, {"value", &Rune::value}, {"description", &Rune::desc}};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (const auto& field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field.first);
            Rune rune = kRed;
            // One field at a time is replaced while the others stay ordinary, so a text left uncut
            // in one field cannot be hidden by the cut in another, and the trace names the field.
            rune.*field.second = hostile.text;
            runes(runeBytes(1, {rune}));
            frames(1);
            // Each list replaces the one before. The difference is therefore that of a single rune
            // and does not grow over the loops.
            EXPECT_LT(scenesupport::countNodes(screen) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(screen) - usualArea, 300000);
        }
    }
}

// On the rune tab the same drags move runes instead of units. An accepted drop sends the ids and
// positions of all listed runes as 24/65 and then asks for the formation with 24/14.
TEST_F(KStanceLayerTest, DropsOfTheRuneTabSendTheRunePositions) {
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    standardFormation();
    screen->selectTab(1);
    ASSERT_EQ(screen->getTab(), 1);
    EXPECT_EQ(screen->getSelectedRune(), -1);  // no runes yet
    runes(runeBytes(3, {kRed, kBlue, kGreen}));
    EXPECT_EQ(kinds(newMessages(1)), "24/62");  // the first rune selected as by a tap
    const engine::Point outside(470, 600);
    struct Case {
        const char* what;
        bool fromList;
        int from, to;
        const char* positions;  // per listed rune, as sent; empty: nothing sent
        const char* slots;
    };
    // Positions follow the list order 41, 42, 43. Dropping 43 onto slot 0 pushes 41 out, hence
    // -1,4,0: from the list there is no slot to swap with. Dragging 41 from slot 0 to slot 4 does
    // swap, hence 4,0,-1. A rune that already lies on a slot cannot be placed a second time from
    // the list.
    const Case cases[] = {
        {"list rune to a slot", true, 2, 6, "0,4,6", "41,-1,-1,-1,42,-1,43,-1,-1"},
        {"list rune onto a slot with a rune", true, 2, 0, "-1,4,0", "43,-1,-1,-1,42,-1,-1,-1,-1"},
        {"a placed rune from the list", true, 0, 2, "", "41,-1,-1,-1,42,-1,-1,-1,-1"},
        {"rune onto another: swapped", false, 0, 4, "4,0,-1", "42,-1,-1,-1,41,-1,-1,-1,-1"},
        {"rune outside: taken off", false, 4, -1, "0,-1,-1", "41,-1,-1,-1,-1,-1,-1,-1,-1"},
        {"rune back on its slot", false, 0, 0, "0,4,-1", "41,-1,-1,-1,42,-1,-1,-1,-1"},
        {"a slot without a rune", false, 3, 5, "", "41,-1,-1,-1,42,-1,-1,-1,-1"},
    };
    for (const Case& c : cases) {
        // Puts red and blue back on slots 0 and 4 before each row, and the next line discards
        // anything sent until then.
        runes(runeBytes(3, {kRed, kBlue, kGreen}));
        newMessages(0, 0);
        const engine::Point from = c.fromList ? iconPoint(screen, c.from) : slotPoint(screen, c.from);
        drag(from, c.to >= 0 ? slotPoint(screen, c.to) : outside);
        const std::string expected = c.positions;
        const auto messages = newMessages(expected.empty() ? 1 : 2, expected.empty() ? 150 : 2000);
        EXPECT_EQ(kinds(messages), expected.empty() ? "" : "24/65 24/14") << c.what;
        EXPECT_EQ(describe(runeSlots(screen)), c.slots) << c.what;
        if (!messages.empty() && messages[0].subType == 65) {
            auto* change = messages[0].as<BATTLE_ChangeBattleRunePos>();
            ASSERT_NE(change, nullptr);
            std::vector<int> ids, positions;
            for (int i = 0; i < change->getRuneId().length(); ++i) ids.push_back(change->getRuneId()[i]);
            // A rune on no slot travels as the byte 255 (-1 as a signed byte).
            for (int i = 0; i < change->getRunePos().length(); ++i) positions.push_back(change->getRunePos()[i]);
            EXPECT_EQ(describe(ids), "41,42,43") << c.what;
            EXPECT_EQ(describe(positions), expected) << c.what;
        }
    }
    // The units never moved on the rune tab.
    EXPECT_EQ(describe(units(screen)), "4,-1,-1,-1,7,-1,-1,-1,-1");
}

// Covers the upgrade button: which detail fills the panel, when the button is enabled, and the
// lock that a click sets. The lock ends with the rune's detail, with an error reported for 24/64,
// or after five seconds, whichever comes first.
TEST_F(KStanceLayerTest, UpgradeLockedFiveSecondsUntilTheDetailOrAFailure) {
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // On the formation tab the rune list selects nothing and keeps the mercenary selection.
    screen->onClickLeftListItem((*dynamic_cast<KUiListBox*>(screen->findNode("mercenaryList"))->getItems())[2]);
    runes(runeBytes(2, {kRed, kBlue}));
    EXPECT_EQ(screen->getSelectedMercenary(), 2);
    EXPECT_EQ(screen->getSelectedRune(), -1);
    screen->selectTab(1);
    auto asked = newMessages(1);
    ASSERT_EQ(kinds(asked), "24/62");  // the first rune is selected as by a tap
    EXPECT_EQ(asked[0].as<BATTLE_GetRuneInfo>()->getRuneId(), 41);
    EXPECT_EQ(screen->getSelectedRune(), 0);

    // A detail for another rune leaves the panel empty.
    engine::Node* desc = screen->findNode("updateRuneDesc");
    // Rune 41 is selected, so the detail for 42 is passed over; a late reply for an earlier
    // selection cannot overwrite the panel.
    detail(42, true);
    EXPECT_TRUE(desc->getChildren().empty());
    detail(41, false);
    EXPECT_EQ(labelsIn(desc), (std::vector<std::string>{u8"当前效果:攻击+5%", u8"下一级: 攻击+8%", u8"需要: 信仰 300"}));
    auto* button = dynamic_cast<engine::MenuItem*>(screen->findNode("updateRuneBn"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    detail(41, true);
    EXPECT_TRUE(button->isEnabled());

    const struct {
        const char* what;
        int unlock;  // 0: 24/63, 1: a failure of sub type 2, 2: five seconds
    } cases[] = {{"the detail", 0}, {"a failed send", 1}, {"the time", 2}};
    for (const auto& c : cases) {
        newMessages(0, 0);
        // The same lock covers both clicks, so exactly one 24/64 may arrive. Waiting for two
        // messages gives a second one 300 ms to show up.
        screen->onClickRuneUpdateButton(button);
        screen->onClickRuneUpdateButton(button);  // within the lock: nothing
        auto upgrade = newMessages(2, 300);
        ASSERT_EQ(kinds(upgrade), "24/64") << c.what;
        EXPECT_EQ(upgrade[0].as<BATTLE_UpdateRune>()->getRuneId(), 41);
        EXPECT_TRUE(screen->isUpgradeLocked()) << c.what;
        if (c.unlock == 0) {
            detail(41, true);
        } else if (c.unlock == 1) {
            auto* error = new qorErrProtocol();
            error->setMainType(qorErrProtocol::kMainType);
            error->setSubType(qorErrProtocol::kSubError);
            // The error names the request that failed, 24/64, and that is the upgrade the lock
            // belongs to.
            error->setErrMainType(24);
            error->setErrSubType(64);
            deliver(error);
        } else {
            // 4.9 seconds are still inside the lock and 0.2 more make 5.1, just beyond it. The two
            // steps pin the limit from both sides.
            seconds(4.9f);
            EXPECT_TRUE(screen->isUpgradeLocked()) << c.what;
            seconds(0.2f);
        }
        EXPECT_FALSE(screen->isUpgradeLocked()) << c.what;
    }
    // The upgraded rune's slot is redrawn by the next rune list even unchanged.
    screen->onClickRuneUpdateButton(button);
    engine::MenuItem* slot0 = screen->getStanceItem(0);
    engine::Node* before = nullptr;
    for (engine::Node* child : slot0->getChildren()) {
        if (dynamic_cast<KShaderSprite*>(child) != nullptr) before = child;
    }
    ASSERT_NE(before, nullptr);
    // Held so that the old overlay can still be asked for its parent once the slot has dropped it.
    // A null parent then shows that the decoration was built anew, although the list is the same
    // as before.
    before->retain();
    runes(runeBytes(2, {kRed, kBlue}));
    EXPECT_EQ(before->getParent(), nullptr);
    before->release();
}

// While guide 17 runs, the screen hands it the first icon of the current tab as the picture to
// drag, and reports a drop only if it began in the list. The icons get sizes of their own, 40x30
// and 24x20, so the test can tell from the sprite's size which one was handed over.
TEST_F(KStanceLayerTest, GuideSeventeenGetsTheFirstIconAndStepsOnAListDrop) {
    const std::vector<unsigned char> png =
        sptAni::encodePng(40, 30, {{sptAni::Chunk{0, 0, 40, 30, 0}, sptAni::Colour{200, 40, 40, 255}}});
    serve("itemimage/itemImage_501.png", std::string(png.begin(), png.end()));
    guidetest::loadFixtureTables();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // Clears any guide still active on the shared manager, so that guideBegin starts from the
    // first step.
    guide->closeGuide(false);
    guide->guideBegin(17);
    ASSERT_TRUE(guide->isGuideing());
    ASSERT_NE(guide->getGuideLayer(), nullptr);
    // The overlay's touch blocking is the guide's own: off, so that the drags reach the screen.
    guide->getGuideLayer()->removeFromParent();

    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // The icon is loaded from the resource server, so the sprite appears some frames after the
    // screen has opened.
    ASSERT_TRUE(framesUntil([&] { return guide->getGuideLayer()->getCurDragSprite() != nullptr; }));
    engine::Sprite* sprite = guide->getGuideLayer()->getCurDragSprite();
    EXPECT_EQ(sprite->getContentSize().width, 40);
    EXPECT_EQ(sprite->getContentSize().height, 30);

    // A drop from a slot leaves the guide as it is; a drop from the list steps it.
    standardFormation();
    // A drop on the same slot is accepted and sent like any other, which makes it a fair check
    // that drops from slots do not move the guide.
    drag(slotPoint(screen, 4), slotPoint(screen, 4));
    EXPECT_TRUE(guide->isGuideing());
    drag(iconPoint(screen, 1), slotPoint(screen, 2));
    EXPECT_FALSE(guide->isGuideing());  // its only step was shown: the guide ended

    // Choosing the rune tab while guide 17 runs hands over the first rune's icon.
    const std::vector<unsigned char> runePng =
        sptAni::encodePng(24, 20, {{sptAni::Chunk{0, 0, 24, 20, 0}, sptAni::Colour{40, 40, 200, 255}}});
    serve("itemimage/itemImage_901.png", std::string(runePng.begin(), runePng.end()));
    runes(runeBytes(1, {kRed}));
    guide->guideBegin(17);
    ASSERT_TRUE(guide->isGuideing());
    guide->getGuideLayer()->removeFromParent();
    screen->selectTab(1);
    // Waits for the width and not just for a sprite, since a mercenary icon handed over earlier
    // would be 40 wide.
    ASSERT_TRUE(framesUntil([&] {
        engine::Sprite* s = guide->getGuideLayer()->getCurDragSprite();
        return s != nullptr && s->getContentSize().width == 24;
    }));
    EXPECT_EQ(guide->getGuideLayer()->getCurDragSprite()->getContentSize().height, 20);
    guide->closeGuide(true);
}

// Takes the reference pictures of both tabs and checks beside them what a picture alone does not
// pin down: the fighter counts, the figures on their slots, the visible panels and the faith
// value.
TEST_F(KStanceLayerTest, PicturesOfBothTabs) {
    // The icons of the mercenaries and the runes, each its own colour.
    const struct {
        int id;
        unsigned char r, g, b;
    } kIcons[] = {{501, 200, 80, 60}, {502, 70, 160, 90}, {503, 80, 110, 200},
                  {901, 220, 40, 40}, {902, 40, 90, 220}, {903, 50, 190, 70}};
    for (const auto& icon : kIcons) {
        const std::vector<unsigned char> png = sptAni::encodePng(
            56, 56, {{sptAni::Chunk{0, 0, 56, 56, 0}, sptAni::Colour{icon.r, icon.g, icon.b, 255}}});
        serve("itemimage/itemImage_" + std::to_string(icon.id) + ".png", std::string(png.begin(), png.end()));
    }
    KStanceLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // The role alone first, then two mercenaries beside it.
    formation({4, -1, -1, -1, -1, -1, -1, -1, -1}, 3);
    frames(5);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    EXPECT_EQ(countText(screen), std::string(u8"出战人数: 1/3"));
    snapshot("KStanceLayer_formation_role");
    formation({4, -1, -1, -1, 7, -1, -1, 11, -1}, 3);
    runes(runeBytes(3, {kRed, kBlue, kGreen}));
    // The figures of the mercenaries come from the resource server.
    frames(60);
    // The replies come from the test: the busy spinner of the requests goes as a reply would take it.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    EXPECT_EQ(countText(screen), std::string(u8"出战人数: 3/3"));
    for (int slot : {0, 4, 7}) {
        EXPECT_NE(screen->getStanceItem(slot)->getChildByTag(KStanceLayer::kTagFigure), nullptr) << slot;
    }
    snapshot("KStanceLayer_formation");
    // The role's figure stands in the top right cell: not the grid's cell colour there.
    const engine::Point top = slotPoint(screen, 0);
    bool figurePixel = false;
    // Walks up the middle of the slot in steps of two pixels, from 10 below its centre to 48
    // above, and stops at the first pixel that is not the cell's colour. The frame counts y from
    // the top, hence the 640.
    for (int dy = 0; dy < 60 && !figurePixel; dy += 2) {
        const engine::Color4 p = director()->frame().readPixel(static_cast<int>(top.x), 640 - static_cast<int>(top.y) + 10 - dy);
        figurePixel = !(p.r == 86 && p.g == 70 && p.b == 52);
    }
    EXPECT_TRUE(figurePixel);

    screen->selectTab(1);
    // Choosing the tab has selected rune 41, so this detail is accepted and fills the upgrade
    // panel for the picture.
    detail(41, true);
    frames(10);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    snapshot("KStanceLayer_runes");
    EXPECT_FALSE(screen->findNode("mercenaryPanel")->isVisible());
    EXPECT_TRUE(screen->findNode("runePanel")->isVisible());
    // The faith value on the lower right panel.
    std::vector<std::string> faith;
    // Looks one level below the panel's children, where the faith label sits; the fighter count is
    // a direct child and is therefore not collected. Exactly one text may be found.
    for (engine::Node* child : screen->findNode("rightBottomPanel")->getChildren()) {
        for (const std::string& s : labelsIn(child)) faith.push_back(s);
    }
    EXPECT_EQ(faith, std::vector<std::string>{"1250"});
}
