// The layout check on a small scene over the launched core: covered (by one picture, by a row of
// them), cut, overlapping and unreadable labels, an empty plate, and labels that are fine (on their
// own plate, under a clear picture, under a popup, scrolled away); pictures cut by their clip, by a
// frame drawn over them and by their own edges, and those that are fine (inside, a backdrop, an
// item of a list running on); toasts and the spinner left from another screen; the accepted list; a
// run whose findings fail it unless the list holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include "Host.h"
#include "HostLayoutCheck.h"
#include "HostOptions.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/FadeOutNotifyLabel.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/uiCircleLoading.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"

namespace {

// Bounds its children to a box of its own space, as the clip layers do.
class ClipNode : public engine::Node {
  public:
    static ClipNode* create(const engine::Rect& box) {
        ClipNode* node = new ClipNode();
        node->m_tBox = box;
        node->init();
        node->autorelease();
        return node;
    }
    bool getChildClipBox(engine::Rect* box) const override {
        *box = m_tBox;
        return true;
    }

  private:
    engine::Rect m_tBox;
};

// A white picture, opaque where the shape says (x, y from the top left), clear elsewhere.
engine::Sprite* shaped(int w, int h, const std::function<bool(int, int)>& opaque) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y)) std::fill_n(rgba.begin() + (size_t(y) * size_t(w) + size_t(x)) * 4, 4, 0);
        }
    }
    engine::Texture* texture = new engine::Texture();
    texture->initWithData(rgba.data(), engine::PixelFormat::RGBA8888, w, h, engine::Size(float(w), float(h)));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

// A disc of the radius round the picture's middle.
engine::Sprite* disc(int w, int h, float radius) {
    return shaped(w, h, [=](int x, int y) {
        return std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f) <= radius;
    });
}

// A picture of one opaque colour, or with its left half clear.
engine::Sprite* block(float width, float height, bool halfClear = false) {
    const int w = int(width), h = int(height);
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4, 255);
    if (halfClear) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w / 2; ++x)
                std::fill_n(rgba.begin() + (size_t(y) * size_t(w) + size_t(x)) * 4, 4, 0);
        }
    }
    engine::Texture* texture = new engine::Texture();
    texture->initWithData(rgba.data(), engine::PixelFormat::RGBA8888, w, h, engine::Size(width, height));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

engine::TtfLabel* label(engine::Node* parent, const char* text, float x, float y) {
    engine::TtfLabel* label = engine::TtfLabel::create(text, "", 20);
    label->setPosition(engine::Point(x, y));
    parent->addChild(label);
    return label;
}

class HostLayoutCheckTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (m_pHolder != nullptr) m_pHolder->removeFromParent();
        if (m_pPopup != nullptr) m_pPopup->removeFromParent();
        qorGameMgr* manager = qorGameMgr::sharedGameMgr();
        const std::list<std::string> open = manager->getLayerOrder();
        for (auto name = open.rbegin(); name != open.rend(); ++name) {
            for (unsigned int n = manager->getLayerInstanceCount(*name); n > 0; --n)
                manager->popLayerAtOnce(*name, false);
        }
        // What a screen left beside the screens (the heads-up layer's companions) goes too.
        if (engine::Node* shared = manager->getSharedLayer(); shared != nullptr && m_bLaunched) {
            for (engine::Node* child : std::vector<engine::Node*>(shared->getChildren())) {
                if (std::find(m_vBeside.begin(), m_vBeside.end(), child) == m_vBeside.end()) {
                    child->removeFromParent();
                }
            }
        }
        if (manager->getLayerInfo("CQSelectServerLayer") != nullptr) {
            manager->pushLayerAtOnce("CQSelectServerLayer", 0, false);
        }
    }
    HostOptions options(const std::string& script) {
        const std::string path = m_tFolder.path() + "run.script";
        std::ofstream(path) << script;
        HostOptions options;
        options.fast = true;
        options.videoFrames = 1;
        options.writablePath = m_tFolder.path() + "data";
        options.shotsPath = m_tFolder.path() + "shots";
        options.scriptPath = path;
        return options;
    }
    // Launches the core and builds the scene over its screens, on a picture that hides them: every
    // label a player sees is one of the cases.
    void buildScene() {
        Host host(options("push CQSelectServerLayer 60\n"));
        ASSERT_EQ(host.run(), 0) << host.scriptFailure();
        m_pHolder = engine::Node::create();
        qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(m_pHolder, 100000);
        engine::Sprite* backdrop = block(960, 640);
        backdrop->setPosition(engine::Point(480, 320));
        m_pHolder->addChild(backdrop);
        // Covered: an opaque picture drawn after it over its whole box.
        label(m_pHolder, u8"被盖住", 120, 560);
        engine::Sprite* cover = block(200, 60);
        cover->setPosition(engine::Point(120, 560));
        m_pHolder->addChild(cover);
        // A picture clear where the label is covers nothing; a picture the label lies on is its own.
        label(m_pHolder, u8"透过去", 120, 460);
        engine::Sprite* clear = block(400, 60, true);
        clear->setPosition(engine::Point(220, 460));
        m_pHolder->addChild(clear);
        engine::Sprite* plate = block(200, 60);
        plate->setPosition(engine::Point(120, 360));
        m_pHolder->addChild(plate);
        label(plate, u8"在底板上", 100, 30);
        // Cut: past the frame's right edge, and past the clip that holds it.
        label(m_pHolder, u8"出了边框", 945, 300);
        ClipNode* clip = ClipNode::create(engine::Rect(400, 180, 60, 60));
        m_pHolder->addChild(clip);
        label(clip, u8"出了裁剪", 430, 210);
        // Out of its clip altogether: scrolled away, not shown.
        label(clip, u8"滚走了", 430, 100);
        // Overlapping: two labels 6 points apart; a shadow drawn 1 point off is one text.
        label(m_pHolder, u8"上一行字", 700, 560);
        label(m_pHolder, u8"下一行字", 700, 554);
        label(m_pHolder, u8"带阴影", 700, 460);
        label(m_pHolder, u8"带阴影", 701, 459);
        // Unreadable: a character the font lacks, and bytes in another encoding.
        label(m_pHolder, u8"缺字\U0010FFFD", 700, 360);
        label(m_pHolder, "\xC4\xE3\xBA\xC3", 700, 300);
        // Two pictures of one row that each cover a fifth of a text, and so a character of it.
        label(m_pHolder, u8"两块遮挡", 600, 200);
        engine::Node* row = engine::Node::create();
        m_pHolder->addChild(row);
        for (float x : {568.0f, 632.0f}) {
            engine::Sprite* piece = block(16, 40);
            piece->setPosition(engine::Point(x, 200));
            row->addChild(piece);
        }
        // A popup opened over a text (a layer beside the screens that takes every touch) hides it:
        // no finding.
        label(m_pHolder, u8"弹窗下面", 300, 200);
        engine::Layer* popup = engine::Layer::create();
        popup->setTouchMode(engine::Layer::TouchMode::OneByOne);
        popup->setTouchEnabled(true);
        popup->setContentSize(engine::Size(120, 60));
        popup->setPosition(engine::Point(240, 170));
        qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(popup, 100001);
        m_pPopup = popup;
        engine::Sprite* sheet = block(120, 60);
        sheet->setPosition(engine::Point(60, 30));
        popup->addChild(sheet);
        // A clean one far from the rest.
        label(m_pHolder, u8"一切正常", 480, 60);
    }
    // Launches the core, with the holder over its screens and nothing on it yet.
    void launch() {
        Host host(options("push CQSelectServerLayer 60\n"));
        ASSERT_EQ(host.run(), 0) << host.scriptFailure();
        m_pHolder = engine::Node::create();
        engine::Node* shared = qorGameMgr::sharedGameMgr()->getSharedLayer();
        shared->addChild(m_pHolder, 100000);
        m_vBeside = shared->getChildren();
        m_bLaunched = true;
    }
    // The findings of one kind as KIND | SCREEN | TEXT | BY (DETAIL), sorted.
    std::vector<std::string> findingsOf(LayoutFinding::Kind kind) const {
        std::vector<std::string> lines;
        for (const LayoutFinding& finding : HostLayoutCheck::check()) {
            if (finding.kind != kind) continue;
            lines.push_back(std::string(LayoutFinding::kindName(finding.kind)) + " | " + finding.screen + " | " +
                            finding.label + " | " + finding.by + " (" + finding.detail + ")");
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    std::vector<std::string> findings() const {
        std::vector<std::string> lines;
        for (const LayoutFinding& finding : HostLayoutCheck::check()) {
            lines.push_back(std::string(LayoutFinding::kindName(finding.kind)) + " | " + finding.label +
                            " | " + finding.by);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // The launched core's screen, its own children hidden, with a popup of its own that takes
    // every touch (the window the check reads).
    engine::Layer* openPopup() {
        engine::Node* screen = qorGameMgr::sharedGameMgr()->getLayer("CQSelectServerLayer");
        if (screen == nullptr) return nullptr;
        for (engine::Node* child : screen->getChildren()) child->setVisible(false);
        engine::Layer* popup = engine::Layer::create();
        popup->setTouchMode(engine::Layer::TouchMode::OneByOne);
        popup->setTouchEnabled(true);
        screen->addChild(popup, 10);
        return popup;
    }
    std::vector<std::string> findingsOf(LayoutFinding::Kind kind, const std::string& text) const {
        std::vector<std::string> lines;
        for (const std::string& line : findingsOf(kind)) {
            if (line.find(" | " + text + " | ") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    enginetest::TempFolder m_tFolder;
    engine::Node* m_pHolder = nullptr;
    engine::Node* m_pPopup = nullptr;
    // What the layer that holds the screens held once launched, the holder among it.
    std::vector<engine::Node*> m_vBeside;
    bool m_bLaunched = false;
};

TEST_F(HostLayoutCheckTest, FindsTheCoveredTheCutTheOverlappingAndTheUnreadableLabels) {
    buildScene();
    if (HasFatalFailure()) return;
    std::vector<std::string> expected = {
        u8"covered | 被盖住 | Sprite",
        u8"covered | 两块遮挡 | Sprite",
        u8"covered | 两块遮挡 | Sprite",
        u8"cut | 出了边框 | the frame",
        u8"cut | 出了裁剪 | the clip of ClipNode",
        u8"overlapping | 上一行字 | 下一行字",
        u8"unreadable | 缺字\U0010FFFD | the font lacks U+10FFFD \"\U0010FFFD\"",
        "unreadable | \\xC4\\xE3\\xBA\\xC3 | the font lacks bytes that are not UTF-8",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(findings(), expected);

    // A picture that holds a label with no text is a plate without its words; one out of the frame is not
    // seen.
    engine::Sprite* plate = engine::Sprite::create("ui/gongyong/roleIcon1.png");
    ASSERT_NE(plate, nullptr);
    plate->setPosition(engine::Point(480, 200));
    m_pHolder->addChild(plate);
    label(plate, "", 20, 20);
    engine::Sprite* away = engine::Sprite::create("ui/gongyong/roleIcon1.png");
    away->setPosition(engine::Point(3000, 200));
    m_pHolder->addChild(away);
    label(away, "", 20, 20);
    const std::vector<std::string> withPlate = findings();
    EXPECT_EQ(std::count(withPlate.begin(), withPlate.end(),
                         "empty plate | ui/gongyong/roleIcon1.png | an empty label"),
              1);
}

TEST_F(HostLayoutCheckTest, FindsPicturesCutByTheirClipByAFrameOverThemAndByTheirOwnEdges) {
    launch();
    if (HasFatalFailure()) return;
    auto place = [this](engine::Node* parent, engine::Node* node, float x, float y) {
        node->setPosition(engine::Point(x, y));
        parent->addChild(node);
        return node;
    };
    // A clip of 100 x 100 at (100, 100): a picture half out of it on the right is cut; one inside
    // it and a backdrop larger than it are not.
    ClipNode* clip = ClipNode::create(engine::Rect(100, 100, 100, 100));
    m_pHolder->addChild(clip);
    place(clip, block(40, 40), 200, 150);
    place(clip, block(40, 40), 150, 150);
    place(clip, block(300, 300), 150, 150);
    // A backdrop larger than its clip that runs past the frame's edge: a map sliding in a window.
    ClipNode* window = ClipNode::create(engine::Rect(800, 500, 100, 100));
    m_pHolder->addChild(window);
    place(window, block(200, 120), 860, 600);
    // An item of a list that runs on past the clip's bottom (the item goes on below it) is scrolled
    // to; a picture of an item inside the clip that sticks out of it is cut.
    engine::Node* list = engine::Node::create();
    list->setContentSize(engine::Size(100, 300));
    place(clip, list, 100, -100);
    engine::Node* item = engine::Node::create();
    item->setContentSize(engine::Size(80, 40));
    place(list, item, 10, 180);
    place(item, block(60, 30), 40, 20);
    engine::Node* card = engine::Node::create();
    card->setContentSize(engine::Size(40, 40));
    place(clip, card, 110, 160);
    place(card, block(30, 20), 20, 48);
    // A frame with a window drawn over a picture: its top 30 points are under the frame's band.
    engine::Sprite* sky = block(100, 100);
    place(m_pHolder, sky, 400, 400);
    place(m_pHolder, shaped(140, 140, [](int x, int y) { return !(x >= 20 && x < 120 && y >= 50 && y < 120); }),
          400, 400);
    // A frame over a picture's clear margin hides nothing of it.
    place(m_pHolder, shaped(100, 100, [](int, int y) { return y >= 40; }), 700, 400);
    place(m_pHolder, shaped(140, 140, [](int x, int y) { return !(x >= 20 && x < 120 && y >= 50 && y < 120); }),
          700, 400);
    // A disc drawn into a picture lower than it is cut flat at its top and bottom; one that fits is
    // whole, and so are a half disc standing on its diameter and a plain square.
    place(m_pHolder, disc(40, 32, 20), 400, 150);
    place(m_pHolder, disc(40, 40, 19), 500, 150);
    place(m_pHolder, shaped(40, 20, [](int x, int y) { return std::hypot(x + 0.5f - 20, y + 0.5f - 20) <= 19.5f; }),
          700, 150);
    place(m_pHolder, block(40, 40), 600, 150);
    // A disc whose centre lies below the picture is cut by its foot.
    place(m_pHolder, shaped(40, 20, [](int x, int y) { return std::hypot(x + 0.5f - 20, y + 0.5f - 26) <= 20; }),
          800, 150);
    // Past the frame's left edge.
    place(m_pHolder, block(40, 40), 10, 300);

    std::vector<std::string> expected = {
        "cut | Node | Sprite | the clip of ClipNode (20 points past the right edge)",
        "cut | Node | Sprite | the clip of ClipNode (18 points past the top edge)",
        "cut | Node | Sprite | the frame (10 points past the left edge)",
        "cut | Node | Sprite | Sprite (30 points over its top edge)",
        "cut | Node | Sprite | its own edges (4 points past the top edge, 4 points past the bottom edge)",
        "cut | Node | Sprite | its own edges (26 points past the bottom edge)",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::Cut), expected);
}

TEST_F(HostLayoutCheckTest, FindsToastsAndTheSpinnerLeftOverAScreenFromAnother) {
    launch();
    if (HasFatalFailure()) return;
    ErrShowLayer* notices = NotifyManager::shareNotifyManager()->getErrShowLayer();
    ASSERT_NE(notices, nullptr);
    auto toast = [notices](const char* text) {
        FadeOutNotifyLabel* label =
            FadeOutNotifyLabel::create(engine::Point(480, 320), text, nullptr, engine::VoidCallback());
        notices->addChild(label, ErrShowLayer::kZOrder);
        return label;
    };
    // A toast of the screen pictured is its own.
    FadeOutNotifyLabel* old = toast(u8"旧的提示");
    HostLayoutCheck::observeFrame();
    EXPECT_TRUE(findingsOf(LayoutFinding::Kind::Overlaid).empty());
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    ASSERT_TRUE(manager->pushLayerAtOnce("TestOtherLayer", 0, false));
    // Over the next screen it is left over; one that comes up there, and the spinner shown there,
    // are that screen's own.
    FadeOutNotifyLabel* fresh = toast(u8"新的提示");
    notices->showCircleLoading();
    ASSERT_NE(notices->getCircleLoading(), nullptr);
    notices->getCircleLoading()->stopAllActions();
    notices->getCircleLoading()->setVisible(true);
    HostLayoutCheck::observeFrame();
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::Overlaid),
              std::vector<std::string>{u8"overlaid | TestOtherLayer | 旧的提示 | a toast of CQSelectServerLayer ()"});
    // Over a third, all of them are; once gone they are forgotten.
    ASSERT_TRUE(manager->pushLayerAtOnce("TestHyperTextLayer", 0, false));
    HostLayoutCheck::observeFrame();
    std::vector<std::string> expected = {
        u8"overlaid | TestHyperTextLayer | 旧的提示 | a toast of CQSelectServerLayer ()",
        u8"overlaid | TestHyperTextLayer | 新的提示 | a toast of TestOtherLayer ()",
        "overlaid | TestHyperTextLayer | the busy spinner | a wait of TestOtherLayer ()",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::Overlaid), expected);
    old->removeFromParent();
    fresh->removeFromParent();
    notices->closeAllCircleLoading();
    notices->getCircleLoading()->setVisible(false);
    HostLayoutCheck::observeFrame();
    EXPECT_TRUE(findingsOf(LayoutFinding::Kind::Overlaid).empty());
}

TEST_F(HostLayoutCheckTest, FindsTheHeadsUpLayerDrawnOverAScreen) {
    launch();
    if (HasFatalFailure()) return;
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Opened over the heads-up layer a screen is clear of it; pushed under it, it is overlaid.
    ASSERT_TRUE(manager->pushLayerAtOnce("CQMainSceneLayer", 0, false));
    ASSERT_TRUE(manager->pushLayerAtOnce("TestOtherLayer", 1, false));
    EXPECT_TRUE(findingsOf(LayoutFinding::Kind::Overlaid).empty());
    manager->popLayerAtOnce("TestOtherLayer", false);
    ASSERT_TRUE(manager->pushLayerAtOnce("TestOtherLayer", -1, false));
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::Overlaid),
              std::vector<std::string>{"overlaid | TestOtherLayer | the heads-up layer | CQMainSceneLayer ()"});
}

// A popup of the screen over labelled figures: a body of half opacity lets them show through, a
// band runs past its top, a number is taller than the bar it is centred on, a ribbon has nothing
// on it; a dim makes the popup cover what it sits on.
TEST_F(HostLayoutCheckTest, FindsWhatShowsThroughAWindowAndThePiecesOfItThatFail) {
    launch();
    if (HasFatalFailure()) return;
    engine::Node* screen = qorGameMgr::sharedGameMgr()->getLayer("CQSelectServerLayer");
    ASSERT_NE(screen, nullptr);
    engine::Layer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    auto place = [](engine::Node* parent, engine::Node* node, float x, float y) {
        node->setPosition(engine::Point(x, y));
        parent->addChild(node);
        return node;
    };
    // Under the popup, on the screen: a figure with its name, and a text beside the body.
    engine::Node* figure = place(screen, block(40, 60), 300, 300);
    label(figure, u8"路人甲", 20, 70);
    label(screen, u8"窗外的字", 60, 600);
    // The popup's body: 640 x 420 at half opacity.
    auto* body = static_cast<engine::Sprite*>(place(popup, block(640, 420), 480, 320));
    body->setOpacity(128);
    // A band 20 points past the body's top; a bar 10 high with a number on it; a ribbon with
    // nothing on it, and one with its words.
    place(popup, block(120, 60), 480, 520);
    place(popup, block(120, 10), 600, 250);
    label(popup, "86/120", 600, 250);
    place(popup, block(200, 40), 450, 420);
    place(popup, block(200, 40), 450, 180);
    label(popup, u8"有字", 450, 180);

    EXPECT_EQ(findingsOf(LayoutFinding::Kind::ShowsThrough, u8"路人甲").size(), 1u);
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::ShowsThrough, "Sprite").size(), 1u);
    EXPECT_TRUE(findingsOf(LayoutFinding::Kind::ShowsThrough, u8"窗外的字").empty());
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::ShowsThrough, "the screen under it"),
              std::vector<std::string>{
                  "shows through | CQSelectServerLayer | the screen under it | CQSelectServerLayer (not dimmed)"});
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::SticksOut),
              std::vector<std::string>{"sticks out | CQSelectServerLayer | Sprite | Sprite (20 points past the top edge)"});
    const std::vector<std::string> taller = findingsOf(LayoutFinding::Kind::TallerThanPlate);
    ASSERT_EQ(taller.size(), 1u);
    EXPECT_EQ(taller[0].find("taller than its plate | CQSelectServerLayer | 86/120 | Sprite (glyphs "), 0u) << taller[0];
    EXPECT_NE(taller[0].find("on a plate 10 points high"), std::string::npos) << taller[0];
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::EmptyPlate),
              std::vector<std::string>{"empty plate | CQSelectServerLayer | Sprite | nothing on it ()"});

    // An opaque body hides the figure; a dim over the frame covers the screen under the popup,
    // whether the popup holds it or its screen lays it under the popup (a mask under its panels).
    body->setOpacity(255);
    engine::ColorLayer* dim = engine::ColorLayer::create(engine::Color4(0, 0, 0, 128));
    dim->retain();
    popup->addChild(dim, -1);
    EXPECT_TRUE(findingsOf(LayoutFinding::Kind::ShowsThrough).empty());
    dim->removeFromParent();
    ASSERT_EQ(findingsOf(LayoutFinding::Kind::ShowsThrough, "the screen under it").size(), 1u);
    screen->addChild(dim, 5);
    EXPECT_TRUE(findingsOf(LayoutFinding::Kind::ShowsThrough).empty());
    // Laid over the popup, it dims the popup too: that is no mask under it.
    dim->removeFromParent();
    screen->addChild(dim, 20);
    EXPECT_FALSE(findingsOf(LayoutFinding::Kind::ShowsThrough, "the screen under it").empty());
    dim->release();
}

// A plate of two colours: its rim rows (from the top and from the bottom) one grey, its face
// another.
engine::Sprite* rimmed(int w, int h, int rim, unsigned char face) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4, 255);
    for (int y = 0; y < h; ++y) {
        const unsigned char grey = y < rim || y >= h - rim ? 60 : face;
        for (int x = 0; x < w; ++x) std::fill_n(rgba.begin() + (size_t(y) * size_t(w) + size_t(x)) * 4, 3, grey);
    }
    engine::Texture* texture = new engine::Texture();
    texture->initWithData(rgba.data(), engine::PixelFormat::RGBA8888, w, h, engine::Size(float(w), float(h)));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

// Pieces standing on a card of the window: a band wider than its panel and a portrait over its
// card's top stick out of them; a button on the panel's corner, a peg hung on its foot and a badge
// on the card's corner are placed so. Glyphs taller than the face inside a bar's rim are taller
// than the bar; a thin rim, and a plate of two halves, leave them room.
TEST_F(HostLayoutCheckTest, FindsPiecesPastTheirCardAndGlyphsPastARim) {
    launch();
    if (HasFatalFailure()) return;
    engine::Layer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    auto place = [](engine::Node* parent, engine::Node* node, float x, float y) {
        node->setPosition(engine::Point(x, y));
        parent->addChild(node);
        return node;
    };
    place(popup, block(880, 600), 480, 320);
    place(popup, block(700, 460), 480, 320);                // the panel: 130..830 x 90..550
    place(popup, block(720, 40), 480, 500);                 // 10 points past either side
    place(popup, block(300, 80), 330, 180);                 // a card: 180..480 x 140..220
    place(popup, block(80, 80), 240, 188);                  // 8 points over the card's top
    place(popup, block(60, 24), 470, 146);                  // a badge on the card's corner
    place(popup, block(40, 40), 700, 90);                   // a peg, half under the foot
    engine::MenuItemSprite* close = engine::MenuItemSprite::create(block(48, 48), block(48, 48));
    close->setPosition(engine::Point(830, 550));
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    popup->addChild(menu);
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::SticksOut),
              (std::vector<std::string>{
                  "sticks out | CQSelectServerLayer | Sprite | Sprite (10 points past the left edge, 10 points past the right edge)",
                  "sticks out | CQSelectServerLayer | Sprite | Sprite (8 points past the top edge)"}));

    // Glyphs 28 high: on a bar 40 high whose rims are 10 thick, on one with a rim of 2, on one
    // of two halves.
    struct Bar {
        int rim;
        bool halves;
        float y;
        const char* text;
    } bars[] = {{10, false, 440, u8"边框之内"}, {2, false, 380, u8"细边"}, {0, true, 320, u8"两半"}};
    for (const Bar& bar : bars) {
        // Two halves: a rim as thick as half the bar.
        engine::Sprite* plate = bar.halves ? rimmed(200, 40, 20, 200) : rimmed(200, 40, bar.rim, 200);
        place(popup, plate, 480, bar.y);
        engine::TtfLabel* words = engine::TtfLabel::create(bar.text, "", 28);
        place(popup, words, 480, bar.y);
    }
    const std::vector<std::string> taller = findingsOf(LayoutFinding::Kind::TallerThanPlate);
    ASSERT_EQ(taller.size(), 1u) << (taller.empty() ? "" : taller[0]);
    EXPECT_EQ(taller[0].find(u8"taller than its plate | CQSelectServerLayer | 边框之内 | Sprite (glyphs "), 0u) << taller[0];
    EXPECT_NE(taller[0].find("on a plate 20 points high inside its rim"), std::string::npos) << taller[0];
}

// A panel drawn by hand, that does not tell its box: half opaque, 600 x 400 from its origin.
class HandDrawnPanel : public engine::Node {
  public:
    static HandDrawnPanel* create() {
        auto* panel = new HandDrawnPanel();
        panel->init();
        panel->autorelease();
        return panel;
    }
    bool getDrawnBox(engine::Rect*) const override { return false; }
    void draw() override { m_pFace->draw(); }

  private:
    HandDrawnPanel() : m_pFace(block(600, 400)) {
        m_pFace->retain();
        m_pFace->setAnchorPoint(engine::Point(0, 0));
        m_pFace->setOpacity(128);
    }
    ~HandDrawnPanel() override { m_pFace->release(); }
    engine::Sprite* m_pFace;
};

// A fifth of a character hidden, though the text is hidden far less, is covered; a caption with
// nothing after it or under it on its card is an empty plate, as is a band that carries only a
// button at its end; a panel drawn by hand is the window's body and the figure under it shows
// through.
TEST_F(HostLayoutCheckTest, FindsAHiddenCharacterACaptionWithoutItsValueAndABareBand) {
    launch();
    if (HasFatalFailure()) return;
    engine::Node* screen = qorGameMgr::sharedGameMgr()->getLayer("CQSelectServerLayer");
    ASSERT_NE(screen, nullptr);
    engine::Layer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    auto place = [](engine::Node* parent, engine::Node* node, float x, float y) {
        node->setPosition(engine::Point(x, y));
        parent->addChild(node);
        return node;
    };
    place(popup, block(900, 600), 480, 320);
    // A long line whose last character runs under a list's panel, and one whose last character
    // the panel only grazes.
    engine::TtfLabel* line = label(popup, u8"一二三四五六七八九十", 0, 0);
    line->setAnchorPoint(engine::Point(0, 0.5f));
    line->setPosition(engine::Point(100, 520));
    engine::TtfLabel* grazed = label(popup, u8"一二三四五六七八九十", 0, 0);
    grazed->setAnchorPoint(engine::Point(0, 0.5f));
    grazed->setPosition(engine::Point(100, 380));
    const float end = 100 + line->getContentSize().width;
    engine::Sprite* list = block(300, 120);
    list->setAnchorPoint(engine::Point(0, 0.5f));
    place(popup, list, end - 8, 520);
    engine::Sprite* edge = block(300, 120);
    edge->setAnchorPoint(engine::Point(0, 0.5f));
    place(popup, edge, end - 2, 380);
    // Captions: on a plate with nothing after it; with its value after it; with its value
    // under it on its card; in a field the player types into.
    place(popup, block(300, 40), 250, 200);
    label(popup, u8"出售总价:", 250, 200);
    label(popup, u8"单价：", 600, 200);
    label(popup, "350", 660, 200);
    place(popup, block(300, 100), 600, 120);
    label(popup, u8"奖励：", 600, 150);
    label(popup, u8"金币+1300", 600, 120);
    // A band with only a close button at its end, and one with a tab in its middle.
    for (float y : {250.0f, 300.0f}) {
        place(popup, block(600, 40), 480, y);
        engine::MenuItemSprite* button = engine::MenuItemSprite::create(block(36, 36), block(36, 36));
        button->setPosition(engine::Point(y == 250.0f ? 760 : 480, y));
        engine::Menu* menu = engine::Menu::create(button, nullptr);
        menu->setPosition(engine::Point(0, 0));
        popup->addChild(menu);
    }

    const std::vector<std::string> covered = findingsOf(LayoutFinding::Kind::Covered);
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].find(u8"covered | CQSelectServerLayer | 一二三四五六七八九十 | Sprite ("), 0u) << covered[0];
    EXPECT_NE(covered[0].find("% of a character)"), std::string::npos) << covered[0];
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::EmptyPlate),
              (std::vector<std::string>{"empty plate | CQSelectServerLayer | Sprite | nothing on it ()",
                                        u8"empty plate | CQSelectServerLayer | 出售总价: | no value after it ()"}));

    // A window drawn by hand over a figure of the screen.
    for (engine::Node* child : std::vector<engine::Node*>(popup->getChildren())) child->removeFromParent();
    engine::Node* figure = place(screen, block(40, 60), 300, 300);
    label(figure, u8"路人甲", 20, 70);
    place(popup, HandDrawnPanel::create(), 180, 120);
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::ShowsThrough, u8"路人甲").size(), 1u);
}

// A ribbon whose own picture carries a word or a mark in its middle is not empty; one that is
// one colour, or carries only rules across its middle (the rims of a narrower band in it), is.
TEST_F(HostLayoutCheckTest, APlateWithAMarkOfItsOwnInItsPictureIsNotEmpty) {
    launch();
    if (HasFatalFailure()) return;
    engine::Layer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    engine::Sprite* body = block(900, 600);
    body->setPosition(engine::Point(480, 320));
    popup->addChild(body);
    // A red ribbon 200 x 40; with strokes of a dark mark across its middle, or with two rules
    // across its middle.
    auto ribbon = [](bool mark, bool rule) {
        const int w = 200, h = 40;
        std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool stroke = mark && x >= 60 && x < 140 && y >= 14 && y < 26 && (x / 4 % 3 == 0 || y == 19);
                const bool line = rule && (y == 12 || y == 27);
                unsigned char* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
                p[0] = stroke || line ? 40 : 200, p[1] = stroke || line ? 20 : 60, p[2] = stroke || line ? 10 : 50;
                p[3] = 255;
            }
        }
        engine::Texture* texture = new engine::Texture();
        texture->initWithData(rgba.data(), engine::PixelFormat::RGBA8888, w, h, engine::Size(w, h));
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        texture->release();
        return sprite;
    };
    const struct {
        bool mark, rule;
        float y;
    } ribbons[] = {{false, false, 500}, {true, false, 400}, {false, true, 300}, {true, true, 200}};
    for (const auto& one : ribbons) {
        engine::Sprite* sprite = ribbon(one.mark, one.rule);
        sprite->setPosition(engine::Point(480, one.y));
        popup->addChild(sprite);
    }
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::EmptyPlate),
              (std::vector<std::string>{"empty plate | CQSelectServerLayer | Sprite | nothing on it ()",
                                        "empty plate | CQSelectServerLayer | Sprite | nothing on it ()"}));
}

// A frame larger than its body leaves a strip where the text under it shows; a title under a
// page layer of its own popup (one that takes its touches, deep in the popup) is covered, not
// hidden as under a popup opened over it.
TEST_F(HostLayoutCheckTest, FindsAStripInsideAFrameAndATitleUnderItsOwnPage) {
    launch();
    if (HasFatalFailure()) return;
    engine::Node* screen = qorGameMgr::sharedGameMgr()->getLayer("CQSelectServerLayer");
    ASSERT_NE(screen, nullptr);
    engine::Layer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    popup->addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 128)), -1);
    // Under it: a text in the strip between the frame (a ring 10 wide) and the body, and one
    // under the body.
    label(screen, u8"缝里的字", 480, 490);
    label(screen, u8"底下的字", 480, 320);
    engine::Sprite* ring = shaped(600, 400, [](int x, int y) { return x < 10 || y < 10 || x >= 590 || y >= 390; });
    ring->setPosition(engine::Point(480, 320));
    popup->addChild(ring);
    engine::Sprite* body = block(540, 300);
    body->setPosition(engine::Point(480, 320));
    popup->addChild(body);
    // A title, and a page over its right half, in a layer deep in the popup that takes its touches.
    label(popup, u8"被页面盖住的标题", 480, 400);
    engine::Node* holder = engine::Node::create();
    popup->addChild(holder);
    engine::Layer* page = engine::Layer::create();
    page->setTouchMode(engine::Layer::TouchMode::OneByOne);
    page->setTouchEnabled(true);
    holder->addChild(page);
    engine::Sprite* sheet = block(200, 100);
    sheet->setPosition(engine::Point(580, 400));
    page->addChild(sheet);

    EXPECT_EQ(findingsOf(LayoutFinding::Kind::ShowsThrough, u8"缝里的字").size(), 1u);
    EXPECT_TRUE(findingsOf(LayoutFinding::Kind::ShowsThrough, u8"底下的字").empty());
    const std::vector<std::string> covered = findingsOf(LayoutFinding::Kind::Covered, u8"被页面盖住的标题");
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].find(u8"covered | CQSelectServerLayer | 被页面盖住的标题 | Sprite ("), 0u) << covered[0];
}

// The check reads the pixels the picture holds: called while the matrix stack holds a transform it
// finds what it finds on the picture, and its drawings give the picture back; a frame that holds
// another picture than the scene's is told.
TEST_F(HostLayoutCheckTest, ReadsThePixelsThePictureHolds) {
    launch();
    if (HasFatalFailure()) return;
    engine::Node* screen = qorGameMgr::sharedGameMgr()->getLayer("CQSelectServerLayer");
    ASSERT_NE(screen, nullptr);
    engine::Layer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    engine::Sprite* figure = block(40, 60);
    figure->setPosition(engine::Point(300, 300));
    screen->addChild(figure);
    label(figure, u8"路人甲", 20, 70);
    engine::Sprite* body = block(640, 420);
    body->setPosition(engine::Point(480, 320));
    body->setOpacity(128);
    popup->addChild(body);
    engine::Renderer::instance().setRasterEnabled(true);
    engine::Director::getInstance()->drawFrame();
    const std::vector<std::string> expected = findingsOf(LayoutFinding::Kind::ShowsThrough, u8"路人甲");
    ASSERT_EQ(expected.size(), 1u);

    engine::Director::getInstance()->drawFrame();
    engine::MatrixStack& stack = engine::MatrixStack::getInstance();
    stack.push();
    stack.translate(300, -200);
    double unread = 1.0;
    const std::vector<LayoutFinding> shifted = HostLayoutCheck::check(&unread);
    stack.pop();
    EXPECT_LE(unread, HostLayoutCheck::kUnreadShare);
    EXPECT_EQ(std::count_if(shifted.begin(), shifted.end(),
                            [](const LayoutFinding& f) {
                                return f.kind == LayoutFinding::Kind::ShowsThrough && f.label == u8"路人甲";
                            }),
              1);

    // A picture over the screen that the frame was not drawn with.
    engine::Director::getInstance()->drawFrame();
    engine::Sprite* later = block(400, 300);
    later->setPosition(engine::Point(480, 320));
    popup->addChild(later);
    HostLayoutCheck::check(&unread);
    EXPECT_GT(unread, 0.15);
}

TEST_F(HostLayoutCheckTest, TheAcceptedListHoldsWholeEntriesWithTheirReasons) {
    struct Case {
        const char* line;
        const char* error;  // empty: read
    } cases[] = {
        {"# a comment\n\ncovered | CQBagLayer | 说明 | Sprite ui/tab.png | the tab row at y 560", ""},
        {"covered | CQBagLayer | 说明 | Sprite ui/tab.png", "x:1: an entry has five fields"},
        {"covered | CQBagLayer | 说明 | Sprite ui/tab.png |  ",
         "x:1: the screen, what it is by and the reason"},
        {"hidden | CQBagLayer | 说明 | Sprite ui/tab.png | why", "x:1: unknown kind \"hidden\""},
        {"overlaid | CQLoginLayer | the heads-up layer | CQMainSceneLayer | why", ""},
    };
    for (const Case& c : cases) {
        LayoutAcceptedList list;
        std::string error;
        EXPECT_EQ(list.parse(c.line, "x", error), c.error[0] == '\0') << c.line;
        if (c.error[0] == '\0') {
            EXPECT_EQ(list.size(), 1u) << c.line;
        } else {
            EXPECT_EQ(error.find(c.error), 0u) << c.line << ": " << error;
        }
    }
    LayoutAcceptedList list;
    std::string error;
    ASSERT_TRUE(
        list.parse("covered | CQBagLayer | 说明 | Sprite ui/tab.png | the tab row at y 560\n", "x", error));
    LayoutFinding finding{LayoutFinding::Kind::Covered, "CQBagLayer", "说明", "Sprite ui/tab.png",
                          "40% of its box"};
    EXPECT_TRUE(list.accepts(finding));
    finding.kind = LayoutFinding::Kind::Cut;
    EXPECT_FALSE(list.accepts(finding));

    // An entry holds only the sides it names, as deep as it bounds them; one without sides holds
    // only findings that name none.
    ASSERT_TRUE(list.parse("cut | xpMall | ui/a.png | the clip of qorUiScrollLayer | top, bottom up to 20 | the chain\n"
                           "sticks out | xpMall | ui/b.png | Sprite | the band\n",
                           "x", error))
        << error;
    struct Side {
        LayoutFinding::Kind kind;
        const char* text;
        const char* detail;
        bool accepted;
    } sides[] = {
        {LayoutFinding::Kind::Cut, "ui/a.png", "4 points past the top edge", true},
        {LayoutFinding::Kind::Cut, "ui/a.png", "12 points past the bottom edge, 300 points past the top edge", true},
        {LayoutFinding::Kind::Cut, "ui/a.png", "15 points past the right edge", false},
        {LayoutFinding::Kind::Cut, "ui/a.png", "4 points past the top edge, 15 points past the right edge", false},
        {LayoutFinding::Kind::Cut, "ui/a.png", "25 points past the bottom edge", false},
        {LayoutFinding::Kind::SticksOut, "ui/b.png", "", true},
        {LayoutFinding::Kind::SticksOut, "ui/b.png", "3 points past the left edge", false},
        // A text that ends in a blank is held by the entry that names it.
        {LayoutFinding::Kind::SticksOut, "ui/b.png ", "", true},
    };
    for (const Side& side : sides) {
        const LayoutFinding one{side.kind, "xpMall", side.text,
                                side.kind == LayoutFinding::Kind::Cut ? "the clip of qorUiScrollLayer" : "Sprite",
                                side.detail};
        EXPECT_EQ(list.accepts(one), side.accepted) << side.text << ": " << side.detail;
    }
    EXPECT_FALSE(list.parse("cut | xpMall | ui/a.png | the clip | middle | why\n", "x", error));
    EXPECT_EQ(error.find("x:1: sides are left, right, top or bottom"), 0u) << error;
}

TEST_F(HostLayoutCheckTest, ARunFailsOnAFindingTheAcceptedListDoesNotHold) {
    buildScene();
    if (HasFatalFailure()) return;
    const std::string accepted = m_tFolder.path() + "accepted.txt";
    std::ofstream(accepted) << "# one of them\ncovered | Node | 被盖住 | Sprite | drawn over it\n";
    HostOptions run = options("look\n");
    run.layoutAcceptedPath = accepted;
    Host host(run);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(host.run(), 1);
    const std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(host.layoutFindings(), 8);
    EXPECT_EQ(host.unacceptedLayoutFindings(), 7);
    EXPECT_NE(printed.find("run.script:1: 7 layout findings (1 accepted): "), std::string::npos) << printed;
    EXPECT_EQ(printed.find(u8"\"被盖住\""), std::string::npos) << printed;
    EXPECT_NE(printed.find(u8"\"出了边框\" cut by the frame: 24 points past the right edge"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("7 layout findings are not in the accepted list " + accepted), std::string::npos)
        << printed;
}

// The console names a piece found three times once, with its count and its first details; the log
// has every finding.
TEST_F(HostLayoutCheckTest, TheConsoleNamesEachPieceOnceWithItsCount) {
    launch();
    if (HasFatalFailure()) return;
    for (float y : {500.0f, 400.0f, 300.0f}) label(m_pHolder, u8"出了边框", 945 + (500 - y) / 20, y);
    Host host(options("look\n"));
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(host.run(), 0);
    const std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(host.layoutFindings(), 3);
    EXPECT_NE(printed.find(u8"run.script:1: 3 layout findings: Node: \"出了边框\" cut by the frame \u00d73: 24 points past "
                           u8"the right edge, 29 points past the right edge, \u2026"),
              std::string::npos)
        << printed;
}

}  // namespace

// Rows of cells and column heads: a row of slots laid on a panel (a picture of its own, or one
// painted on a backdrop) and run past its foot sticks out of it, where the same row inside a panel
// does not; a row of reward cells with an item on each
// and no word on or by them is an empty plate, where one with a count on each is not; a column
// head with nothing under it while the heads beside it head their cells is an empty plate.
TEST_F(HostLayoutCheckTest, FindsARowPastItsPanelRewardsWithoutWordsAndAnEmptyColumn) {
    launch();
    if (HasFatalFailure()) return;
    engine::Layer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    auto place = [](engine::Node* parent, engine::Node* node, float x, float y) {
        node->setPosition(engine::Point(x, y));
        parent->addChild(node);
        return node;
    };
    place(popup, rimmed(920, 620, 4, 120), 480, 320);
    // Two panels 100..300 x 160..400 and 340..540 x 160..400 (from the foot), each with a row of
    // three slots 60 wide, 2 apart: the first row's top 10 points into its panel's foot, the
    // second inside its panel.
    for (float x : {200.0f, 440.0f}) {
        place(popup, block(200, 240), x, 280);
        for (int k = -1; k <= 1; ++k)
            place(popup, rimmed(60, 60, 3, 90), x + k * 62.0f, x < 300 ? 140.0f : 230.0f);
    }
    // A backdrop 90..310 x 420..620 with a panel painted on its upper half (a rim line at 520), and
    // a row of slots whose top stands 10 points on that panel.
    std::vector<unsigned char> rgba(220 * 200 * 4, 255);
    for (int y = 0; y < 200; ++y) {
        const unsigned char grey = y < 100 ? 200 : y < 102 ? 60 : 150;
        for (int x = 0; x < 220; ++x) std::fill_n(rgba.begin() + (size_t(y) * 220 + size_t(x)) * 4, 3, grey);
    }
    engine::Texture* texture = new engine::Texture();
    texture->initWithData(rgba.data(), engine::PixelFormat::RGBA8888, 220, 200, engine::Size(220, 200));
    engine::Sprite* backdrop = engine::Sprite::createWithTexture(texture);
    texture->release();
    place(popup, backdrop, 200, 520);
    for (int k = -1; k <= 1; ++k) place(popup, rimmed(60, 60, 3, 90), 200 + k * 62.0f, 500);
    const std::string past =
        "sticks out | CQSelectServerLayer | Sprite | Sprite (a row of 3, 50 points past the bottom edge)";
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::SticksOut), (std::vector<std::string>{past, past}));

    // Reward cells at 600..790 x 40..100 with an item each and nothing else, and a row at
    // 600..790 x 180..240 with a count on each.
    for (float y : {70.0f, 210.0f}) {
        for (int k = -1; k <= 1; ++k) {
            engine::Node* cell = place(popup, rimmed(60, 60, 3, 90), 695 + k * 66.0f, y);
            place(cell, block(36, 36), 30, 30);
            if (y > 100) label(cell, "x5", 44, 12);
        }
    }
    // Column heads with their cells, the last with none under it.
    const float xs[] = {560, 660, 760, 860};
    const char* heads[] = {u8"排名", u8"名称", u8"等级", u8"称号"};
    for (int c = 0; c < 4; ++c) {
        label(popup, heads[c], xs[c], 560);
        if (c < 3) {
            for (int r = 0; r < 3; ++r) label(popup, std::to_string(r + c).c_str(), xs[c], 520 - r * 36.0f);
        }
    }
    EXPECT_EQ(findingsOf(LayoutFinding::Kind::EmptyPlate),
              (std::vector<std::string>{
                  "empty plate | CQSelectServerLayer | Sprite | no name or count (a row of 3)",
                  u8"empty plate | CQSelectServerLayer | 称号 | no cell under it ()"}));
}
