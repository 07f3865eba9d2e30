#include "ui/legacy/TestHyperTextLayer.h"

#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// A coloured name, a line of talk and a reward line (GBK), in colours that
// read on the box's pale panel.
const char* const kSample =
    "<c9a5a00>[村长]</c>：勇士，北边的森林里出现了一群野狼，请去消灭它们。\n"
    "完成后可得到<c1e7b1e>经验 500</c>和<c1e5aa0>金币 200</c>。";
// The text hangs from this far below the box's top: on the panel, which
// starts 75 below it, clear of the title strip and the dark band.
constexpr float kTextTop = 100;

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
    m_pText->setTextColor(engine::Color3(51, 12, 6));
    m_pText->setPosition(engine::Point(70, kHeight - kTextTop));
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
