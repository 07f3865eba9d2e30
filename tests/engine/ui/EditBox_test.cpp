/*
 * Runs an EditBox in a real scene, with rendering off, and feeds it through two routes: touches on
 * the surface, and text from typeText or the ImeDispatcher. A tap on the box starts editing,
 * attaches it to the dispatcher and opens the keyboard; finished input or a newline stores the
 * text, closes the keyboard and reports to the delegate. The fixture's delegate records these
 * reports as strings, so each test can compare their order and content. Director and Surface are
 * singletons and are reset around every test.
 */
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/ImeDispatcher.h"

namespace {

using engine::EditBox;
using engine::NineSliceSprite;

// All callbacks go into one list, so the order between different kinds of call is checked as well.
class RecordingDelegate : public engine::EditBoxDelegate {
  public:
    void editingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void textChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void returned(EditBox*) override { calls.push_back("returned"); }
    std::vector<std::string> calls;
};

class EditBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setRenderingEnabled(false);
        engine::Surface* surface = engine::Surface::getInstance();
        surface->reset();
        // Frame and design size are equal, so a point is one pixel and only the direction of y
        // differs.
        surface->setFrameSize(960, 640);
        surface->setDesignResolutionSize(960, 640);
        surface->setIMEKeyboardState(false);
        director->setOpenSurface(surface);
        scene = engine::Scene::create();
        director->runWithScene(scene);

        normal = NineSliceSprite::create();
        pressed = NineSliceSprite::create();
        box = EditBox::create(engine::Size(200, 40), normal, pressed);
        // An assertion rather than an expectation, as the lines below and every test use the
        // pointer.
        ASSERT_NE(box, nullptr);
        box->setPosition(engine::Point(480, 320));  // covers x 380-580, y 300-340
        box->setDelegate(&delegate);
        scene->addChild(box);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Surface::getInstance()->reset();
        engine::PoolManager::drainMainPool();
    }
    // A tap in points (y up); the surface takes frame pixels, y down.
    static void tap(float x, float y) {
        engine::Surface::getInstance()->handleTouchesBegin(1, x, 640 - y);
        engine::Surface::getInstance()->handleTouchesEnd(1, x, 640 - y);
    }

    engine::Scene* scene = nullptr;
    NineSliceSprite* normal = nullptr;
    NineSliceSprite* pressed = nullptr;
    EditBox* box = nullptr;
    RecordingDelegate delegate;
};

// (100, 100) lies outside the box. Begin and end are then sent separately, because the pressed
// sprite shows only while the touch is down and editing starts when it is lifted.
TEST_F(EditBoxTest, TapBeginsEditingAndTypedTextEndsIt) {
    EXPECT_FLOAT_EQ(box->getAnchorPoint().x, 0.5f);
    tap(100, 100);
    EXPECT_TRUE(delegate.calls.empty()) << "a tap outside does nothing";

    engine::Surface::getInstance()->handleTouchesBegin(1, 480, 320);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    engine::Surface::getInstance()->handleTouchesEnd(1, 480, 320);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(engine::Surface::getInstance()->isIMEKeyboardOpen());

    box->setMaxLength(5);
    // The limit of 5 cuts this to "hello". The one call delivers the text and ends the editing,
    // hence a single change followed by ended and returned.
    box->typeText("hello world");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "changed:hello", "ended", "returned"}));
    EXPECT_STREQ(box->getText(), "hello");
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(engine::Surface::getInstance()->isIMEKeyboardOpen());
}

// The first case tells characters from bytes: three Chinese characters take nine bytes in UTF-8
// and all are kept at a limit of 3. A limit of 0 means none, and empty input still produces all
// four calls.
TEST_F(EditBoxTest, TypedTextIsCutAtTheMaximumInCharacters) {
    struct Case {
        int maxLength;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {3, u8"中文字符", u8"中文字"}, {4, "ab", "ab"}, {0, "no limit", "no limit"}, {1, "", ""}};
    for (const Case& c : cases) {
        delegate.calls.clear();
        box->setMaxLength(c.maxLength);
        // Replaces the text of the case before instead of adding to it, so each row stands alone.
        box->typeText(c.typed);
        EXPECT_STREQ(box->getText(), c.kept) << c.typed;
        // Stops the test here on a wrong count, since the next lines index into the list.
        ASSERT_EQ(delegate.calls.size(), 4u);
        EXPECT_EQ(delegate.calls[0], "began") << "typing without a tap begins too";
        EXPECT_EQ(delegate.calls[1], std::string("changed:") + c.kept);
    }
}

TEST_F(EditBoxTest, AfterATapTheKeyboardTypesIntoTheBoxAndItsReturnEndsTheEditing) {
    engine::ImeDispatcher* ime = engine::ImeDispatcher::getInstance();
    box->setText("ab");
    ime->insertText("x", 1);
    EXPECT_EQ(ime->getAttachedDelegate(), nullptr) << "not editing: nothing attached";
    tap(480, 320);
    ASSERT_EQ(ime->getAttachedDelegate(), static_cast<engine::ImeDelegate*>(box));
    box->setMaxLength(4);
    // The length is given in bytes, here 4. With "ab" already in the box the text becomes "abc中",
    // exactly the 4 characters allowed.
    ime->insertText(u8"c中", static_cast<int>(std::string(u8"c中").size()));
    // Removes one whole character, all three bytes of it, leaving "abc" and room for one more.
    ime->deleteBackward();
    // Only the first character fits, giving "abc文". The newline then ends the editing, and what
    // follows it is dropped. The delegate hears of one change at the end, not one for each
    // insertion.
    ime->insertText(u8"文字\nlost", static_cast<int>(std::string(u8"文字\nlost").size()));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", u8"changed:abc文", "ended", "returned"}));
    EXPECT_STREQ(box->getText(), u8"abc文");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(ime->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(engine::Surface::getInstance()->isIMEKeyboardOpen());

    // A box that leaves the stage while editing lets the keyboard go, untouched.
    delegate.calls.clear();
    tap(480, 320);
    // Removal drops the scene's reference; this one keeps the box valid for the checks until the
    // release below.
    box->retain();
    box->removeFromParent();
    EXPECT_EQ(ime->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(box->isEditing());
    // Leaving the stage reports neither a change nor an end.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began"}));
    box->release();
}

// The mask has one star for each character: "pä55" is five bytes in UTF-8 but shows four stars.
// getText still returns the real text.
TEST_F(EditBoxTest, PasswordIsMaskedOnScreenAndPlaceholderShowsWhenEmpty) {
    box->setPlaceHolder("password");
    EXPECT_STREQ(box->getDisplayedText(), "password");
    box->setInputFlag(EditBox::kInputFlagPassword);
    box->setText(u8"pä55");
    EXPECT_STREQ(box->getText(), u8"pä55");
    EXPECT_STREQ(box->getDisplayedText(), "****");
}

TEST_F(EditBoxTest, DisabledOrHiddenBoxIgnoresTaps) {
    box->setEnabled(false);
    tap(480, 320);
    // Enabled again so that only the hidden scene can stop the second tap. The box's own visible
    // flag is never changed, so the parent's state must count.
    box->setEnabled(true);
    scene->setVisible(false);
    tap(480, 320);
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_FALSE(box->isEditing());
    // Without a normal sprite no box is created.
    EXPECT_EQ(EditBox::create(engine::Size(10, 10), nullptr), nullptr);
}

}  // namespace
