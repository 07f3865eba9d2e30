// The unopened mix-skill frame: the packed tags and image tables of its
// entries, its skill item's images, and its message box that two buttons
// open and one closes.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/menu/MenuItemImage.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Skill.h"
#include "qor/shell/ShellFixture.h"
#include "ui/base/qorUiMessageBox.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/skill/xpMoFaItem.h"
#include "ui/skill/xpMoFaMixSkillLayer.h"
#include "ui/skill/xpMoFaSkillItem.h"

namespace {

// Stands in as the click target of a menu item. It is created with new, so the test owns one
// reference and has to give it up with release().
class Clicks : public engine::Object {
  public:
    void onClick(engine::Object* /*sender*/) { ++count; }
    int count = 0;
};

// The tag holds the index in its low byte, the type in the next byte and the array type above
// them: (1, 2, 3) gives 1 * 65536 + 2 * 256 + 3 = 0x10203. Index 12 shows that the parts are
// packed in binary and not as decimal digits, since it ends in 0C.
TEST(xpMoFaSkillItemTest, TheTagPacksItsThreePartsAndGivesThemBack) {
    const struct {
        int arrType, type, index, tag;
    } cases[] = {{1, 2, 3, 0x10203}, {1, 2, 12, 0x1020C}, {0, 0, 15, 0x0F}, {0, 1, 8, 0x108}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        xpMoFaSkillItem* item = xpMoFaSkillItem::create();
        item->setItem(c.arrType, c.type, c.index, "ignored");
        EXPECT_EQ(item->getTag(), c.tag);
        EXPECT_EQ(xpMoFaSkillItem::getArrType_ByTag(c.tag), c.arrType);
        EXPECT_EQ(xpMoFaSkillItem::getType_ByTag(c.tag), c.type);
        EXPECT_EQ(xpMoFaSkillItem::getSkillIndex_ByTag(c.tag), c.index);
        // The text passed to setItem() must not turn up as the entry's name.
        EXPECT_EQ(item->getName(), "");
    }
    // A new entry's tag is 0, which is also what (0, 0, 0) packs to, so the tag alone cannot tell
    // an entry that was never set from the first one.
    xpMoFaSkillItem* fresh = xpMoFaSkillItem::create();
    EXPECT_EQ(fresh->getTag(), 0);
    EXPECT_EQ(fresh->getLevel(), 0);
    EXPECT_EQ(fresh->getDesString(), "");
}

TEST(xpMoFaSkillItemTest, ImagesComeFromTheTypesTable) {
    // Each type has its own range of indexes. For type 1, index 8 still has an image and 9 gives
    // null; type 3 has no table at all, and a negative index must be refused before it reaches
    // one.
    const struct {
        int type, index;
        const char* path;
    } cases[] = {
        {1, 0, "ui/mofa/skill_blank.png"},  {2, 5, "ui/mofa/yongbing_00.png"}, {0, 15, "ui/mofa/skill_00.png"},
        {2, 0, "ui/mofa/yongbing_null.png"}, {1, 8, "ui/mofa/skill_00.png"},     {3, 0, nullptr},
        {1, 9, nullptr},                     {0, -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
        const char* path = xpMoFaSkillItem::getItemImagePath(c.type, c.index);
        if (c.path == nullptr) {
            EXPECT_EQ(path, nullptr);
        } else {
            ASSERT_NE(path, nullptr);
            EXPECT_STREQ(path, c.path);
        }
    }
    xpMoFaSkillItem* item = xpMoFaSkillItem::create();
    // The overload without arguments works from the type and index that setItem() stored, so (2,
    // 5) finds the same file as the static lookup above. A null text is accepted here.
    item->setItem(0, 2, 5, nullptr);
    EXPECT_STREQ(item->getItemImagePath(), "ui/mofa/yongbing_00.png");
}

class xpMoFaMixSkillLayerTest : public shelltest::ShellFixture {
  protected:
    int boxes(xpMoFaMixSkillLayer* layer) const {
        int n = 0;
        // Each comparison adds 1 or 0. Only direct children are looked at, which is where the
        // layer puts its box.
        for (engine::Node* child : layer->getChildren()) n += dynamic_cast<qorUiMessageBox*>(child) != nullptr;
        return n;
    }
};

TEST_F(xpMoFaMixSkillLayerTest, BothButtonsOpenOneBoxAndItsCloseButtonTakesItAway) {
    xpMoFaMixSkillLayer* layer = xpMoFaMixSkillLayer::create();
    ASSERT_NE(layer, nullptr);
    root()->addChild(layer);
    frames(1);
    ASSERT_NE(layer->getScrollLayer(), nullptr);
    EXPECT_EQ(layer->getChildByTag(xpMoFaMixSkillLayer::kScrollLayerTag), layer->getScrollLayer());
    // Closing with no box open does nothing.
    layer->messageBoxClose(nullptr);
    EXPECT_EQ(boxes(layer), 0);

    layer->onClickDownResetTime(nullptr);
    qorUiMessageBox* first = layer->getMessageBox();
    ASSERT_NE(first, nullptr);
    layer->conClickDownLevelOrLearned(nullptr);
    // The second button replaces the box instead of stacking another on it. The first box may
    // already be freed by now, so its pointer is only compared and never followed.
    EXPECT_NE(layer->getMessageBox(), first);
    EXPECT_EQ(boxes(layer), 1);
    EXPECT_EQ(layer->getMessageBox()->getZOrder(), xpMoFaMixSkillLayer::kMessageBoxZ);
    layer->messageBoxClose(nullptr);
    // Closing has to clear the stored pointer as well as remove the child; a pointer left behind
    // would make the next opening or closing work on a box that is gone.
    EXPECT_EQ(layer->getMessageBox(), nullptr);
    EXPECT_EQ(boxes(layer), 0);
    frames(1);
    layer->removeFromParent();
    frames(1);
}

TEST_F(xpMoFaMixSkillLayerTest, TheItemShowsTheSkillsFirstTwoImagesAndHoldsItsSkill) {
    Clicks* clicks = new Clicks();
    xpMoFaItem* item = xpMoFaItem::create(clicks, &Clicks::onClick);
    ASSERT_NE(item, nullptr);
    // activate() calls the target directly, so the count is right without running a frame.
    item->activate();
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(item->getNode(), nullptr);
    // Without a skill nothing changes.
    item->setImage();
    EXPECT_EQ(item->getNormalImage(), nullptr);
    TOVRA::Skill* skill = TOVRA::Skill::create();
    // Four images are given, but the item uses just the first two: 0 for normal and 1 for
    // selected.
    skill->setSkillItemImage(engine::Sprite::create("ui/mofa/skill_00.png"), engine::Sprite::create("ui/mofa/skill_blank.png"),
                             engine::Sprite::create("ui/mofa/yongbing_00.png"),
                             engine::Sprite::create("ui/mofa/yongbing_null.png"));
    item->setNode(skill);
    // Read after the first setNode(), so the count includes the item's own reference. Setting the
    // same skill again must leave it unchanged, and setting null later must lower it by exactly
    // one.
    const unsigned int held = skill->retainCount();
    item->setNode(skill);
    EXPECT_EQ(skill->retainCount(), held);
    item->setImage();
    auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    auto* selected = dynamic_cast<engine::Sprite*>(item->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(selected, nullptr);
    // Textures are compared and not sprites, so the check holds whether the item shows the skill's
    // own sprites or others made from the same image.
    EXPECT_EQ(normal->getTexture(), skill->getSkillItemImage(0)->getTexture());
    EXPECT_EQ(selected->getTexture(), skill->getSkillItemImage(1)->getTexture());
    item->setNode(nullptr);
    EXPECT_EQ(skill->retainCount(), held - 1);

    // The entry's own helper: normal and selected images, two sprites of the file.
    xpMoFaSkillItem::setMenuItemImage(item, "ui/mofa/skill_blank.png");
    ASSERT_NE(item->getNormalImage(), nullptr);
    ASSERT_NE(item->getSelectedImage(), nullptr);
    EXPECT_NE(item->getNormalImage(), item->getSelectedImage());
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(item->getNormalImage())->getTexture(),
              dynamic_cast<engine::Sprite*>(item->getSelectedImage())->getTexture());
    clicks->release();
}

}  // namespace
