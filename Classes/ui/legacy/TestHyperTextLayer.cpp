#include "ui/legacy/TestHyperTextLayer.h"

#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// A coloured name, a line of talk and a reward line (GBK).
const char* const kSample =
    "<cffd700>[村长]</c>：勇士，北边的森林里出现了一群野狼，请你去消灭它们。"
    "完成后可得到<c00ff00>经验 500</c>和<c00c0ff>金币 200</c>。";

}  // namespace

TestHyperTextLayer* TestHyperTextLayer::create() {
    return qorNewInitedLayer<TestHyperTextLayer>();
}

bool TestHyperTextLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    if (engine::Node* bg = qorUtil::createMessageBoxBg(kWidth, kHeight)) addChild(bg);
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point((win.width - kWidth) / 2, (win.height - kHeight) / 2));
    m_pText = qorHyperTextLayer::create(qorUtil::atu_rtBuf(kSample), 500, qorUtil::getFontNameChinese(), 18, false);
    m_pText->setPosition(engine::Point(70, kHeight - 60));
    addChild(m_pText);
    return true;
}

void TestHyperTextLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, true);
}

void TestHyperTextLayer::onExit() {
    qorUiTouchLayer::onExit();
}
