/*
 * Builds the button of one copy in two steps: create or createElite stores the record and asks
 * qorNetResMgr for the icon, and the matching download callback makes the children once the icon's
 * path arrives. m_bIconAsked tells whether a request may still call back into this node, and
 * cleanup and the destructor cancel it then; m_bBuilt keeps a second callback from building twice.
 * A normal copy ends its build by taking task marks and selection from qorSharedData. Clicks go to
 * the xpCopyEntrance screen, except on a locked elite card, which handles its own.
 */
#include "ui/copy/xpCopyEntranceCopyDescNode.h"

#include <string>

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"
#include "ui/copy/xpCopyEntranceLine.h"

namespace {

const engine::Color3 kNameColour(0, 255, 228);
const engine::Color3 kEliteNameColour(255, 255, 0);
const engine::Color3 kLockedNameColour(196, 124, 16);
const engine::Color3 kPowerColour(145, 192, 240);
// Added after each star, the last one included.
constexpr float kStarGap = 3;

// The label is placed from the parent's size at this moment, so the parent must have its final
// size. The parent owns the label; the returned pointer is only borrowed, and null when no label
// could be made.
engine::TtfLabel* centredLabel(engine::Node* parent, const std::string& text, float size,
                               const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    const engine::Size area = parent->getContentSize();
    label->setPosition(area.width / 2, area.height / 2);
    parent->addChild(label);
    return label;
}

}  // namespace

xpCopyEntranceCopyDescNode* xpCopyEntranceCopyDescNode::create(engine::Node* background, xpUiVirtualMenu* menu,
                                                               xpCopyEntrance* sender, xpCopyEntranceCopyDesc* copy) {
    xpCopyEntranceCopyDescNode* node = new xpCopyEntranceCopyDescNode();
    if (!node->initNode(menu, sender)) {
        // Deleted directly, since the node is not in the autorelease pool yet and has asked for no
        // icon.
        delete node;
        return nullptr;
    }
    node->initCommon(background, copy);
    node->autorelease();
    return node;
}

xpCopyEntranceCopyDescNode* xpCopyEntranceCopyDescNode::createElite(xpUiVirtualMenu* menu, xpCopyEntrance* sender,
                                                                    xpCopyEntranceCopyDesc* copy) {
    xpCopyEntranceCopyDescNode* node = new xpCopyEntranceCopyDescNode();
    if (!node->initNode(menu, sender)) {
        delete node;
        return nullptr;
    }
    node->initCommonElite(copy);
    node->autorelease();
    return node;
}

// Both pointers are required because the builders use them without a further check. Neither is
// retained, so the menu and the screen must outlive the node's use of them.
bool xpCopyEntranceCopyDescNode::initNode(xpUiVirtualMenu* menu, xpCopyEntrance* sender) {
    if (menu == nullptr || sender == nullptr) return false;
    m_pVarMenu = menu;
    m_pSender = sender;
    return true;
}

xpCopyEntranceCopyDescNode::~xpCopyEntranceCopyDescNode() {
    // Covers a node that is destroyed without cleanup having run; the pending request would
    // otherwise call a dead object.
    if (m_bIconAsked) qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pCopyDesc != nullptr) m_pCopyDesc->release();
}

void xpCopyEntranceCopyDescNode::cleanup() {
    if (m_bIconAsked) qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // Cleared so that the destructor does not cancel a second time.
    m_bIconAsked = false;
    engine::TintNode::cleanup();
}

void xpCopyEntranceCopyDescNode::setCopyDesc(xpCopyEntranceCopyDesc* copy) {
    // Retained first, so that setting the record already held cannot free it. Null just drops the
    // old record.
    if (copy != nullptr) copy->retain();
    if (m_pCopyDesc != nullptr) m_pCopyDesc->release();
    m_pCopyDesc = copy;
}

// Relies on both builders storing this as the button's user data. The cast back is unchecked, so a
// menu item that carries other user data must not be passed in.
xpCopyEntranceCopyDescNode* xpCopyEntranceCopyDescNode::nodeOfButton(engine::Object* button) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(button);
    return item != nullptr ? static_cast<xpCopyEntranceCopyDescNode*>(item->getUserData()) : nullptr;
}

void xpCopyEntranceCopyDescNode::initCommon(engine::Node* background, xpCopyEntranceCopyDesc* copy) {
    setCopyDesc(copy);
    m_pNodeBg = background;
    // Comes last: the request takes the icon id from the record, and the callback needs the record
    // and the background.
    requestIcon(false);
}

void xpCopyEntranceCopyDescNode::initCommonElite(xpCopyEntranceCopyDesc* copy) {
    setCopyDesc(copy);
    m_cElite = 1;
    requestIcon(true);
}

void xpCopyEntranceCopyDescNode::requestIcon(bool elite) {
    // Without a record nothing is asked for, so the node stays unbuilt.
    if (m_pCopyDesc == nullptr) return;
    const int iconId = m_pCopyDesc->getCopyIconId();
    SEL_ResCallFunc done = elite ? rescallfunc_selector(&xpCopyEntranceCopyDescNode::downloadRes_itemIcon_CBElite)
                                 : rescallfunc_selector(&xpCopyEntranceCopyDescNode::downloadRes_itemIcon_CB);
    // Only a result of 1 counts as a pending request. The flag is assigned after the call returns,
    // so the result decides even if the callback had already run inside the call.
    m_bIconAsked =
        qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(iconId), this, done, iconId, 0) ==
        1;
}

void xpCopyEntranceCopyDescNode::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int iconId) {
    m_bIconAsked = false;
    if (m_bBuilt || m_pCopyDesc == nullptr) return;
    // Closed copies of a normal chapter show nothing and cannot be touched.
    if (m_pCopyDesc->getIsOpen() == 0) return;
    if (fullPath == nullptr) {
        engine::log("xpCopyEntranceCopyDescNode: no icon %d for copy %d; it is not shown", iconId,
                    m_pCopyDesc->getCopyId());
        return;
    }
    // The same picture serves the normal and the pressed state.
    engine::MenuItemSprite* button =
        engine::MenuItemImage::create(fullPath, fullPath, m_pSender, &xpCopyEntrance::onClickDownCopyItem);
    if (button == nullptr) {
        engine::log("xpCopyEntranceCopyDescNode: the icon %d of copy %d does not load", iconId,
                    m_pCopyDesc->getCopyId());
        return;
    }
    // Set only once the button exists; after a failed load the node still counts as unbuilt.
    m_bBuilt = true;
    const bool isNew = m_pCopyDesc->getIsNew() != 0;

    // The path from the copy before, under the copies.
    if (m_pNodeBg != nullptr) {
        // The line hangs on the background and not on this node, because its start point is a
        // background point and it must show while the node is still invisible. It is handed
        // appearAction to bring a new copy into view.
        m_pPathLine = xpCopyEntranceLine::create();
        m_pPathLine->initCommon(m_pCopyDesc->getPreCopyPoint(), m_pCopyDesc->getIconPoint(), isNew,
                                engine::Call::create(this, &xpCopyEntranceCopyDescNode::appearAction));
        m_pPathLine->setPosition(m_pCopyDesc->getPreCopyPoint());
        m_pNodeBg->addChild(m_pPathLine, 0);
    }
    // A new copy stays invisible until its pop-in.
    if (isNew) {
        // Opacity passes down one level at a time, so the button, the plate and the star row
        // switch cascading on as well. A level without it would leave its children visible during
        // the wait.
        setCascadeOpacityEnabled(true);
        setOpacity(0);
    }

    m_pSelectMark = engine::Sprite::create(kSelectImage);
    // The selection is kept as this sprite's visibility, so an empty sprite stands in when the
    // picture is missing and the copy can still be selected.
    if (m_pSelectMark == nullptr) m_pSelectMark = engine::Sprite::create();
    m_pSelectMark->setVisible(false);
    addChild(m_pSelectMark);

    button->setCascadeOpacityEnabled(true);
    addChild(button);
    m_pCopyButton = button;
    const engine::Size size = button->getContentSize();
    setContentSize(size);
    setPosition(m_pCopyDesc->getIconPoint());
    // Lets nodeOfButton get from the clicked button back to this node. The button stays a child of
    // the node; the menu receives it as an item.
    button->setUserData(this);
    m_pVarMenu->addItem(button);

    // The name plate under the icon, the stars under the plate.
    float plateHeight = 0;
    if (engine::Sprite* plate = engine::Sprite::create(kNamePlateImage)) {
        plate->setAnchorPoint(engine::Point(0.5f, 1));
        plate->setPosition(size.width / 2, 0);
        plate->setCascadeOpacityEnabled(true);
        button->addChild(plate);
        m_pNameLabel = centredLabel(plate, m_pCopyDesc->getCopyName(), 16, kNameColour);
        plateHeight = plate->getContentSize().height;
    }
    engine::TintNode* stars = engine::TintNode::create();
    stars->setCascadeOpacityEnabled(true);
    float x = 0;
    engine::Size starSize;
    // A star count of 0 or less draws none; starCount below turns a negative count into 0 so that
    // the row's width cannot go negative.
    for (int i = 0; i < m_pCopyDesc->getStar(); ++i) {
        engine::Sprite* star = engine::Sprite::create(kStarImage);
        if (star == nullptr) break;
        starSize = star->getContentSize();
        star->setAnchorPoint(engine::Point(0, 0));
        star->setPosition(x, 0);
        stars->addChild(star);
        x += starSize.width + kStarGap;
    }
    const int starCount = m_pCopyDesc->getStar() > 0 ? m_pCopyDesc->getStar() : 0;
    // Three stars 20 wide stand at 0, 23 and 46, and the row counts as 3 * 23 = 69 wide.
    stars->setContentSize(engine::Size(starCount * (starSize.width + kStarGap), starSize.height));
    stars->setAnchorPoint(engine::Point(0.5f, 1));
    // Hangs from its top centre, 2 below the plate: with a plate 24 high the row starts at -26.
    stars->setPosition(size.width / 2, -2 - plateHeight);
    button->addChild(stars);
    m_pStarRow = stars;

    applyTaskMarks();
}

// Runs at the end of the build, since setRecommend needs the button and setSelect the selection
// mark. Entry 0 of the task maps is the main task's, the others belong to other tasks: with maps
// 12, 30 a copy on map 12 gets the main mark and one on map 30 the other mark.
void xpCopyEntranceCopyDescNode::applyTaskMarks() {
    qorSharedData* shared = qorSharedData::sharedData();
    const int mapId = m_pCopyDesc->getMapId();
    engine::Array* taskMaps = shared->getTaskMapIdArr();
    const unsigned int count = taskMaps != nullptr ? taskMaps->count() : 0;
    int mainTaskMap = -1;
    for (unsigned int j = 0; j < count; ++j) {
        auto* entry = dynamic_cast<engine::Integer*>(taskMaps->objectAtIndex(j));
        if (entry == nullptr) continue;
        // Stays -1 when the list is empty or entry 0 is no Integer; the selection below then skips
        // the main task.
        if (j == 0) mainTaskMap = entry->getValue();
        if (entry->getValue() == mapId) setRecommend(j == 0 ? 0 : 1, true);
    }
    const int gotoMap = shared->getGotoTaskMapId();
    bool select = false;
    // The first source that is set decides alone. With a goto map of 30 and a main task on 12, the
    // copy on map 12 is not selected; the newest open copy counts only when both are -1.
    if (gotoMap != -1) {
        select = mapId == gotoMap;
    } else if (mainTaskMap != -1) {
        select = mapId == mainTaskMap;
    } else {
        select = m_pCopyDesc->getNewEstOpen() != 0;
    }
    if (select) setSelect();
    // Asks the mark itself rather than select, so the screen is told only of a copy that really
    // shows as selected.
    if (isSelected()) xpCopyEntrance::setCurSelectCopyDescNode(this);
}

// Unlike the normal callback this one also builds closed copies, because a locked card stays on
// view and explains itself when touched.
void xpCopyEntranceCopyDescNode::downloadRes_itemIcon_CBElite(const char* fullPath, const char* /*path*/,
                                                              int iconId) {
    m_bIconAsked = false;
    if (m_bBuilt || m_pCopyDesc == nullptr) return;
    // Two sprites of one picture, as a node can have only one parent and the button takes both
    // states as children.
    engine::Sprite* normal = fullPath != nullptr ? engine::Sprite::create(fullPath) : nullptr;
    engine::Sprite* selected = fullPath != nullptr ? engine::Sprite::create(fullPath) : nullptr;
    if (normal == nullptr || selected == nullptr) {
        engine::log("xpCopyEntranceCopyDescNode: no icon %d for elite copy %d; it is not shown", iconId,
                    m_pCopyDesc->getCopyId());
        return;
    }
    m_bBuilt = true;
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(normal, selected, nullptr, m_pSender,
                                                                    &xpCopyEntrance::onClickDownCopyItemElite);
    button->setCascadeOpacityEnabled(true);
    // Puts the button's lower left corner on the node's origin. The node's own size and position
    // are not set here.
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(0, 0);
    addChild(button);
    m_pCopyButton = button;
    // The size as drawn: a picture of 200 x 100 scaled by 0.5 gives a button of 100 x 50.
    const engine::Size size(normal->getContentSize().width * normal->getScaleX(),
                            normal->getContentSize().height * normal->getScaleY());
    button->setContentSize(size);
    button->setUserData(this);
    m_pVarMenu->addItem(button);

    engine::Sprite* plate = engine::Sprite::create(kElitePlateImage);
    if (plate != nullptr) {
        plate->setAnchorPoint(engine::Point(0.5f, 0));
        plate->setPosition(size.width / 2, 0);
        // A child of the node and not of the button, so dimming the button below leaves the plate
        // at full opacity.
        addChild(plate);
        m_pNameLabel = centredLabel(plate, m_pCopyDesc->getCopyName(), 22, kEliteNameColour);
        const std::string power = qorUtil::atu_rtStr("推荐战力:") + std::to_string(m_pCopyDesc->getBattlePower());
        if (engine::TtfLabel* label = engine::TtfLabel::create(power.c_str(), qorUtil::getFontNameChinese(), 20)) {
            label->setColor(kPowerColour);
            // Hangs from its top centre on the plate's lower edge.
            label->setAnchorPoint(engine::Point(0.5f, 1));
            label->setPosition(plate->getContentSize().width / 2, 0);
            plate->addChild(label);
        }
    }
    if (m_pCopyDesc->getIsOpen() == 0) {
        // Replaces the screen as the click's target, so a locked card never reaches
        // onClickDownCopyItemElite.
        button->setTarget(this, &xpCopyEntranceCopyDescNode::onClickDownUnOpenElite);
        button->setOpacity(kLockedOpacity);
        // The dimming does not reach the name on the plate, so its colour shows the lock instead.
        if (m_pNameLabel != nullptr) m_pNameLabel->setColor(kLockedNameColour);
    }
}

// There is no separate flag: setSelect and setUnselect change the mark's visibility, and that is
// the state. Elite cards have no mark and are never selected.
bool xpCopyEntranceCopyDescNode::isSelected() const {
    return m_pSelectMark != nullptr && m_pSelectMark->isVisible();
}

// Looked up by tag each time, so no pointer is left behind when setRecommend removes the mark.
engine::Sprite* xpCopyEntranceCopyDescNode::getTaskMark() const {
    if (m_pCopyButton == nullptr) return nullptr;
    return dynamic_cast<engine::Sprite*>(m_pCopyButton->getChildByTag(kTaskMarkTag));
}

void xpCopyEntranceCopyDescNode::setSelect() {
    if (m_pSelectMark == nullptr) return;
    m_pSelectMark->setVisible(true);
    // Stops a turn that is already running; two at once would add up to 60 degrees a second.
    m_pSelectMark->stopAllActions();
    m_pSelectMark->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 30)));
}

void xpCopyEntranceCopyDescNode::setUnselect() {
    if (m_pSelectMark == nullptr) return;
    m_pSelectMark->setVisible(false);
    m_pSelectMark->stopAllActions();
}

void xpCopyEntranceCopyDescNode::setRecommend(int kind, bool show) {
    if (m_pCopyButton == nullptr) return;
    // The old mark goes first in every case, so there is at most one, and show false simply means
    // removal.
    m_pCopyButton->removeChildByTag(kTaskMarkTag);
    if (!show) return;
    engine::Sprite* mark = engine::Sprite::create(kind == 0 ? kMainTaskMarkImage : kTaskMarkImage);
    if (mark == nullptr) return;
    const engine::Size size = m_pCopyButton->getContentSize();
    // Centred 5 above the button's top edge.
    mark->setPosition(size.width / 2, size.height + 5);
    m_pCopyButton->addChild(mark, 0, kTaskMarkTag);
}

// Runs on the node itself, so the button, the plate and the stars scale and fade with it. The two
// parts run side by side, and the whole lasts as long as the longer one, 0.4 s.
void xpCopyEntranceCopyDescNode::appearAction() {
    runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)),
        engine::FadeIn::create(0.4f)));
}

void xpCopyEntranceCopyDescNode::onClickDownUnOpenElite(engine::Object* /*sender*/) {
    if (m_pCopyDesc == nullptr || m_pSender == nullptr) return;
    m_pSender->showOpenCondition(m_pCopyDesc->getOpenCon());
}

void xpCopyEntranceCopyDescNode::update(float /*dt*/) {
    if (m_pCopyDesc != nullptr && m_pCopyDesc->getIsOpen() != 0) {
        // Set again each frame, so children added since the last one, such as a new task mark, get
        // the program too. Closed copies are left as they are.
        qorSpeShader::sharedSpeShader()->setShaderType(this, true, engine::kPositionTextureColor);
    }
}

void xpCopyEntranceCopyDescNode::onEnter() {
    engine::TintNode::onEnter();
    // Paired with unscheduleUpdate in onExit, so update runs only while the node is on stage.
    scheduleUpdate();
}

void xpCopyEntranceCopyDescNode::onExit() {
    engine::TintNode::onExit();
    unscheduleUpdate();
}
