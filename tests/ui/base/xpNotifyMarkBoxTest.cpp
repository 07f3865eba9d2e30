// The help box: its closing rules, the paragraph layout and the scrolling text.
#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpNotifyMarkBox.h"

namespace {

// The array gets its full length first and is then filled by index; an empty list gives an array
// of length zero.
DynArray<std::string> linesOf(std::initializer_list<std::string> texts) {
    DynArray<std::string> lines(static_cast<int>(texts.size()));
    int i = 0;
    for (const std::string& text : texts) lines[i++] = text;
    return lines;
}

const std::string kOneRow = u8"<cFF0000>天赋点</c>每级一点。";
// Long enough to need a second row at the help box's text width; the stacking test checks that it
// does.
const std::string kTwoRows = u8"每个天赋有等级上限，前一层天赋投入足够点数后才能解锁下一层的天赋。";

class xpNotifyMarkBoxTest : public popuptest::PopupFixture {
  protected:
    xpNotifyMarkBox* openBox(DynArray<std::string> lines) {
        xpNotifyMarkBox* box = xpNotifyMarkBox::create(lines);
        box->setPosition(480, 320);
        scene()->addChild(box);
        seconds(0.5f);
        return box;
    }
    // Picks the rich texts out of the scroll layer's children by type and keeps child order, which
    // the layout checks take as the order from top to bottom.
    static std::vector<qorHyperTextLayer*> paragraphs(xpNotifyMarkBox* box) {
        std::vector<qorHyperTextLayer*> found;
        for (engine::Node* child : box->getScrollLayer()->getChildren())
            if (qorHyperTextLayer* text = dynamic_cast<qorHyperTextLayer*>(child)) found.push_back(text);
        return found;
    }
};

TEST_F(xpNotifyMarkBoxTest, ClosesOnlyForATouchThatBeginsAndEndsOutsideTheFrame) {
    struct Case {
        const char* name;
        engine::Point from;
        engine::Point to;
        bool closes;
    };
    // Both outside points lie 420 pixels to the side of the box's position, well past half of the
    // frame's 460 width.
    const engine::Point outside(60, 60), inside(480, 320), outsideToo(900, 600);
    const Case cases[] = {
        {"out, out", outside, outsideToo, true},
        {"out, in", outside, inside, false},
        {"in, out", inside, outside, false},
        {"in, in", inside, inside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xpNotifyMarkBox* box = openBox(linesOf({kOneRow}));
        box->retain();
        down(c.from.x, c.from.y);
        up(c.to.x, c.to.y);
        EXPECT_EQ(box->isClosing(), c.closes);
        seconds(0.25f);
        // Only the first case leaves the box without a parent. In the other three it is still in
        // the scene after the same wait, so it is removed by hand before the next case opens its
        // own.
        EXPECT_EQ(box->getParent() == nullptr, c.closes);
        if (box->getParent() != nullptr) box->removeFromParent();
        box->release();
    }
    // The counter is not reset between the cases, so zero here covers all four touches, including
    // the one that closed the box.
    EXPECT_EQ(m_pBelow->m_nTouches, 0) << "nothing beneath the box reacts";
}

TEST_F(xpNotifyMarkBoxTest, TitledFrameWithoutACloseButton) {
    // With no lines the frame, panel, title and scroll layer are still built; only the paragraphs
    // are absent.
    xpNotifyMarkBox* box = xpNotifyMarkBox::create(DynArray<std::string>(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), engine::Size(460, 305));
    engine::NineSliceSprite* panel = box->getTextPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(438, 239));
    EXPECT_EQ(panel->getPosition(), engine::Point(230, 13));
    engine::BitmapFontLabel* title = nullptr;
    for (engine::Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) title = label;
    ASSERT_NE(title, nullptr);
    // 219 is half the panel's width of 438, and 251 is 12 above its height of 239, so the title
    // sits centred over the panel's top edge.
    EXPECT_EQ(title->getPosition(), engine::Point(219, 251));
    EXPECT_GT(title->getContentSize().width, 0) << "the title's glyphs are in the font";
    EXPECT_TRUE(paragraphs(box).empty());
    EXPECT_EQ(box->getScrollLayer()->getClipSize(), engine::Size(423, 211));
    EXPECT_EQ(box->getScrollLayer()->getPosition(), engine::Point(15, 14));
}

TEST_F(xpNotifyMarkBoxTest, ParagraphsStackFromTheTopWithTenPixelsBetweenThem) {
    xpNotifyMarkBox* box = openBox(linesOf({kOneRow, kTwoRows, kOneRow}));
    std::vector<qorHyperTextLayer*> texts = paragraphs(box);
    ASSERT_EQ(texts.size(), 3u);
    const float row = texts[0]->getContentSize().height;
    EXPECT_EQ(texts[2]->getContentSize().height, row);
    EXPECT_GT(texts[1]->getContentSize().height, 1.5f * row) << "the middle paragraph has two rows";
    // Starts at the scroll layer's clip height. The anchor (0, 1) makes each position the
    // paragraph's top left corner, so the stack grows downwards from 211.
    float top = 211;
    for (qorHyperTextLayer* text : texts) {
        EXPECT_EQ(text->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(text->getPosition(), engine::Point(0, top));
        EXPECT_EQ(text->getTextColor(), engine::Color3(55, 55, 55));
        // The next top is cut to a whole number at every step, not once at the end: a height of
        // 20.5 would take 211 to 180.5 and then to 180, and the paragraph after it starts from
        // 180.
        top = static_cast<float>(static_cast<int>(top - text->getContentSize().height - 10));
    }
}

TEST_F(xpNotifyMarkBoxTest, ADragInsideTheFrameScrollsTheText) {
    DynArray<std::string> lines(10);
    // Ten two-row paragraphs are meant to overfill the 211 pixel clip, so that there is text to
    // scroll.
    for (int i = 0; i < 10; ++i) lines[i] = kTwoRows;
    xpNotifyMarkBox* box = openBox(lines);
    qorHyperTextLayer* first = paragraphs(box).front();
    const float before = first->getPositionY();
    qorUiScrollLayer* scroll = box->getScrollLayer();
    engine::Point at = scroll->convertToWorldSpace(engine::Point(200, 100));
    down(at.x, at.y);
    // Six moves of 10 pixels, with a frame after each, make a drag of 60. The check asks for more
    // than 30, which leaves room for the scrolling to lag behind the finger.
    for (int i = 1; i <= 6; ++i) {
        move(at.x, at.y + 10 * i);
        frames(1);
    }
    EXPECT_GT(first->getPositionY(), before + 30) << "the text follows the finger up";
    up(at.x, at.y + 60);
    seconds(0.1f);
    // The touch began inside the frame, so its release must not count as the outside touch that
    // closes the box.
    EXPECT_FALSE(box->isClosing());
}

}  // namespace
