// Fixture for the chat expression and rich-text tests: the widget-picture
// fixture with the test fixtures as a search folder, which holds the code list
// "ui/chat/expression/expression.json" (codes 1 and 12), their strips, the
// channel badges and a VIP badge; the code list is loaded afresh.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/klib/KChatExpression.h"

namespace klibtest {

class KChatFixture : public widgettest::WidgetPictureFixture {
  protected:
    void SetUp() override {
        WidgetPictureFixture::SetUp();
        engine::Files::getInstance().addSearchPath(TEST_FIXTURES_DIR);
        KChatExpression::mExpressionInfos.clear();
        KChatExpression::loadExpressionInfo();
    }
    void TearDown() override {
        KChatExpression::mExpressionInfos.clear();
        engine::Files::getInstance().removeAllSearchPaths();
        WidgetPictureFixture::TearDown();
    }
};

}  // namespace klibtest
