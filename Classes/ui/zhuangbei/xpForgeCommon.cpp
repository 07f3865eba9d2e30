/*
 * Stateless helpers for the forging tabs: the caller keeps the animation, labels and indicator and
 * passes them back in. A success animation is built hidden, shown by playSuccess and hidden again
 * by stopSuccess. The page indicator is found again only through its child tags, so
 * createPageIndicator and movePageMarker must be given the same markerTag. The attribute and level
 * helpers write straight into the labels or the item they are handed.
 */
#include "ui/zhuangbei/xpForgeCommon.h"

#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/qorServerText.h"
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

// With a null animation only the sound plays and the end callback is not called from here, so a
// caller must not wait for it in that case.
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

// All six labels must exist, as none is checked. For example, now "A&10;B&20" fills row 0 with A
// and 10, row 1 with B and 20.
void xpForgeCommon::fillAttributeRows(engine::TtfLabel* const rows[2][3], const std::string& now,
                                      const std::string& next) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) rows[row][column]->setString("");
    }
    std::vector<std::string> lines;
    WUtil::stringSplit(qorServerText::cut(now), ';', lines);
    for (size_t i = 0; i < lines.size() && i < 2; ++i) {
        std::vector<std::string> parts;
        WUtil::stringSplit(lines[i], '&', parts);
        // The skipped line still uses up its index, so a bad first line leaves row 0 blank and the
        // second line stays in row 1.
        if (parts.size() != 2) continue;
        rows[i][0]->setString(parts[0].c_str());
        rows[i][1]->setString(parts[1].c_str());
    }
    WUtil::stringSplit(qorServerText::cut(next), ';', lines);
    for (size_t i = 0; i < lines.size(); ++i) rows[i == 0 ? 0 : 1][2]->setString(lines[i].c_str());
}

TOVRA::GameItem* xpForgeCommon::applyLevelToSelected(xpZhuangBei* screen, int makeId, int level) {
    xpBeiBaoGeDes* cell = screen != nullptr ? screen->getcurSelectItem() : nullptr;
    TOVRA::GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    // The make id is compared because the selected piece may not be the one the level belongs to;
    // a different piece is left untouched.
    if (item == nullptr || item->m_nMakeId != makeId) return nullptr;
    item->m_nStrengthenLevel = level;
    // Equipment holds the level in a second field as well, and both must change together to agree.
    if (auto* equipment = dynamic_cast<TOVRA::Equipment*>(item)) equipment->m_nStrengthenWord = level;
    return item;
}

// The item must not be null; its quality is the index into the colour settings.
engine::Color3 xpForgeCommon::gradeColour(const TOVRA::GameItem* item) {
    return qorFontPool::sharedFontPool()
        ->getFontSettingArrObj(qorUtil::atu_rtBuf("装备颜色"), item->m_cQuality)
        .getFontColor();
}

// Dots and marker share one tag space, so markerTag must lie outside 0 to pages - 1. With dots 20
// wide and three pages the step is 32, the dots stand at 0, 32 and 64, and the layer is 96 wide.
// Zero pages give an empty layer without a marker.
engine::Node* xpForgeCommon::createPageIndicator(int pages, int markerTag) {
    const char* const dotImage = "ui/n_gongyong/n_jiemian21.png";
    const char* const markerImage = "ui/n_gongyong/n_jiemian22.png";
    engine::Layer* indicator = engine::Layer::create();
    float step = 0;
    for (int i = 0; i < pages; ++i) {
        engine::Sprite* dot = engine::Sprite::create(dotImage);
        // An empty sprite stands in for a missing image, so that each page still has a child with
        // its tag.
        if (dot == nullptr) dot = engine::Sprite::create();
        step = dot->getContentSize().width + 12;
        dot->setAnchorPoint(engine::Point(0, 0));
        dot->setPosition(engine::Point(i * step, 0));
        indicator->addChild(dot, 0, i);
    }
    indicator->setContentSize(engine::Size(pages * step, 0));
    if (engine::Node* first = indicator->getChildByTag(0)) {
        engine::Sprite* marker = engine::Sprite::create(markerImage);
        if (marker == nullptr) marker = engine::Sprite::create();
        const engine::Size dot = first->getContentSize();
        marker->setPosition(engine::Point(first->getPositionX() + dot.width / 2, dot.height / 2));
        indicator->addChild(marker, 1, markerTag);
    }
    return indicator;
}

void xpForgeCommon::movePageMarker(engine::Node* indicator, int page, int markerTag) {
    if (page == -1 || indicator == nullptr) return;
    engine::Node* marker = indicator->getChildByTag(markerTag);
    engine::Node* dot = indicator->getChildByTag(page);
    if (marker == nullptr || dot == nullptr) return;
    const engine::Size size = dot->getContentSize();
    const engine::Point target(dot->getPositionX() + size.width / 2, dot->getPositionY() + size.height / 2);
    // MoveBy is relative, so the old move is stopped before the distance is measured; left
    // running, it would add its remainder and carry the marker past the dot. With 20 wide dots,
    // going from page 0 to page 2 moves it from x 10 to 74, by 64.
    marker->stopAllActions();
    marker->runAction(engine::MoveBy::create(0.2f, target - marker->getPosition()));
}
