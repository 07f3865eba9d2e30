// Fixture for the chat expression and rich-text tests: the widget-picture
// fixture with the test fixtures as a search folder, which holds the code list
// "ui/chat/expression/expression.json" (codes 1 and 12 and an empty entry),
// their strips, the channel badges and a VIP badge; the code list is loaded
// afresh. useChatFixtures(true) puts the folder "ui/chat/twelve" of the
// fixtures first, whose own code list names the twelve codes 1 to 12.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/klib/KChatExpression.h"

namespace klibtest {

inline void useChatFixtures(bool twelveCodes = false) {
    engine::Files& files = engine::Files::getInstance();
    if (twelveCodes) files.addSearchPath(std::string(TEST_FIXTURES_DIR) + "/ui/chat/twelve");
    files.addSearchPath(TEST_FIXTURES_DIR);
    KChatExpression::mExpressionInfos.clear();
    KChatExpression::loadExpressionInfo();
}

inline void dropChatFixtures() {
    KChatExpression::mExpressionInfos.clear();
    engine::Files::getInstance().removeAllSearchPaths();
}

class KChatFixture : public widgettest::WidgetPictureFixture {
  protected:
    void SetUp() override {
        WidgetPictureFixture::SetUp();
        useChatFixtures();
    }
    void TearDown() override {
        dropChatFixtures();
        WidgetPictureFixture::TearDown();
    }
};

}  // namespace klibtest
