/*
 * Fills an owner card by one of two routes that both end in fillHolder: the role's portrait is
 * drawn at once, a mercenary's icon when the resource manager calls back. The holder made by
 * initComponent has to exist by then, otherwise nothing is drawn. Destruction and cleanup both
 * cancel the card's callbacks.
 */
#include "ui/zhuangbei/xpZhuangBeiDes.h"

#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorServerText.h"

namespace {

const engine::Color3 kNameColour(51, 12, 6);

}  // namespace

xpZhuangBeiDes* xpZhuangBeiDes::create() {
    xpZhuangBeiDes* card = new xpZhuangBeiDes();
    card->init();
    card->autorelease();
    return card;
}

xpZhuangBeiDes::~xpZhuangBeiDes() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

// A card taken off the tree can stay retained, so waiting for the destructor could let an icon
// arrive in between.
void xpZhuangBeiDes::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Node::cleanup();
}

void xpZhuangBeiDes::initComponent() {
    setContentSize(engine::Size(kWidth, kHeight));
    if (m_pHolder != nullptr) return;
    m_pHolder = engine::Node::create();
    m_pHolder->setPosition(engine::Point(180, 157));
    addChild(m_pHolder);
}

void xpZhuangBeiDes::setInfo(int iconId, const std::string& name) {
    // Stored before the request because the callback brings no name; fillHolder reads this member.
    m_strName = name;
    if (iconId != -1) {
        qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(iconId), this,
                                                         rescallfunc_selector(&xpZhuangBeiDes::downloadRes_itemIcon_CB),
                                                         iconId, 0);
        return;
    }
    const std::string portrait = TOVRA::Role::shareRole()->getIconPath();
    fillHolder(portrait.c_str(), false);
}

void xpZhuangBeiDes::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int /*userData*/) {
    fillHolder(fullPath, true);
}

void xpZhuangBeiDes::fillHolder(const char* picture, bool colouredBySetting) {
    if (m_pHolder == nullptr) return;
    // Emptied first, so a repeated setInfo replaces the old frame instead of stacking a second
    // one.
    m_pHolder->removeAllChildrenWithCleanup(true);
    engine::Sprite* frame = engine::Sprite::create(kFrameImage);
    if (frame == nullptr) return;
    // Anchored at its top middle, the frame hangs down from the holder's point, y 157 of the
    // card's 200.
    frame->setAnchorPoint(engine::Point(0.5f, 1));
    frame->setPosition(engine::Point(0, 0));
    m_pHolder->addChild(frame);
    const engine::Size box = frame->getContentSize();
    if (picture != nullptr && picture[0] != '\0') {
        if (engine::Sprite* portrait = engine::Sprite::create(picture)) {
            portrait->setPosition(engine::Point(box.width / 2, box.height / 2));
            frame->addChild(portrait);
        }
    }
    const qorFontSetting setting =
        qorFontPool::sharedFontPool()->getFontSetting(qorUtil::atu_rtBuf("装备强化"), qorUtil::atu_rtBuf("牛洗头"));
    engine::TtfLabel* label =
        engine::TtfLabel::create(qorServerText::cutName(m_strName).c_str(), qorUtil::getFontNameChinese(), setting.getFontSize());
    if (label == nullptr) return;
    // The font size comes from the setting on both routes; only the colour differs.
    label->setColor(colouredBySetting ? setting.getFontColor() : kNameColour);
    label->setAnchorPoint(engine::Point(0.5f, 1));
    // Relative to the frame's lower left corner: the name's top edge sits 5 below the frame.
    label->setPosition(engine::Point(box.width / 2, -5));
    frame->addChild(label);
}
