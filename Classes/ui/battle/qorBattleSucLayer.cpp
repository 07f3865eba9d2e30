/*
 * Builds the result layer in six variants, one for each static creator, and handles its buttons,
 * reward icons and touches. A creator makes and inits the layer, then one init method lays out the
 * children around the layer's origin and moves that origin to the window centre. Tagged buttons
 * report to onClickDown, which chooses the way out by tag and copy type; the boss reward claim has
 * its own handler. Reward cells of the copy variants wait in m_vPendingCells until onFileDownLoad
 * brings their icon or onExit gives them up.
 */
#include "ui/battle/qorBattleSucLayer.h"

#include <string>

#include <algorithm>
#include <cstdio>

#include "BOSS.h"
#include "COMMONCOPY.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResRegister.h"
#include "qor/sptMap/AnimatePlayer.h"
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
#include "ui/copy/KWorldBossData.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/copy/qorSendCommonCopyReward.h"
#include "ui/copy/qorSendCopyRewardDetail.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/role/xpBeiBaoGeDes.h"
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

// Leaves the text out when no label can be made; callers get no sign of it.
void addLabel(engine::Node* parent, const std::string& text, const engine::Color3& colour, const engine::Point& at) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), kRewardFontSize);
    if (label == nullptr) return;
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label);
}

// A label in the Chinese font; null when it cannot be made.
engine::TtfLabel* chineseLabel(engine::Node* parent, const std::string& text, float size,
                               const engine::Color3& colour, const engine::Point& anchor, const engine::Point& at) {
    return KTOVRA::addLabel(parent, text, qorUtil::getFontNameChinese(), size, colour, anchor, at);
}

// Returns null when the picture is missing, so test the result before hanging children on it or
// measuring it.
engine::Sprite* anchoredSprite(engine::Node* parent, const char* file, const engine::Point& anchor,
                               const engine::Point& at, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// A nine-slice panel of that size centred at the point; null when the picture is missing.
engine::Node* ninePanel(engine::Node* parent, const char* file, const engine::Size& size, const engine::Point& at) {
    engine::Node* panel = qorUtil::create9Sprite(file);
    if (panel == nullptr) return nullptr;
    panel->setContentSize(size);
    panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    panel->setPosition(at);
    parent->addChild(panel);
    return panel;
}

// Holds for nodes anchored at their left edge: one at x 40 that is 36 wide gives 76. For a label
// that could not be made the fallback keeps the layout running from the last known x.
float rightEdge(engine::Node* node, float fallback) {
    return node != nullptr ? node->getPosition().x + node->getContentSize().width : fallback;
}

// The format must take exactly one double. Text longer than 63 characters is cut.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string withNumber(const char* caption, long long value) {
    return qorUtil::atu_rtBuf(caption) + std::to_string(value);
}

// A root of the frame's size centred on the layer's origin.
engine::Node* centredRoot(engine::Node* layer, const char* frame) {
    engine::Node* root = engine::Node::create();
    const engine::Size size = KTOVRA::getImageSize(frame);
    root->setContentSize(size);
    // Children of the root can then count from its bottom left corner: a frame of 600 by 400 puts
    // the root at (-300, -200).
    root->setPosition(engine::Point(-size.width / 2, -size.height / 2));
    layer->addChild(root);
    return root;
}

}  // namespace

qorBattlePriseObj* qorBattlePriseObj::create() {
    qorBattlePriseObj* entry = new qorBattlePriseObj();
    entry->autorelease();
    return entry;
}

// One flag serves the whole class: onEnter sets it and onExit clears it, whichever variant is
// shown.
bool qorBattleSucLayer::s_bIsShowing = false;
// Counts layers made by create; s_nBossCopyCreated does the same for createBossCopy. The other
// creators count nothing.
int qorBattleSucLayer::s_nCreated = 0;
int qorBattleSucLayer::s_nBossCopyCreated = 0;

qorBattleSucLayer* qorBattleSucLayer::create(const qorBattlePrise& prise, engine::Object* target,
                                             SEL_BattleReplayFunc replay, bool win, engine::Array* items) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        // The layer is not autoreleased yet, so it is deleted directly. After autorelease a plain
        // delete would leave the pool with a dangling pointer.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // The target and callback are stored before the layout is built. The target is held by a
    // reference, which onExit or the destructor gives up.
    layer->setTarget(target);
    layer->m_pCallback = replay;
    layer->initCompoent(prise, win, items);
    ++s_nCreated;
    return layer;
}

qorBattleSucLayer* qorBattleSucLayer::createNewXpCopy(qorSendCommonCopyReward* reward) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initComponentNewXpCopy(reward);
    return layer;
}

qorBattleSucLayer* qorBattleSucLayer::createCommonCopy(qorSendCommonCopyReward* reward) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initComponentCommonCopy(reward);
    return layer;
}

qorBattleSucLayer* qorBattleSucLayer::createHuanxiangCopy(qorSendCopyRewardDetail* reward) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initComponentHuanxiangCopy(reward);
    return layer;
}

qorBattleSucLayer* qorBattleSucLayer::createBossCopy(qorSendCommonCopyReward* reward) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->m_bBossCopy = true;
    layer->m_pReward = reward;
    layer->initBossCopy(reward);
    ++s_nBossCopyCreated;
    return layer;
}

qorBattleSucLayer* qorBattleSucLayer::createBossPassReward(BOSS_NotifyPassReward* reward) {
    qorBattleSucLayer* layer = new qorBattleSucLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initBossPassReward(reward);
    return layer;
}

qorBattleSucLayer::~qorBattleSucLayer() {
    // onExit has done this already for a layer that was on the scene; here it covers one destroyed
    // without having entered. Running it twice does no harm, because released slots are null.
    releasePendingCells();
    TOVRA::assignRetained(m_pPriseList, static_cast<engine::Array*>(nullptr));
    setTarget(nullptr);
}

void qorBattleSucLayer::setTarget(engine::Object* target) {
    TOVRA::assignRetained(m_pTarget, target);
}

// Builds the parts that winning and losing share, then hands over to the matching method. Copy
// type 0 marks the plain battle result.
void qorBattleSucLayer::initCompoent(const qorBattlePrise& prise, bool win, engine::Array* items) {
    setTouchEnabled(true, true);
    m_bWin = win;
    setCopyType(0);

    qorSpeSprite* background = qorSpeSprite::create("ui/battle/ui_zdjs01.png");
    if (background != nullptr) {
        // A lost battle shows the same background in grey.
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

    // The menu has to exist before initComponentFail runs, as that method adds its help buttons to
    // it.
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
        // Leaves a gap of 15 between the buttons. With a replay button 120 wide and a confirm
        // button 160 wide, the first ends at x 60 and the second is centred at 60 + 15 + 80 = 155,
        // so it starts at 75.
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
        // The next row goes below this one by the height of the strip plus 5: a strip 30 high
        // moves y from 77 to 42.
        at.y -= (back != nullptr ? back->getContentSize().height : 0) + 5;
    }
    addObjArea(items);
}

// Fills a scrolling strip with the won items and records each picture with its item id for
// touchEnded. Without an item array the strip stays empty and no list is made, so touches on it do
// nothing.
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
            // Objects that are not game items are skipped and take up no place in the strip.
            if (item == nullptr) continue;
            engine::Sprite* cell = addSprite(m_pRewardScroll, kCellImage, at);
            engine::Sprite* picture = item->getItemNode(true);
            picture->setPosition(at);
            m_pRewardScroll->addChild(picture);
            qorBattlePriseObj* entry = qorBattlePriseObj::create();
            // The entry ties the id to the picture, because the picture alone does not tell
            // touchEnded which item was touched.
            entry->setItemId(item->m_nItemId);
            entry->setPriseNode(picture);
            m_pPriseList->addObject(entry);
            // With cells 80 wide the pictures stand at x 42, 126 and 210.
            at.x += (cell != nullptr ? cell->getContentSize().width : 0) + 4;
        }
    }
    // Runs after the loop, when all cells have become children of the scroll layer.
    m_pRewardScroll->autoCalContentSize();
    addChild(m_pRewardScroll);
}

// Shows a row of shortcuts to ways of getting stronger. The tag of each button selects its case in
// onClickDown.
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
        // A shortcut the guide does not allow is left out before x moves, so the remaining ones
        // close up without a gap.
        if (!guide->getBattleMenuItemState(help.tag)) continue;
        // x advances by half a cell before and after each button. With cells 80 wide it starts at
        // -70, the first button is centred at -26 and the second at 58, a pitch of 84.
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

// Handles the tagged buttons of all variants. A sender that is not a node, or whose tag is
// unknown, is ignored.
void qorBattleSucLayer::onClickDown(engine::Object* sender) {
    engine::Node* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    qorSharedData* shared = qorSharedData::sharedData();
    switch (node->getTag()) {
        case kReplayTag:
            replay();
            break;
        case kConfirmTag:
            // The scene change comes first, then the battle layer is popped. When the battle leads
            // to the huanxiang screen, backToSceneOpr calls huanxiangLayer::backToEnd and nothing
            // is popped here.
            backToSceneOpr();
            if (!shared->getIsBattleOverGoToHuanxiang()) qorGameMgr::sharedGameMgr()->popLayer("qorBattleUI", false);
            break;
        case kBackTag:
            // The init methods set the copy type: 1 for the huanxiang copy, 2 for the common copy,
            // 3 for the boss copy and 0 for the plain battle and the new xp copy. Of these, type 2
            // reaches the last branch and asks the server for the copy reward.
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
            // The tag is read before onDestroyForHelp pops the battle layer, since the sender may
            // not outlive that call.
            const int tag = node->getTag();
            onDestroyForHelp();
            // Records which screen was asked for: 1 role, 2 skill, 3 forge, 5 line-up.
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
    // The local copy matters: onExit clears m_pTarget, so if the callback takes this layer off the
    // scene the member is null before the release below.
    if (target != nullptr && m_pCallback != nullptr) {
        target->retain();
        (target->*m_pCallback)();
        target->release();
    }
    // Removing the layer can destroy it: nothing of it is used after this.
    removeFromParentAndCleanup(true);
}

// Leaves the battle by one of two routes, chosen by the shared flag. The ordinary route passes on
// whether the battle was won.
void qorBattleSucLayer::backToSceneOpr() {
    if (qorSharedData::sharedData()->getIsBattleOverGoToHuanxiang()) {
        huanxiangLayer::backToEnd();
    } else {
        TOVRA::SceneLoader::backtoScene(m_bWin);
    }
}

// Used by the shortcuts of a lost battle. Unlike the confirm button it pops the battle layer in
// all cases, and it does so before the scene loader is called. The role's scene type then picks
// the way back: 2 and 1 have their own calls, anything else takes the ordinary return.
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
    // Starts the calls to update, which onExit stops again.
    scheduleUpdate();
    s_bIsShowing = true;
    qorUtil::addBgMask(this);
}

void qorBattleSucLayer::onExit() {
    s_bIsShowing = false;
    // Dropping the target here, and not just in the destructor, means a target that in turn holds
    // this layer cannot keep both alive.
    setTarget(nullptr);
    unscheduleUpdate();
    // Cancelled before the cells are released, so that a download finishing later does not call
    // into a layer that has left the scene.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // Their callbacks will not come: let go of the cells still waiting.
    releasePendingCells();
    qorUiTouchLayer::onExit();
}

void qorBattleSucLayer::update(float) {
    // Repeated on each frame, so if other code shows the main scene again while the result is up,
    // the next frame hides it.
    qorGameMgr::sharedGameMgr()->setLayerVisable("CQMainSceneLayer", false);
}

bool qorBattleSucLayer::touchBegan(engine::Touch*) {
    // Claiming the touch does two things: touchEnded will be called for it, and, as the handler
    // swallows, handlers of later priority do not see it.
    return true;
}

// Opens the details of the reward under the finger. Variants that do not call addObjArea have no
// list or strip and return at once.
void qorBattleSucLayer::touchEnded(engine::Touch* touch) {
    if (m_pPriseList == nullptr || m_pRewardScroll == nullptr) return;
    // A touch that ends a scroll is not a tap and must not open an item.
    if (m_pRewardScroll->isMoving() || m_pRewardScroll->getIsJustMoving()) return;
    const engine::Point location = touch->getLocation();
    for (engine::Object* object : *m_pPriseList) {
        qorBattlePriseObj* entry = static_cast<qorBattlePriseObj*>(object);
        engine::Node* node = entry->getPriseNode();
        if (node == nullptr || node->getParent() == nullptr) continue;
        // boundingBox is in the parent's coordinates, so the touch is converted into that space
        // first. This keeps the test right however far the strip has been scrolled.
        if (!node->boundingBox().containsPoint(node->getParent()->convertToNodeSpace(location))) continue;
        m_tItemShow.setItemId(entry->getItemId());
        m_tItemShow.setItemType(1);
        m_tItemShow.request();
        // The first match ends the search, so one tap sends one request.
        return;
    }
}

void qorBattleSucLayer::registerWithTouchDispatcher() {
    // The true makes the handler swallow the touches that touchBegan claims.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// ---- the copy and world-boss ends ---------------------------------------------

void qorBattleSucLayer::releasePendingCells() {
    // Slots are emptied but not removed. Their positions were given out as callback indices, so
    // shrinking the vector would make an index point at another cell.
    for (engine::Sprite*& cell : m_vPendingCells) {
        if (cell != nullptr) cell->release();
        cell = nullptr;
    }
}

void qorBattleSucLayer::addCopyBackButton(const char* image, const engine::Point& at) {
    m_pMenu = engine::Menu::create();
    m_pMenu->setPosition(engine::Point(0, 0));
    // Depth 1 draws the button above the background and pictures added at depth 0.
    addChild(m_pMenu, 1);
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        image, image, image, nullptr, engine::ObjectCallback(this, &qorBattleSucLayer::onClickDown), false, 0);
    if (button == nullptr) return;
    button->setTag(kBackTag);
    button->setPosition(at);
    m_pMenu->addChild(button);
}

// Lays out the star-rated result: frame, star slots, rating text, gains, reward cells and the
// button back to town. The filled stars are not made here but in createPingFenXing. A null reward
// gives a layer with no rating, gains or cells.
void qorBattleSucLayer::initComponentNewXpCopy(qorSendCommonCopyReward* reward) {
    // Below one star nothing is rated; above three, three stars.
    m_nStarNum = reward != nullptr ? std::min(std::max(static_cast<int>(reward->getStar()), 0), 3) : 0;
    m_nStarCounter = 0;
    setTouchEnabled(true, true);
    m_bWin = true;
    setCopyType(0);

    const char* frame = "ui/tishixinxi/n_tishixinxi1.png";
    engine::Node* root = centredRoot(this, frame);
    const engine::Size rootSize = root->getContentSize();
    engine::Node* panel = ninePanel(root, "ui/n_gongyong/n_jiemian02.png", engine::Size(485, 374),
                                    engine::Point(rootSize.width / 2, rootSize.height / 2));
    anchoredSprite(root, frame, engine::Point(0, 0), engine::Point(0, 0));
    // If the panel picture is missing the root takes its place as parent, so the bar with the
    // button is still added.
    engine::Node* inPanel = panel != nullptr ? panel : root;
    const float panelWidth = inPanel->getContentSize().width;
    engine::Sprite* bar = anchoredSprite(inPanel, "ui/tishixinxi/n_tishixinxi3.png", engine::Point(0.5f, 0),
                                         engine::Point(panelWidth / 2, -6));
    engine::Node* rewardBox = ninePanel(root, "ui/n_gongyong/n_jiemian25.png", engine::Size(485, 100),
                                        engine::Point(rootSize.width / 2, 130));
    addSprite(root, "ui/copyentrance/ui_fubenjiesuan03.png", engine::Point(rootSize.width / 2, rootSize.height + 15));

    m_pStarNode = engine::Node::create();
    float slotX = 0;
    for (int tag = 1; tag <= 3; ++tag) {
        engine::Sprite* slot = anchoredSprite(m_pStarNode, "ui/copyentrance/ui_fubenjiesuan02.png",
                                              engine::Point(0, 0), engine::Point(slotX, 0));
        const float width = slot != nullptr ? slot->getContentSize().width : 0;
        // createPingFenXing finds the slot of a star by these tags, 1 to 3 from left to right.
        if (slot != nullptr) slot->setTag(tag);
        // With slots 70 wide they start at x 0, 100 and 200, and slotX ends at 300. That total,
        // including the gap after the last slot, becomes the width of the star node.
        slotX += width + 30;
    }
    m_pStarNode->setContentSize(engine::Size(slotX, 0));
    m_pStarNode->setAnchorPoint(engine::Point(0.5f, 0));
    m_pStarNode->setPosition(engine::Point(panelWidth / 2 + 26, 304));
    root->addChild(m_pStarNode);
    static const char* const ratings[] = {"你赢了，惹谁都不该惹你！", "顶级的强者，藐视一切对手！",
                                          "山崩地裂的气势，犹如神魔附体！"};
    // With no star there is no text, which also keeps the index from becoming -1. Three stars read
    // ratings[2], the last entry.
    if (m_nStarNum >= 1) {
        chineseLabel(m_pStarNode, qorUtil::atu_rtBuf(ratings[m_nStarNum - 1]), 20, engine::Color3(255, 133, 0),
                     engine::Point(0.5f, 1), engine::Point(slotX / 2, -5));
    }

    engine::Sprite* resultBox = anchoredSprite(inPanel, "ui/copyentrance/ui_fubenjiesuan04.png",
                                               engine::Point(0.5f, 0), engine::Point(panelWidth / 2, 165));
    if (resultBox != nullptr && reward != nullptr) {
        const engine::Size box = resultBox->getContentSize();
        const struct {
            const char* caption;
            int value;
        } lines[] = {{"金币：", reward->getRewardMoney()},
                     {"经验：", reward->getRewardExp()},
                     {"历练：", reward->getRewardExperience()}};
        // Lines run down from the top in steps of 24: a box 110 high has them at y 85, 61 and 37.
        float y = box.height - 25;
        for (const auto& line : lines) {
            chineseLabel(resultBox, withNumber(line.caption, line.value), 20, engine::Color3(255, 153, 0),
                         engine::Point(0.5f, 0.5f), engine::Point(box.width / 2, y));
            y -= 20 + 4;
        }
    }

    if (reward != nullptr) {
        // copyAddObjArea reads m_nStarNum to time the first drop, so the star count must be set
        // before this call.
        m_pCellRow = copyAddObjArea(reward->getRewardItemIds(), reward->getRewardItemIconIds(),
                                    reward->getRewardItemCounts());
        m_pCellRow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        engine::Node* holder = rewardBox != nullptr ? rewardBox : root;
        const engine::Size box = holder->getContentSize();
        m_pCellRow->setPosition(engine::Point(box.width / 2, box.height / 2));
        holder->addChild(m_pCellRow);
    }

    if (bar != nullptr) {
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(engine::Point(bar->getContentSize().width / 2, 34));
        bar->addChild(menu);
        m_pMenu = menu;
        engine::MenuItemSprite* back = CQCommonClass::createMenuItemForButton(
            "ui/n_gongyong/n_jiemian20.png", "ui/n_gongyong/n_jiemian20.png", nullptr, qorUtil::atu_rtBuf("回城"),
            kButtonFont, engine::ObjectCallback(this, &qorBattleSucLayer::onClickDown), false, 1, 1);
        if (back != nullptr) {
            back->setTag(kBackTag);
            back->setPosition(engine::Point(0, 0));
            menu->addChild(back);
        }
    }
    const engine::Size window = qorUtil::getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
}

// Plays the rating one star at a time by scheduling itself again. The first call only waits 0.5 s;
// later calls place a star and wait 0.4 s. With two stars, the first call starts the wait, the
// second and third place stars at about 0.5 s and 0.9 s, and the fourth finds 4 > 3 and stops.
void qorBattleSucLayer::createPingFenXing() {
    if (m_pStarNode == nullptr) return;
    ++m_nStarCounter;
    if (m_nStarCounter > m_nStarNum + 1) return;
    const float delay = m_nStarCounter == 1 ? 0.5f : 0.4f;
    engine::Action* step =
        engine::Sequence::create(engine::Delay::create(delay), engine::Call::create(this, &qorBattleSucLayer::createPingFenXing));
    engine::Node* runner = nullptr;
    if (m_nStarCounter >= 2) {
        // The counter runs one ahead of the stars because of the opening wait, so call 2 fills the
        // slot tagged 1.
        engine::Node* slot = m_pStarNode->getChildByTag(m_nStarCounter - 1);
        const int x = slot != nullptr ? static_cast<int>(slot->getPosition().x) : 0;
        TOVRA::AnimatePlayer* star = TOVRA::AnimatePlayer::create(WUtil::GetAllFilePath("animate/xinxin/xinxin.ani"));
        if (star != nullptr) {
            star->setLoop(0);
            star->setAnimateIndex(0);
            star->setPosition(engine::Point(x + 37, 27));
            runner = star;
        }
    }
    // The timer of the next step runs even when the star could not be made.
    if (runner == nullptr) runner = engine::Node::create();
    // The runner is added before its action starts. It is the star itself where one was made, so
    // the timer runs on a child of the star node and goes away with it.
    m_pStarNode->addChild(runner);
    runner->runAction(step);
}

// Builds a clipped row of reward cells and asks the resource manager for their icons. The cells
// wait above the visible area and drop in once their icon is there. The first list is not used;
// icons decide how many cells there are.
KUiClipNode* qorBattleSucLayer::copyAddObjArea(const DynArray<int>&, const DynArray<int>& iconIds,
                                               const DynArray<int>& counts) {
    // The wait before the first drop grows with the stars: none gives 0.6 s, three give 3 * 0.4 +
    // 0.6 = 1.8 s.
    m_fDropDelay = m_nStarNum * 0.4f + 0.6f;
    KUiClipNode* row = KUiClipNode::create();
    const float top = qorUtil::getWinSize().height;
    float x = 0;
    engine::Size size(0, 0);
    for (int i = 0; i < iconIds.length(); ++i) {
        engine::Sprite* cell = engine::Sprite::create(kCellImage);
        if (cell == nullptr) continue;
        const engine::Size cellSize = cell->getContentSize();
        cell->setAnchorPoint(engine::Point(0, 0));
        // One window height up lies outside the clip rectangle set below, so the cell is out of
        // sight until onFileDownLoad moves it to y 0.
        cell->setPosition(engine::Point(x, top));
        row->addChild(cell);
        // The gap after the last cell counts too: two cells 80 wide give a row 168 wide.
        size.width += cellSize.width + 4;
        size.height = cellSize.height;
        x += cellSize.width + 4;
        if (iconIds[i] >= 0) {
            // This extra reference keeps the cell valid for a callback that arrives after the row
            // is gone. It is given back in exactly one place: onFileDownLoad, releasePendingCells
            // or the branch below.
            cell->retain();
            m_vPendingCells.push_back(cell);
            // The cell is stored before registering, so the index handed over is valid whenever
            // the callback comes. It counts pending cells, not icons: with icon ids 7, -1 and 9,
            // the third cell gets index 1.
            const int index = static_cast<int>(m_vPendingCells.size()) - 1;
            if (qorNetResMgr::sharedResMgr()->upDateRes_register(
                    qorNetResMgr::getIconPathById(iconIds[i]), this,
                    rescallfunc_selector(&qorBattleSucLayer::onFileDownLoad), index, 0) == 0) {
                // On 0 the reference is returned at once and the slot emptied, so neither a
                // callback nor releasePendingCells touches the cell again.
                cell->release();
                m_vPendingCells[index] = nullptr;
            }
        }
        // A count list shorter than the icons shows no count for the rest.
        const int count = i < counts.length() ? counts[i] : 0;
        if (count > 0) {
            engine::BitmapFontLabel* label =
                engine::BitmapFontLabel::create(std::to_string(count).c_str(), "ui/fnt_font/shuzi01.fnt");
            if (label != nullptr) {
                label->setAnchorPoint(engine::Point(1, 0));
                label->setPosition(engine::Point(cellSize.width - 9, 10));
                label->setTag(kCellCountTag);
                cell->addChild(label, 1);
            }
        }
    }
    row->setContentSize(size);
    // The clip rectangle matches the row itself, so whatever lies above it is hidden.
    row->setClipOrg(engine::Point(0, 0));
    row->setClipSize(size);
    return row;
}

// Called by the resource manager with the index copyAddObjArea registered. An index out of range
// or a slot already emptied is ignored, which covers a repeated call.
void qorBattleSucLayer::onFileDownLoad(const char* fullPath, const char*, int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(m_vPendingCells.size())) return;
    engine::Sprite* cell = m_vPendingCells[cellIndex];
    if (cell == nullptr) return;
    // Emptied before any other work: the reference now belongs to this call, and
    // releasePendingCells will not release it a second time.
    m_vPendingCells[cellIndex] = nullptr;
    engine::Sprite* icon = fullPath != nullptr ? engine::Sprite::create(fullPath) : nullptr;
    if (icon != nullptr) {
        const engine::Size size = cell->getContentSize();
        icon->setPosition(engine::Point(size.width / 2, size.height / 2));
        cell->addChild(icon);
        // x is kept and y goes to 0, the row's bottom. The delay counts from the arrival of the
        // icon, not from the opening of the layer.
        cell->runAction(engine::Sequence::create(
            engine::Delay::create(m_fDropDelay),
            engine::EaseExponentialOut::create(engine::MoveTo::create(0.6f, engine::Point(cell->getPosition().x, 0)))));
        // Staggers the cells in the order their icons arrive: with three stars the first waits 1.8
        // s and the second 2.2 s. A failed icon does not use up a step.
        m_fDropDelay += 0.4f;
    }
    // Matches the retain in copyAddObjArea and runs whether or not an icon could be made.
    cell->release();
}

// Builds the top common to the common copy and the huanxiang copy: banner, background and the
// closing text in a scroll area. It does not set the copy type; both callers do that first.
void qorBattleSucLayer::initCopyHead(const std::string& endDesc) {
    setTouchEnabled(true, true);
    m_bWin = true;
    qorSpeSprite* background = qorSpeSprite::create("ui/battle/ui_zdjs01.png");
    if (background != nullptr) {
        addChild(background);
        m_pBackground = background;
    }
    addSprite(this, "ui/battle/ui_zjjs16.png", engine::Point(24, 127));
    addSprite(this, "ui/battle/ui_zjjs09.png", engine::Point(-111, 6));

    qorUiScrollLayer* text = qorUiScrollLayer::create();
    text->setScrollType(0);
    text->setPosition(engine::Point(-20, 28));
    text->setTouchEnabled(true, false);
    text->setClipPosition(engine::Point(0, 0));
    text->setClipContentSize(engine::Size(283, 60));
    // The number of wrapped lines fixes the label's height at 20 a line. The clip area is 60 high
    // and so shows three lines; longer text has to be scrolled.
    const std::vector<std::string> lines =
        qorUtil::calcStringLine(endDesc.c_str(), qorUtil::getFontNameChinese(), 20, 283);
    engine::TtfLabel* label = engine::TtfLabel::create(
        endDesc.c_str(), qorUtil::getFontNameChinese(), 20, engine::Size(283, lines.size() * 20.0f),
        engine::TextAlignment::Left, engine::VerticalTextAlignment::Top);
    if (label != nullptr) {
        label->setAnchorPoint(engine::Point(0, 1));
        text->addChild(label);
    }
    text->autoCalContentSize();
    addChild(text);
}

void qorBattleSucLayer::initComponentCommonCopy(qorSendCommonCopyReward* reward) {
    // Type 2 sends the back button of this variant to the request for the copy reward.
    setCopyType(2);
    initCopyHead(reward != nullptr ? reward->getEndDesc() : std::string());
    if (reward != nullptr) {
        engine::TtfLabel* exp = chineseLabel(this, withNumber("经验值：", reward->getRewardExp()), 24,
                                             engine::Color3(255, 255, 255), engine::Point(0, 1), engine::Point(-45, -75));
        // Both labels are anchored at the top, so the second starts below the first one's height
        // plus 4: a label 28 high puts it at -75 - 28 - 4 = -107. Without the first label it moves
        // up to -79.
        const float below = -75 - (exp != nullptr ? exp->getContentSize().height : 0) - 4;
        chineseLabel(this, withNumber("历练值：", reward->getRewardExperience()), 24, engine::Color3(255, 255, 255),
                     engine::Point(0, 1), engine::Point(-45, below));
        // Left of the labels and under the banner: clear of the text and the button.
        m_pCellRow = copyAddObjArea(reward->getRewardItemIds(), reward->getRewardItemIconIds(),
                                    reward->getRewardItemCounts());
        m_pCellRow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pCellRow->setPosition(engine::Point(-170, -95));
        addChild(m_pCellRow);
    }
    addCopyBackButton("ui/fubeng/ui_hxzs0048.png", engine::Point(207, -105));
    const engine::Size window = qorUtil::getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
}

void qorBattleSucLayer::initComponentHuanxiangCopy(qorSendCopyRewardDetail* reward) {
    // Type 1 sends the back button to huanxiangLayer::backToChoseCopy.
    setCopyType(1);
    initCopyHead(reward != nullptr ? reward->getEndDesc() : std::string());
    if (reward != nullptr) {
        // Under the end text, above the star index.
        m_pCellRow = copyAddObjArea(reward->getRewardItemIds(), reward->getRewardItemIconIds(),
                                    reward->getRewardItemCounts());
        m_pCellRow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pCellRow->setPosition(engine::Point(-120, -50));
        addChild(m_pCellRow);
    }
    qorSendGoInCopyDetail* entry = qorSharedData::sharedData()->getCopyDetail();
    // The star index is shown only when the copy's entry details are known and not marked hidden.
    if (entry != nullptr && !entry->getHidden()) {
        engine::TtfLabel* label = chineseLabel(this, qorUtil::atu_rtBuf("【幻星指数】"), 24, engine::Color3(0, 255, 255),
                                               engine::Point(0, 0.5f), engine::Point(-270, -109));
        float x = -270 + (label != nullptr ? label->getContentSize().width : 0) + 8;
        const int grade = reward != nullptr ? reward->getGrade() : 0;
        for (int i = 0; i < 5; ++i) {
            // Stars below the grade use the first picture and the rest the second: grade 3 gives
            // three of one and two of the other. A null reward counts as grade 0.
            engine::Sprite* star = engine::Sprite::create(i < grade ? "ui/gongyong/ui_g15.png" : "ui/gongyong/ui_g16.png");
            if (star == nullptr) continue;
            star->setAnchorPoint(engine::Point(0, 0.5f));
            star->setPosition(engine::Point(x, -109));
            addChild(star);
            x += star->getContentSize().width + 2;
        }
    }
    addCopyBackButton("ui/fubeng/ui_hxzs0048.png", engine::Point(171, -105));
    const engine::Size window = qorUtil::getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
}

// Lays out the small panel with damage, money and faith on one line and a confirm button. A null
// reward shows zeros.
void qorBattleSucLayer::initBossCopy(qorSendCommonCopyReward* reward) {
    m_nStarCounter = 0;
    setTouchEnabled(true, true);
    m_bWin = true;
    setCopyType(3);
    engine::Node* panel = ninePanel(this, "ui/worldboss/nui_sjboss800.png", engine::Size(374, 216), engine::Point(0, 0));
    // A plain node of the same size stands in for a missing panel picture, so the positions worked
    // out from its size still hold and the confirm button has a parent.
    if (panel == nullptr) {
        panel = engine::Node::create();
        panel->setContentSize(engine::Size(374, 216));
        panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(panel);
    }
    const engine::Size size = panel->getContentSize();
    anchoredSprite(panel, "ui/worldboss/nui_sjboss11.png", engine::Point(0.5f, 1),
                   engine::Point(size.width / 2, size.height - 25));

    engine::Node* row = engine::Node::create();
    panel->addChild(row);
    const engine::Color3 plain(232, 230, 211), gain(2, 242, 2);
    const float injure = reward != nullptr ? reward->getInjure() : 0;
    const struct {
        const char* caption;
        std::string value;
        engine::Color3 colour;
    } entries[] = {
        {"伤害", formatted("%.2f%%", injure / 100), engine::Color3(251, 203, 120)},
        {"金币", "+" + std::to_string(reward != nullptr ? reward->getRewardMoney() : 0), gain},
        {"信仰", "+" + std::to_string(reward != nullptr ? reward->getRewardFaithPoint() : 0), gain},
    };
    float x = 0;
    for (const auto& entry : entries) {
        engine::TtfLabel* caption = chineseLabel(row, qorUtil::atu_rtBuf(entry.caption), 18, plain,
                                                 engine::Point(0, 0.5f), engine::Point(x, -8));
        engine::TtfLabel* value = chineseLabel(row, entry.value, 18, entry.colour, engine::Point(0, 0.5f),
                                               engine::Point(rightEdge(caption, x) + 8, -8));
        // The next pair starts 24 after the end of this one, measured from the real label widths.
        x = rightEdge(value, x) + 24;
    }
    // x carries one gap of 24 too many after the last pair, which is taken off before centring. If
    // x ends at 324, the row is 300 wide and starts at (374 - 300) / 2 = 37.
    row->setPosition(engine::Point((size.width - (x - 24)) / 2, size.height / 2));

    m_pMenu = engine::Menu::create();
    m_pMenu->setPosition(engine::Point(size.width / 2, 42));
    panel->addChild(m_pMenu);
    engine::MenuItemSprite* confirm = CQCommonClass::createMenuItemForButton(
        "ui/n_gongyong/n_jiemian20.png", "ui/n_gongyong/n_jiemian20.png", nullptr, qorUtil::atu_rtBuf("确定"),
        kButtonFont, engine::ObjectCallback(this, &qorBattleSucLayer::onClickDown), false, 1, 1);
    if (confirm != nullptr) {
        // Shares the confirm case of onClickDown with the plain battle result.
        confirm->setTag(kConfirmTag);
        confirm->setPosition(engine::Point(0, 0));
        m_pMenu->addChild(confirm);
    }
    const engine::Size window = qorUtil::getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
}

// Lays out the world boss reward: a battle section, a reward section below it with item cells, and
// the claim button on the frame. Each part hangs on the one before, so a missing picture leaves
// out what would stand on it.
void qorBattleSucLayer::initBossPassReward(BOSS_NotifyPassReward* reward) {
    setTouchEnabled(true, true);
    const char* frameFile = "ui/tishixinxi/n_tishixinxi1.png";
    engine::Node* root = centredRoot(this, frameFile);
    const engine::Size rootSize = root->getContentSize();
    engine::Node* panel = ninePanel(root, "ui/tishixinxi/n_tishixinxi6.png", engine::Size(489, 380),
                                    engine::Point(rootSize.width / 2, rootSize.height / 2));
    engine::Sprite* frame = anchoredSprite(root, frameFile, engine::Point(0, 0), engine::Point(0, 0));
    // The root takes over as parent when the panel picture is missing.
    if (panel == nullptr) panel = root;
    const engine::Size size = panel->getContentSize();
    const engine::Color3 header(255, 217, 64), plain(232, 230, 211);

    engine::Sprite* titleBar = anchoredSprite(panel, "ui/tishixinxi/n_tishixinxi2.png", engine::Point(0.5f, 1),
                                              engine::Point(size.width / 2, size.height));
    if (titleBar != nullptr) {
        const engine::Size bar = titleBar->getContentSize();
        chineseLabel(titleBar, qorUtil::atu_rtBuf("世界BOSS奖励"), 20, engine::Color3(255, 153, 0),
                     engine::Point(0.5f, 0.5f), engine::Point(bar.width / 2, bar.height - 20));
    }
    anchoredSprite(panel, "ui/tishixinxi/n_tishixinxi3.png", engine::Point(0.5f, 0), engine::Point(size.width / 2, 0), 100);

    const int ranking = reward != nullptr ? reward->getRanking() : 0;
    const int attack = reward != nullptr ? reward->getAttack() : 0;
    // A header with its caption and the box under it holding two lines.
    auto section = [&](engine::Node* parent, const engine::Point& at, const char* caption, const char* boxFile,
                       const std::string& first, const std::string& second) -> engine::Node* {
        engine::Sprite* head = anchoredSprite(parent, "ui/worldboss/nui_sjboss9.png", engine::Point(0.5f, 1), at);
        if (head == nullptr) return nullptr;
        const engine::Size headSize = head->getContentSize();
        chineseLabel(head, qorUtil::atu_rtBuf(caption), 20, header, engine::Point(0.5f, 0.5f),
                     engine::Point(headSize.width / 2, headSize.height / 2));
        // The box hangs with its top edge on the header's bottom edge, which is y 0 in the
        // header's space.
        engine::Sprite* box = anchoredSprite(head, boxFile, engine::Point(0.5f, 1), engine::Point(headSize.width / 2, 0));
        if (box == nullptr) return nullptr;
        const engine::Size boxSize = box->getContentSize();
        // The cast cuts the position to a whole number: a box 120.5 high puts the first line at y
        // 105 and the second at 73.
        const float y = static_cast<int>(boxSize.height - 15);
        chineseLabel(box, first, 18, plain, engine::Point(0.5f, 0.5f), engine::Point(boxSize.width / 2, y));
        chineseLabel(box, second, 18, plain, engine::Point(0.5f, 0.5f), engine::Point(boxSize.width / 2, y - 32));
        return box;
    };
    // Integer division drops the fraction of the percentage, so an attack value of 1234 reads 12%.
    engine::Node* battleBox =
        section(panel, engine::Point(size.width / 2, size.height - 40), "战斗详情", "ui/worldboss/nui_sjboss7.png",
                withNumber("伤害排名: ", ranking), withNumber("伤害百分比: ", attack / 100) + "%");
    engine::Node* rewardBox = nullptr;
    if (battleBox != nullptr) {
        // Placed at y 0 of the first box, so the second header starts where that box ends.
        rewardBox = section(battleBox, engine::Point(battleBox->getContentSize().width / 2, 0), "奖励详情",
                            "ui/worldboss/nui_sjboss8.png", withNumber("获得金币: ", reward != nullptr ? reward->getMoney() : 0),
                            withNumber("获得信仰: ", reward != nullptr ? reward->getFaithPoint() : 0));
    }
    if (rewardBox != nullptr && reward != nullptr) {
        engine::Node* items = engine::Node::create();
        items->setAnchorPoint(engine::Point(0.5f, 0));
        items->setPosition(engine::Point(rewardBox->getContentSize().width / 2, 60));
        rewardBox->addChild(items);
        const DynArray<int>& icons = reward->getItemIconIds();
        const DynArray<int>& counts = reward->getItemCounts();
        float x = 20, width = 0;
        for (int i = 0; i < icons.length(); ++i) {
            xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create("ui/beibao/n_beibao02.png");
            if (cell == nullptr) continue;
            // This item exists to feed the cell and carries just an icon and a count. A count list
            // shorter than the icons gives 0 for the rest.
            TOVRA::GameItem* item = TOVRA::GameItem::create();
            item->m_nIconId = icons[i];
            item->setCount(static_cast<short>(i < counts.length() ? counts[i] : 0));
            cell->setGeZiToOwn(item, false);
            cell->setAnchorPoint(engine::Point(0, 0.5f));
            cell->setPosition(engine::Point(x, 0));
            items->addChild(cell);
            x += cell->getContentSize().width + 15;
            width += cell->getContentSize().width + 15;
        }
        // The width adds up each cell and its gap of 15: two cells 80 wide give 190. With the node
        // anchored at 0.5 the row is centred by this width.
        items->setContentSize(engine::Size(width, 0));
    }

    if (frame != nullptr) {
        engine::MenuItemSprite* claim = CQCommonClass::createMenuItemForButton(
            "ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png",
            qorUtil::atu_rtBuf("领取奖励"), kButtonFont,
            engine::ObjectCallback(this, &qorBattleSucLayer::onClickDownBossPassReward), false, 1, 1);
        if (claim != nullptr) {
            m_pMenu = engine::Menu::create();
            const float width = claim->getContentSize().width;
            // The button is anchored at its left edge, so the menu is moved left by half the
            // button: a frame 600 wide and a button 160 wide give x 220.
            m_pMenu->setPosition(engine::Point(frame->getContentSize().width / 2 - width / 2, 20));
            frame->addChild(m_pMenu);
            claim->setAnchorPoint(engine::Point(0, 0));
            claim->setPosition(engine::Point(0, 0));
            m_pMenu->addChild(claim);
        }
    }
    const engine::Size window = qorUtil::getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
}

// Sends the claim and then calls KWorldBossData::sBOSS_Exit. The sender is not looked at, which is
// why the claim button carries no tag.
void qorBattleSucLayer::onClickDownBossPassReward(engine::Object*) {
    // The server holds the claim: every press asks again.
    BOSS_GetRankingRedraw* redraw = new BOSS_GetRankingRedraw();
    redraw->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(redraw);
    KWorldBossData::sBOSS_Exit();
}
