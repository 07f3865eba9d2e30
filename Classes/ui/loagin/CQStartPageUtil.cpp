/*
 * Puts the loading pictures on a parent node and settles which area server address the login data
 * holds. The functions keep no state of their own: pictures go to the parent passed in, the
 * address into the shared CQDataGlobal. addFramedBar gets its bar from createBar and places it by
 * the frame's box.
 */
#include "ui/loagin/CQStartPageUtil.h"

#include "engine/sprite/Sprite.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataGlobal.h"

namespace CQStartPage {

// Null when the bar cannot be created or initWith refuses it, so the result has to be tested
// before use.
qorUiProgessBar* createBar(float backgroundLength, float barLength) {
    qorUiProgessBar* bar = qorUiProgessBar::create();
    if (bar == nullptr || !bar->initWith("ui/loading/ui_loading03_282x27.png", backgroundLength,
                                         "ui/loading/ui_loading01_280x25.png", barLength, engine::Point(1, 0))) {
        return nullptr;
    }
    bar->setIsAutoRun(true);
    bar->setPercent(0);
    return bar;
}

void takeAreaServerFromDns() {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // Outside a release build an address that is already set stays; a release build replaces it
    // every time.
    if (login->getAppInfo()->isReleaseVersion() || login->getGameAreaServer().empty()) {
        login->setGameAreaServer(qorNetResMgr::sharedResMgr()->getGameHttpAddr());
    }
}

void addStartImage(engine::Node* parent) {
    const engine::Size window = qorUtil::getWinSize();
    engine::Sprite* picture = engine::Sprite::create(qorUtil::getFpPngFullPath());
    if (picture != nullptr) {
        picture->setRotation(-90);
        picture->setPosition(engine::Point(window.width / 2, window.height / 2));
        parent->addChild(picture);
    }
}

FramedBar addFramedBar(engine::Node* parent, const engine::Point& at) {
    FramedBar pieces;
    pieces.frame = qorScale2Sprite::create("ui/loading/ui_loading04_564x72.png", qorScale2Sprite::kHorizontal);
    if (pieces.frame != nullptr) {
        pieces.frame->setLength(564);
        pieces.frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        pieces.frame->setPosition(at);
        parent->addChild(pieces.frame);
    }
    // Read only after the anchor and position are set, because the box depends on both. Without a
    // frame an empty box at the point stands in: for (480, 100) the bar goes to (480, 92) and the
    // shine to (480, 99).
    const engine::Rect box = pieces.frame != nullptr ? pieces.frame->boundingBox() : engine::Rect(at.x, at.y, 0, 0);
    const engine::Point barAt(box.getMidX(), box.getMaxY() - 8);
    pieces.bar = createBar(282, 280);
    if (pieces.bar != nullptr) {
        pieces.bar->setPosition(barAt);
        parent->addChild(pieces.bar);
    }
    qorScale2Sprite* shine = qorScale2Sprite::create("ui/loading/ui_loading02_277x12.png", qorScale2Sprite::kHorizontal);
    if (shine != nullptr) {
        shine->setLength(277);
        shine->setPosition(engine::Point(barAt.x, barAt.y + 7));
        parent->addChild(shine);
    }
    // The shine is not handed back; only the frame and the bar can be reached through the result,
    // and either may be null.
    return pieces;
}

}  // namespace CQStartPage
