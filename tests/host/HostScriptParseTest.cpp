// The host script's lines: what each step takes, and every refused line named by
// its file and line number before anything runs.
#include <gtest/gtest.h>

#include <string>

#include "HostScript.h"
#include "qor/base/qorScreenRegistry.h"

namespace {

using Kind = HostScriptStep::Kind;

TEST(HostScriptParse, EveryStepWithItsArguments) {
    // The text mixes the awkward forms on purpose: a line ending in CR LF, blanks and a tab around
    // "back", escaped quotes and backslashes, and a "#" inside quotes that must not start a
    // comment.
    const std::string text =
        "# the road\n"
        "\n"
        "   # an indented comment\n"
        "screen CQLoginLayer\n"
        "screen KServerSelectPanel 90\n"
        "frames 0\r\n"
        "touch 0 639\n"
        "touch-text \"Enter the \\\"world\\\" now\" 30\n"
        "text S1 # a comment after the step\n"
        "type \"a \\\\ b\"\n"
        "  back  \t\n"
        "png server-list_2\n"
        "open xpWorldMap\n"
        "closed qorBattleUI\n"
        "push xpWorldMap 90\n"
        "pop xpWorldMap\n"
        "text \"~part of\" 40\n"
        "text \"#1\"\n"
        "quit\n";
    HostScript script;
    std::string error;
    // The frame size bounds the touches, so "touch 0 639" is on the last row of a frame 640 high.
    ASSERT_TRUE(script.parse(text, "road.script", 960, 640, error)) << error;
    // One row for each step, in the script's order. A count of 0 is a real value for "frames 0"
    // and a filler for the steps that take no number.
    struct Expected {
        Kind kind;
        int line;
        const char* text;
        int count;
    } expected[] = {
        {Kind::Screen, 4, "CQLoginLayer", HostScript::kDefaultWaitFrames},
        {Kind::Screen, 5, "KServerSelectPanel", 90},
        {Kind::Frames, 6, "", 0},
        {Kind::Touch, 7, "", 0},
        {Kind::TouchText, 8, "Enter the \"world\" now", 30},
        {Kind::Text, 9, "S1", HostScript::kDefaultWaitFrames},
        {Kind::Type, 10, "a \\ b", HostScript::kKeyboardWaitFrames},
        {Kind::Back, 11, "", 0},
        {Kind::Png, 12, "server-list_2", 0},
        {Kind::Open, 13, "xpWorldMap", 0},
        {Kind::Closed, 14, "qorBattleUI", 0},
        {Kind::Push, 15, "xpWorldMap", 90},
        {Kind::Pop, 16, "xpWorldMap", HostScript::kDefaultWaitFrames},
        {Kind::Text, 17, "part of", 40},
        {Kind::Text, 18, "#1", HostScript::kDefaultWaitFrames},
        {Kind::Quit, 19, "", 0},
    };
    // This has to stop the test on a mismatch, because the loop below uses the index of a step to
    // read the table.
    ASSERT_EQ(script.steps().size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < script.steps().size(); ++i) {
        const HostScriptStep& step = script.steps()[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.line, expected[i].line) << i;
        EXPECT_EQ(step.text, expected[i].text) << i;
        // Only "~TEXT" of a label step matches a part.
        EXPECT_EQ(step.part, step.line == 17) << i;
        // The count is compared only for the kinds that carry one. What it holds for the other
        // kinds is left open.
        if (step.kind == Kind::Screen || step.kind == Kind::Frames || step.kind == Kind::TouchText ||
            step.kind == Kind::Text || step.kind == Kind::Type || step.kind == Kind::Push || step.kind == Kind::Pop) {
            EXPECT_EQ(step.count, expected[i].count) << i;
        }
    }
    // The table has no columns for x and y, so the one touch step, fourth in the script, is
    // checked here.
    EXPECT_EQ(script.steps()[3].x, 0);
    EXPECT_EQ(script.steps()[3].y, 639);
    // The step as a failure names it: the line without its surrounding blanks and its comment.
    EXPECT_EQ(script.steps()[7].source, "back");
    // The carriage return of the CR LF line is dropped as well, or it would end up inside failure
    // messages.
    EXPECT_EQ(script.steps()[2].source, "frames 0");
    EXPECT_EQ(script.steps()[5].source, "text S1");
    // True because of the one png step. The same object is parsed again below, so a parse has to
    // drop the 16 steps it held before as well as this answer.
    EXPECT_TRUE(script.savesPictures());
    // An empty file is a script with nothing to do.
    ASSERT_TRUE(script.parse("\n# nothing\n", "empty.script", 960, 640, error));
    EXPECT_TRUE(script.steps().empty());
    EXPECT_FALSE(script.savesPictures());
    // A byte-order mark before the first step is not part of it.
    ASSERT_TRUE(script.parse("\xEF\xBB\xBF" "frames 3\n", "bom.script", 960, 640, error)) << error;
    // The literal above is in two pieces because a \x escape takes in all the hex digits that
    // follow it, and the "f" of "frames" is one.
    ASSERT_EQ(script.steps().size(), 1u);
    EXPECT_EQ(script.steps()[0].count, 3);
}

// The frame's pixels grow with the scale but the limits of a touch do not. At scale 2 the frame is
// 1920 pixels wide, and x still ends at 959.
TEST(HostScriptParse, TouchesAreDesignPointsWhateverTheFrame) {
    // A frame of 1920 x 1280 has the design size 960 x 640: the same touches as at 960 x 640.
    for (const int scale : {1, 2}) {
        HostScript script;
        std::string error;
        // This is the last point of both axes, the largest touch that is accepted.
        ASSERT_TRUE(script.parse("touch 959 639\n", "s.script", 960 * scale, 640 * scale, error)) << error;
        EXPECT_EQ(script.steps()[0].x, 959);
        EXPECT_EQ(script.steps()[0].y, 639);
        // One past the last column. With limits taken from the pixels, 960 would pass at scale 2.
        EXPECT_FALSE(script.parse("touch 960 0\n", "s.script", 960 * scale, 640 * scale, error));
        EXPECT_EQ(error, "s.script:1: x is a whole number of design points from 0 to 959: \"960\"");
    }
}

// Each row is a script that must fail to parse, with the start of the message it must give. Rows
// of several lines put good steps, comments or blanks first, to show that the number is that of
// the refused line.
TEST(HostScriptParse, RefusedLinesNameTheFileAndLine) {
    // The message may be only the beginning of the real one, so a row can leave out the quoted
    // argument at the end.
    struct Case {
        const char* text;
        const char* message;
    } bad[] = {
        {"jump 3", "s.script:1: unknown step \"jump\""},
        {"# fine\n\nScreen CQLoginLayer", "s.script:3: unknown step \"Screen\""},
        {"screen", "s.script:1: screen is missing an argument"},
        {"screen CQLoginLayer 10 20", "s.script:1: screen takes 2 at most: extra \"20\""},
        {"back now", "s.script:1: back takes no arguments: extra \"now\""},
        {"quit 0", "s.script:1: quit takes no arguments"},
        {"screen CQ-Login", "s.script:1: not a screen of the registry or a known panel: \"CQ-Login\""},
        {"open 9Layer", "s.script:1: not a screen of the registry or a known panel"},
        // A misspelt screen and a class that is no screen.
        {"closed CQFPLayr", "s.script:1: not a screen of the registry or a known panel: \"CQFPLayr\""},
        {"open Sprite", "s.script:1: not a screen of the registry or a known panel: \"Sprite\""},
        // Only registered screens are pushed or popped, not a panel.
        {"push KServerSelectPanel", "s.script:1: not a registered screen: \"KServerSelectPanel\""},
        {"pop KServerSelectPanel", "s.script:1: not a registered screen: \"KServerSelectPanel\""},
        {"push", "s.script:1: push is missing an argument"},
        {"screen CQLoginLayer 0", "s.script:1: a frame limit is a whole number from 1"},
        {"screen CQLoginLayer ten", "s.script:1: a frame limit is a whole number"},
        {"text Hi -5", "s.script:1: a frame limit is a whole number"},
        {"text ~", "s.script:1: text wants a text that is not empty"},
        {"touch-text \"~\" # a comment", "s.script:1: touch-text wants a text that is not empty"},
        {"frames 10 # wait\nframes x # wait", "s.script:2: a frame count"},
        {"frames -1", "s.script:1: a frame count is a whole number from 0"},
        {"frames +3", "s.script:1: a frame count"},
        {"frames 100000001", "s.script:1: a frame count"},
        {"frames 99999999999999999999", "s.script:1: a frame count"},
        {"frames 2.5", "s.script:1: a frame count"},
        {"touch 10", "s.script:1: touch is missing an argument"},
        {"touch 960 0", "s.script:1: x is a whole number of design points from 0 to 959"},
        {"touch 0 640", "s.script:1: y is a whole number of design points from 0 to 639"},
        {"touch -1 5", "s.script:1: x is a whole number"},
        {"touch 1 2 3", "s.script:1: touch takes 2 at most"},
        {"text \"\"", "s.script:1: text wants a text that is not empty"},
        {"type", "s.script:1: type is missing an argument"},
        {"type a b", "s.script:1: type takes 1 at most: extra \"b\""},
        {"touch-text \"open", "s.script:1: a quoted argument is not closed"},
        {"text \"a\\n\"", "s.script:1: only \\\" and \\\\ are escapes"},
        {"text \"a\"b", "s.script:1: a quoted argument runs into the next one"},
        {"text a\"b\"", "s.script:1: a quote inside an argument"},
        {"png", "s.script:1: png is missing an argument"},
        {"png ../up", "s.script:1: not a picture name"},
        {"png a/b", "s.script:1: not a picture name"},
        {"png \"two words\"", "s.script:1: not a picture name"},
        {"quit\nframes 3\nscreen CQLoginLayer B", "s.script:3: a frame limit"},
    };
    for (const Case& c : bad) {
        // A new script and a new error for each row, so that a message left by the row before
        // cannot pass for this one's.
        HostScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, "s.script", 960, 640, error)) << c.text;
        // A search from the right that may start no later than position 0 is a test for "begins
        // with": a message found further on does not count.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " -> " << error;
    }
    // A NUL inside a line is refused with its line.
    HostScript script;
    std::string error;
    // The length is given because a string built from the literal alone would end at the NUL. It
    // is 9 characters for the first line and 9 for the second, with the NUL and the newline
    // counted.
    EXPECT_FALSE(script.parse(std::string("frames 1\ntext a\0b\n", 18), "s.script", 960, 640, error));
    EXPECT_EQ(error, "s.script:2: a NUL byte in the line");
    // A line that is not UTF-8 (a GBK text, a cut character, an overlong form) is refused with its line.
    for (const char* line : {"text \xC1\xF7\xD4\xC6\n", "text \xE6\xB5\n", "text \xC0\xAF\n", "text \xED\xA0\x80\n"}) {
        EXPECT_FALSE(script.parse(std::string("frames 1\n") + line, "s.script", 960, 640, error)) << line;
        EXPECT_EQ(error, "s.script:2: the line is not UTF-8 text") << line;
    }
    // A file that cannot be read is named.
    EXPECT_FALSE(script.load("/no/such/file.script", 960, 640, error));
    EXPECT_EQ(error, "/no/such/file.script: cannot read the script");
    // A folder exists but is no script. It must not pass for an empty file, which is accepted as a
    // script without steps.
    EXPECT_FALSE(script.load("/tmp", 960, 640, error));
    EXPECT_EQ(error, "/tmp: cannot read the script");
}

// The shipped tour pushes every registered screen by name and saves its picture under its name.
TEST(HostScriptParse, TheTourOpensEveryRegisteredScreen) {
    // Both sides are read live, the script from the project's folder and the names from the
    // registry, so a newly registered screen fails here until the tour has its steps.
    HostScript tour;
    std::string error;
    ASSERT_TRUE(tour.load(std::string(PROJECT_SCRIPTS_DIR) + "/tour.script", 960, 640, error)) << error;
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        // A name whose creator refuses (no screen, or no record to show) opens nothing to look at.
        if (std::string(screen.name) == "qorBattlePrewarLayer" ||
            std::string(screen.name) == "xpOtherRenWu") {
            continue;
        }
        bool pushed = false;
        bool saved = false;
        // The order counts: a png is accepted only after a push of the same name. For a png that
        // comes first, "pushed" is still false and "saved" stays false.
        for (const HostScriptStep& step : tour.steps()) {
            // Other steps may carry the same name, such as an open or a closed, and the two kind
            // checks below pass over them.
            if (step.text != screen.name) continue;
            pushed = pushed || step.kind == Kind::Push;
            saved = saved || (pushed && step.kind == Kind::Png);
        }
        EXPECT_TRUE(pushed && saved) << screen.name << " wants a block in scripts/tour.script: push " << screen.name
                                     << ", then png " << screen.name;
    }
    // A script ends at its quit, so a block added after it would be found by the loop above and
    // still not run.
    EXPECT_EQ(tour.steps().back().kind, Kind::Quit);
}

}  // namespace
