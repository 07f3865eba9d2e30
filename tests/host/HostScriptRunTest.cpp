// Scripted runs of the host on the launched core: the environment chooser of the
// shipped settings walked by screen waits, label checks and touches, with pictures; a wait that times out
// ends the run with exit status 1 naming its step; the keyboard is typed into
// and closed. The runs share one launched core: each one is also right alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <iterator>
#include <list>
#include <string>

#include "Host.h"
#include "HostOptions.h"
#include "HostScriptRunner.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImeDispatcher.h"
#include "engine/ui/ImeDelegate.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {

// Takes what the soft keyboard types and stays attached after a return.
class TypedText : public engine::ImeDelegate {
  public:
    // Gathers all the text typed since the object was made. The return that ends a type step
    // arrives here too, as a newline.
    std::string m_strText;

  protected:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    // The length decides how much is taken, so the text need not end in a zero.
    void insertText(const char* text, int len) override { m_strText.append(text, len); }
};

// Each test gets a new fixture and with it a new folder for the script, the data and the pictures.
// The launched core is shared by all of them, so what a run changes there has to be undone in
// TearDown.
class HostScriptRun : public ::testing::Test {
  protected:
    // A run leaves its screens open on the shared core: the next run finds the core as its launch
    // left it, with the environment chooser of the shipped settings open once.
    void TearDown() override {
        qorGameMgr* manager = qorGameMgr::sharedGameMgr();
        // Emptied before the screens are closed, so that nothing a run left in this array is
        // carried into the next one.
        manager->getOperatorArr()->removeAllObjects();
        // A copy, because the pops below can change the manager's own list while the loop is
        // walking over it.
        const std::list<std::string> open = manager->getLayerOrder();
        for (auto name = open.rbegin(); name != open.rend(); ++name) {
            // A name can be open more than once, so it is popped once for each instance. The count
            // is taken before the first pop, which would change it.
            for (unsigned int n = manager->getLayerInstanceCount(*name); n > 0; --n)
                manager->popLayerAtOnce(*name, false);
        }
        // The chooser is pushed back only if the manager knows its name.
        if (manager->getLayerInfo("CQSelectServerLayer") != nullptr) {
            manager->pushLayerAtOnce("CQSelectServerLayer", 0, false);
        }
    }
    // Writes the script and returns the settings of a run that uses it. The file name is the same
    // at each call, so a second call in one test replaces the script: the earlier Host must have
    // finished its run by then.
    HostOptions options(const std::string& script) {
        const std::string path = m_tFolder.path() + "run.script";
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // complete and closed before a Host reads it.
        std::ofstream(path) << script;
        HostOptions options;
        options.fast = true;
        options.videoFrames = 1;
        options.writablePath = m_tFolder.path() + "data";
        options.shotsPath = m_tFolder.path() + "shots";
        options.scriptPath = path;
        return options;
    }
    // Must follow the folder set as shotsPath in options(), or the tests look for their pictures
    // in the wrong place.
    std::string shot(const std::string& name) const { return m_tFolder.path() + "shots/" + name + ".png"; }

    enginetest::TempFolder m_tFolder;
};

// The steps form one path: wait for the chooser, check labels and an absent screen, touch an entry
// by its label, then check that the next screen has taken the chooser's place. The numbers after
// the waits are upper limits, not fixed delays.
TEST_F(HostScriptRun, WaitsChecksTouchesTheLabelsButtonAndSavesPictures) {
    Host host(options(
        "# the chooser, then the first page of the environment touched\n"
        "screen CQSelectServerLayer 60\n"
        "text 本机开发环境\n"
        "text ~审核 5\n"
        "closed CQFPLayer\n"
        "png chooser\n"
        "touch-text 本机开发环境\n"
        "screen CQFPLayer 60\n"
        "open CQFPLayer\n"
        "closed CQSelectServerLayer\n"
        "frames 30\n"
        "png first-page\n"
        "quit\n"
        "frames 100000\n"));
    // Capturing starts before the run because the line naming the pictures' folder is printed to
    // stdout during it.
    testing::internal::CaptureStdout();
    const int status = host.run();
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0) << host.scriptFailure();
    EXPECT_TRUE(host.scriptFailure().empty());
    // The run ended at the quit, long before the frames after it.
    EXPECT_LT(host.framesRun(), 200);
    // Asking for the size of a file that does not exist throws, so a missing picture fails the
    // test as an empty one does.
    EXPECT_GT(std::filesystem::file_size(shot("chooser")), 0u);
    EXPECT_GT(std::filesystem::file_size(shot("first-page")), 0u);
    EXPECT_NE(printed.find("pictures: " + m_tFolder.path() + "shots\n"), std::string::npos) << printed;
    // The first of the three entries was touched: its addresses are the login's.
    EXPECT_EQ(CQDataGlobal::sharedData()->getGameDns(), "http://127.0.0.1:8080/");
    EXPECT_EQ(CQDataGlobal::sharedData()->getGameAreaServer(), "http://127.0.0.1:8081/");
}

// Every frame over --frame-ms of main-thread CPU is named with the step under way; the summary
// line ends with the slowest frame.
TEST_F(HostScriptRun, SlowFramesAreNamedWithTheirStepAndTheSummaryEndsWithTheSlowest) {
    // Two limits at the far ends: a thousandth of a millisecond, which the frames are expected to
    // exceed, and a full minute, which none should reach.
    for (const double frameMs : {0.001, 60000.0}) {
        HostOptions run = options("screen CQSelectServerLayer 60\nframes 3\nquit\n");
        run.frameMs = frameMs;
        // Both passes use this path, so the second relies on the run starting its log afresh: a
        // slow frame line left by the first could be found again.
        run.logPath = m_tFolder.path() + "host.log";
        Host host(run);
        ASSERT_EQ(host.run(), 0) << host.scriptFailure();
        std::ifstream in(run.logPath);
        // The extra parentheses around the first iterator are needed, since without them the line
        // would declare a function.
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Frames are numbered from 1, so the count of frames run is also the number of the last
        // one, which belongs to the step "frames 3".
        const bool named = log.find("tovra_host: slow frame " + std::to_string(host.framesRun()) + ": ") !=
                           std::string::npos;
        // One check serves both passes: at 0.001 the frame must be named, at 60000 it must not.
        EXPECT_EQ(frameMs < 1.0, named) << log;
        if (frameMs < 1.0) {
            // The frames of the step "frames 3", on the script's second line.
            EXPECT_NE(log.find(" ms CPU, "), std::string::npos) << log;
            EXPECT_NE(log.find(" ms wall, at " + run.scriptPath + ":2\n"), std::string::npos) << log;
        }
        // Cuts the log from the last summary line to its end. If there is no such line the search
        // gives npos and substr throws, which fails the test.
        const std::string last = log.substr(log.rfind("tovra_host: stopped after"));
        const std::string ending = "; slowest frame " + std::to_string(host.slowestFrame()) + ": ";
        EXPECT_NE(last.find(ending), std::string::npos) << last;
        // The ending is 8 characters long with its newline, so this also shows that nothing is
        // logged after the summary.
        EXPECT_EQ(last.substr(last.size() - 8), " ms CPU\n") << last;
        EXPECT_GE(host.slowestFrame(), 1);
    }
}

// The keyboard is opened and a field attached by hand before the run, so the type step finds both
// at its start and has nothing to wait for.
TEST_F(HostScriptRun, TypingClosesTheKeyboardAndAWaitThatTimesOutNamesItsStep) {
    // A text field has opened the keyboard.
    engine::JavaShell::getInstance().install();
    engine::JavaBridge::getInstance().invoke(engine::JavaShell::kSurfaceViewClass, "openIMEKeyboard", "()V", {});
    TypedText field;
    ASSERT_TRUE(field.attachWithIME());
    HostOptions run = options(
        "frames 2\n"
        "type \"mira 7\"\n"
        "\n"
        "screen xpWorldMap 5\n"
        "png never\n");
    Host host(run);
    testing::internal::CaptureStdout();
    // A failed step gives status 1. A script that does not parse gives 2 and runs no frame.
    EXPECT_EQ(host.run(), 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::list<std::string>& open = qorGameMgr::sharedGameMgr()->getLayerOrder();
    // The message lists the open screens. With exactly one open, its name is the whole list, and
    // front() is valid.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(host.scriptFailure(),
              run.scriptPath +
                  ":4: screen xpWorldMap 5 failed: xpWorldMap is not open after 5 frames (open: " +
                  open.front() + ")");
    // 2 frames for the first step and 5 for the wait that fails. The type step adds none, as the
    // keyboard was already open.
    EXPECT_EQ(host.framesRun(), 7);
    // The newline is the return that the type step sends after its text. It also closes the
    // keyboard and lets the field go, as the next two checks show.
    EXPECT_EQ(field.m_strText, "mira 7\n");
    EXPECT_FALSE(engine::JavaShell::getInstance().isKeyboardOpen());
    EXPECT_FALSE(field.detachWithIME());  // already let go
    // The failed wait ended the script, so the png after it was not reached. With no picture
    // saved, the line naming their folder is not printed either.
    EXPECT_FALSE(std::filesystem::exists(shot("never")));
    EXPECT_EQ(printed.find("pictures:"), std::string::npos);
}

// A password field that takes the keyboard's text without being tapped first.
class PasswordBox : public engine::EditBox {
  public:
    // The flag is what sets this box apart from the plain field above: the host then names the
    // typed text by its length alone.
    PasswordBox() { setInputFlag(kInputFlagPassword); }
    std::string m_strTyped;

  protected:
    bool canAttachWithIME() override { return true; }
    void insertText(const char* text, int len) override { m_strTyped.append(text, len); }
};

// Two runs handle the same password, one that types it and one that fails to. The log, the console
// and the failure message are then searched for it, and each may give only its length, 8.
TEST_F(HostScriptRun, APasswordIsNamedOnlyByItsLengthAndActionsInWords) {
    const std::string password = "hunter22";
    engine::JavaShell::getInstance().install();
    engine::JavaBridge::getInstance().invoke(engine::JavaShell::kSurfaceViewClass, "openIMEKeyboard", "()V", {});
    PasswordBox box;
    ASSERT_TRUE(box.attachWithIME());
    // Collects the log lines of both runs, so it has to be made before the first and is read after
    // the second.
    engine::LogCapture log;
    // The touch after the png has no picture to follow it, which is what brings up the console
    // line about actions without one.
    HostOptions typing = options("frames 1\ntype " + password + "\ntouch 2 2\npng typed\ntouch 3 3\n");
    Host host(typing);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.run(), 0) << host.scriptFailure();
    // Not const, since the output of the second run is added to it and one search then covers
    // both.
    std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(box.m_strTyped, password + "\n");
    EXPECT_TRUE(log.contains("tovra_host: typed 8 characters into a password field"));
    // This run sets no logPath, so its log is read from the logs folder under the writable path.
    // It is read before the second run, whose lines are checked through the capture instead.
    std::ifstream file(typing.writablePath + "/logs/tovra.log");
    const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A picture's line lists what was done before it, in the script's order. The touch at (3, 3)
    // came later and is not in it.
    EXPECT_NE(logged.find(shot("typed") + " after typing 8 characters into a password field, touching (2, 2)"),
              std::string::npos)
        << logged;
    // The console names the pictures' folder first and what followed the last picture in words.
    EXPECT_EQ(printed.find("tovra_host: 960x640, pictures in " + typing.shotsPath + "\n"), 0u) << printed;
    EXPECT_NE(printed.find("tovra_host: no picture was saved after touching (3, 3)\n"), std::string::npos) << printed;

    // A type step that fails names its text by its length too.
    HostOptions failing = options("type " + password + "\n");
    // The return typed in the first run closed the keyboard and let the box go. Opening only the
    // keyboard again gives the state this step must fail in: open, with no field attached.
    engine::JavaBridge::getInstance().invoke(engine::JavaShell::kSurfaceViewClass, "openIMEKeyboard", "()V", {});
    Host second(failing);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(second.run(), 1);
    printed += testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // Other failures quote the step as it is written. Here the source would show the password, so
    // the length stands in its place.
    EXPECT_EQ(second.scriptFailure(), failing.scriptPath + ":1: type (8 characters) failed: the soft keyboard is "
                                                           "open with no text field to type into");
    // The failed step leaves the keyboard open on the shared core, and the tests after this one
    // must find it closed.
    engine::ImeDispatcher::getInstance()->setKeyboardOpen(false);
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.text.find(password), std::string::npos) << line.text;
    EXPECT_EQ(logged.find(password), std::string::npos);
    EXPECT_EQ(printed.find(password), std::string::npos) << printed;
}

TEST_F(HostScriptRun, TheFrameLimitAndAFailedExpectationEndTheScriptWithItsStep) {
    HostOptions limited = options("screen xpWorldMap\n");
    // The run's own limit comes before the wait's default one, so the message must name the run's
    // limit and not a wait that timed out.
    limited.frames = 4;
    Host first(limited);
    EXPECT_EQ(first.run(), 1);
    EXPECT_EQ(first.scriptFailure(),
              limited.scriptPath + ":1: screen xpWorldMap failed: the run's limit of 4 frames was reached");
    EXPECT_EQ(first.framesRun(), 4);

    // The first run is over, so its script may be overwritten here.
    Host second(options("frames 1\nopen xpWorldMap\nframes 50\n"));
    EXPECT_EQ(second.run(), 1);
    EXPECT_NE(second.scriptFailure().find(":2: open xpWorldMap failed: xpWorldMap is not open"),
              std::string::npos)
        << second.scriptFailure();
    // Only the frame of the first step: an open step checks at once without waiting, and the 50
    // frames after the failure are not run.
    EXPECT_EQ(second.framesRun(), 1);
}

// A push puts a screen on top of those already open, so both names are open together until the pop
// closes the second.
TEST_F(HostScriptRun, PushAndPopOpenAndCloseAScreenByName) {
    Host host(options(
        "push CQSelectServerLayer 60\n"
        "push TestOtherLayer 5\n"
        "open TestOtherLayer\n"
        "open CQSelectServerLayer\n"
        "png other\n"
        "pop TestOtherLayer 5\n"
        "closed TestOtherLayer\n"
        "pop TestOtherLayer\n"));
    // The last step is meant to fail. Since a failure ends the script, its line number 8 also
    // shows that the seven steps before it passed.
    EXPECT_EQ(host.run(), 1);
    EXPECT_GT(std::filesystem::file_size(shot("other")), 0u);
    // A pop of a screen that is not open fails at once.
    EXPECT_NE(host.scriptFailure().find(":8: pop TestOtherLayer failed: TestOtherLayer is not open (open: "),
              std::string::npos)
        << host.scriptFailure();
}

TEST_F(HostScriptRun, LabelsMatchWholeAndTheMissNamesTheLabelThatHoldsTheText) {
    // The first two text steps find the same label, once by a part and once by its whole text. The
    // last gives a part without the "~", so it must miss, and the message must suggest the form
    // that would match.
    Host host(options(
        "push CQSelectServerLayer 60\n"
        "text ~开发环\n"
        "text 本机开发环境\n"
        "text 开发环 3\n"));
    EXPECT_EQ(host.run(), 1);
    EXPECT_NE(host.scriptFailure().find(":4: text 开发环 3 failed: no label a player can see shows \"开发环\" after 3 frames "
                                        "(\"本机开发环境\" holds it: \"~开发环\" matches a part)"),
              std::string::npos)
        << host.scriptFailure();
}

// A layer that takes every touch it is offered, as a modal popup does.
class SwallowingLayer : public engine::Layer {
  public:
    // The layer is autoreleased, so the node it is added to is what keeps it alive.
    static SwallowingLayer* create() {
        SwallowingLayer* layer = new SwallowingLayer();
        layer->init();
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    bool touchBegan(engine::Touch*) override { return true; }
};

// Puts one label on top of the open screens and hides it in a different way for each case, then
// asks findLabel directly instead of running a script step.
TEST_F(HostScriptRun, ALabelCountsOnlyWhereAPlayerSeesIt) {
    // The run brings up the core with a screen open, and the host stays alive while the labels are
    // tried.
    Host host(options("push CQSelectServerLayer 60\n"));
    ASSERT_EQ(host.run(), 0) << host.scriptFailure();
    engine::Node* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    // A case changes the finished tree through "hide" and gives the reason expected back. In the
    // case off the frame, the label is set at y 300 and reported at 340, which is 640 - 300: the
    // message counts from the top.
    struct Case {
        const char* name;
        std::function<void(engine::Node* parent, engine::TtfLabel* label)> hide;
        const char* why;  // empty: the label counts
    } cases[] = {
        {"shown", [](engine::Node*, engine::TtfLabel*) {}, ""},
        {"hidden", [](engine::Node*, engine::TtfLabel* label) { label->setVisible(false); }, "it is not visible"},
        {"hidden parent", [](engine::Node* parent, engine::TtfLabel*) { parent->setVisible(false); },
         "its parent Node is not visible"},
        {"transparent", [](engine::Node*, engine::TtfLabel* label) { label->setOpacity(0); }, "its opacity is 0"},
        {"off the frame", [](engine::Node*, engine::TtfLabel* label) { label->setPosition(engine::Point(2000, 300)); },
         "its centre (2000, 340) lies outside the frame"},
        {"under a popup",
         [](engine::Node* parent, engine::TtfLabel*) { parent->getParent()->addChild(SwallowingLayer::create()); },
         "it lies under SwallowingLayer, which covers it and swallows touches"},
        // A popup that is hidden covers nothing, and a menu takes only the touches on its items.
        {"under a hidden popup",
         [](engine::Node* parent, engine::TtfLabel*) {
             SwallowingLayer* popup = SwallowingLayer::create();
             popup->setVisible(false);
             parent->getParent()->addChild(popup);
         },
         ""},
        {"under a menu",
         [](engine::Node* parent, engine::TtfLabel*) { parent->getParent()->addChild(engine::Menu::create()); }, ""},
    };
    for (const Case& c : cases) {
        // A holder for each case, so that one call at the end removes the label and the popup
        // together. The popups become siblings of the label's parent, added after it and so above
        // it.
        engine::Node* holder = engine::Node::create();
        // The high order keeps the open screens below the label, so that only what a case adds can
        // cover it.
        root->addChild(holder, 100000);
        engine::Node* parent = engine::Node::create();
        holder->addChild(parent);
        // The text must be one that no open screen shows, or the search could find another label
        // and hide the result of the case.
        engine::TtfLabel* label = engine::TtfLabel::create(u8"只此一处", "", 20);
        // The middle of the 960 x 640 design. Its y is the same counted from the top or the
        // bottom, so the box can be checked against the same point below.
        label->setPosition(engine::Point(480, 320));
        parent->addChild(label);
        // Runs only after the label and its parent are in the tree, because some cases reach the
        // holder through the parent.
        c.hide(parent, label);
        std::string hidden;
        engine::Rect box;
        // On a hit the box receives the label's area. On a miss "hidden" tells why a label with
        // the right text did not count.
        engine::Node* found = HostScriptRunner::findLabel(u8"只此一处", false, &box, &hidden);
        if (c.why[0] == '\0') {
            EXPECT_EQ(found, label) << c.name;
            EXPECT_TRUE(box.containsPoint(engine::Point(480, 320))) << c.name;
        } else {
            EXPECT_EQ(found, nullptr) << c.name;
            EXPECT_NE(hidden.find(std::string(u8"\"只此一处\" does not count: ") + c.why), std::string::npos)
                << c.name << ": " << hidden;
        }
        // A part matches only in the "~" form.
        EXPECT_EQ(HostScriptRunner::findLabel(u8"此一", false), nullptr) << c.name;
        // A search for a part follows the same rules of visibility as one for the whole text.
        EXPECT_EQ(HostScriptRunner::findLabel(u8"此一", true) != nullptr, c.why[0] == '\0') << c.name;
        // Without this the next case could find this one's label and pass or fail for the wrong
        // reason.
        holder->removeFromParent();
    }
}

TEST_F(HostScriptRun, AMalformedScriptRunsNothing) {
    // The first line is valid but must not run either: the whole script is parsed before the first
    // frame.
    HostOptions run = options("frames 3\nscreen\n");
    Host host(run);
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.run(), 2);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "tovra_host: " + run.scriptPath + ":2: screen is missing an argument\n");
    EXPECT_EQ(host.framesRun(), 0);
    // The refusal comes so early that not even the folder for the run's data is made.
    EXPECT_FALSE(std::filesystem::exists(run.writablePath));
}

}  // namespace
