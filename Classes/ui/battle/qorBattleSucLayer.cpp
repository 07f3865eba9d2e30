#include "ui/battle/qorBattleSucLayer.h"

#include <string>

#include "COMMONCOPY.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "qor/speAction/qorSpeSprite.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kCellImage = "ui/beibao/n_beibao02_01.png";
const float kRewardFontSize = 18;

// Adds a sprite of the picture at the point; null when the picture is missing.
engine::Sprite* addSprite(engine::Node* parent, const char* file, const engine::Point& at) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

void addLabel(engine::Node* parent, const std::string& text, const engine::Color3& colour, const engine::Point& at) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), kRewardFontSize);
    if (label == nullptr) return;
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label);
}

}  // namespace

qorBattlePriseObj* qorBattlePriseObj::create() {
    qorBattlePriseObj* entry = new qorBattlePriseObj();
    entry->autorelease();
    return entry;
}

bool qorBattleSucLayer::s_bIsShowing = false;
int qorBattleSucLayer::s_nCreated = 0;
int qorBattleSucLayer::s_nBossCopyCreated = 0;

qorBattleSucLayer* qorBattleSucLayer::create(const qorBattlePrise& prise, engine::Object* target,
                                             SEL_BattleReplayFunc replay, bool win, engine::Array* items) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->setTarget(target);
    layer->m_pCallback = replay;
    layer->initCompoent(prise, win, items);
    ++s_nCreated;
    return layer;
}

qorBattleSucLayer* qorBattleSucLayer::createBossCopy(qorSendCommonCopyReward* reward) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->m_nCopyType = 3;
    layer->m_bBossCopy = true;
    layer->m_pReward = reward;
    ++s_nBossCopyCreated;
    return layer;
}

qorBattleSucLayer::~qorBattleSucLayer() {
    TOVRA::assignRetained(m_pPriseList, static_cast<engine::Array*>(nullptr));
    setTarget(nullptr);
}

void qorBattleSucLayer::setTarget(engine::Object* target) {
    TOVRA::assignRetained(m_pTarget, target);
}

void qorBattleSucLayer::initCompoent(const qorBattlePrise& prise, bool win, engine::Array* items) {
    setTouchEnabled(true, true);
    m_bWin = win;
    setCopyType(0);

    qorSpeSprite* background = qorSpeSprite::create("ui/battle/ui_zdjs01.png");
    if (background != nullptr) {
        if (!win) background->setShaderType(qorSpeShader::kGrayShader);
        addChild(background);
        m_pBackground = background;
    }
    addSprite(this, win ? "ui/battle/ui_zjjs16.png" : "ui/battle/ui_zjjs14.png", engine::Point(24, 127));
    if (win) {
        addSprite(this, "ui/battle/ui_zjjs09.png", engine::Point(-111, 6));
    } else {
        addSprite(this, "ui/battle/ui_zjjs08.png", engine::Point(-104, 6));
    }

    m_pMenu = engine::Menu::create();
    m_pMenu->setPosition(engine::Point(0, 0));
    // Above the cells the help buttons stand on.
    addChild(m_pMenu, 1);
    const engine::ObjectCallback click(this, &qorBattleSucLayer::onClickDown);
    engine::MenuItemSprite* replayButton = CQCommonClass::createMenuItemForButton(
        "ui/n_gongyong/nui_anniu1.png", "ui/n_gongyong/nui_anniu1.png", "ui/n_gongyong/nui_anniu1.png",
        qorUtil::atu_rtBuf("重播"), kButtonFont, click, false, 1, 1);
    engine::MenuItemSprite* confirmButton = CQCommonClass::createMenuItemForButton(
        "ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png",
        qorUtil::atu_rtBuf("确定"), kButtonFont, click, false, 1, 1);
    if (replayButton != nullptr) {
        replayButton->setTag(kReplayTag);
        replayButton->setPosition(engine::Point(0, -103));
        m_pMenu->addChild(replayButton);
    }
    if (confirmButton != nullptr) {
        const float replayWidth = replayButton != nullptr ? replayButton->getContentSize().width : 0;
        confirmButton->setTag(kConfirmTag);
        confirmButton->setPosition(
            engine::Point(replayWidth / 2 + 15 + confirmButton->getContentSize().width / 2, -103));
        m_pMenu->addChild(confirmButton);
    }

    if (win) {
        initComponentSucess(prise, items);
    } else {
        initComponentFail();
    }
    const engine::Size window = qorUtil::getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
}

void qorBattleSucLayer::initComponentSucess(const qorBattlePrise& prise, engine::Array* items) {
    const struct {
        const char* caption;
        int value;
    } rows[] = {{"经验", prise.exp}, {"金币", prise.money}};
    engine::Point at(84, 77);
    for (const auto& row : rows) {
        engine::Sprite* back = addSprite(this, "ui/battle/ui_zjjs10.png", at);
        addLabel(this, qorUtil::atu_rtBuf(row.caption), engine::Color3(255, 255, 255), engine::Point(at.x - 64, at.y));
        addLabel(this, std::to_string(row.value), engine::Color3(255, 168, 0), engine::Point(at.x + 32, at.y));
        at.y -= (back != nullptr ? back->getContentSize().height : 0) + 5;
    }
    addObjArea(items);
}

void qorBattleSucLayer::addObjArea(engine::Array* items) {
    m_pRewardScroll = qorUiScrollLayer::create();
    m_pRewardScroll->setScrollType(1);
    m_pRewardScroll->setPosition(engine::Point(-20, -64));
    m_pRewardScroll->setClipPosition(engine::Point(0, 0));
    m_pRewardScroll->setClipContentSize(engine::Size(200, 86));
    m_pRewardScroll->setTouchEnabled(true, false);
    if (items != nullptr) {
        TOVRA::assignRetained(m_pPriseList, engine::Array::createWithCapacity(items->count()));
        engine::Point at(42, 42);
        for (engine::Object* object : *items) {
            TOVRA::GameItem* item = dynamic_cast<TOVRA::GameItem*>(object);
            if (item == nullptr) continue;
            engine::Sprite* cell = addSprite(m_pRewardScroll, kCellImage, at);
            engine::Sprite* picture = item->getItemNode(true);
            picture->setPosition(at);
            m_pRewardScroll->addChild(picture);
            qorBattlePriseObj* entry = qorBattlePriseObj::create();
            entry->setItemId(item->m_nItemId);
            entry->setPriseNode(picture);
            m_pPriseList->addObject(entry);
            at.x += (cell != nullptr ? cell->getContentSize().width : 0) + 4;
        }
    }
    m_pRewardScroll->autoCalContentSize();
    addChild(m_pRewardScroll);
}

void qorBattleSucLayer::initComponentFail() {
    addSprite(this, "ui/battle/ui_zjjs15.png", engine::Point(87, 77));
    engine::Point start(-90, -65);
    engine::Sprite* strip = engine::Sprite::create("ui/battle/ui_zjjs04.png");
    if (strip != nullptr) {
        strip->setAnchorPoint(engine::Point(0, 0));
        strip->setPosition(start);
        addChild(strip);
    }
    const struct {
        const char* image;
        int tag;
    } helps[] = {{"ui/battle/skill.png", kSkillTag},
                 {"ui/battle/prewar.png", kStanceTag},
                 {"ui/battle/forge.png", kForgeTag},
                 {"ui/battle/property.png", kRoleTag}};
    const engine::Size cellSize = KTOVRA::getImageSize(kCellImage);
    float x = start.x + 20;
    const float y = start.y + (strip != nullptr ? strip->getContentSize().height / 2 : 0);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    const engine::ObjectCallback click(this, &qorBattleSucLayer::onClickDown);
    for (const auto& help : helps) {
        if (!guide->getBattleMenuItemState(help.tag)) continue;
        x += cellSize.width / 2 + 4;
        addSprite(this, kCellImage, engine::Point(x, y));
        engine::MenuItemSprite* button =
            CQCommonClass::createMenuItemForButton(help.image, help.image, nullptr, nullptr, click, false, 0);
        if (button != nullptr) {
            button->setTag(help.tag);
            button->setPosition(engine::Point(x, y));
            m_pMenu->addChild(button);
        }
        x += cellSize.width / 2;
    }
}

void qorBattleSucLayer::onClickDown(engine::Object* sender) {
    engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    qorSharedData* shared = qorSharedData::sharedData();
    switch (node->getTag()) {
        case kReplayTag:
            replay();
            break;
        case kConfirmTag:
            backToSceneOpr();
            if (!shared->getIsBattleOverGoToHuanxiang()) qorGameMgr::sharedGameMgr()->popLayer("qorBattleUI", false);
            break;
        case kBackTag:
            if (m_nCopyType == 1) {
                huanxiangLayer::backToChoseCopy();
            } else if (m_nCopyType == 0 || m_nCopyType == 3) {
                CQMainSceneLayer::requestGoHome();
            } else {
                qorNetConnect::sharedNetConnect()->sendRequest(new COMMONCOPY_ReceiveCommonCopyReward());
            }
            break;
        case kRoleTag:
        case kSkillTag:
        case kForgeTag:
        case kStanceTag: {
            const int tag = node->getTag();
            onDestroyForHelp();
            shared->setScenePopType(tag == kRoleTag ? 1 : tag == kSkillTag ? 2 : tag == kForgeTag ? 3 : 5);
            break;
        }
        default:
            break;
    }
}

void qorBattleSucLayer::replay() {
    // The callback may drop the last other reference to the target: hold it
    // until the call is done.
    engine::Object* target = m_pTarget;
    if (target != nullptr && m_pCallback != nullptr) {
        target->retain();
        (target->*m_pCallback)();
        target->release();
    }
    // Removing the layer can destroy it: nothing of it is used after this.
    removeFromParentAndCleanup(true);
}

void qorBattleSucLayer::backToSceneOpr() {
    if (qorSharedData::sharedData()->getIsBattleOverGoToHuanxiang()) {
        huanxiangLayer::backToEnd();
    } else {
        TOVRA::SceneLoader::backtoScene(m_bWin);
    }
}

void qorBattleSucLayer::onDestroyForHelp() {
    qorGameMgr::sharedGameMgr()->popLayer("qorBattleUI", false);
    switch (TOVRA::Role::getRoleCurSceneType()) {
        case 2:
            TOVRA::SceneLoader::commoncopy_huichengzenbei();
            break;
        case 1:
            TOVRA::SceneLoader::huanxiang_huichengzenbei();
            break;
        default:
            TOVRA::SceneLoader::backtoScene(m_bWin);
            break;
    }
}

void qorBattleSucLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    s_bIsShowing = true;
    qorUtil::addBgMask(this);
}

void qorBattleSucLayer::onExit() {
    s_bIsShowing = false;
    setTarget(nullptr);
    unscheduleUpdate();
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorUiTouchLayer::onExit();
}

void qorBattleSucLayer::update(float) {
    qorGameMgr::sharedGameMgr()->setLayerVisable("CQMainSceneLayer", false);
}

bool qorBattleSucLayer::touchBegan(engine::Touch*) {
    return true;
}

void qorBattleSucLayer::touchEnded(engine::Touch* touch) {
    if (m_pPriseList == nullptr || m_pRewardScroll == nullptr) return;
    if (m_pRewardScroll->isMoving() || m_pRewardScroll->getIsJustMoving()) return;
    const engine::Point location = touch->getLocation();
    for (engine::Object* object : *m_pPriseList) {
        qorBattlePriseObj* entry = static_cast<qorBattlePriseObj*>(object);
        engine::Node* node = entry->getPriseNode();
        if (node == nullptr || node->getParent() == nullptr) continue;
        if (!node->boundingBox().containsPoint(node->getParent()->convertToNodeSpace(location))) continue;
        m_tItemShow.setItemId(entry->getItemId());
        m_tItemShow.setItemType(1);
        m_tItemShow.request();
        return;
    }
}

void qorBattleSucLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}
