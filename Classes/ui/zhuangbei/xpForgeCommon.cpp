#include "ui/zhuangbei/xpForgeCommon.h"

#include <vector>

#include "engine/label/TtfLabel.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/zhuangbei/xpZhuangBei.h"

TOVRA::AnimatePlayer* xpForgeCommon::createSuccessAnimation(engine::Node* parent, const engine::Point& at) {
    const char* path = WUtil::GetAllFilePath(kAnimation);
    TOVRA::AnimatePlayer* animation = path != nullptr ? TOVRA::AnimatePlayer::create(path) : nullptr;
    if (animation == nullptr) return nullptr;
    animation->setLoop(0);
    animation->setAnimation(0);
    animation->setScale(0.5f);
    animation->setAnchorPoint(engine::Point(0.5f, 0.5f));
    animation->setPosition(at);
    animation->setVisible(false);
    parent->addChild(animation, 10);
    return animation;
}

void xpForgeCommon::playSuccess(TOVRA::AnimatePlayer* animation, engine::Object* target, SEL_SptAniCallFunc end) {
    if (animation != nullptr) {
        animation->setVisible(true);
        animation->reset();
        animation->setAnimation(0);
        animation->playByTimesWithCallBack(1, target, end);
    }
    qorAudio::sharedEngine()->playEffect(kSound, false);
}

void xpForgeCommon::stopSuccess(TOVRA::AnimatePlayer* animation) {
    if (animation == nullptr) return;
    animation->stopPlay();
    animation->setVisible(false);
}

void xpForgeCommon::fillAttributeRows(engine::TtfLabel* const rows[2][3], const std::string& now,
                                      const std::string& next) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) rows[row][column]->setString("");
    }
    std::vector<std::string> lines;
    WUtil::stringSplit(now, ';', lines);
    for (size_t i = 0; i < lines.size() && i < 2; ++i) {
        std::vector<std::string> parts;
        WUtil::stringSplit(lines[i], '&', parts);
        if (parts.size() != 2) continue;
        rows[i][0]->setString(parts[0].c_str());
        rows[i][1]->setString(parts[1].c_str());
    }
    WUtil::stringSplit(next, ';', lines);
    for (size_t i = 0; i < lines.size(); ++i) rows[i == 0 ? 0 : 1][2]->setString(lines[i].c_str());
}

TOVRA::GameItem* xpForgeCommon::applyLevelToSelected(xpZhuangBei* screen, int makeId, int level) {
    xpBeiBaoGeDes* cell = screen != nullptr ? screen->getcurSelectItem() : nullptr;
    TOVRA::GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    if (item == nullptr || item->m_nMakeId != makeId) return nullptr;
    item->m_nStrengthenLevel = level;
    if (auto* equipment = dynamic_cast<TOVRA::Equipment*>(item)) equipment->m_nStrengthenWord = level;
    return item;
}

engine::Color3 xpForgeCommon::gradeColour(const TOVRA::GameItem* item) {
    return qorFontPool::sharedFontPool()
        ->getFontSettingArrObj(qorUtil::atu_rtBuf("装备颜色"), item->m_cQuality)
        .getFontColor();
}
