// Item records: fields and prices, shop price texts, descriptions, the icon
// node, refresh and the two copies, and the icon download.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/ItemPrice.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Role.h"
#include "support/records/GameRecords.h"

namespace recordtest {
namespace {

using records::ItemRecord;
using records::RecordStream;
using TOVRA::GameItem;
using TOVRA::ItemPrice;

// Follows an item from its record bytes to what the player sees: fields, price lists and texts,
// the icon node, and copies of an item. Most tests build an ItemRecord, change the few fields they
// care about and load it through the shared helper; others set fields on a bare item. Loading only
// registers for the icon, which arrives through a callback on a later frame, so tests either run
// frames or call that callback themselves. The ownership tests hold their own references and drain
// the autorelease pool before they compare retain counts.
class GameItemTest : public RecordFixture {
  protected:
    // A loaded item, autoreleased.
    static GameItem* loaded(const ItemRecord& record) {
        RecordStream in(record.rows());
        GameItem* item = GameItem::create();
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns a pointer. After a failure the caller still gets the item and goes
        // on.
        EXPECT_TRUE(item->load(in.get()));
        // This check runs for each record built through the helper, so a field read with the wrong
        // width or skipped shows up even in tests about something else.
        EXPECT_EQ(in.left(), 0);
        return item;
    }
    // Runs frames until the item's icon is ready or n frames passed.
    void framesUntilReady(GameItem* item, int n) {
        for (int i = 0; i < n && !item->getResReady(); ++i) frame();
    }
};

TEST_F(GameItemTest, ReadsEveryFieldInRecordOrder) {
    ItemRecord record;
    record.kind = 0xFF;  // a signed byte: -1, a plain item
    // Bits 15, 9, 6 and 0 are set, and with them all three use queries below return true. The top
    // bit also shows that the word is kept unsigned: sign extension would make the comparison with
    // 0x8241 fail.
    record.useFlags = 0x8241;
    GameItem* item = loaded(record);
    EXPECT_EQ(item->m_nMakeId, 101);
    EXPECT_EQ(item->m_nCount, 3);
    EXPECT_EQ(item->m_cValueA, 1);
    EXPECT_EQ(item->m_cValueB, 2);
    EXPECT_EQ(item->m_nValueD, 4);
    EXPECT_EQ(item->m_strName.getStlString(), "Sword");
    EXPECT_EQ(item->getItemType(), -1);
    EXPECT_EQ(item->m_uUseFlags, 0x8241);
    EXPECT_EQ(item->m_nValueE, 5);
    EXPECT_EQ(item->m_nRequiredLevel, 10);
    EXPECT_EQ(item->m_nBattlePower, 900);
    EXPECT_EQ(item->m_nJobMask, 4369);
    EXPECT_EQ(item->m_nValueF, 6);
    EXPECT_EQ(item->m_cQuality, 2);
    EXPECT_EQ(item->m_nStallPrice, 70);
    EXPECT_EQ(item->m_nSellPrice, 35);
    EXPECT_EQ(item->m_nValueC, 7);
    EXPECT_TRUE(item->canSellToNpc());
    EXPECT_EQ(item->m_strExtraText.getStlString(), "extra");
    EXPECT_EQ(item->m_strDesc.getStlString(), "a#b");
    EXPECT_EQ(item->m_nIconId, 1000);
    EXPECT_EQ(item->getItemId(), 5001);
    EXPECT_EQ(item->m_cSlot, 6);
    EXPECT_EQ(item->m_nLookType, 12);
    // The default record has no price list, which gives a null pointer here and not an empty
    // array.
    EXPECT_EQ(item->getPriceList(), nullptr);
    EXPECT_EQ(item->m_cValueG, 8);
    EXPECT_EQ(item->m_cPalette, 3);
    EXPECT_TRUE(item->m_bFlagH);
    EXPECT_EQ(item->m_strExtraString, "xs");
    EXPECT_EQ(item->getMatingInfoId(), 11);
    EXPECT_EQ(item->getMatingNeedMoney(), 12);
    EXPECT_EQ(item->m_nStrengthenLevel, 4);
    EXPECT_TRUE(item->canUseSelf());
    EXPECT_TRUE(item->canuseBattle());
    EXPECT_TRUE(item->canMercenaryUse());
    // Fields the record does not carry keep their defaults.
    EXPECT_EQ(item->m_nStallCount, -1);
    EXPECT_EQ(item->m_nBagIndex, -1);
    EXPECT_FALSE(item->getResReady());
}

TEST_F(GameItemTest, PinnedBytesOfAShortRecord) {
    // make id 1, count 2, a 0, b 0, d 0, name "A", kind 5, ... written out by hand.
    const std::string raw = std::string(
                                "\x00\x00\x00\x01"
                                "\x00\x02"
                                "\x00"
                                "\x00"
                                "\x00\x00\x00\x00"
                                "\x00\x01"
                                "A"
                                "\x05",
                                16) +
                            std::string(2 + 2 + 2 + 4 + 4 + 2 + 1 + 4 + 4 + 2 + 1, '\0') +
                            std::string(
                                "\x00\x00"
                                "\x00\x02"
                                "x#"
                                "\xFF\xFF\xFF\xFF"
                                "\x00\x00\x13\x89"
                                "\x06"
                                "\x00\x0C"
                                "\x00\x00\x00\x00",
                                21) +
                            std::string(1 + 1 + 1 + 2 + 4 + 4, '\0') + std::string("\x00\x00\x00\x09", 4);
    // The pieces are 16, 28, 21, 13 and 4 bytes long, 82 in all. The zero runs are sums of field
    // widths in record order, so a new or resized field must change the matching sum. In the third
    // piece 00 00 13 89 is 5001, the item id, and the four FF bytes are the icon id -1. The zero
    // word that ends this piece is the price marker and means no list.
    RecordStream in(records::bytesOf(raw));
    GameItem* item = GameItem::create();
    EXPECT_TRUE(item->load(in.get()));
    EXPECT_EQ(in.left(), 0);
    EXPECT_EQ(item->m_nMakeId, 1);
    EXPECT_EQ(item->m_nCount, 2);
    EXPECT_EQ(item->m_strName.getStlString(), "A");
    EXPECT_EQ(item->getItemType(), 5);
    EXPECT_EQ(item->m_strDesc.getStlString(), "x#");
    EXPECT_EQ(item->m_nIconId, -1);
    EXPECT_EQ(item->getItemId(), 5001);
    EXPECT_EQ(item->m_cSlot, 6);
    EXPECT_EQ(item->m_nLookType, 12);
    EXPECT_EQ(item->m_nStrengthenLevel, 9);
}

TEST_F(GameItemTest, PriceListsAndShopTexts) {
    struct Case {
        const char* name;
        // Edits a default record before it is loaded, so each case states only its prices.
        std::function<void(ItemRecord&)> prices;
        int priceType;
        unsigned int entries;  // -1 (~0u): no list at all
        std::string shown;
    };
    // This sentinel keeps two outcomes apart: marker 0 leaves the list pointer null, while marker
    // -1 with a count of 0 or less creates an empty list.
    const unsigned int kNoList = ~0u;
    const std::vector<Case> cases = {
        {"marker 0", [](ItemRecord&) {}, 5, kNoList, ""},
        {"marker -1, count 0", [](ItemRecord& r) { r.withPrices(0, {}); }, 5, 0, ""},
        {"marker -1, negative count", [](ItemRecord& r) { r.withPrices(-3, {}); }, 5, 0, ""},
        {"named currency", [](ItemRecord& r) { r.withPrices(1, records::currencyPrice(30, u8"魂玉")); }, 5, 1,
         u8"价格: 30魂玉"},
        {"items", [](ItemRecord& r) { r.withPrices(1, records::itemPrice(88, 9, u8"铁矿", 4)); }, 1, 1,
         u8"铁矿: 4"},
        {"diamonds", [](ItemRecord& r) { r.withPrices(1, records::diamondPrice(12)); }, 4, 1,
         u8"价格: 12钻石"},
        {"gold is not a shop price", [](ItemRecord& r) { r.withPrices(1, records::goldPrice(10, "g")); }, 0,
         1, ""},
        {"first price of the type wins",
         [](ItemRecord& r) {
             // Two diamond prices surround a currency price. With price type 4 the text shows 1,
             // so the search stops at the first match and neither adds up nor takes the last.
             r.withPrices(
                 3, records::diamondPrice(1) + records::currencyPrice(2, "a") + records::diamondPrice(3));
         },
         4, 3, u8"价格: 1钻石"},
        {"no price of the type", [](ItemRecord& r) { r.withPrices(1, records::diamondPrice(7)); }, 5, 1, ""},
        {"kind 3 reads no amount",
         [](ItemRecord& r) { r.withPrices(2, records::plainPrice(3) + records::diamondPrice(6)); }, 4, 2,
         u8"价格: 6钻石"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemRecord record;
        c.prices(record);
        GameItem* item = loaded(record);
        if (c.entries == kNoList) {
            EXPECT_EQ(item->getPriceList(), nullptr);
        } else {
            ASSERT_NE(item->getPriceList(), nullptr);
            EXPECT_EQ(item->getPriceList()->count(), c.entries);
        }
        // The price type is not part of the record and has to be set after load. It picks the
        // price that is shown: 1 finds item prices, 4 diamonds and 5 the named currency, while
        // type 0 gives an empty text even though a gold price is present.
        item->setPriceType(static_cast<signed char>(c.priceType));
        EXPECT_EQ(item->getStorePriceStr(), c.shown);
        EXPECT_EQ(item->m_cValueG, 8);  // reading went on after the prices
        EXPECT_EQ(item->m_nStrengthenLevel, 4);
    }
}

TEST_F(GameItemTest, PriceRecordsByKind) {
    ItemRecord record;
    // One price of each kind in a single list also checks the widths: the kinds carry different
    // fields, so a misread price would shift those after it.
    record.withPrices(5, records::goldPrice(10, "gold") + records::itemPrice(88, 9, "Ore", 4) +
                             records::plainPrice(3) + records::diamondPrice(12) +
                             records::currencyPrice(30, "jade"));
    GameItem* item = loaded(record);
    engine::Array* prices = item->getPriceList();
    ASSERT_EQ(prices->count(), 5u);
    // The array returns its elements untyped, so the cast relies on the price list holding nothing
    // but ItemPrice objects.
    auto price = [&](unsigned int i) { return static_cast<ItemPrice*>(prices->objectAtIndex(i)); };
    EXPECT_EQ(price(0)->m_nAmount, 10);
    EXPECT_EQ(price(0)->m_strCurrencyName, "gold");
    EXPECT_EQ(price(1)->m_nItemId, 88);
    EXPECT_EQ(price(1)->m_nIconId, 9);
    EXPECT_EQ(price(1)->m_nAmount, 4);
    // An item price builds a small GameItem of its own, with 88 as both make id and item id, so
    // that the price can be shown like an item.
    ASSERT_NE(price(1)->getPriceItem(), nullptr);
    EXPECT_EQ(price(1)->getPriceItem()->m_nMakeId, 88);
    EXPECT_EQ(price(1)->getPriceItem()->getItemId(), 88);
    EXPECT_EQ(price(1)->getPriceItem()->m_strName.getStlString(), "Ore");
    EXPECT_EQ(price(1)->getPriceItem()->m_nIconId, 9);
    EXPECT_EQ(price(2)->m_nKind, 3);
    // Kind 3 carries no amount in the record, so the field keeps its default of 0.
    EXPECT_EQ(price(2)->m_nAmount, 0);
    EXPECT_EQ(price(3)->m_nAmount, 12);
    EXPECT_EQ(price(4)->m_strCurrencyName, "jade");

    // Only the item price puts its amount into this text. Gold, free and diamond prices give a
    // fixed word, and the named currency gives an empty string although its name was read.
    EXPECT_EQ(price(1)->getPriceString().getStlString(), "Ore x 4");
    EXPECT_EQ(price(0)->getPriceString().getStlString(), u8"金币");
    EXPECT_EQ(price(2)->getPriceString().getStlString(), u8"免费");
    EXPECT_EQ(price(3)->getPriceString().getStlString(), u8"钻石");
    EXPECT_EQ(price(4)->getPriceString().getStlString(), "");
}

TEST_F(GameItemTest, PriceCheckReadsTheRolesGoldAndBag) {
    ItemRecord record;
    record.withPrices(5, records::goldPrice(100, "g") + records::itemPrice(88, 9, "Ore", 5) +
                             records::plainPrice(3) + records::diamondPrice(1000) + records::plainPrice(2));
    GameItem* item = loaded(record);
    auto price = [&](unsigned int i) {
        return static_cast<ItemPrice*>(item->getPriceList()->objectAtIndex(i));
    };
    // The role is one shared object, so the bag is emptied before use, and bag and gold are reset
    // at the end to keep this test from affecting others.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_nGold = 99;
    role->m_pBagItems->removeAllObjects();
    // 99 gold fails and exactly 100 passes, so the amount must be reached, not exceeded.
    EXPECT_FALSE(price(0)->check(role));
    role->m_nGold = 100;
    EXPECT_TRUE(price(0)->check(role));
    for (int count : {3, 1, 4}) {
        GameItem* stack = GameItem::create();
        stack->m_nItemId = count == 1 ? 87 : 88;  // another item does not count
        stack->m_nCount = static_cast<short>(count);
        role->m_pBagItems->addObject(stack);
    }
    EXPECT_TRUE(price(1)->check(role));  // 3 + 4 of item 88
    // The last stack drops from 4 to 1, which leaves 3 + 1 = 4 of item 88, one short of the 5
    // required. Had the stack of item 87 been counted, the sum would be 5 and the check would
    // pass.
    static_cast<GameItem*>(role->m_pBagItems->objectAtIndex(2))->m_nCount = 1;
    EXPECT_FALSE(price(1)->check(role));
    // Kind 3 passes without a cost. The diamond price of 1000 passes too while the role has 100
    // gold, so it is not measured against gold. Kind 2 fails.
    EXPECT_TRUE(price(2)->check(role));
    EXPECT_TRUE(price(3)->check(role));
    EXPECT_FALSE(price(4)->check(role));
    role->m_pBagItems->removeAllObjects();
    role->m_nGold = 0;
}

TEST_F(GameItemTest, DescriptionIsTheLastHashPiece) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a#b", "b"}, {"a#b#", "b"}, {"#a", "a"}, {"a##", ""}, {"", ""}, {"plain", "plain"}};
    // The results match dropping one trailing hash and then taking what follows the last hash
    // left. So a#b# becomes a#b and gives b, while a## becomes a# and gives an empty text. Without
    // any hash the whole text is returned.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        GameItem* item = GameItem::create();
        item->m_strDesc = c.first;
        EXPECT_EQ(item->getItemDesc(), c.second);
    }
}

TEST_F(GameItemTest, UseTargetAndTipWords) {
    const std::vector<std::pair<int, int>> cases = {
        {0x04, 4}, {0x14, 4}, {0x10, 16}, {0x41, 1}, {0x8001, static_cast<short>(0x8001)}, {0x40, 0}};
    for (const auto& c : cases) {
        GameItem* item = GameItem::create();
        item->m_uUseFlags = static_cast<unsigned short>(c.first);
        // Bit 2 wins over bit 4, so 0x14 gives 4 and not 20. Bit 6 is not part of the target: 0x41
        // gives 1 and 0x40 gives 0. The result is a signed 16-bit value, so 0x8001 comes back as
        // -32767.
        EXPECT_EQ(item->getUseTarget(), c.second) << c.first;
    }
    GameItem* item = GameItem::create();
    item->updateTip(1, 2, 3, 4, 5);
    // The arguments are all different, so each position can be traced: 4 and 5 land in words 2 and
    // 3, 1 and 2 in words 4 and 5, and 3 in word 7. The 16 in word 6 is not an argument.
    const int expected[8] = {0, 0, 4, 5, 1, 2, 16, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(item->m_arrTipWords[i], expected[i]) << i;
}

TEST_F(GameItemTest, RequestsAreMadeOnceAndIconIdMinusOneAsksNothing) {
    GameItem* item = GameItem::create();
    item->m_nIconId = -1;
    item->requestIcon();
    // The flag stays false for id -1, so the same item can still ask once it has a real icon id,
    // as it does next.
    EXPECT_FALSE(item->m_bIconRequested);
    item->m_nIconId = 4;
    item->requestIcon();
    EXPECT_TRUE(item->m_bIconRequested);
    item->requestInfo();
    EXPECT_TRUE(item->m_bInfoRequested);
    GameItem* described = GameItem::create();
    described->m_strDesc = "known";
    described->requestInfo();
    // A description that is already there makes the request needless, so the flag is not set.
    EXPECT_FALSE(described->m_bInfoRequested);

    // The request and result tables are reached through static calls and keyed by id, so they
    // belong to no single item. An update does two things: it removes the pending entry, after
    // which the getter returns 0, and stores the result under the same id.
    GameItem::RequestItemIcon_put(77, 5);
    EXPECT_EQ(GameItem::RequestItemIcon_get(77), 5);
    engine::Array* set = engine::Array::create();
    GameItem::updateIcon(set, 77);
    EXPECT_EQ(GameItem::RequestItemIcon_get(77), 0);
    EXPECT_EQ(GameItem::ItemIcon_get(77), set);
    GameItem::RequestItemDesc_put(900);
    GameItem::updateDesc("text", 0, 900);
    EXPECT_FALSE(GameItem::RequestItemDesc_has(900));
    EXPECT_EQ(GameItem::ItemDesc_get(900).getStlString(), "text");
}

TEST_F(GameItemTest, RefreshAndCreateFromAnotherChangeExactlyTheirFields) {
    ItemRecord source;
    // Each value differs from the default record's, for example make id 1 against 101, so a copied
    // field cannot be confused with one left alone.
    source.makeId = 1;
    source.count = 2;
    source.name = "New";
    source.kind = 3;
    source.iconId = 21;
    source.itemId = 22;
    source.valueG = 23;
    source.flagH = 0;
    source.palette = 24;
    source.strengthenLevel = 25;
    source.withPrices(1, records::diamondPrice(9));
    GameItem* other = loaded(source);
    // These are set on the object after load, since load would overwrite or not supply them. They
    // show which state outside the record each kind of copy takes along.
    other->setPriceType(4);
    other->setStallCount(30);
    other->setBagIndex(31);
    other->m_nSpareWord2 = 32;
    other->m_nSpareWord3 = 33;
    other->m_bInfoRequested = true;
    other->setMatingInfoId(34);

    GameItem* refreshed = loaded(ItemRecord());
    GameItem* made = GameItem::create(other);
    refreshed->refresh(other);

    struct Field {
        const char* name;
        // Reduces a field to int so that one table can cover them all. The braces in int{...}
        // reject narrowing, so a field changed to a wider type stops the build instead of being
        // cut off.
        std::function<int(GameItem*)> get;
        bool byRefresh;
        bool byCreate;
    };
    const std::vector<Field> fields = {
        {"make id", [](GameItem* i) { return i->m_nMakeId; }, true, true},
        {"count", [](GameItem* i) { return int{i->m_nCount}; }, true, true},
        {"kind", [](GameItem* i) { return i->m_nKind; }, true, true},
        {"icon id", [](GameItem* i) { return i->m_nIconId; }, true, true},
        {"item id", [](GameItem* i) { return i->m_nItemId; }, true, true},
        {"value g", [](GameItem* i) { return int{i->m_cValueG}; }, true, false},
        {"flag h", [](GameItem* i) { return int{i->m_bFlagH}; }, true, false},
        {"palette", [](GameItem* i) { return int{i->m_cPalette}; }, false, false},
        {"strengthen level", [](GameItem* i) { return i->m_nStrengthenLevel; }, false, false},
        {"price type", [](GameItem* i) { return int{i->m_cPriceType}; }, false, true},
        {"stall count", [](GameItem* i) { return i->m_nStallCount; }, false, true},
        {"bag index", [](GameItem* i) { return i->m_nBagIndex; }, false, true},
        {"spare word 2", [](GameItem* i) { return i->m_nSpareWord2; }, false, true},
        {"spare word 3", [](GameItem* i) { return i->m_nSpareWord3; }, false, true},
        {"info requested", [](GameItem* i) { return int{i->m_bInfoRequested}; }, false, false},
        {"mating info", [](GameItem* i) { return i->getMatingInfoId(); }, false, false},
        {"has prices", [](GameItem* i) { return int{i->getPriceList() != nullptr}; }, false, false},
    };
    GameItem* fresh = loaded(ItemRecord());
    GameItem* empty = GameItem::create();
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        // A field that is not copied must equal an untouched twin. For refresh that is a loaded
        // default item, for create a bare one. The stall count, for example, stays -1 in the
        // refreshed item but becomes 30 in the made one.
        EXPECT_EQ(f.get(refreshed), f.get(f.byRefresh ? other : fresh));
        EXPECT_EQ(f.get(made), f.get(f.byCreate ? other : empty));
    }
    EXPECT_EQ(refreshed->m_strName.getStlString(), "New");
    EXPECT_EQ(made->m_strName.getStlString(), "New");
}

TEST_F(GameItemTest, NodeShowsTheIconAndTheCountOfPlainStacks) {
    struct Case {
        int count;
        int kind;
        bool showCount;
        bool label;
    };
    // The count label needs all three: showCount, a count above 1 and a kind other than 0. Kind -1
    // counts as a plain item, so a stack of 2 gets its label.
    const std::vector<Case> cases = {{5, 1, true, true},
                                     {5, 1, false, false},
                                     {1, 1, true, false},
                                     {5, 0, true, false},
                                     {2, -1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count * 100 + c.kind * 10 + c.showCount);
        GameItem* item = GameItem::create();
        item->m_nCount = static_cast<short>(c.count);
        item->m_nKind = c.kind;
        // Calling the callback directly with a bundled picture gives the item its icon at once,
        // with no frame to run and no server involved.
        item->downloadRes_itemIcon_CB(
            (std::string(PROJECT_RESOURCES_DIR) + "/cache/itemimage/itemImage_1000.png").c_str(),
            "itemimage/itemImage_1000.png", 0);
        engine::Sprite* node = item->getItemNode(c.showCount);
        ASSERT_NE(node, nullptr);
        // With cascading opacity, fading the node also fades the count label, which is its child.
        EXPECT_TRUE(node->isCascadeOpacityEnabled());
        EXPECT_EQ(node->getTexture(), item->getIconSprite()->getTexture());
        EXPECT_EQ(node->getContentSize().width, 32);
        ASSERT_EQ(node->getChildrenCount(), c.label ? 1u : 0u);
        if (!c.label) continue;
        auto* label = dynamic_cast<engine::BitmapFontLabel*>(node->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(label->getString()), std::to_string(c.count));
        EXPECT_GT(label->getContentSize().width, 0);  // the digits font was found
        EXPECT_EQ(label->getAnchorPoint(), engine::Point(1, 0));
        // The anchor puts the label's right edge at x 31 of the 32 wide node, so longer numbers
        // grow to the left and stay inside the icon.
        EXPECT_EQ(label->getPosition(), engine::Point(31, 2));
    }
    GameItem* bare = GameItem::create();
    // An item without an icon still gets a node, only without a texture, so callers can place it
    // before the picture arrives.
    engine::Sprite* node = bare->getItemNode(true);
    EXPECT_EQ(node->getTexture(), nullptr);
}

TEST_F(GameItemTest, AssignedCopyKeepsSpriteAndPricesAfterTheSourceGoes) {
    ItemRecord record;
    record.withPrices(1, records::diamondPrice(5));
    RecordStream in(record.rows());
    GameItem* item = new GameItem();
    ASSERT_TRUE(item->load(in.get()));
    mgr()->cancleCallBack(item);  // the item's only owner is this test
    item->downloadRes_itemIcon_CB(
        (std::string(PROJECT_RESOURCES_DIR) + "/cache/itemimage/itemImage_1000.png").c_str(), "", 0);
    engine::Sprite* sprite = item->getIconSprite();
    engine::Array* prices = item->getPriceList();
    ASSERT_NE(sprite, nullptr);
    // The test's own references keep both objects alive after the item and the equipment are gone,
    // so their counts can still be read.
    sprite->retain();
    prices->retain();
    // Pending autoreleases would drop the counts at some later point. Draining first makes the two
    // numbers below a stable baseline.
    engine::PoolManager::drainMainPool();
    const unsigned int spriteRefs = sprite->retainCount();
    const unsigned int priceRefs = prices->retainCount();

    TOVRA::Equipment* equipment = new TOVRA::Equipment();
    *equipment = *item;
    // Assignment shares the sprite and the list and takes one reference to each. Without it,
    // releasing the item below would leave the equipment with dangling pointers.
    EXPECT_EQ(sprite->retainCount(), spriteRefs + 1);
    EXPECT_EQ(prices->retainCount(), priceRefs + 1);
    *equipment = *item;  // again: no extra reference
    EXPECT_EQ(sprite->retainCount(), spriteRefs + 1);
    // This destroys the source and gives back its reference, so the count returns to the baseline
    // with the equipment as holder in the item's place.
    item->release();
    EXPECT_EQ(sprite->retainCount(), spriteRefs);
    EXPECT_EQ(equipment->getIconSprite(), sprite);
    EXPECT_EQ(equipment->getPriceList(), prices);
    equipment->setPriceType(4);
    EXPECT_EQ(equipment->getStorePriceStr(), u8"价格: 5钻石");
    EXPECT_TRUE(equipment->getResReady());
    EXPECT_EQ(equipment->getItemNode(false)->getTexture(), sprite->getTexture());
    // Clears whatever the calls above left in the pool, so that the final counts show only the
    // test's references.
    engine::PoolManager::drainMainPool();
    equipment->release();
    EXPECT_EQ(sprite->retainCount(), 1u);
    EXPECT_EQ(prices->retainCount(), 1u);
    sprite->release();
    prices->release();
}

TEST_F(GameItemTest, IconComesOnALaterFrameFromTheCacheAndFromTheServer) {
    const std::string picture = resourceBytes("cache/itemimage/itemImage_1000.png");
    ASSERT_FALSE(picture.empty());
    // Icon 7 is placed in the cache and icon 8 only on the server, so the loop takes both routes
    // to the same result.
    writeCache("itemimage/itemImage_7.png", picture);
    serve("itemimage/itemImage_8.png", picture);
    for (int iconId : {7, 8}) {
        SCOPED_TRACE(iconId);
        ItemRecord record;
        record.iconId = iconId;
        record.makeId = 4000 + iconId;
        GameItem* item = loaded(record);
        // The helper returns an autoreleased item, so the test needs its own reference to keep
        // using it over several frames.
        item->retain();
        EXPECT_FALSE(item->getResReady());  // never inside load
        const size_t before = server().posts().size();
        frame();
        // One frame is not enough on either route, so code that draws the item must cope with a
        // missing icon.
        EXPECT_FALSE(item->getResReady());
        for (int i = 0; i < 5 && !item->getResReady(); ++i) {
            frame();
            if (iconId == 8) settle();
        }
        ASSERT_TRUE(item->getResReady());
        const std::string name = "itemimage/itemImage_" + std::to_string(iconId) + ".png";
        // The path is in the cache for both icons, so the picture from the server is stored there
        // before the item uses it.
        EXPECT_EQ(item->getIconFilePath(), cachePath(name));
        ASSERT_NE(item->getIconSprite(), nullptr);
        EXPECT_NE(item->getIconSprite()->getTexture(), nullptr);
        // Other records' icons may be on their way too: only this name counts.
        const std::vector<std::vector<std::string>> posts = server().posts();
        int asked = 0;
        for (size_t i = before; i < posts.size(); ++i) {
            for (const std::string& posted : posts[i]) asked += posted == name ? 1 : 0;
        }
        // The server is asked exactly once for icon 8, however many frames pass, and not at all
        // for the cached icon 7.
        EXPECT_EQ(asked, iconId == 8 ? 1 : 0);
        item->release();
    }
}

// Records the user data of the registrations the item makes.
class IconRecorder : public GameItem {
  public:
    // Notes the call and then passes it on, so the item still builds its sprite. Null pointers are
    // stored as empty text because a std::string must not be built from null.
    void downloadRes_itemIcon_CB(const char* path, const char* name, int userData) override {
        calls.push_back({path != nullptr ? path : "", name != nullptr ? name : "", userData});
        GameItem::downloadRes_itemIcon_CB(path, name, userData);
    }
    struct Call {
        std::string path;
        std::string name;
        int userData;
    };
    std::vector<Call> calls;
};

TEST_F(GameItemTest, LoadRegistersTheIconPathWithTheMakeIdAndASecondCallbackKeepsOneSprite) {
    writeCache("itemimage/itemImage_31.png", resourceBytes("cache/itemimage/itemImage_1000.png"));
    ItemRecord record;
    record.iconId = 31;
    record.makeId = 777;
    IconRecorder* item = new IconRecorder();
    for (int pass = 0; pass < 2; ++pass) {
        // A stream is used up by one load, so each pass needs a new one. No frame runs between the
        // passes, which leaves two registrations waiting for the same item.
        RecordStream in(record.rows());
        ASSERT_TRUE(item->load(in.get()));
    }
    frames(4);
    ASSERT_EQ(item->calls.size(), 2u);
    for (const IconRecorder::Call& call : item->calls) {
        EXPECT_EQ(call.name, "itemimage/itemImage_31.png");
        // The number handed back is the make id from the record, not the icon id 31.
        EXPECT_EQ(call.userData, 777);
    }
    engine::Sprite* sprite = item->getIconSprite();
    ASSERT_NE(sprite, nullptr);
    sprite->retain();
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(sprite->retainCount(), 2u);  // the item's and the test's: the first sprite went
    item->release();
    // The count falls to 1 only if this release destroyed the item, so neither finished
    // registration still holds it.
    EXPECT_EQ(sprite->retainCount(), 1u);
    sprite->release();
}

TEST_F(GameItemTest, FailedDownloadLeavesTheItemWithoutIcon) {
    GameItem* item = GameItem::create();
    // A null path stands for a failed download, even though the name is still given. The callback
    // must accept it and leave the item as it was.
    item->downloadRes_itemIcon_CB(nullptr, "itemimage/itemImage_5.png", 0);
    EXPECT_FALSE(item->getResReady());
    EXPECT_EQ(item->getIconSprite(), nullptr);
    EXPECT_EQ(item->getItemNode(true)->getTexture(), nullptr);
}

}  // namespace
}  // namespace recordtest
