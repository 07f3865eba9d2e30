// The star card item: its turn of 0.2 s and the taps that find it turning,
// the portrait fits of its table, the pictures of each side and camp, and a
// picture that does not load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "qor/shell/ShellFixture.h"
#include "ui/divine/KDivineCard.h"
#include "ui/klib/DownloadImage.h"

namespace divinetest {
namespace {

// Puts single star cards on a stage, drives them through setState and reads the result back from
// the node tree, where the frame node holds a base picture and the base holds the plates and the
// portrait. Pictures are told apart by their textures and the portrait by its type. The turn is
// checked by stepping frames through its action. The helpers look the base up afresh on each call,
// so a check made after a turn sees what is drawn then.
class KDivineCardTest : public shelltest::ShellFixture {
  protected:
    // A card of the content size the play screen gives it, on the stage.
    KDivineCard* onStage(const KDivineData::Card& card) {
        KDivineCard* item = KDivineCard::create(card);
        EXPECT_NE(item, nullptr);
        // Set before any side is drawn; half of it, (107.25, 145), is where the turn test expects
        // the frame node.
        item->setContentSize(engine::Size(214.5f, 290));
        root()->addChild(item);
        return item;
    }
    // The base picture is the frame node's first child; null when nothing is drawn, as for an
    // unknown side.
    static engine::Sprite* base(KDivineCard* item) {
        const std::vector<engine::Node*>& drawn = item->getFrameNode()->getChildren();
        return drawn.empty() ? nullptr : dynamic_cast<engine::Sprite*>(drawn[0]);
    }
    static bool shows(engine::Node* node, const char* file) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // Compares texture pointers, which relies on addImage giving the same texture for the same
        // file.
        return sprite != nullptr && sprite->getTexture() == engine::Textures::getInstance().addImage(file);
    }
    // The pictures on the base, by file, in child order (the portrait as "portrait").
    static std::vector<std::string> onBase(KDivineCard* item, const std::vector<const char*>& files) {
        std::vector<std::string> out;
        for (engine::Node* child : base(item)->getChildren()) {
            if (dynamic_cast<KTOVRA::DownloadImage*>(child) != nullptr) {
                out.push_back("portrait");
                continue;
            }
            for (const char* file : files) {
                if (shows(child, file)) out.push_back(file);
            }
        }
        return out;
    }
    static KDivineData::Card cardOf(int camp, int type, int imageId) {
        KDivineData::Card card;
        card.id = 3001;
        card.camp = static_cast<unsigned char>(camp);
        card.type = static_cast<unsigned char>(type);
        card.imageId = imageId;
        return card;
    }
};

// With frames of 1/60 s the turn takes 12 of them and changes picture at the sixth. The steps of
// 5, 2 and 5 look just before the change, just after it and at the end.
TEST_F(KDivineCardTest, ATurnTakesAFifthOfASecondAndIgnoresWhatComesMeanwhile) {
    KDivineCard* item = onStage(cardOf(1, 2, 2305));
    item->setState(KDivineCard::kBack);
    EXPECT_TRUE(shows(base(item), KDivineCard::kBackImage));
    item->setState(KDivineCard::kTurning);
    // Both this call and the next find the card turning: this one must not start a second action,
    // and the next must not jump to the face.
    item->setState(KDivineCard::kTurning);
    item->setState(KDivineCard::kFace);
    EXPECT_EQ(item->getState(), KDivineCard::kTurning);
    EXPECT_EQ(item->getFrameNode()->numberOfRunningActions(), 1u) << "one turn";
    frames(5);
    EXPECT_TRUE(shows(base(item), KDivineCard::kBackImage)) << "before the half-way point";
    frames(2);
    EXPECT_TRUE(shows(base(item), "ui/divine/n_xingxiangkapai2.png")) << "the face, edge-on";
    EXPECT_EQ(item->getState(), KDivineCard::kTurning);
    frames(5);
    EXPECT_EQ(item->getState(), KDivineCard::kFace) << "after 0.2 s";
    // And back again.
    item->setState(KDivineCard::kTurning);
    // One frame more than the 12 a turn needs. The card now shows its face, so the same request
    // leads to the back.
    frames(13);
    EXPECT_EQ(item->getState(), KDivineCard::kBack);
    EXPECT_TRUE(shows(base(item), KDivineCard::kBackImage));
    EXPECT_EQ(item->getFrameNode()->getPosition(), engine::Point(107.25f, 145)) << "centred on the item";
}

TEST_F(KDivineCardTest, ThePortraitFitsByImageId) {
    struct Case {
        int imageId;
        float scale;
        engine::Point cut;
    } cases[] = {{2305, 1.0f, {28, 10}}, {2010, 0.75f, {17, 19}}, {2006, 0.8f, {21, 36}},
                 {2019, 0.8f, {64, 17}}, {7777, 1.0f, {0, 0}},   {-1, 1.0f, {0, 0}}};
    // Ids outside the table, here 7777 and -1, fall back to scale 1 and no cut.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageId);
        EXPECT_FLOAT_EQ(KDivineCard::getImageScale(c.imageId), c.scale);
        EXPECT_EQ(KDivineCard::getImageCutOffset(c.imageId), c.cut);
    }
    KDivineCard* item = onStage(cardOf(2, 3, 2010));
    item->setState(KDivineCard::kFace);
    for (engine::Node* child : base(item)->getChildren()) {
        auto* portrait = dynamic_cast<KTOVRA::DownloadImage*>(child);
        if (portrait == nullptr) continue;
        // The table's 0.75 for image 2010, passed to the portrait with its sign turned.
        EXPECT_FLOAT_EQ(portrait->getScale(), -0.75f) << "the window in displayed pixels";
        ASSERT_NE(portrait->getRect(), nullptr);
        // The window starts at the cut offset for 2010, (17, 19).
        EXPECT_EQ(*portrait->getRect(), engine::Rect(17, 19, 183, 204));
        // Above the type plate, which lies at -2, and still under the frame.
        EXPECT_EQ(portrait->getZOrder(), -1);
    }
    // 5 lies outside the four types and gives black.
    EXPECT_EQ(KDivineCard::getTypeColor(3), engine::Color3(255, 58, 255));
    EXPECT_EQ(KDivineCard::getTypeColor(5), engine::Color3(0, 0, 0));
}

TEST_F(KDivineCardTest, EachSideAndCampDrawsItsPictures) {
    // Type and image id are part of the file names: type 2 asks for the plate ending in 002, image
    // 2305 for the one ending in 16_2305.
    const std::vector<const char*> files = {
        "ui/divine/n_xingxiangkapai4.png",     "ui/divine/n_xingxiangkapai002.png",
        "ui/divine/n_xingxiangkapai16_2305.png", "ui/divine/n_xingxiangkapai14.png",
        "ui/divine/n_xingxiangkapai15.png"};
    struct Case {
        const char* name;
        int camp, side;
        const char* base;
        std::vector<std::string> parts;
    } cases[] = {
        {"the back", 1, KDivineCard::kBack, KDivineCard::kBackImage, {"ui/divine/n_xingxiangkapai4.png"}},
        {"the gods", 1, KDivineCard::kFace, "ui/divine/n_xingxiangkapai2.png",
         {"ui/divine/n_xingxiangkapai002.png", "portrait", "ui/divine/n_xingxiangkapai16_2305.png",
          "ui/divine/n_xingxiangkapai15.png"}},
        {"the devils", 2, KDivineCard::kFace, "ui/divine/n_xingxiangkapai1.png",
         {"ui/divine/n_xingxiangkapai002.png", "portrait", "ui/divine/n_xingxiangkapai16_2305.png",
          "ui/divine/n_xingxiangkapai14.png"}},
        {"a third camp", 3, KDivineCard::kFace, "ui/divine/n_xingxiangkapai1.png",
         {"ui/divine/n_xingxiangkapai002.png", "portrait", "ui/divine/n_xingxiangkapai16_2305.png",
          "ui/divine/n_xingxiangkapai14.png"}},
    };
    // Camp 3 expects the same base and mark as camp 2, so an unknown camp still draws a full face.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KDivineCard* item = onStage(cardOf(c.camp, 2, 2305));
        item->setState(c.side);
        // Asserted, since onBase reads the base's children without a null check.
        ASSERT_EQ(item->getFrameNode()->getChildrenCount(), 1u);
        EXPECT_TRUE(shows(base(item), c.base));
        EXPECT_EQ(onBase(item, files), c.parts);
        // The type plate and the portrait lie under the frame.
        for (engine::Node* child : base(item)->getChildren()) {
            if (shows(child, "ui/divine/n_xingxiangkapai002.png")) {
                EXPECT_EQ(child->getZOrder(), -2);
            }
        }
        item->removeFromParent();
    }
    KDivineCard* blank = onStage(cardOf(1, 1, 2305));
    // An unknown side leaves the frame node empty, so base() would be null here.
    blank->setState(7);
    EXPECT_EQ(blank->getFrameNode()->getChildrenCount(), 0u) << "no such side";
}

// A full face has four parts: type plate, portrait, name plate and camp mark. Type 9 fails at the
// first and leaves 0; image 7777 fails at the name plate and leaves 2, without the camp mark that
// would have followed.
TEST_F(KDivineCardTest, APictureThatDoesNotLoadEndsTheDrawingThere) {
    struct Case {
        const char* name;
        int type, imageId;
        size_t parts;
    } cases[] = {
        {"no type plate", 9, 2305, 0},
        {"no name plate", 1, 7777, 2},  // the type plate and the portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KDivineCard* item = onStage(cardOf(1, c.type, c.imageId));
        item->setState(KDivineCard::kFace);
        // The base itself is drawn before its parts, so it is there even when none of them loads.
        ASSERT_NE(base(item), nullptr);
        EXPECT_EQ(base(item)->getChildrenCount(), c.parts);
        item->setState(KDivineCard::kTurning);
        frames(13);
        EXPECT_EQ(item->getState(), KDivineCard::kBack) << "it still turns";
    }
}

}  // namespace
}  // namespace divinetest
