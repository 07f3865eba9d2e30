// The launch of a test build whose settings ask for the debug display and
// switch the tutorials off: display statistics on, tutorials off, the
// network labels drawn into the frame the host saves, an intro video that
// ends by itself, the keyboard typing its text, the device identifiers,
// options and plug-in set of the command line, and the run ending when the
// game exits. One launch per process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Host.h"
#include "HostOptions.h"
#include "engine/base/Callback.h"
#include "engine/channel/Framework.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/ImeDelegate.h"
#include "platform/GameOption.h"
#include "platform/WUtil.h"
#include "qor/base/debugNetMsg.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/guide/xpGuideManagement.h"

namespace {

// Replaces the string value of one key of the copied settings file.
void setSetting(std::string& plist, const std::string& key, const std::string& value) {
    const std::string keyTag = "<key>" + key + "</key>";
    size_t at = plist.find(keyTag);
    ASSERT_NE(at, std::string::npos) << key;
    size_t open = plist.find("<string>", at) + 8;
    size_t close = plist.find("</string>", open);
    plist.replace(open, close - open, value);
}

// Takes what the soft keyboard types.
class TypedText : public engine::ImeDelegate {
  public:
    std::string m_strText;

  protected:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, int len) override { m_strText.append(text, len); }
};

// The game asks the shell to exit on its third frame.
class ExitOnThirdFrame : public engine::Object {
  public:
    void frame(float) {
        if (++m_nFrames == 3) {
            engine::JavaBridge::getInstance().invoke(engine::JavaShell::kActivityClass, "Exit", "()V", {});
        }
    }
    int m_nFrames = 0;
};

}  // namespace

TEST(HostDebugLaunch, DebugDisplayNoTutorialsAndTheShellsVideoKeyboardAndExit) {
    enginetest::TempFolder folder;
    const std::string resources = folder.path() + "res";
    std::filesystem::copy(PROJECT_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    std::ifstream in(resources + "/setting.plist");
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string plist = text.str();
    setSetting(plist, "showDebugInfo", "1");
    setSetting(plist, "guidestate", "0");
    std::ofstream(resources + "/setting.plist") << plist;

    HostOptions options;
    options.frames = 0;  // until the game exits
    options.videoFrames = 2;
    options.fps = 240;
    options.resourcePath = resources;
    options.writablePath = folder.path() + "data";
    options.pngPath = folder.path() + "frame.png";
    options.keyboardText = "hello";
    options.uuid = std::string(39, 'a') + "b";
    options.macAddress = "02:11:22:33:44:55";
    options.gameOptions = {{"lastServer", "7"}};
    options.plugins = "no-user";
    options.channelId = "123456";
    // A text field has opened the keyboard before the first frame.
    engine::JavaShell::getInstance().install();
    engine::JavaBridge::getInstance().invoke(engine::JavaShell::kSurfaceViewClass, "openIMEKeyboard", "()V",
                                             {});
    TypedText field;
    ASSERT_TRUE(field.attachWithIME());
    ExitOnThirdFrame game;
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::FloatCallback(&game, &ExitOnThirdFrame::frame), 0.0f, false);
    Host host(options);
    ASSERT_EQ(host.run(), 0);
    EXPECT_EQ(host.framesRun(), 3);
    engine::Director::getInstance()->getScheduler()->unscheduleAll(&game);
    // The player typed the text once and pressed return.
    EXPECT_EQ(field.m_strText, "hello\n");
    field.detachWithIME();

    EXPECT_TRUE(engine::Director::getInstance()->isDisplayStats());
    // The core sees the device and the options the command line gave.
    EXPECT_EQ(WUtil::GetUDID(), options.uuid);
    EXPECT_EQ(WUtil::GetOldUDID(), std::string(40, '1'));  // the default
    EXPECT_EQ(WUtil::getMacAdrr(), "02:11:22:33:44:55");
    engine::channel::Config channel = engine::channel::Framework::getInstance().config();
    EXPECT_FALSE(channel.userPlugin);
    EXPECT_EQ(channel.paymentKeys, std::vector<std::string>{"payment"});
    EXPECT_EQ(channel.channelId, "123456");
    char option[16];
    GameOption::getString("lastServer", "", option, sizeof(option));
    EXPECT_STREQ(option, "7");
    // The intro video ended by itself after two frames; nobody had to stop it.
    EXPECT_EQ(engine::JavaShell::getInstance().videoPlays(), 1);
    EXPECT_FALSE(engine::JavaShell::getInstance().isVideoPlaying());
    for (const engine::JavaBridge::Call& call : engine::JavaBridge::getInstance().callLog()) {
        EXPECT_NE(call.method, "stopVideo");
    }
    EXPECT_TRUE(xpGuideManagement::sharedXpGuideManagement()->isCloseGuide());
    int labels = 0;
    for (engine::Node* child : qorGameMgr::sharedGameMgr()->getSharedLayer()->getChildren()) {
        if (child->getZOrder() == debugNetMsg::kZOrder && child->isVisible()) ++labels;
    }
    EXPECT_EQ(labels, 2);

    // The labels are yellow text at the left edge; nothing else is on screen yet.
    const engine::Renderer& renderer = engine::Renderer::instance();
    int yellow = 0;
    for (int y = 0; y < renderer.frame().getHeight(); ++y) {
        for (int x = 0; x < renderer.frame().getWidth() / 2; ++x) {
            engine::Color4 pixel = renderer.readPixel(x, y);
            if (pixel.r > 128 && pixel.g > 128 && pixel.b < 64) ++yellow;
        }
    }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(std::filesystem::file_size(options.pngPath), 0u);
}
