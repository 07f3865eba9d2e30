// The item-show link: its bracketed name and colour from the message text,
// and the description request its tap sends.
#include <gtest/gtest.h>

#include <string>

#include "CHANNEL.h"
#include "PLAYER.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/KChatItemShowMenu.h"

namespace chattest {
namespace {

// Builds links from chat records and checks the label they draw and the request a tap sends.
// itemShow fills a record and wraps it as the message a link is created from, and normalLabel
// reaches the label inside that link. The message text supplies name and colour, while item id and
// type travel in the record's own fields, so text that fails to parse still leaves an item to ask
// for.
CQChatMsg* itemShow(const std::string& text, int itemId = 8, int itemType = 2) {
    CHANNEL_Chat record;
    record.setSrc(45);
    record.setDest(-1);
    record.setMsg(text);
    record.setGameitemId(itemId);
    record.setGameitemType(itemType);
    return CQChatMsg::create(&record);
}

// The menu item must be the link's first child. The result is null when that child is no sprite
// item or its normal image is no label.
engine::TtfLabel* normalLabel(KChatItemShowMenu* link) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(link->getChildren()[0]);
    return item != nullptr ? dynamic_cast<engine::TtfLabel*>(item->getNormalImage()) : nullptr;
}

using KChatItemShowMenuTest = ChatFixture;

TEST_F(KChatItemShowMenuTest, TheNameAndColourComeFromTheMessageText) {
    const struct {
        const char* text;
        std::string shown;
        engine::Color3 colour;
    } cases[] = {
        {"{\"itemName\":\"Axe\", \"color3BStr\":\"{0,128,255}\"}", "Axe", engine::Color3(0, 128, 255)},
        {"{\"color3BStr\":\"{0,128,255}\"}", std::string(u8"物品展示"), engine::Color3(0, 128, 255)},
        {"{\"itemName\":\"Axe\"}", "Axe", engine::Color3(255, 255, 255)},
        {"not json", "", engine::Color3(0, 0, 0)},
    };
    // A missing name falls back to a fixed word and a missing colour to white, but unparsable text
    // gives an empty name in black, so "not json" shows the two brackets alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        KChatItemShowMenu* link = KChatItemShowMenu::create(itemShow(c.text));
        ASSERT_NE(nullptr, link);
        engine::TtfLabel* label = normalLabel(link);
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(std::string(u8"【") + c.shown + std::string(u8"】"), label->getString());
        EXPECT_EQ(c.colour, label->getColor());
        EXPECT_EQ(45, link->getOwnerId());
        EXPECT_EQ(link->getContentSize().width, label->getContentSize().width);
        EXPECT_EQ(nullptr, link->getContainer()) << "made outside a list's build";
    }
    KChatItemShowMenu* empty = KChatItemShowMenu::create(nullptr);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(-1, empty->getItemId());
    EXPECT_EQ("", empty->getItemName());
}

TEST_F(KChatItemShowMenuTest, ATapAsksForTheItemEvenWithoutAName) {
    KChatItemShowMenu* link = KChatItemShowMenu::create(itemShow("not json", 8, 2));
    ASSERT_NE(nullptr, link);
    link->setPosition(400, 300);
    root()->addChild(link);
    frames(1);
    const engine::Size size = link->getContentSize();
    // The link's position is its lower left corner, so a link 60 by 20 is tapped at (430, 310).
    tap(400 + size.width / 2, 300 + size.height / 2);
    auto request = sent(21, 53);
    ASSERT_TRUE(request.has_value());
    auto* desc = request->as<PLAYER_GetItemDesc>();
    ASSERT_NE(nullptr, desc);
    EXPECT_EQ(8, desc->getItemId());
    EXPECT_EQ(8, desc->getMakeId());
    EXPECT_FALSE(desc->getEquipment());
    EXPECT_EQ(2, link->getRequest().getItemType());

    // No item: nothing is asked.
    KChatItemShowMenu* none = KChatItemShowMenu::create(itemShow("{}", -1, 0));
    // The handler is called directly because this link is never added to the scene.
    none->onClickItem(none->getChildren()[0]);
    EXPECT_TRUE(nothingSent(21, 53));
}

}  // namespace
}  // namespace chattest
