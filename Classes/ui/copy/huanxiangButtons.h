// The buttons of the illusion copy windows. Each builder makes a menu item
// that calls back to the given callback and carries its button's tag, which
// the controller maps to the button's operation; and the arrows' endless hint.
#pragma once

#include "engine/base/Callback.h"

namespace engine {
class Action;
class MenuItemSprite;
}  // namespace engine

namespace huanxiangButtons {

// The tags, in the order of the controller's button operations.
enum Tag {
    kStoreTag = 0,
    kEnterTag = 1,
    kHelpTag = 2,
    kChestTag = 3,
    kHiddenCopyTag = 4,
    kFreeChoiceTag = 5,
    kRandomTag = 6,
    kReviveTag = 7,
    kEndTag = 8,
};

}  // namespace huanxiangButtons

// "虚空宝库", the illusion copy store.
engine::MenuItemSprite* createBT_XUKONGBAOWU(const engine::ObjectCallback& callback);
// "进入".
engine::MenuItemSprite* createBT_ENTER(const engine::ObjectCallback& callback);
engine::MenuItemSprite* createBT_HELP(const engine::ObjectCallback& callback);
// The chapter's reward chest, disabled when rewardItemId is negative (no chest to take).
engine::MenuItemSprite* createBT_BAOXIAN(int rewardItemId, const engine::ObjectCallback& callback);
// The hidden copy.
engine::MenuItemSprite* createBT_YINCANFUBENG(const engine::ObjectCallback& callback);
// "时空裂隙", unlocking free choice.
engine::MenuItemSprite* createBT_SHIGUANGFENGXI(const engine::ObjectCallback& callback);
// "随机幻象", the random choice.
engine::MenuItemSprite* createBT_SHIKONGSAIZI(const engine::ObjectCallback& callback);
// "复活".
engine::MenuItemSprite* createBT_FUHUO(const engine::ObjectCallback& callback);
// "结束挑战".
engine::MenuItemSprite* createBT_JIESHUTIAOZHAN(const engine::ObjectCallback& callback);

// Forever: a 0.5 s fade-out together with 0.3 s out by 10 points (right, or
// left), 0.3 s back and 0.2 s still.
engine::Action* createArrowAction(bool right);
