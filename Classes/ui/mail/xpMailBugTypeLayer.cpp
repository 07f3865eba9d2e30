/*
 * Builds a board with three report-type buttons and hands the number of the pressed one to a
 * callback given at creation. create runs init, which stacks the buttons and registers each with
 * the virtual menu of the base layer. A press comes back through onClick_DownBugItem, which reads
 * the type from the item's tag. A choice and a touch ending off the board both finish in close,
 * which takes the layer out of its parent.
 */
#include "ui/mail/xpMailBugTypeLayer.h"

#include <cmath>

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeSprite.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/mail/xpMailContentNode.h"
#include "ui/mail/xpMailGMContentNode.h"
#include "ui/mail/xpMailSprites.h"

namespace {

// The type's name at the middle of the picture.
void addName(engine::Sprite* picture, int index) {
    engine::BitmapFontLabel* name = engine::BitmapFontLabel::create(
        qorUtil::atu_rtBuf(xpMailGMContentNode::bugTypeText(index)), xpMailBugTypeLayer::kTypeFont);
    if (name == nullptr) return;
    const engine::Size size = picture->getContentSize();
    name->setPosition(engine::Point(size.width / 2, size.height / 2));
    picture->addChild(name);
}

}  // namespace

xpMailBugTypeLayer* xpMailBugTypeLayer::create(const ChooseCallback& choose) {
    xpMailBugTypeLayer* picker = new xpMailBugTypeLayer();
    if (!picker->init(choose)) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

bool xpMailBugTypeLayer::init(const ChooseCallback& choose) {
    if (!qorUiMenuScreenLayer::init()) return false;
    setTouchEnabled(true, false);
    m_fnChoose = choose;
    m_pBugTypeBg = xpMailPlaceSprite(this, kBoardImage, engine::Point(1, 1), engine::Point(0, 0));
    if (m_pBugTypeBg == nullptr) return false;
    const engine::Size board = m_pBugTypeBg->getContentSize();
    // y is the top edge of the next button. With a board 200 high and buttons 50 high the tops
    // fall at 180, 124 and 68.
    float y = std::trunc(board.height - 20);
    for (int i = 0; i < 3; ++i) {
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            nullptr, nullptr, nullptr, engine::ObjectCallback(this, &xpMailBugTypeLayer::onClick_DownBugItem));
        item->setAnchorPoint(engine::Point(0.5f, 1));
        item->setPosition(engine::Point(board.width / 2, y));
        // Types run from 1 to 3, not from 0. This call also gives the item its size, which the
        // step to the next y reads below.
        setBugTpyeItem(item, xpMailContentNode::kButtonImage, i + 1);
        m_pBugTypeBg->addChild(item);
        getVirtualMenu()->addItem(item);
        y = std::trunc(y - item->getContentSize().height - 6);
    }
    return true;
}

void xpMailBugTypeLayer::setBugTpyeItem(engine::MenuItemSprite* item, const char* image, int index) {
    if (item == nullptr) return;
    engine::Sprite* normal = engine::Sprite::create(image);
    qorSpeSprite* selected = qorSpeSprite::create(image);
    if (normal != nullptr) addName(normal, index);
    if (selected != nullptr) {
        selected->setShaderType(CQCommonClass::kLightShader);
        selected->setScale(1.1f);
        addName(selected, index);
    }
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    if (normal != nullptr) item->setContentSize(normal->getContentSize());
    item->setTag(index);
    CQCommonClass::addjustMenuItem(item);
}

void xpMailBugTypeLayer::close() {
    // Without a parent this does nothing, so a second close is harmless.
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
}

void xpMailBugTypeLayer::onClick_DownBugItem(engine::Object* item) {
    auto* chosen = dynamic_cast<engine::Node*>(item);
    // The choice is handed on before closing, since leaving the parent may drop the last reference
    // to the picker.
    if (chosen != nullptr && m_fnChoose) m_fnChoose(chosen->getTag());
    close();
}

void xpMailBugTypeLayer::onReturn(engine::Object* /*sender*/) {
    close();
}

void xpMailBugTypeLayer::touchEnded(engine::Touch* touch) {
    qorUiMenuScreenLayer::touchEnded(touch);
    // The base call above may already have run a button's callback and closed the picker; the
    // missing parent shows that.
    if (getParent() == nullptr || touch == nullptr || m_pBugTypeBg == nullptr) return;
    if (!m_pBugTypeBg->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) onReturn(nullptr);
}
