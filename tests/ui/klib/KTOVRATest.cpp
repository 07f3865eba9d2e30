// The shared K helpers: failure checks, time strings, icon-word labels, model
// lookups, icon loading through the loopback resource server, the help button
// and the looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/xpMarkNode.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KlibResFixture.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

// Fixture for the tests that read the shared role or load files. The role outlives a single test,
// so a bag or mercenary list set here has to be taken off again, or the next test would start with
// it. ModelLookups relies on this: its first checks expect no bag at all.
class KTOVRATest : public klibtest::KlibResFixture {
  protected:
    void TearDown() override {
        // Both lists go back to null, the state "no list", which the lookups answer with null or
        // 0. This is done before the base class takes its own set-up down.
        TOVRA::Role::shareRole()->setBagItemList(nullptr);
        TOVRA::Role::shareRole()->setMercenaryList(nullptr);
        KlibResFixture::TearDown();
    }
};

// Kinds of the children in order: 'i' icon sprite, 't' text label.
std::string kinds(engine::Node* node) {
    // Gives one letter per child, so a test can compare order and number at once: "iti" means
    // icon, text, icon.
    std::string out;
    for (engine::Node* child : node->getChildren()) {
        // The letter 'i' stands for whatever is not a TtfLabel; the cast does not prove that the
        // child is a sprite.
        out += dynamic_cast<engine::TtfLabel*>(child) != nullptr ? 't' : 'i';
    }
    return out;
}

}  // namespace

// Needs no fixture, since the checks read nothing but the message objects built here. A timeout
// and an error share the main type and differ in the subtype, so isProtocolError has to look at
// both.
TEST(KTOVRAChecks, ProtocolErrorAndRequestFailed) {
    qorErrProtocol timeout;
    timeout.setMainType(qorErrProtocol::kMainType);
    timeout.setSubType(qorErrProtocol::kSubOverTime);
    qorErrProtocol error;
    error.setMainType(qorErrProtocol::kMainType);
    error.setSubType(qorErrProtocol::kSubError);
    // The error type is kept as a signed char: 200 becomes 200 - 256 = -56. Callers must therefore
    // compare with -56, and the check with 200 below fails to match although the bits are the
    // same.
    error.setErrMainType(static_cast<signed char>(200));
    error.setErrSubType(7);
    ASSERT_EQ(error.getMainType(), -127);
    EXPECT_FALSE(KTOVRA::isProtocolError(&timeout));
    EXPECT_TRUE(KTOVRA::isProtocolError(&error));
    EXPECT_FALSE(KTOVRA::isProtocolError(nullptr));
    EXPECT_TRUE(KTOVRA::isRequestFailed(&error, -56, 7));
    EXPECT_FALSE(KTOVRA::isRequestFailed(&error, 200, 7));
    EXPECT_FALSE(KTOVRA::isRequestFailed(&error, -56, 8));
    // A timeout is not a protocol error, so it does not count as a failed request with codes, even
    // when asked for 0, 0.
    EXPECT_FALSE(KTOVRA::isRequestFailed(&timeout, 0, 0));
}

TEST(KTOVRAStrings, TimeStringsAndPortraitTables) {
    struct Case {
        int seconds;
        const char* separator;
        bool withHours;
        const char* text;
    };
    // 3725 s is 1 h, 2 min and 5 s. Without hours the hour is dropped, not folded into the
    // minutes: "02:05", not "62:05". Hours have at least two digits but may grow, as 360000 s =
    // 100 h shows, and negative seconds count as 0.
    const Case cases[] = {
        {3725, ":", true, "01:02:05"}, {3725, ":", false, "02:05"}, {360000, ":", true, "100:00:00"},
        {-5, ":", true, "00:00:00"},   {59, ":", false, "00:59"},   {36010, "-", true, "10-00-10"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(KTOVRA::makeStringWithTime(c.seconds, c.separator, c.withHours), c.text) << c.seconds;
    }
    struct Job {
        int job;
        const char* pvp;
        const char* pvpRole;
        const char* chat;
    };
    // Jobs go in steps of 4. Job 5 is an unknown one: the first lookup gives null for it, while
    // the others fall back to the pictures of job 0, so callers of getPlayerIconInPvp must be
    // ready for null.
    const Job jobs[] = {
        {0, "ui/pvp/n_pvp8.png", "ui/pvp/ui_pvp_job10.png", "ui/gongyong/roleIcon1.png"},
        {4, "ui/pvp/nui_pvp10.png", "ui/pvp/ui_pvp_job11.png", "ui/gongyong/roleIcon4.png"},
        {8, "ui/pvp/n_pvp7.png", "ui/pvp/ui_pvp_job12.png", "ui/gongyong/roleIcon2.png"},
        {12, "ui/pvp/nui_pvp09.png", "ui/pvp/ui_pvp_job13.png", "ui/gongyong/roleIcon3.png"},
        {5, nullptr, "ui/pvp/ui_pvp_job10.png", "ui/gongyong/roleIcon1.png"},
    };
    for (const Job& j : jobs) {
        // EXPECT_STREQ accepts null on both sides, which the row of job 5 needs.
        EXPECT_STREQ(KTOVRA::getPlayerIconInPvp(j.job), j.pvp) << j.job;
        EXPECT_STREQ(KTOVRA::getRoleIconInPvp(j.job), j.pvpRole) << j.job;
        EXPECT_STREQ(KTOVRA::getRoleIconInChat(j.job), j.chat) << j.job;
        // The ladder uses the same portraits as the chat, so both are held against one column.
        EXPECT_STREQ(KTOVRA::getRoleIconInLadder(j.job), j.chat) << j.job;
        // The shipped resources hold every portrait a job names.
        for (const char* picture : {j.pvp, j.pvpRole, j.chat}) {
            // Job 5 has no first picture, and a null pointer must not be appended to a
            // std::string.
            if (picture == nullptr) continue;
            EXPECT_TRUE(std::filesystem::is_regular_file(std::string(PROJECT_RESOURCES_DIR) + "/" + picture))
                << j.job << ": " << picture;
        }
    }
}

TEST_F(KTOVRATest, IconWordLabelsKeepLongPiecesWhole) {
    const engine::Color3 white(255, 255, 255);
    // 3000 characters are far more than a short fixed buffer would hold, so a piece that is cut on
    // the way to its label shows up in the comparison below.
    const std::string piece(3000, 'a');
    engine::Node* node =
        KTOVRA::createLabelForDefaultIcon((std::string(u8"金币") + piece + u8"钻石").c_str(), 24, white);
    // An assert, because the next line takes child 1 and casts it to a label without a check.
    ASSERT_EQ(kinds(node), "iti");
    auto* label = static_cast<engine::TtfLabel*>(node->getChildren()[1]);
    EXPECT_EQ(std::string(label->getString()), piece);
    EXPECT_FLOAT_EQ(label->getPositionX(), 28);  // after the gold icon
    // Each of the two icons takes 28 in width at this height, so the row is 28 + text + 28 = 56 +
    // text.
    EXPECT_FLOAT_EQ(node->getContentSize().width, 56 + label->getContentSize().width);
    EXPECT_FLOAT_EQ(node->getContentSize().height, 24);

    // Two words side by side leave no empty label between them.
    EXPECT_EQ(kinds(KTOVRA::createLabelForDefaultIcon(u8"信仰经验", 20, white)), "ii");
    engine::Node* tail = KTOVRA::createLabelForDefaultIcon(u8"获得100经验", 20, white);
    // Text before the first word becomes a label of its own, and no empty label follows a word
    // that ends the string.
    EXPECT_EQ(kinds(tail), "ti");
    // On equal starts the earlier word of the table wins; later text stays a label.
    EXPECT_EQ(kinds(KTOVRA::createLabelForDefaultIcon(u8"历练x金币y", 20, white)), "itit");
    // Empty text still gives a node, just one without children, so the result can be used without
    // a null check.
    EXPECT_EQ(KTOVRA::createLabelForDefaultIcon("", 20, white)->getChildrenCount(), 0u);

    engine::Node* fixed = KTOVRA::createLabelFixHeight("abc", 30, white);
    ASSERT_EQ(fixed->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(fixed->getContentSize().height, 30);
    // The text is centred in the fixed height: 30 / 2 = 15.
    EXPECT_FLOAT_EQ(fixed->getChildren()[0]->getPositionY(), 15);
    EXPECT_FLOAT_EQ(KTOVRA::createLabelFixHeight("", 30, white)->getContentSize().width, 0);

    // The two forms of createTime differ in their arguments and in the label they return: a
    // TtfLabel here, an AtlasLabel with the digit map below. Both write the hours even when they
    // are 0, as 65 s gives "00:01:05".
    auto* time = dynamic_cast<engine::TtfLabel*>(KTOVRA::createTime(3725, nullptr, 20, white));
    ASSERT_NE(time, nullptr);
    EXPECT_STREQ(time->getString(), "01:02:05");
    auto* atlasTime = dynamic_cast<engine::AtlasLabel*>(KTOVRA::createTime(65, "0", "ui/digits_map.plist"));
    ASSERT_NE(atlasTime, nullptr);
    EXPECT_STREQ(atlasTime->getString(), "00:01:05");
    // Anchored at its left edge, so the text grows to the right when it gets longer.
    EXPECT_FLOAT_EQ(atlasTime->getAnchorPoint().x, 0);
}

TEST_F(KTOVRATest, ModelLookups) {
    // With no list set, the lookups must answer null or 0 instead of following a null list.
    EXPECT_EQ(KTOVRA::getBagItemById(5), nullptr);  // no bag yet
    EXPECT_EQ(KTOVRA::getBagItemCountById(5), 0);
    EXPECT_EQ(KTOVRA::getMercenaryById(1), nullptr);

    engine::Array* bag = engine::Array::create();
    std::vector<TOVRA::GameItem*> items;
    for (int i = 0; i < 4; ++i) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        // The bag becomes id 5 with 10, id 5 with 20, id 9 with 30 and id 5 with 40. One id in
        // several stacks is what tells "first", "last" and "sum" apart.
        item->setItemId(i == 2 ? 9 : 5);
        item->setCount(static_cast<int16_t>(10 * (i + 1)));
        bag->addObject(item);
        items.push_back(item);
    }
    engine::Array* mercenaries = engine::Array::create();
    std::vector<xpYongBingDes*> records;
    // Id 3 comes twice, so the lookup below shows which record wins.
    for (int id : {3, 7, 3}) {
        xpYongBingDes* record = xpYongBingDes::create();
        record->id = id;
        mercenaries->addObject(record);
        records.push_back(record);
    }
    TOVRA::Role::shareRole()->setBagItemList(bag);
    TOVRA::Role::shareRole()->setMercenaryList(mercenaries);

    EXPECT_EQ(KTOVRA::getBagItemById(5), items[3]);  // the last of that id
    // The count adds up the stacks of the id, while getBagItemById picks a single one. The count
    // of the item it returns, 40 here, is therefore not the number owned, 70.
    EXPECT_EQ(KTOVRA::getBagItemCountById(5), 10 + 20 + 40);
    EXPECT_EQ(KTOVRA::getBagItemCountById(9), 30);
    EXPECT_EQ(KTOVRA::getBagItemById(6), nullptr);
    EXPECT_EQ(KTOVRA::getMercenaryById(3), records[0]);  // the first of that id
    EXPECT_EQ(KTOVRA::getMercenaryById(8), nullptr);
    // An empty list is a different case from no list, and gives 0 as well.
    TOVRA::Role::shareRole()->setBagItemList(engine::Array::create());
    EXPECT_EQ(KTOVRA::getBagItemCountById(5), 0);
}

TEST_F(KTOVRATest, LoadIconByIdRegistersAndReportsTheCachedFile) {
    startReady();
    SEL_ResCallFunc onFile = rescallfunc_selector(&klibtest::Recorder::onFile);

    // A negative id names no icon: the given default comes back, or a built-in picture when the
    // default is null.
    EXPECT_STREQ(KTOVRA::loadIconById(-1, 3, recorder(), onFile, "ui/x.png"), "ui/x.png");
    EXPECT_STREQ(KTOVRA::loadIconById(-1, 3, recorder(), onFile, nullptr), "ui/beibao/n_beibao02_03.png");
    deliver();
    // Nothing was asked of the server for the negative id, so no callback comes even after a
    // delivery.
    EXPECT_TRUE(recorder()->calls.empty());

    const std::string cached = cacheIcon(41, "ui/klib/slot_100x100.png");
    // A cached icon is returned at once and reported through the callback too, so a caller that
    // uses both must bear setting the same picture twice.
    EXPECT_EQ(std::string(KTOVRA::loadIconById(41, 5, recorder(), onFile, "ui/x.png")), cached);
    EXPECT_TRUE(recorder()->calls.empty());  // never from inside the call
    frame();                                 // the manager finds it in the cache
    frame();                                 // and calls back
    ASSERT_EQ(recorder()->calls.size(), 1u);
    // The recorder joins the file's path, its resource name and the number given as second
    // argument. That number comes back unchanged, so a caller can tell its requests apart.
    EXPECT_EQ(recorder()->calls[0], cached + "|itemimage/itemImage_41.png|5");

    // Not cached: the default now, the file once the server delivered it.
    serveIcon(42, "ui/klib/quadrants_100x100.png");
    EXPECT_STREQ(KTOVRA::loadIconById(42, 6, recorder(), onFile, "ui/x.png"), "ui/x.png");
    deliver();
    ASSERT_EQ(recorder()->calls.size(), 2u);
    EXPECT_EQ(recorder()->calls[1],
              cachePath("itemimage/itemImage_42.png") + "|itemimage/itemImage_42.png|6");
}

TEST_F(KTOVRATest, HelpButtonFromGbkLines) {
    const std::string file = fixture("ui/klib/UiHelp.json");
    // The keys of the file are GBK, as the screens' literals are.
    const std::string help = qorUtil::uta_rtStr(u8"帮助");
    xpMarkNode* mark = KTOVRA::createHelpButton(help.c_str(), file.c_str());
    ASSERT_NE(mark, nullptr);
    // Checked with an assert, since the lines are read by index below.
    ASSERT_EQ(mark->getLines().length(), 3);
    EXPECT_EQ(mark->getLines()[0], u8"第一行帮助文字");
    // The colour tags stay in the text as they are; createHelpButton does not strip them.
    EXPECT_EQ(mark->getLines()[1], u8"<cff0000>红色</c>的第二行");
    EXPECT_EQ(mark->getLines()[2], "");  // a number gives an empty line
    EXPECT_EQ(mark->getOperId(), -1);
    EXPECT_EQ(mark->getContentSize().width, 36);  // the mark's button

    // From here on, keys and files that yield no help lines give null and no button: an unknown
    // key, a missing file, and a picture where JSON is expected.
    EXPECT_EQ(KTOVRA::createHelpButton(qorUtil::uta_rtStr(u8"空").c_str(), file.c_str()), nullptr);
    EXPECT_EQ(KTOVRA::createHelpButton(qorUtil::uta_rtStr(u8"纯").c_str(), file.c_str()), nullptr);
    EXPECT_EQ(KTOVRA::createHelpButton("missing", file.c_str()), nullptr);
    EXPECT_EQ(KTOVRA::createHelpButton(help.c_str(), "ui/klib/missing.json"), nullptr);
    EXPECT_EQ(KTOVRA::createHelpButton(help.c_str(), fixture("ui/klib/slot_100x100.png").c_str()), nullptr);
}

TEST_F(KTOVRATest, LooksSizesAndNotice) {
    qorSpeShader::sharedSpeShader();
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Sprite* grandchild = engine::Sprite::create("ui/klib/slot_100x100.png");
    root->addChild(child);
    child->addChild(grandchild);
    // Graying goes down the whole tree: the grandchild is two levels below the node that is passed
    // in.
    KTOVRA::grayNode(root);
    engine::ShaderProgram* grey = engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader);
    ASSERT_NE(grey, nullptr);
    // The cast gives the braced list one element type; with a Sprite* among Node* the loop would
    // not compile.
    for (engine::Node* n : {root, child, static_cast<engine::Node*>(grandchild)})
        EXPECT_EQ(n->getShaderProgram(), grey);

    // Hides the children but leaves the node itself visible, so showing them again takes the same
    // call with true.
    KTOVRA::setChildrenVisible(child, false);
    EXPECT_FALSE(grandchild->isVisible());
    EXPECT_TRUE(child->isVisible());

    const engine::Size size = KTOVRA::getImageSize("ui/klib/slot_100x120.png");
    EXPECT_EQ(size.width, 100);
    EXPECT_EQ(size.height, 120);
    // A picture that cannot be found gives width 0 and no failure, so callers that divide by the
    // size must check it first.
    EXPECT_EQ(KTOVRA::getImageSize("ui/klib/none.png").width, 0);
    EXPECT_EQ(KTOVRA::getScreenSize().width, 960);
    // The name is converted first, as the help keys are; the second key picks one setting under
    // it.
    const qorFontSetting title =
        KTOVRA::getFontSetting(qorUtil::uta_rtStr(u8"佣兵技能学习").c_str(), "title");
    EXPECT_EQ(title.getFontSize(), 24);
    EXPECT_EQ(title.getFontColor().g, 228);

    struct Scale {
        float sx, sy, width, height, imageX, imageY;
    };
    // The picture is 100 x 40 and moves by half of what the item gains, which keeps it centred.
    // For 1.5 the item is 150 x 60, so the picture goes to (150 - 100) / 2 = 25 and (60 - 40) / 2
    // = 10. A side with scale 1 gains nothing and stays at 0.
    const Scale scales[] = {{1.5f, 1.5f, 150, 60, 25, 10}, {4, 1, 400, 40, 150, 0}, {1, 3, 100, 120, 0, 40}};
    for (const Scale& s : scales) {
        // A new picture and item each round, so that no scale builds on the one before.
        engine::Node* picture = engine::Node::create();
        picture->setContentSize(engine::Size(100, 40));
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(picture, nullptr);
        KTOVRA::setMenuItemSpriteSizeScale(item, s.sx, s.sy);
        EXPECT_EQ(item->getContentSize().width, s.width);
        EXPECT_EQ(item->getContentSize().height, s.height);
        EXPECT_EQ(picture->getPosition().x, s.imageX);
        EXPECT_EQ(picture->getPosition().y, s.imageY);
    }

    KTOVRA::popupNotify(u8"已保存");
    // Empty text is not queued: the second pop below finds nothing after the first notice.
    KTOVRA::popupNotify("");
    CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMsg(), u8"已保存");
    EXPECT_EQ(NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly(), nullptr);
}
