#include "ui/role/xpOtherRenWu.h"

#include <string>

#include "engine/label/TtfLabel.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KNetPlayerInfo.h"

xpOtherRenWu* xpOtherRenWu::create(KNetPlayerInfo* info) {
    if (info == nullptr) return nullptr;
    xpOtherRenWu* screen = new xpOtherRenWu();
    if (!screen->init() || !screen->initWithInfo(info)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

xpOtherRenWu::~xpOtherRenWu() {
    if (m_pInfo != nullptr) m_pInfo->engine::Object::release();
}

bool xpOtherRenWu::initWithInfo(KNetPlayerInfo* info) {
    info->retain();
    m_pInfo = info;
    const engine::Size win = qorUtil::getWinSize();
    setContentSize(engine::Size(kWidth, kHeight));
    setPosition((win.width - kWidth) / 2, (win.height - kHeight) / 2);
    if (engine::Node* frame = qorUtil::createMessageBoxBg(kWidth, kHeight)) addChild(frame, -1);
    const std::string lines[3] = {
        info->m_strName + " " + info->getJob(),
        qorUtil::atu_rtStr("等级:") + std::to_string(info->m_nLevel),
        qorUtil::atu_rtStr("战力:") + std::to_string(info->m_nPower),
    };
    for (int i = 0; i < 3; ++i) {
        engine::TtfLabel* label = engine::TtfLabel::create(lines[i].c_str(), qorUtil::getFontNameChinese(), 24);
        if (label == nullptr) continue;
        label->setColor(i == 0 ? engine::Color3(255, 200, 80) : engine::Color3(240, 230, 210));
        label->setPosition(kWidth / 2.0f, kHeight - 70.0f - 50.0f * i);
        addChild(label);
    }
    return true;
}
