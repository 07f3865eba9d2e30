/*
 * Builds the menu items of the illusion copy windows and the hint motion of the arrows. Each
 * builder picks pictures, callback and tag and goes through textButton or pictureButton, which
 * both end in tagged. The tag is what links a pressed item to its operation:
 * huanxiangLayer::onClickDown switches on it, so a tag and its case there must change together.
 */
#include "ui/copy/huanxiangButtons.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"

namespace {

const char* const kSideImage = "ui/n_gongyong/n_jiemian03.png";
const char* const kEnterImage = "ui/n_gongyong/n_jiemian20.png";
const char* const kEnterPressedImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kHelpImage = "ui/kuang/ui_kuang27.png";
const char* const kChestImage = "ui/n_fubeng/n_huanxiangzhisen12.png";
const char* const kHiddenCopyImage = "ui/n_fubeng/n_huanxiangzhisen11.png";
const char* const kMainFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kSideFont = "ui/n_fnt_font/anniu2.fnt";

// Passes a null item through, so a builder returns null when its item could not be made.
engine::MenuItemSprite* tagged(engine::MenuItemSprite* item, int tag) {
    if (item != nullptr) item->setTag(tag);
    return item;
}

// The caption goes through atu_rtBuf here, so the builders pass it as written and must not convert
// it first.
engine::MenuItemSprite* textButton(const char* normal, const char* selected, const char* disabled,
                                   const char* caption, const char* font,
                                   const engine::ObjectCallback& callback, int tag) {
    return tagged(CQCommonClass::createMenuItemForButton(
                      normal, selected, disabled, qorUtil::atu_rtBuf(caption), font, callback, false, 0, 1),
                  tag);
}

engine::MenuItemSprite* pictureButton(const char* image, const engine::ObjectCallback& callback, int tag) {
    CQCommonNodeCreate factory(image, image, image, 0);
    return tagged(CQCommonClass::qorCreateMenuItemForButton(&factory, callback, true), tag);
}

}  // namespace

using namespace huanxiangButtons;

engine::MenuItemSprite* createBT_XUKONGBAOWU(const engine::ObjectCallback& callback) {
    return textButton(kSideImage, kSideImage, kSideImage, "虚空宝库", kSideFont, callback, kStoreTag);
}

engine::MenuItemSprite* createBT_ENTER(const engine::ObjectCallback& callback) {
    return textButton(kEnterImage, kEnterPressedImage, kEnterPressedImage, "进入", kMainFont, callback,
                      kEnterTag);
}

engine::MenuItemSprite* createBT_HELP(const engine::ObjectCallback& callback) {
    return pictureButton(kHelpImage, callback, kHelpTag);
}

// An item id of 0 still leaves the chest enabled; a negative one such as -1 disables it.
engine::MenuItemSprite* createBT_BAOXIAN(int rewardItemId, const engine::ObjectCallback& callback) {
    engine::MenuItemSprite* item = pictureButton(kChestImage, callback, kChestTag);
    if (item != nullptr && rewardItemId < 0) item->setEnabled(false);
    return item;
}

engine::MenuItemSprite* createBT_YINCANFUBENG(const engine::ObjectCallback& callback) {
    return pictureButton(kHiddenCopyImage, callback, kHiddenCopyTag);
}

engine::MenuItemSprite* createBT_SHIGUANGFENGXI(const engine::ObjectCallback& callback) {
    return textButton(kSideImage, kSideImage, kSideImage, "时空裂隙", kSideFont, callback, kFreeChoiceTag);
}

engine::MenuItemSprite* createBT_SHIKONGSAIZI(const engine::ObjectCallback& callback) {
    return textButton(kEnterImage, kEnterImage, kEnterImage, "随机幻象", kMainFont, callback, kRandomTag);
}

// Borrows the enter button's pressed picture for all three states, as the end button does, so
// replacing that picture changes all three buttons.
engine::MenuItemSprite* createBT_FUHUO(const engine::ObjectCallback& callback) {
    return textButton(kEnterPressedImage, kEnterPressedImage, kEnterPressedImage, "复活", kMainFont, callback,
                      kReviveTag);
}

engine::MenuItemSprite* createBT_JIESHUTIAOZHAN(const engine::ObjectCallback& callback) {
    return textButton(kEnterPressedImage, kEnterPressedImage, kEnterPressedImage, "结束挑战", kMainFont,
                      callback, kEndTag);
}

// A spawn lasts as long as its longest part: the moves and the pause take 0.3 + 0.3 + 0.2 = 0.8 s
// while the fade ends at 0.5 s, so the arrow stays faded out for the last 0.3 s of a round. The
// two moves cancel out (+10, then -10), which keeps the arrow from drifting over the endless
// rounds.
engine::Action* createArrowAction(bool right) {
    const float d = right ? 10.0f : -10.0f;
    return engine::RepeatForever::create(
        engine::Spawn::create(engine::FadeOut::create(0.5f),
                              engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Point(d, 0)),
                                                       engine::MoveBy::create(0.3f, engine::Point(-d, 0)),
                                                       engine::Delay::create(0.2f))));
}
