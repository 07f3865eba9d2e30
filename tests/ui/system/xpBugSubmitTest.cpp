// The customer-service screen over contact files: the values as shown, the
// forum link's addresses and the GM link into the mailbox.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SystemFixture.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/platform/Files.h"
#include "ui/base/CQTabControl.h"
#include "ui/mail/xpMail.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/ui/EditBox.h"
#include "ui/mail/xpMailContentNode.h"
#include "ui/mail/xpMailGMContentNode.h"
#include "ui/system/xpBugSubmit.h"

namespace {

// Opens the customer-service screen over several contact files and checks the values shown, the
// addresses handed to the Java shell and the way into the mailbox. A test puts a variant's folder
// on the search path before opening the screen, then finds rows by their caption tags and taps the
// links in scene points. Search paths and the shell's list of opened addresses are shared state,
// so loops over variants clear them between rounds. The last two tests follow the GM link, first
// with a working mailbox and then with one that cannot be made or is of another class.
class BugSubmitTest : public systemtest::SystemFixture {
  protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // The real classes have to be registered before a screen is opened under these names, or
        // the manager would build the plain test screens.
        useScreen("xpBugSubmit", &qorCreateLayer<xpBugSubmit>);
        useScreen("xpMail", &qorCreateLayer<xpMail>);
        // Clearing comes before installing, so the list of opened addresses starts empty in each
        // test.
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
    }
    void TearDown() override {
        engine::Files::getInstance().removeAllSearchPaths();
        engine::JavaShell::getInstance().uninstall();
        engine::JavaShell::getInstance().reset();
        SystemFixture::TearDown();
    }
    // The contact file of a fixture variant comes before the shipped one.
    void useVariant(const char* variant) {
        engine::Files::getInstance().addSearchPath(fixture(std::string("ui/system/") + variant));
    }
    xpBugSubmit* openScreen() { return dynamic_cast<xpBugSubmit*>(open("xpBugSubmit")); }
    // The value shown on row i: the label beside the caption.
    static std::string shownValue(xpBugSubmit* screen, int row) {
        // The caption's tag finds the row, and the first other label under the same parent is its
        // value. The bracketed texts keep a missing row or label apart from a value that really is
        // empty, which the test without a file relies on.
        engine::Node* caption = findTagged(screen->getBackground(), xpBugSubmit::kCaptionTag + row);
        if (caption == nullptr) return "<no row>";
        for (engine::Node* child : caption->getParent()->getChildren()) {
            auto* label = dynamic_cast<engine::TtfLabel*>(child);
            if (label != nullptr && child != caption) return label->getString();
        }
        return "<no value>";
    }
    // Searches depth first: a child is compared before its own subtree, and that subtree before
    // the next sibling. Null means that no node below the given one has the tag; the starting node
    // itself is not compared.
    static engine::Node* findTagged(engine::Node* node, int tag) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getTag() == tag) return child;
            if (engine::Node* found = findTagged(child, tag)) return found;
        }
        return nullptr;
    }
    // The link of row 2 (GM) or 3 (forum), tapped in its middle.
    static void tapLink(xpBugSubmit* screen, int row) {
        engine::Node* caption = findTagged(screen->getBackground(), xpBugSubmit::kCaptionTag + row);
        // A fatal assertion only leaves this helper, so the calling test goes on to its own checks
        // afterwards.
        ASSERT_NE(caption, nullptr);
        for (engine::Node* child : caption->getParent()->getChildren()) {
            // The link is the first child of one of the caption's siblings, so siblings without
            // children are passed over before index 0 is read.
            if (child->getChildrenCount() == 0) continue;
            if (auto* link = dynamic_cast<engine::MenuItemLabel*>(child->getChildren()[0])) {
                const engine::Size size = link->getContentSize();
                tapAt(link, engine::Point(size.width / 2, size.height / 2));
                return;
            }
        }
        FAIL() << "no link on row " << row;
    }
    static std::vector<std::string> urls() { return engine::JavaShell::getInstance().openedUrls(); }
};

}  // namespace

TEST_F(BugSubmitTest, ValuesAppearExactlyAsInTheFile) {
    const struct {
        const char* variant;
        const char* group;
        const char* messenger;
        const char* forum;
    } cases[] = {
        {"full", "12345678", "kefu_01", "https://bbs.example.org/board"},
        {"noforum", "12345678", "kefu_01", "--"},
        {"nonascii", "12345678", u8"小游客服", "http://bbs.example.org/"},
    };
    for (const auto& c : cases) {
        useVariant(c.variant);
        xpBugSubmit* screen = openScreen();
        ASSERT_NE(screen, nullptr) << c.variant;
        EXPECT_EQ(shownValue(screen, 0), c.group) << c.variant;
        EXPECT_EQ(shownValue(screen, 1), c.messenger) << c.variant;
        // The two link rows are compared through the screen's contact list, since their text is
        // not read by shownValue.
        EXPECT_EQ(screen->getContacts()[xpBugSubmit::kOnlineService], "online-desk") << c.variant;
        EXPECT_EQ(screen->getContacts()[xpBugSubmit::kForum], c.forum) << c.variant;
        if (std::string(c.variant) == "nonascii") snapshot("bug_submit");
        manager()->popLayerAtOnce("xpBugSubmit", false);
        // Paths add up, so a variant left in place could still supply its file in the next round.
        engine::Files::getInstance().removeAllSearchPaths();
    }
}

TEST_F(BugSubmitTest, WithoutTheFileTheRowsAreEmptyAndTheScreenStillOpens) {
    enginetest::TempFolder empty;
    engine::Files::getInstance().setResourceRoot(empty.path());
    xpBugSubmit* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < xpBugSubmit::kContactCount; ++i) EXPECT_EQ(screen->getContacts()[i], "") << i;
    // An empty string here means the row and its label exist; a missing one would give one of the
    // bracketed texts.
    EXPECT_EQ(shownValue(screen, 0), "");
    // The link can still be tapped without an address, and the tap must then open nothing.
    tapLink(screen, xpBugSubmit::kForum);
    EXPECT_TRUE(urls().empty());
}

TEST_F(BugSubmitTest, TheForumLinkOpensOnlyWebAddresses) {
    const struct {
        const char* variant;
        std::vector<std::string> opened;
    } cases[] = {
        {"full", {"https://bbs.example.org/board"}},
        {"nonascii", {"http://bbs.example.org/"}},
        {"noforum", {}},
        {"fileurl", {}},
    };
    for (const auto& c : cases) {
        // Each round needs an empty list: without this the second variant would be compared with
        // two addresses, its own and the one opened for "full".
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
        useVariant(c.variant);
        xpBugSubmit* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        tapLink(screen, xpBugSubmit::kForum);
        EXPECT_EQ(urls(), c.opened) << c.variant;
        manager()->popLayerAtOnce("xpBugSubmit", false);
        engine::Files::getInstance().removeAllSearchPaths();
    }
    const struct {
        const char* address;
        bool web;
    } addresses[] = {{"http://a.b/", true}, {"HTTPS://a.b", true}, {"http://", false},      {"", false},
                     {"--", false},         {"ftp://a.b", false},  {"javascript:x", false}, {" http://a", false}};
    for (const auto& a : addresses) EXPECT_EQ(xpBugSubmit::isWebAddress(a.address), a.web) << a.address;
}

TEST_F(BugSubmitTest, TheGmLinkLeavesTheMailboxOnItsGmTabWithAnEmptyForm) {
    useVariant("full");
    xpBugSubmit* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapLink(screen, xpBugSubmit::kOnlineService);
    // No frame has run since the tap, so the manager must already have let go of the screen
    // although its fade-out is still to come.
    EXPECT_EQ(manager()->getLayer("xpBugSubmit"), nullptr);
    auto* mail = dynamic_cast<xpMail*>(manager()->getLayer("xpMail"));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getShownTab(), xpMail::kGMTab);
    // The highlighted tab is compared with the bar's child at the same index, so the bar and the
    // content shown cannot disagree.
    EXPECT_EQ(mail->getTabBar()->getSelectedItem(), mail->getTabBar()->getChildren()[xpMail::kGMTab]);
    ASSERT_NE(mail->getGMContentNode(), nullptr);
    EXPECT_EQ(mail->getGMContentNode()->getMode(), 1);
    EXPECT_TRUE(mail->getGMContentNode()->isEmpty());
    // The report form: addressed to GM, no problem type chosen yet.
    auto* form = dynamic_cast<xpMailGMContentNode*>(mail->getGMContentNode());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getReceiverBox(), nullptr);
    EXPECT_EQ(std::string(form->getReceiverBox()->getText()), "GM");
    ASSERT_NE(form->getBugTypeItem(), nullptr);
    EXPECT_EQ(form->getBugTypeItem()->getTag(), 0);
    EXPECT_NE(form->getInput(), nullptr);
    frames(30);  // the bug screen's fade-out ends
    // The end of the fade must remove only the bug screen and leave the same mailbox object in
    // place.
    EXPECT_EQ(manager()->getLayer("xpMail"), mail);
    EXPECT_EQ(manager()->getLayer("xpBugSubmit"), nullptr);
}

TEST_F(BugSubmitTest, WhenTheMailboxCannotBeMadeTheScreenStillCloses) {
    useScreen("xpMail", &shelltest::createBroken);
    xpBugSubmit* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The handler is called directly with a null sender, which it has to accept.
    screen->onClickGm(nullptr);
    EXPECT_EQ(manager()->getLayer("xpBugSubmit"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpMail"), nullptr);
    frames(30);
    // After the fade no name may remain in the manager's order, neither the closed screen nor the
    // mailbox that failed.
    EXPECT_TRUE(order().empty());

    // A mailbox of another class is left alone.
    useScreen("xpMail", &qorCreateLayer<shelltest::TestScreen>);
    screen = openScreen();
    screen->onClickGm(nullptr);
    // The layer under the mailbox's name is not an xpMail here, so the handler has no tab to
    // choose; it must leave the layer open and still close its own screen.
    EXPECT_NE(manager()->getLayer("xpMail"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpBugSubmit"), nullptr);
}
