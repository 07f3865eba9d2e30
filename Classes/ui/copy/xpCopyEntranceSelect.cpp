/*
 * Builds the dialog under one holder node, which carries the pop-in animation and whose bounds
 * decide whether a touch is inside. The layer claims each touch itself and passes it by hand to a
 * virtual menu that knows the drop cells; the release then either asks for a tip or closes the
 * dialog. The copy node stays retained for the dialog's whole life, because both buttons read it
 * only when they are clicked. Sweeping hands that node on to a second dialog on the same parent.
 */
#include "ui/copy/xpCopyEntranceSelect.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorBgMask.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"
#include "ui/copy/xpCopyEntranceCopyDescNode.h"
#include "ui/copy/xpCopyEntranceHang.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace {

const char* const kFrameImage = "ui/tishixinxi/n_tishixinxi1.png";
const char* const kBoardImage = "ui/n_gongyong/n_jiemian02.png";
const char* const kHeaderImage = "ui/tishixinxi/n_tishixinxi2.png";
const char* const kFooterImage = "ui/tishixinxi/n_tishixinxi3.png";
const char* const kPictureImage = "ui/copyentrance/x_fbxz01.png";
const char* const kDropsBoxImage = "ui/copyentrance/x_fbxz02.png";
const char* const kCaptionImage = "ui/kuaisurukou/n_kuaisurukou06.png";
const char* const kCaptionFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian20.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kCellImage = "ui/beibao/n_beibao02.png";
const engine::Size kBoardSize(485, 374);
const engine::Color3 kNameColour(255, 153, 0);

}  // namespace

xpCopyEntranceSelect* xpCopyEntranceSelect::create(xpCopyEntranceCopyDescNode* node) {
    // initCommon reads the description unchecked, so a node without one is turned away here.
    if (node == nullptr || node->getCopyDesc() == nullptr) return nullptr;
    xpCopyEntranceSelect* dialog = new xpCopyEntranceSelect();
    if (!dialog->init()) {
        // Plain delete is right at this point: the dialog is not yet in the autorelease pool.
        delete dialog;
        return nullptr;
    }
    dialog->setTouchEnabled(true, true);
    dialog->initCommon(node);
    dialog->autorelease();
    return dialog;
}

xpCopyEntranceSelect::~xpCopyEntranceSelect() {
    if (m_pDropMenu != nullptr) m_pDropMenu->release();
    if (m_pCopyNode != nullptr) m_pCopyNode->release();
    if (m_pHolder != nullptr) m_pHolder->release();
}

void xpCopyEntranceSelect::initCommon(xpCopyEntranceCopyDescNode* node) {
    // The new node is retained before the old one is released, so laying out again for the same
    // node can't destroy it in between.
    node->retain();
    if (m_pCopyNode != nullptr) m_pCopyNode->release();
    m_pCopyNode = node;
    if (m_pDropMenu == nullptr) {
        m_pDropMenu = qorUiVirtualMenu::create();
        m_pDropMenu->retain();
    }
    if (m_pHolder != nullptr) {
        // A repeated call replaces the earlier layout: the old holder leaves the layer before its
        // reference is dropped.
        m_pHolder->removeFromParentAndCleanup(true);
        m_pHolder->release();
    }
    const xpCopyEntranceCopyDesc* copy = node->getCopyDesc();

    engine::TintNode* holder = engine::TintNode::create();
    // onEnter fades only the holder; cascading carries that opacity down to the pictures and
    // labels inside.
    holder->setCascadeOpacityEnabled(true);
    holder->retain();
    m_pHolder = holder;
    engine::Size frameSize;
    // This sprite is only measured and never added. Its size is needed before the board can be
    // centred, and it also sets the holder's bounds that touchEnded tests; the visible frame is
    // placed after the board.
    if (engine::Sprite* frame = engine::Sprite::create(kFrameImage)) frameSize = frame->getContentSize();
    holder->setContentSize(frameSize);
    holder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    holder->setPosition(0, 0);
    addChild(holder);

    engine::Node* board = qorUtil::create9Sprite(kBoardImage);
    // An empty node stands in for a missing picture, since the header, drops and footer need a
    // parent.
    if (board == nullptr) board = engine::Node::create();
    board->setContentSize(kBoardSize);
    board->setAnchorPoint(engine::Point(0.5f, 0.5f));
    board->setPosition(frameSize.width / 2, frameSize.height / 2);
    holder->addChild(board);
    KTOVRA::placeSprite(holder, kFrameImage, engine::Point(0, 0), engine::Point(0, 0));

    if (engine::Sprite* header =
            KTOVRA::placeSprite(board, kHeaderImage, engine::Point(0.5f, 1), engine::Point(kBoardSize.width / 2, kBoardSize.height))) {
        if (engine::TtfLabel* name =
                engine::TtfLabel::create(qorServerText::cutName(copy->getCopyName()).c_str(), qorUtil::getFontNameChinese(), 20)) {
            name->setColor(kNameColour);
            name->setPosition(header->getContentSize().width / 2, header->getContentSize().height - 20);
            header->addChild(name);
        }
    }
    KTOVRA::placeSprite(board, kPictureImage, engine::Point(0, 0), engine::Point(2, 62));

    // The drops: a caption over the box, one cell per drop in a row across its middle.
    engine::Sprite* box = KTOVRA::placeSprite(board, kDropsBoxImage, engine::Point(0, 0), engine::Point(180, 130));
    if (box == nullptr) {
        // The drop row is added to the box without a check, so an empty sprite takes its place
        // when the picture fails to load.
        box = engine::Sprite::create();
        board->addChild(box);
    }
    const engine::Size boxSize = box->getContentSize();
    if (engine::Sprite* caption = KTOVRA::placeSprite(box, kCaptionImage, engine::Point(0.5f, 0),
                                         engine::Point(boxSize.width / 2, boxSize.height + 8))) {
        if (engine::BitmapFontLabel* text = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("几率掉落"), kCaptionFont)) {
            text->setPosition(caption->getContentSize().width / 2, caption->getContentSize().height / 2);
            caption->addChild(text);
        }
    }
    // The menu outlives a layout, so items from earlier cells are dropped before new cells join
    // it.
    m_pDropMenu->removeAllItem(false);
    m_pDropRow = engine::Node::create();
    m_pDropRow->setAnchorPoint(engine::Point(0.5f, 0));
    m_pDropRow->setPosition(boxSize.width / 2, 0);
    box->addChild(m_pDropRow);
    const DynArray<int>& ids = copy->getItemIds();
    const DynArray<int>& icons = copy->getItemIconIds();
    float x = 0;
    // Ids and icons are parallel lists and the shorter one decides: three ids with two icons give
    // two cells.
    for (int i = 0; i < ids.length() && i < icons.length(); ++i) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        if (cell == nullptr) break;
        cell->setqorUiVirtualMenu(m_pDropMenu);
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->setItemId(ids[i]);
        item->m_nMakeId = ids[i];
        item->m_nIconId = icons[i];
        cell->setGeZiToOwn(item, false);
        cell->setAnchorPoint(engine::Point(0, 0.5f));
        cell->setPosition(x, boxSize.height / 2);
        m_pDropRow->addChild(cell);
        // With cells 80 wide, three drops start at 0, 95 and 190 and x ends at 285, the gap after
        // the last cell included.
        x += cell->getContentSize().width + kDropGap;
    }
    // The width is known only after the loop. The row's anchor of 0.5 uses it to centre the cells
    // in the box; with no drops it is 0.
    m_pDropRow->setContentSize(engine::Size(x, 0));

    // Sweep (only a cleared copy) and enter.
    if (engine::Sprite* footer =
            KTOVRA::placeSprite(board, kFooterImage, engine::Point(0.5f, 0), engine::Point(kBoardSize.width / 2, -6))) {
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(footer->getContentSize().width / 2, 34);
        footer->addChild(menu);
        m_pHangButton = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("扫荡"), kButtonFont,
            engine::ObjectCallback(this, &xpCopyEntranceSelect::onClickHang), true, 0, 1);
        m_pEnterButton = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("进入"), kButtonFont,
            engine::ObjectCallback(this, &xpCopyEntranceSelect::onClickEnter), true, 0, 1);
        if (m_pHangButton != nullptr) {
            m_pHangButton->setPosition(-100, 0);
            // A copy not yet cleared still shows the sweep button, but disabled.
            m_pHangButton->setEnabled(copy->getIsPass() != 0);
            menu->addChild(m_pHangButton);
        }
        if (m_pEnterButton != nullptr) {
            m_pEnterButton->setPosition(100, 0);
            menu->addChild(m_pEnterButton);
        }
    }
    qorUtil::addBgMask(this);
}

std::vector<xpBeiBaoGeDes*> xpCopyEntranceSelect::getDropCells() const {
    // Walks the row's children in the order they were added, skipping nodes of other types; before
    // the first layout the result is empty.
    std::vector<xpBeiBaoGeDes*> cells;
    if (m_pDropRow == nullptr) return cells;
    for (engine::Node* child : m_pDropRow->getChildren()) {
        if (auto* cell = dynamic_cast<xpBeiBaoGeDes*>(child)) cells.push_back(cell);
    }
    return cells;
}

void xpCopyEntranceSelect::onEnter() {
    qorUiTouchLayer::onEnter();
    if (m_pHolder != nullptr) {
        // Scales from 0 to 1.1 in 0.1 s and settles at 1 in another 0.2 s, while the fade runs
        // beside it and ends 0.1 s later.
        m_pHolder->setScale(0);
        m_pHolder->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)),
            engine::FadeIn::create(0.4f)));
    }
    scheduleUpdate();
}

void xpCopyEntranceSelect::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void xpCopyEntranceSelect::update(float /*dt*/) {}

void xpCopyEntranceSelect::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpCopyEntranceSelect::touchBegan(engine::Touch* touch) {
    // The menu notes which drop is pressed. The result is true even outside the holder, because
    // only a claimed touch comes back to touchEnded, where an outside tap closes the dialog.
    m_pDropMenu->touchBegan(touch);
    return true;
}

// Moves are not passed to the menu, so a finger sliding within the dialog doesn't change the drop
// pressed at the start.
void xpCopyEntranceSelect::touchMoved(engine::Touch* /*touch*/) {}

void xpCopyEntranceSelect::touchEnded(engine::Touch* touch) {
    const engine::Point at = convertTouchToNodeSpace(touch);
    // The touch is converted to the layer's space, the same space as the holder's bounding box.
    if (m_pHolder == nullptr || !m_pHolder->boundingBox().containsPoint(at)) {
        // The press is cancelled before closing, so that no drop is treated as clicked by a tap
        // released outside.
        m_pDropMenu->touchCancelled(touch);
        onClose(nullptr);
        return;
    }
    // The pressed item is read before the menu hears that the touch ended, since that call
    // finishes the press.
    if (engine::MenuItem* pressed = m_pDropMenu->getSelectedItem()) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(pressed);
        if (cell != nullptr && cell->getGameItem() != nullptr) touchRewardItem(cell->getGameItem()->getItemId());
    }
    m_pDropMenu->touchEnded(touch);
}

void xpCopyEntranceSelect::touchCancelled(engine::Touch* touch) {
    m_pDropMenu->touchCancelled(touch);
}

void xpCopyEntranceSelect::onClickEnter(engine::Object* /*sender*/) {
    const xpCopyEntranceCopyDesc* copy = m_pCopyNode->getCopyDesc();
    xpCopyEntrance::rINSTANCE_GoInSelectInstance(xpCopyEntrance::mixChapterCopyId(copy->getChapterId(), copy->getCopyId()));
    // The map is taken from the role right after the request, while it still stands where it
    // entered from; this is the place to return to.
    xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->setCityMapId(TOVRA::Role::shareRole()->getMapId());
}

void xpCopyEntranceSelect::onClickHang(engine::Object* /*sender*/) {
    // The parent is fetched first, as onClose detaches this dialog. The sweep dialog is added
    // while this one still holds the copy node; if it can't be created, this dialog closes all the
    // same.
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    if (xpCopyEntranceHang* hang = xpCopyEntranceHang::create(m_pCopyNode)) {
        parent->addChild(hang, 0, xpCopyEntrance::kHangTag);
    }
    onClose(nullptr);
}

void xpCopyEntranceSelect::touchRewardItem(int itemId) {
    // One request object serves every tap, so id and type are both set before it is sent.
    m_tItemShow.setItemId(itemId);
    m_tItemShow.setItemType(1);
    m_tItemShow.request();
}

void xpCopyEntranceSelect::onClose(engine::Object* /*sender*/) {
    // A second close finds no parent and does nothing.
    if (getParent() == nullptr) return;
    // Closed from its own button or touch: it lives to the end of the frame.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
