/*
 * Checks TextField and the ImeDispatcher behind it. Text and deletions are sent to the dispatcher,
 * which passes them to the attached field; the field asks its delegate before it changes anything.
 * Attaching opens the keyboard on both the Surface and the Java shell, and detaching closes it.
 * The dispatcher is a singleton with one attached delegate at a time, while keyboard notifications
 * go to every registered one. The tests therefore check that fields let go of it when they detach
 * or are destroyed.
 */
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Surface.h"
#include "engine/ui/ImeDispatcher.h"
#include "engine/ui/TextFieldDelegate.h"

namespace {

using engine::ImeDispatcher;
using engine::TextField;

// Returning true from a hook refuses the action. All flags start as false, so by default
// everything is let through.
class ScriptedDelegate : public engine::TextFieldDelegate {
  public:
    bool onAttach(TextField*) override { return refuseAttach; }
    bool onDetach(TextField*) override { return refuseDetach; }
    bool onInsertText(TextField*, const char* text, int len) override {
        // Copies exactly len bytes, and does so before answering, so refused input is recorded as
        // well.
        inserted.emplace_back(text, static_cast<size_t>(len));
        return refuseInsert;
    }
    bool onDeleteBackward(TextField*, const char* text, int len) override {
        deleted.emplace_back(text, static_cast<size_t>(len));
        return refuseDelete;
    }
    bool refuseAttach = false, refuseDetach = false, refuseInsert = false, refuseDelete = false;
    std::vector<std::string> inserted, deleted;
};

class TextFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::jni::setJavaVM(nullptr);
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
        // A field destroyed while attached (as in ImeDispatcherTest) leaves the keyboard shown.
        engine::Surface::getInstance()->reset();
        field = TextField::create("name", "Helvetica", 20);
        ASSERT_NE(field, nullptr);
        // The created field is autoreleased; this reference keeps it alive until TearDown releases
        // it.
        field->retain();
        field->setDelegate(&delegate);
    }
    void TearDown() override {
        // Asks the delegate once more, so a test that made it refuse detaching must take that back
        // first.
        field->detachWithIME();
        field->release();
        engine::PoolManager::drainMainPool();
        engine::JavaShell::getInstance().uninstall();
    }
    static void type(const std::string& text) {
        // The dispatcher takes the length in bytes, so "中" is passed as 3.
        ImeDispatcher::getInstance()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    TextField* field = nullptr;
    ScriptedDelegate delegate;
};

// "ab中" is five bytes but counts as three characters. Deleting backward removes the last character
// whole and hands the delegate its full text.
TEST_F(TextFieldTest, TypedTextAppendsAndNewlineDetachesAndClosesTheKeyboard) {
    EXPECT_STREQ(field->getString(), "");
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(engine::Surface::getInstance()->isIMEKeyboardOpen());
    EXPECT_TRUE(engine::JavaShell::getInstance().isKeyboardOpen()) << "the Java shell was asked too";

    type("ab");
    type(u8"中");
    EXPECT_STREQ(field->getString(), u8"ab中");
    EXPECT_EQ(field->getCharCount(), 3);
    ImeDispatcher::getInstance()->deleteBackward();
    EXPECT_STREQ(field->getString(), "ab");
    EXPECT_EQ(delegate.deleted, std::vector<std::string>{u8"中"});

    // The delegate is asked about "c" and the newline separately. The newline is never stored;
    // once the delegate lets it through, it detaches the field and closes both keyboards.
    type("c\n");
    EXPECT_STREQ(field->getString(), "abc");
    EXPECT_EQ(delegate.inserted, (std::vector<std::string>{"ab", u8"中", "c", "\n"}));
    EXPECT_EQ(ImeDispatcher::getInstance()->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(engine::Surface::getInstance()->isIMEKeyboardOpen());
    EXPECT_FALSE(engine::JavaShell::getInstance().isKeyboardOpen());

    type("x");
    EXPECT_STREQ(field->getString(), "abc") << "a detached field takes no text";
}

// Each refusal is tried by itself: attaching, inserting, deleting, detaching. The field has to be
// attached for the later ones, or the text would not reach it at all.
TEST_F(TextFieldTest, RefusingDelegateLeavesTheFieldAsItWas) {
    delegate.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(engine::Surface::getInstance()->isIMEKeyboardOpen());
    delegate.refuseAttach = false;
    ASSERT_TRUE(field->attachWithIME());

    field->setString("keep");
    delegate.refuseInsert = true;
    type("more");
    EXPECT_STREQ(field->getString(), "keep");
    delegate.refuseDelete = true;
    ImeDispatcher::getInstance()->deleteBackward();
    EXPECT_STREQ(field->getString(), "keep");

    // Insertion is allowed again so that the newline gets as far as detaching, which is the step
    // refused here.
    delegate.refuseInsert = false;
    delegate.refuseDetach = true;
    type("\n");
    EXPECT_EQ(ImeDispatcher::getInstance()->getAttachedDelegate(), field) << "detaching was refused";
    // TearDown detaches the field, which a delegate still refusing would prevent.
    delegate.refuseDetach = false;
}

TEST_F(TextFieldTest, PlaceholderShowsWhileEmpty) {
    field->setColor(engine::Color3(255, 0, 0));
    field->setColorSpaceHolder(engine::Color3(0, 0, 255));
    // The qualified call reads what the label draws. The field's own getString stays empty while
    // the placeholder shows.
    EXPECT_STREQ(field->TtfLabel::getString(), "name");
    EXPECT_EQ(field->getColor(), engine::Color3(0, 0, 255));
    field->setString("abc");
    EXPECT_STREQ(field->TtfLabel::getString(), "abc");
    // The text colour set while the field was empty was remembered, and returns once there is text
    // to show.
    EXPECT_EQ(field->getColor(), engine::Color3(255, 0, 0));
    EXPECT_STREQ(field->getPlaceHolder(), "name");
}

// Registers with the dispatcher just by being constructed and leaves when destroyed, so its scope
// decides which notifications it gets. It overrides nothing that would agree to attaching.
class KeyboardWatcher : public engine::ImeDelegate {
  public:
    // Neither pointer is owned: the log has to outlive the watcher, and so does the name, which is
    // not copied.
    explicit KeyboardWatcher(std::vector<std::string>* log, const char* name) : m_pLog(log), m_pName(name) {}
    void keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) override {
        m_pLog->push_back(std::string(m_pName) + " will show " + std::to_string(int(info.end.size.height)));
    }
    void keyboardDidHide(engine::ImeKeyboardNotificationInfo&) override {
        m_pLog->push_back(std::string(m_pName) + " did hide");
    }

  private:
    std::vector<std::string>* m_pLog;
    const char* m_pName;
};

TEST(ImeDispatcherTest, KeyboardNewsReachEveryDelegateInOrderAndDestroyedOnesLeave) {
    std::vector<std::string> log;
    KeyboardWatcher first(&log, "first");
    {
        // Destroyed at the end of this block, so the hide notification sent after it reaches only
        // the first watcher.
        KeyboardWatcher second(&log, "second");
        // The keyboard slides up from y -300 to 0. Both rects are 300 high, and the watchers log
        // the height of the end rect.
        ImeDispatcher::getInstance()->dispatchKeyboardWillShow(engine::Rect(0, -300, 960, 300),
                                                               engine::Rect(0, 0, 960, 300), 0.25f);
        EXPECT_TRUE(ImeDispatcher::getInstance()->isRegistered(&second));
    }
    ImeDispatcher::getInstance()->dispatchKeyboardDidHide(engine::Rect(), engine::Rect(), 0.25f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first will show 300", "second will show 300", "first did hide"}));
    // A delegate that does not agree to attach stays out.
    EXPECT_FALSE(first.attachWithIME());
}

// Neither field has a delegate, so nothing can refuse the change. The text typed afterwards goes
// to b alone.
TEST(ImeDispatcherTest, AttachingAnotherFieldDetachesTheFirst) {
    TextField* a = TextField::create("a", "Helvetica", 12);
    TextField* b = TextField::create("b", "Helvetica", 12);
    ASSERT_TRUE(a->attachWithIME());
    ASSERT_TRUE(b->attachWithIME());
    EXPECT_EQ(ImeDispatcher::getInstance()->getAttachedDelegate(), b);
    const std::string text = "to b";
    ImeDispatcher::getInstance()->insertText(text.c_str(), static_cast<int>(text.size()));
    EXPECT_STREQ(a->getString(), "");
    EXPECT_STREQ(b->getString(), "to b");
    // Neither field was retained, so draining the pool destroys both, b while it is still
    // attached.
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(ImeDispatcher::getInstance()->getAttachedDelegate(), nullptr) << "a destroyed field leaves";
}

}  // namespace
