// The remembering list box: each touch event stores its world point, then the
// list box handles it as usual.
#include <gtest/gtest.h>

#include "ui/base/ListBoxFixture.h"
#include "ui/klib/KqorUiListBox.h"

namespace {

// Adds no set-up of its own. The surface, the row helper and the activation log the test reads
// come from the shared list box fixture.
class KqorUiListBoxTest : public widgettest::ListBoxFixture {};

}  // namespace

TEST_F(KqorUiListBoxTest, RemembersEachTouchPointAndStillActivatesItems) {
    KqorUiListBox* list = KqorUiListBox::createWithItems({});
    ASSERT_NE(list, nullptr);
    list->setPosition(100, 100);
    list->setClipPosition(engine::Point(0, 0));
    list->setClipContentSize(engine::Size(200, 200));
    for (int i = 0; i < 3; ++i) list->addItem(makeRow(i));
    list->alignItemsVerticallyWithPadding(0, true);
    scene()->addChild(list, 1);
    frames(1);
    engine::Surface* surface = engine::Surface::getInstance();
    // The surface takes y measured from the top of the 640-high window, while the stored point is
    // measured from the bottom, so world y 275 is sent as 640 - 275 = 365.
    surface->handleTouchesBegin(1, 175, 640 - 275);
    EXPECT_EQ(list->getTouchPt(), engine::Point(175, 275));
    surface->handleTouchesMove(1, 176, 640 - 276);
    EXPECT_EQ(list->getTouchPt(), engine::Point(176, 276));
    surface->handleTouchesEnd(1, 176, 640 - 276);
    EXPECT_EQ(list->getTouchPt(), engine::Point(176, 276));
    // A separate tap, since the sequence above proves only the stored point.
    tap(175, 275);
    EXPECT_NE(m_pLog->m_strLog.find("!0"), std::string::npos);
}
