/*
 * Builds a small network notice from a background picture, a line of text and an OK button, and
 * closes it on the button's callback.
 */
#include "scene/qorAppErrorLayer.h"

#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiButton.h"

qorAppErrorLayer* qorAppErrorLayer::create() {
    qorAppErrorLayer* layer = new qorAppErrorLayer();
    // The layer is not yet in the autorelease pool here, so a failed one can be deleted directly.
    // Autorelease comes only after both steps have succeeded.
    if (!layer->init() || !layer->initLayer()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void qorAppErrorLayer::onEnter() {
    qorUiTouchLayer::onEnter();
}

void qorAppErrorLayer::onExit() {
    qorUiTouchLayer::onExit();
}

bool qorAppErrorLayer::initLayer() {
    // Each part is added only if it could be made; a part that fails is left out and initLayer
    // still returns true.
    if (engine::Sprite* background = engine::Sprite::create("ui/login/login_error_bg.png")) {
        addChild(background);
    }
    if (engine::TtfLabel* text = engine::TtfLabel::create(qorUtil::atu_rtBuf("你的网络实在太差了"),
                                                          qorUtil::getFontNameChinese(), 30)) {
        text->setPosition(engine::Point(0, 0));
        addChild(text);
    }
    if (qorUiButton* ok = qorUiButton::create("ui/login/login_error_ok.png", nullptr, nullptr,
                                              engine::ObjectCallback(this, &qorAppErrorLayer::onClickDown))) {
        ok->setPosition(engine::Point(0, -40));
        addChild(ok);
    }
    setTouchEnabled(true, false);
    return true;
}

void qorAppErrorLayer::onClickDown(engine::Object* /*item*/) {
    // Leaving the parent may drop the last reference, so nothing may touch the layer after this
    // call.
    removeFromParentAndCleanup(true);
}
