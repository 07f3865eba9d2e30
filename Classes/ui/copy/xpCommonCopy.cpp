/*
 * Runs the common copy screen: it builds its widgets once, asks for the chapter list on entering
 * the stage and shows one chapter at a time. Replies arrive through handleSegmentFunc, whose
 * handlers refill m_pChapterList or change records in it, and initChapter redraws the map, title
 * and buttons. Choosing a copy makes its node the selection, asks for its drops and sets the enter
 * and hang buttons. Requests name a copy by one integer packed from chapter and copy id. m_nCurPos
 * and m_pCurChapterDesc must move together, since the arrows go by the first and the requests by
 * the second.
 */
#include "ui/copy/xpCommonCopy.h"

#include <string>
#include <vector>

#include "ByteArrayInputStream.h"
#include "COMMONCOPY.h"
#include "DataInputStream.h"
#include "ProtocolCreator.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/xpChapterDesc.h"
#include "ui/copy/xpCommonCopyHang.h"
#include "ui/copy/xpCommonCopyShareData.h"
#include "ui/copy/xpCommonCopyWorldMap.h"
#include "ui/copy/xpCopyDesc.h"
#include "ui/copy/xpCopyDescNode.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/shop/xpMall.h"

namespace {

const char* const kMainScreen = "CQMainSceneLayer";
const char* const kFrameImage = "ui/commoncopy/n_fuben04.png";
const char* const kOrnamentImage = "ui/n_gongyong/n_jiemian04.png";
const char* const kOrnamentTopImage = "ui/n_gongyong/n_jiemian13.png";
const char* const kTitlePlateImage = "ui/activity/n_huodong01.png";
const char* const kChapterFont = "ui/n_fnt_font/fubiaoti4.fnt";
const char* const kFirstKillPlateImage = "ui/commoncopy/n_fuben03.png";
const char* const kMapFrameImage = "ui/commoncopy/n_fuben05.png";
const char* const kDropPanelImage = "ui/commoncopy/n_fuben02.png";
const char* const kArrowImage = "ui/commoncopy/n_fuben01.png";
const char* const kEnterImage = "ui/n_gongyong/n_jiemian20.png";
const char* const kSideButtonImage = "ui/n_gongyong/n_jiemian03.png";
const char* const kEnterFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kSideFont = "ui/n_fnt_font/anniu2.fnt";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const engine::Color3 kFirstKillColour(255, 217, 64);
const engine::Color3 kCaptionColour(100, 38, 0);
const engine::Color3 kDayColour(51, 12, 6);
const engine::Color3 kConditionColour(145, 192, 240);
constexpr int kFloatingText = 1;
// The plates over the map frame's top edge, which they overlap.
constexpr int kPlateZ = 2;
constexpr int kStoreKind = 4;
constexpr float kCellScale = 0.8f;
constexpr float kCellOverlap = 9;

engine::TtfLabel* chineseLabel(const char* text, float size, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), size);
    label->setColor(colour);
    return label;
}

// A picture that cannot be loaded becomes an empty sprite, so the layout code can measure it and
// add children to it without a null check; the screen then lacks that picture but still works.
engine::Sprite* pictureOrEmpty(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

// Accepts null, so callers can pass the result of ProtocolCreator::New directly. The flag has to
// be set before the request is handed to the connection.
void sendWatched(AbstractData* request) {
    if (request == nullptr) return;
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The sub type and the Message type must belong together: if New yields another class, or null,
// the cast gives null and the caller sends nothing.
template <typename Message>
Message* newRequest(int subType) {
    auto* message = dynamic_cast<Message*>(ProtocolCreator::New(xpCommonCopy::kMainType, subType));
    return message;
}

}  // namespace

// ---- making ---------------------------------------------------------------------------------

xpCommonCopy* xpCommonCopy::create() {
    xpCommonCopy* screen = new xpCommonCopy();
    // On failure the screen is deleted directly, which is right only because autorelease comes
    // last. initComponent has not run on this path, so the destructor's null checks matter.
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->setTouchEnabled(true, false);
    screen->initComponent();
    screen->autorelease();
    return screen;
}

xpCommonCopy::~xpCommonCopy() {
    // Comes first, so that no message can be delivered to a screen that is being torn down.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // The dialog may or may not be on the screen at this point. It is taken out of its parent
    // first, then the reference from initComponent is given back.
    if (m_pHang != nullptr) {
        m_pHang->removeFromParentAndCleanup(true);
        m_pHang->release();
    }
    setCurChapter(nullptr);
    if (m_pChapterList != nullptr) m_pChapterList->release();
    if (m_pCopyMenu != nullptr) m_pCopyMenu->release();
    if (m_pDropMenu != nullptr) m_pDropMenu->release();
}

void xpCommonCopy::initComponent() {
    // The two virtual menus and the chapter list are not children of any node here, so these
    // retains are what keeps them alive. The dialog is retained because it goes on and off the
    // screen many times. Labels, buttons and the map are held by their parent nodes alone, and the
    // member pointers to them are not retained.
    m_pCopyMenu = xpUiVirtualMenu::create();
    m_pCopyMenu->retain();
    m_pCopyMenu->setVirtualMenuTag(xpUiVirtualMenu::kModeTab);
    m_pDropMenu = qorUiVirtualMenu::create();
    m_pDropMenu->retain();
    m_pChapterList = engine::Array::create();
    m_pChapterList->retain();
    m_pHang = xpCommonCopyHang::create();
    if (m_pHang != nullptr) m_pHang->retain();

    // The frame is centred on this layer's origin, which is why the layer itself is put at the
    // middle of the window at the end. Everything else hangs on the frame and is placed from its
    // lower left corner by W and H.
    engine::Sprite* frame = pictureOrEmpty(kFrameImage);
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    frame->setPosition(0, 0);
    addChild(frame);
    const float W = frame->getContentSize().width;
    const float H = frame->getContentSize().height;

    for (float x : {100.0f, 790.0f}) {
        engine::Sprite* ornament = pictureOrEmpty(kOrnamentImage);
        ornament->setAnchorPoint(engine::Point(0.5f, 1));
        ornament->setPosition(x, H - 20);
        if (engine::Sprite* top = engine::Sprite::create(kOrnamentTopImage)) {
            top->setAnchorPoint(engine::Point(0.5f, 1));
            top->setPosition(ornament->getContentSize().width / 2, ornament->getContentSize().height + 15);
            ornament->addChild(top);
        }
        // Under the plates and the map frame, added after: the map frame's top edge hides the feet
        // of the chains, which hang 7 points past it.
        frame->addChild(ornament);
    }
    engine::Sprite* titlePlate = pictureOrEmpty(kTitlePlateImage);
    titlePlate->setAnchorPoint(engine::Point(0.5f, 1));
    titlePlate->setPosition(W / 2, H - 15);
    frame->addChild(titlePlate, kPlateZ);
    m_pChapterNameLabel = engine::BitmapFontLabel::create("", kChapterFont);
    if (m_pChapterNameLabel != nullptr) {
        m_pChapterNameLabel->setPosition(titlePlate->getContentSize().width / 2,
                                         titlePlate->getContentSize().height / 2);
        titlePlate->addChild(m_pChapterNameLabel);
    }
    engine::Sprite* killPlate = pictureOrEmpty(kFirstKillPlateImage);
    killPlate->setAnchorPoint(engine::Point(0, 1));
    killPlate->setPosition(30, H - 15);
    frame->addChild(killPlate, kPlateZ);
    m_pFirstKillLabel = chineseLabel("", 18, kFirstKillColour);
    m_pFirstKillLabel->setPosition(killPlate->getContentSize().width / 2,
                                   killPlate->getContentSize().height / 2);
    killPlate->addChild(m_pFirstKillLabel);

    engine::Sprite* mapFrame = pictureOrEmpty(kMapFrameImage);
    mapFrame->setAnchorPoint(engine::Point(0, 0));
    mapFrame->setPosition(15, 15);
    frame->addChild(mapFrame);
    const engine::Size mapFrameSize = mapFrame->getContentSize();
    engine::Sprite* dropPanel = pictureOrEmpty(kDropPanelImage);
    const engine::Size dropSize = dropPanel->getContentSize();
    m_pWorldMap = xpCommonCopyWorldMap::create(m_pCopyMenu, this);
    m_pWorldMap->setAnchorPoint(engine::Point(0, 0));
    // Placed from the difference of the two sizes: a map frame 860 wide with a drop panel 850 wide
    // puts the map at x = 860 - 850 + 3 = 13.
    m_pWorldMap->setPosition(mapFrameSize.width - dropSize.width + 3,
                             mapFrameSize.height - dropSize.height + 127);
    mapFrame->addChild(m_pWorldMap);
    dropPanel->setPosition(mapFrameSize.width / 2, mapFrameSize.height / 2);
    // Added after the world map at the same z order, so the panel is drawn over the map where they
    // overlap.
    mapFrame->addChild(dropPanel);

    engine::TtfLabel* caption = chineseLabel(qorUtil::atu_rtBuf("副本掉落:"), 16, kCaptionColour);
    caption->setAnchorPoint(engine::Point(0, 0));
    caption->setPosition(22, 40);
    dropPanel->addChild(caption);
    m_pDayLabel = chineseLabel("", 18, kDayColour);
    m_pDayLabel->setAnchorPoint(engine::Point(0, 0));
    m_pDayLabel->setPosition(110, 92);
    dropPanel->addChild(m_pDayLabel);
    m_pDropRow = engine::Node::create();
    m_pDropRow->setAnchorPoint(engine::Point(0, 0.5f));
    // Follows the measured caption, so a longer text pushes the row to the right. The row is
    // anchored at half its height: with a caption 20 high at y 40, the icons are centred on y 50.
    m_pDropRow->setPosition(caption->getPositionX() + caption->getContentSize().width + 5,
                            caption->getPositionY() + caption->getContentSize().height / 2);
    dropPanel->addChild(m_pDropRow);

    // The arrows, the left one the right one mirrored.
    m_pLeftArrow =
        engine::MenuItemSprite::create(pictureOrEmpty(kArrowImage), pictureOrEmpty(kArrowImage), nullptr,
                                       engine::ObjectCallback(this, &xpCommonCopy::onClickDownLeftRightItem));
    // Mirroring turns the picture about its anchor, here the left edge, so it extends to the left
    // of its position. The menu stands at the panel's middle, so -width / 2 + 47 is panel x 47,
    // and the arrow ends there instead of starting there.
    m_pLeftArrow->setScaleX(-1);
    m_pLeftArrow->setTag(kBackTag);
    m_pLeftArrow->setAnchorPoint(engine::Point(0, 0));
    m_pLeftArrow->setPosition(-dropSize.width / 2 + 47, 0);
    m_pRightArrow =
        engine::MenuItemSprite::create(pictureOrEmpty(kArrowImage), pictureOrEmpty(kArrowImage), nullptr,
                                       engine::ObjectCallback(this, &xpCommonCopy::onClickDownLeftRightItem));
    m_pRightArrow->setTag(kForwardTag);
    m_pRightArrow->setAnchorPoint(engine::Point(0, 0));
    // The same menu origin applies: on a panel 800 wide with an arrow 60 wide, x is 400 - 30 - 30
    // = 340, so the arrow spans 740 to 800 on the panel.
    m_pRightArrow->setPosition(dropSize.width / 2 - m_pRightArrow->getContentSize().width / 2 - 30, 0);
    engine::Menu* arrows = engine::Menu::create(m_pLeftArrow, m_pRightArrow, nullptr);
    arrows->setPosition(dropSize.width / 2, 150);
    dropPanel->addChild(arrows);

    m_pEnterButton = CQCommonClass::createMenuItemForButton(
        kEnterImage, kEnterImage, kEnterImage, qorUtil::atu_rtBuf("进入副本"), kEnterFont,
        engine::ObjectCallback(this, &xpCommonCopy::onClickEnterCopy), true, 0, 1);
    m_pEnterButton->setAnchorPoint(engine::Point(0, 0));
    m_pEnterButton->setPosition(0, 0);
    // Enter and hang act on the selected copy, so both start disabled; onClickDownCopyItem and
    // update enable them once an open copy is selected.
    m_pEnterButton->setEnabled(false);
    engine::Menu* enterMenu = engine::Menu::create(m_pEnterButton, nullptr);
    enterMenu->setPosition(W - 230, 60);
    frame->addChild(enterMenu);

    m_pHangButton = CQCommonClass::createMenuItemForButton(
        kSideButtonImage, kSideButtonImage, kSideButtonImage, qorUtil::atu_rtBuf("离线扫荡"), kSideFont,
        engine::ObjectCallback(this, &xpCommonCopy::onClickHangCopy), true, 0, 1);
    m_pHangButton->setAnchorPoint(engine::Point(0, 0));
    m_pHangButton->setPosition(0, 0);
    m_pHangButton->setEnabled(false);
    m_pStoreButton = CQCommonClass::createMenuItemForButton(
        kSideButtonImage, kSideButtonImage, kSideButtonImage, qorUtil::atu_rtBuf("副本宝库"), kSideFont,
        engine::ObjectCallback(this, &xpCommonCopy::onClickEnterMall), true, 0, 1);
    m_pStoreButton->setAnchorPoint(engine::Point(0, 0));
    // The store button goes under the hang button with a gap of 5, so it needs that button's
    // height and has to be made after it.
    m_pStoreButton->setPosition(0, -5 - m_pHangButton->getContentSize().height);
    engine::Menu* storeMenu = engine::Menu::create(m_pHangButton, m_pStoreButton, nullptr);
    storeMenu->setPosition(W - 370, 93);
    frame->addChild(storeMenu);

    engine::Sprite* closeNormal = pictureOrEmpty(kCloseImage);
    m_pCloseButton = engine::MenuItemSprite::create(closeNormal, pictureOrEmpty(kCloseImage), nullptr,
                                                    engine::ObjectCallback(this, &xpCommonCopy::onClose));
    const engine::Size image = closeNormal->getContentSize();
    m_pCloseButton->setAnchorPoint(engine::Point(0, 0));
    // Twice as wide to touch, as high as its picture; the menu is placed by the widened size, so
    // the picture ends 13 points inside the frame's right edge and 7 under its top.
    qorUtil::setMenuItemClickSize(m_pCloseButton, engine::Size(image.width * 2, image.height));
    // Must be read after the widening. With a picture 60 wide the width here is 120, so the menu
    // stands at W - 120 + 30 - 13 = W - 103, and a picture centred in that area runs from W - 73
    // to W - 13.
    const engine::Size closeSize = m_pCloseButton->getContentSize();
    engine::Menu* closeMenu = engine::Menu::create(m_pCloseButton, nullptr);
    closeMenu->setPosition(W - closeSize.width + closeSize.width / 4 - 13, H - closeSize.height - 7);
    frame->addChild(closeMenu, kPlateZ);

    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
}

// ---- stage ----------------------------------------------------------------------------------

void xpCommonCopy::onEnter() {
    qorUiScreenLayer::onEnter();
    // Registered before the request goes out, so the reply finds its handler. The whole list is
    // asked for on every entry, which makes up for updates that were sent while the screen was off
    // the stage and not registered.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpCommonCopy::handleSegmentFunc), this, kMainType, 0);
    rCOMMONCOPY_GetAllCommonCopyDetail();
}

void xpCommonCopy::onExit() {
    qorUiScreenLayer::onExit();
    // The counterpart of the registration in onEnter; the destructor repeats it for a screen that
    // is destroyed without leaving the stage.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

void xpCommonCopy::onClose(engine::Object* /*sender*/) {
    // update hides the main screen every time it runs, so it is stopped before this layer is
    // popped.
    unscheduleUpdate();
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

void xpCommonCopy::update(float /*dt*/) {
    qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScreen, false);
    // While the hang dialog is up, both buttons are held disabled on every frame, whatever the
    // selection says.
    if (m_pHang != nullptr && m_pHang->getParent() != nullptr) {
        m_pEnterButton->setEnabled(false);
        m_pHangButton->setEnabled(false);
        return;
    }
    // Brings the buttons back after the dialog has closed. With no selection, or a copy that is
    // not open, it changes nothing and the buttons stay as initChapter or onClickDownCopyItem left
    // them.
    if (m_pCurSelectNode != nullptr && m_pCurSelectNode->getCopyDesc()->getIsOpen() != 0) {
        m_pEnterButton->setEnabled(true);
        m_pHangButton->setEnabled(true);
    }
}

// ---- touches --------------------------------------------------------------------------------

bool xpCommonCopy::touchBegan(engine::Touch* touch) {
    // The dialog counts as shown while it has a parent. The copies under it then get no touches,
    // but the drop icons still do. Returning true claims the touch, so that touchEnded follows.
    const bool dialogShown = m_pHang != nullptr && m_pHang->getParent() != nullptr;
    if (!dialogShown) m_pCopyMenu->touchBegan(touch);
    m_pDropMenu->touchBegan(touch);
    return true;
}

void xpCommonCopy::touchMoved(engine::Touch* /*touch*/) {}

void xpCommonCopy::touchEnded(engine::Touch* touch) {
    const bool dialogShown = m_pHang != nullptr && m_pHang->getParent() != nullptr;
    if (!dialogShown) m_pCopyMenu->touchEnded(touch);
    // The pressed icon is looked up before touchEnded is passed on, because the menu could forget
    // its selected item once the press ends. A cell without an item is ignored.
    if (engine::MenuItem* pressed = m_pDropMenu->getSelectedItem()) {
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(pressed);
        if (cell != nullptr && cell->getGameItem() != nullptr)
            touchRewardItem(cell->getGameItem()->getItemId());
    }
    m_pDropMenu->touchEnded(touch);
}

void xpCommonCopy::touchCancelled(engine::Touch* /*touch*/) {}

// ---- buttons --------------------------------------------------------------------------------

void xpCommonCopy::onClickDownLeftRightItem(engine::Object* sender) {
    const int count = static_cast<int>(m_pChapterList->count());
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (count == 0 || item == nullptr) return;
    if (item->getTag() == kForwardTag) {
        // Stops at the ends instead of wrapping: with 5 chapters, position 4 is the last and a
        // forward press there does nothing. Any tag other than kForwardTag counts as back.
        if (m_nCurPos >= count - 1) return;
        ++m_nCurPos;
    } else {
        if (m_nCurPos <= 0) return;
        --m_nCurPos;
    }
    // The position has been moved already, because initChapter reads it to set the arrows.
    initChapter(
        static_cast<xpChapterDesc*>(m_pChapterList->objectAtIndex(static_cast<unsigned int>(m_nCurPos))));
}

void xpCommonCopy::onClickDownCopyItem(engine::Object* sender) {
    xpCopyDescNode* node = xpCopyDescNode::nodeOfButton(sender);
    // Pressing the selected copy again does nothing, so its drops are not requested twice. Without
    // a current chapter no packed id can be built.
    if (node == nullptr || node == m_pCurSelectNode || m_pCurChapterDesc == nullptr) return;
    if (m_pCurSelectNode != nullptr) m_pCurSelectNode->setUnselect();
    m_pCurSelectNode = node;
    node->setSelect();
    const xpCopyDesc* copy = node->getCopyDesc();
    // Asked for closed copies too, so a player can see the drops before the copy opens. The row is
    // filled when the reply, sub type 5, arrives.
    rCOMMONCOPY_GetCommonCopyDropDetail(
        mixChapterCopyId(m_pCurChapterDesc->getChapterId(), copy->getCopyId()));
    const bool open = copy->getIsOpen() != 0;
    m_pHangButton->setEnabled(open);
    m_pEnterButton->setEnabled(open);
    if (!open) showOpenConditions(copy);
}

void xpCommonCopy::showOpenConditions(const xpCopyDesc* copy) {
    engine::Sprite* panel = pictureOrEmpty(kConditionsImage);
    const engine::Size size = panel->getContentSize();
    int y = static_cast<int>(size.height - 80);
    const int width = static_cast<int>(size.width);
    std::vector<std::string> parts;
    // The server's conditions: their lines are as many as they hold, so they are cut to the one bound first.
    WUtil::stringSplit(qorServerText::cut(copy->getOpenCon()), '#', parts);
    // Numbers the parts from 1: the text "A#B" is shown as "1.A" and "2.B".
    int k = 1;
    for (const std::string& part : parts) {
        const std::string text = std::to_string(k++) + "." + part;
        qorHyperTextLayer* line =
            qorHyperTextLayer::create(text.c_str(), width, qorUtil::getFontNameChinese(), 18, true);
        line->setPosition(45, static_cast<float>(y));
        line->setTextColor(kConditionColour);
        panel->addChild(line);
        y = static_cast<int>(y - (line->getContentSize().height + 5));
    }
    panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    xpCommon::addMutilDisplayNode(panel, nullptr, nullptr);
}

bool xpCommonCopy::selectedPackedId(int& packedId) const {
    // packedId is written only when both a chapter and a copy are chosen, so callers must test the
    // result before using it.
    if (m_pCurChapterDesc == nullptr || m_pCurSelectNode == nullptr) return false;
    packedId =
        mixChapterCopyId(m_pCurChapterDesc->getChapterId(), m_pCurSelectNode->getCopyDesc()->getCopyId());
    return true;
}

void xpCommonCopy::onClickEnterCopy(engine::Object* /*sender*/) {
    int packedId = 0;
    // Only asks. The screen stays until the server answers with sub type 8, which
    // gCOMMONCOPY_SendGoInCommonCopy handles.
    if (selectedPackedId(packedId)) rCOMMONCOPY_GoInSelectCommonCopy(packedId);
}

void xpCommonCopy::onClickHangCopy(engine::Object* /*sender*/) {
    int packedId = 0;
    if (!selectedPackedId(packedId)) return;
    // The dialog is not opened here: it is reset now and added to the screen when sub type 24
    // brings its contents.
    rCOMMONCOPY_GetHangCommonCopyInfo(packedId);
    if (m_pHang != nullptr) m_pHang->resetData();
}

void xpCommonCopy::onClickEnterMall(engine::Object* /*sender*/) {
    xpMall* store = xpMall::create(qorUtil::atu_rtStr("宝库"), kStoreKind);
    if (store == nullptr) return;
    const engine::Size size = store->getContentSize();
    store->setPosition(size.width / 2, size.height / 2);
    // The store becomes a child of the shared layer, not of this screen, so it is not removed
    // along with it.
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(store);
}

// ---- chapters -------------------------------------------------------------------------------

void xpCommonCopy::setCurChapter(xpChapterDesc* chapter) {
    // Setting the same chapter again is a no-op. The reference taken here matters when a new list
    // arrives: m_pChapterList drops its chapters first, and the one on screen must live until
    // initChapter replaces it.
    if (chapter == m_pCurChapterDesc) return;
    if (chapter != nullptr) chapter->retain();
    if (m_pCurChapterDesc != nullptr) m_pCurChapterDesc->release();
    m_pCurChapterDesc = chapter;
}

void xpCommonCopy::setArrowsEnabled(bool back, bool forward) {
    m_pLeftArrow->setEnabled(back);
    m_pRightArrow->setEnabled(forward);
}

// Shows a chapter and clears what belonged to the one before. The caller sets m_nCurPos to the
// chapter's place in the list first, since the arrows are worked out from it. Null only disables
// the arrows and leaves the rest of the screen alone.
void xpCommonCopy::initChapter(xpChapterDesc* chapter) {
    if (chapter == nullptr) {
        setArrowsEnabled(false, false);
        return;
    }
    // The selected node is not retained, so the pointer is dropped before the map is set up again;
    // otherwise it could point at a node that is gone.
    if (m_pCurSelectNode != nullptr) {
        m_pCurSelectNode->setUnselect();
        m_pCurSelectNode = nullptr;
    }
    setCurChapter(chapter);
    m_pWorldMap->initChapterMap(chapter);
    if (m_pChapterNameLabel != nullptr) m_pChapterNameLabel->setString(qorServerText::cutName(chapter->getChapterName()).c_str());
    // Nothing is selected in the new chapter yet, so there is no copy to enter or hang.
    m_pEnterButton->setEnabled(false);
    m_pHangButton->setEnabled(false);
    const int last = static_cast<int>(m_pChapterList->count()) - 1;
    // With 3 chapters, position 1 enables both arrows and position 2 only the left one. With a
    // single chapter, position and last are both 0 and both arrows are off.
    setArrowsEnabled(m_nCurPos != 0, m_nCurPos != last);
}

xpChapterDesc* xpCommonCopy::findChapterDesc(int packedId, int* index) const {
    // Only the chapter part of the packed id is compared. The first match wins, and index, which
    // may be null, is left untouched when nothing matches.
    const int chapterId = getChapterId(packedId);
    for (unsigned int i = 0; i < m_pChapterList->count(); ++i) {
        auto* chapter = static_cast<xpChapterDesc*>(m_pChapterList->objectAtIndex(i));
        if (chapter->getChapterId() != chapterId) continue;
        if (index != nullptr) *index = static_cast<int>(i);
        return chapter;
    }
    return nullptr;
}

xpCopyDesc* xpCommonCopy::findCopyDesc(int packedId) const {
    // Looks in two steps, chapter then copy, because a copy id is matched only within its chapter:
    // 0x03050000 means copy 5 of chapter 3. Null when either is not in the list.
    xpChapterDesc* chapter = findChapterDesc(packedId);
    if (chapter == nullptr) return nullptr;
    const int copyId = getCopyId(packedId);
    engine::Array* copies = chapter->getCopyDescArr();
    for (unsigned int i = 0; i < copies->count(); ++i) {
        auto* copy = static_cast<xpCopyDesc*>(copies->objectAtIndex(i));
        if (copy->getCopyId() == copyId) return copy;
    }
    return nullptr;
}

// ---- drops ----------------------------------------------------------------------------------

void xpCommonCopy::setDropInfo(const DynArray<int>& itemIds, const DynArray<int>& iconIds) {
    // The row and the virtual menu are emptied together. If the menu kept its old items, a touch
    // could still find the cells of the copy shown before.
    m_pDropRow->removeAllChildrenWithCleanup(true);
    m_pDropMenu->removeAllItem(false);
    float x = 0;
    engine::Size size(0, 0);
    // Bounded by the shorter array: 5 item ids with 3 icon ids give 3 cells.
    for (int i = 0; i < itemIds.length() && i < iconIds.length(); ++i) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        // This id is what touchEnded reads back from the cell when the icon is pressed.
        item->setItemId(itemIds[i]);
        item->m_nIconId = iconIds[i];
        item->m_nMakeId = itemIds[i];
        xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage);
        if (cell == nullptr) break;
        // Ties the cell to the drop menu, the one touchEnded asks for the pressed item.
        cell->setqorUiVirtualMenu(m_pDropMenu);
        cell->setGeZiToOwn(item, false);
        cell->setAnchorPoint(engine::Point(0, 0));
        cell->setPosition(x, 0);
        cell->setScale(kCellScale);
        m_pDropRow->addChild(cell);
        const engine::Size cellSize = cell->getContentSize();
        // The step uses the unscaled width: a cell 80 wide is drawn 64 wide at kCellScale, and the
        // next one starts at 80 - 9 = 71, which leaves a gap of 7.
        x += cellSize.width - kCellOverlap;
        size.height = cellSize.height;
        // Adds full widths without the overlap, so two cells of 80 make the row 160 wide. The row
        // is anchored at its left edge, so the width does not shift it; the height is what centres
        // it on the caption.
        size.width += cellSize.width;
    }
    m_pDropRow->setContentSize(size);
}

void xpCommonCopy::touchRewardItem(int itemId) {
    m_tItemShow.setItemId(itemId);
    m_tItemShow.setItemType(1);
    m_tItemShow.request();
}

// ---- requests -------------------------------------------------------------------------------

int xpCommonCopy::mixChapterCopyId(int chapterId, int copyId) {
    // Chapter id in the top 8 bits, copy id in the next 8, low 16 bits zero. Chapter 3, copy 5
    // gives 0x03000000 | 0x00050000 = 0x03050000, which is 50659328. The casts to unsigned avoid
    // shifting a signed value into its sign bit.
    return static_cast<int>((static_cast<uint32_t>(chapterId) << 24) |
                            ((static_cast<uint32_t>(copyId) & 0xFFu) << 16));
}

int xpCommonCopy::getChapterId(int packedId) {
    // A signed shift, so chapter ids from 0 to 127 come back as they were packed.
    return packedId >> 24;
}

int xpCommonCopy::getCopyId(int packedId) {
    // The mask removes the chapter bits: 0x03050000 >> 16 is 0x0305, and the low byte of that is
    // 5.
    return (packedId >> 16) & 0xFF;
}

void xpCommonCopy::rCOMMONCOPY_GetAllCommonCopyDetail() {
    // This request has no fields to fill, so no cast to a message class is needed.
    sendWatched(ProtocolCreator::New(kMainType, 2));
}

void xpCommonCopy::rCOMMONCOPY_GetCommonCopyDropDetail(int packedId) {
    if (auto* request = newRequest<COMMONCOPY_GetCommonCopyDropDetail>(4)) {
        request->setCopyId(packedId);
        sendWatched(request);
    }
}

void xpCommonCopy::rCOMMONCOPY_GoInSelectCommonCopy(int packedId) {
    if (auto* request = newRequest<COMMONCOPY_GoInSelectCommonCopy>(7)) {
        request->setCopyId(packedId);
        sendWatched(request);
    }
}

void xpCommonCopy::rCOMMONCOPY_GetHangCommonCopyInfo(int packedId) {
    if (auto* request = newRequest<COMMONCOPY_GetHangCommonCopyInfo>(23)) {
        request->setCopyId(packedId);
        sendWatched(request);
    }
}

void xpCommonCopy::rCOMMONCOPY_HangCommonCopy(int packedId, int count) {
    if (auto* request = newRequest<COMMONCOPY_HangCommonCopy>(26)) {
        request->setCopyId(packedId);
        // The message field is a short, so count has to stay within 32767.
        request->setHangNum(static_cast<short>(count));
        sendWatched(request);
    }
}

void xpCommonCopy::rCOMMONCOPY_OverHangCommonCopy() {
    // The server's result message repeats this number, or 28 for the quick way, as its operation;
    // gCOMMONCOPY_CommonCopyResult relies on that to reset the dialog's time.
    sendWatched(ProtocolCreator::New(kMainType, 27));
}

void xpCommonCopy::rCOMMONCOPY_QuickOverHangCopy() {
    sendWatched(ProtocolCreator::New(kMainType, 28));
}

void xpCommonCopy::rCOMMONCOPY_ReceiveHangCommonCopyReward() {
    sendWatched(ProtocolCreator::New(kMainType, 29));
}

// ---- messages -------------------------------------------------------------------------------

bool xpCommonCopy::handleSegmentFunc(AbstractData* message) {
    // The result says whether the message was meant for this screen, not whether it was usable: a
    // known sub type gives true even if its handler rejects the message or the dialog does not
    // exist. Another main type or an unlisted sub type gives false.
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 1:
            gCOMMONCOPY_CommonCopyResult(message);
            return true;
        case 3:
            gCOMMONCOPY_SendAllCommonCopyDetail(message);
            return true;
        case 5:
            gCOMMONCOPY_SendCommonCopyDropDetail(message);
            return true;
        case 6:
            gCOMMONCOPY_SendCommonCopyDayCount(message);
            return true;
        case 8:
            gCOMMONCOPY_SendGoInCommonCopy(message);
            return true;
        case 13:
            gCOMMONCOPY_UpdateCommonCopyFirstKill(message);
            return true;
        case 14:
            gCOMMONCOPY_UpdateCommonCopyOpen(message);
            return true;
        case 15:
            gCOMMONCOPY_UpdateGoInCommonCopyState(message);
            return true;
        case 16:
            if (m_pHang != nullptr) m_pHang->gCOMMONCOPY_UpdateHangCommonCopyState(message);
            return true;
        case 17:
            gCOMMONCOPY_UpdateCommonChapterOpen(message);
            return true;
        case 18:
            gCOMMONCOPY_SendDefaultSelChapter(message);
            return true;
        case 24:
            gCOMMONCOPY_SendHangCommonCopyInfo(message);
            return true;
        case 25:
            if (m_pHang != nullptr) m_pHang->gCOMMONCOPY_SendQuickOverHangCopyNeedFee(message);
            return true;
        case 29:
            if (m_pHang != nullptr) m_pHang->gCOMMONCOPY_ReceiveHangCommonCopyReward(message);
            return true;
        case 30:
            gCOMMONCOPY_SendLastHangCommonCopyInfo(message);
            return true;
        default:
            return false;
    }
}

void xpCommonCopy::gCOMMONCOPY_CommonCopyResult(AbstractData* message) {
    auto* result = dynamic_cast<COMMONCOPY_CommonCopyResult*>(message);
    if (result == nullptr) return;
    // The text is shown for failures as well as successes; only the reset below depends on the
    // result.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
    const int operation = result->getOperation();
    // 27 and 28 are the sub types sent by rCOMMONCOPY_OverHangCommonCopy and
    // rCOMMONCOPY_QuickOverHangCopy.
    if (result->getResult() && (operation == 27 || operation == 28) && m_pHang != nullptr)
        m_pHang->resetTime();
}

void xpCommonCopy::gCOMMONCOPY_SendAllCommonCopyDetail(AbstractData* message) {
    auto* detail = dynamic_cast<COMMONCOPY_SendAllCommonCopyDetail*>(message);
    if (detail == nullptr) return;
    m_pChapterList->removeAllObjects();
    DynArray<signed char> bytes = detail->getDataBytes();
    // The streams are layered over bytes and live on the stack. Being declared in this order they
    // are destroyed in reverse, so none outlives what it reads from.
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    bool goInCopy = false;
    bool hangGame = false;
    // The result is not needed: the chapters read whole before a cut are still shown. If even the
    // head was short, the list is empty and both flags stay false.
    xpChapterDesc::loadChapterList(&in, m_pChapterList, goInCopy, hangGame);
    xpCommonCopyShareData* shared = xpCommonCopyShareData::sharedXpCommonCopyShareData();
    shared->m_bGoInCopy = goInCopy ? 1 : 0;
    shared->m_bHangGame = hangGame ? 1 : 0;
    const int count = static_cast<int>(m_pChapterList->count());
    // With an empty list the chapter drawn before stays on the screen, but the arrows can no
    // longer move from it.
    if (count <= 0) {
        setArrowsEnabled(false, false);
        return;
    }
    // A shorter list than before: the chapter on screen is the first.
    if (m_nCurPos < 0 || m_nCurPos >= count) m_nCurPos = 0;
    // The place in the list is kept across a refresh, not the chapter id, so the chapter shown is
    // whichever now stands there.
    initChapter(
        static_cast<xpChapterDesc*>(m_pChapterList->objectAtIndex(static_cast<unsigned int>(m_nCurPos))));
}

void xpCommonCopy::gCOMMONCOPY_SendCommonCopyDropDetail(AbstractData* message) {
    auto* drops = dynamic_cast<COMMONCOPY_SendCommonCopyDropDetail*>(message);
    if (drops == nullptr) return;
    xpCopyDesc* copy = findCopyDesc(drops->getCopyId());
    if (copy == nullptr) return;
    // The drops are also stored in the copy's record, apart from being drawn in the row.
    copy->setItemIds(drops->getItemIds());
    copy->setItemIconIds(drops->getItemIconIds());
    setDropInfo(drops->getItemIds(), drops->getItemIconIds());
    m_pFirstKillLabel->setString((qorUtil::atu_rtStr("首杀:") + copy->getFirstKill()).c_str());
}

void xpCommonCopy::gCOMMONCOPY_SendCommonCopyDayCount(AbstractData* message) {
    auto* day = dynamic_cast<COMMONCOPY_SendCommonCopyDayCount*>(message);
    if (day == nullptr) return;
    xpCommonCopyShareData* shared = xpCommonCopyShareData::sharedXpCommonCopyShareData();
    shared->m_cFreeCount = day->getFreeCount();
    shared->m_sCurCount = day->getCurCount();
    shared->m_sNeedFatigue = day->getNeedFatigue();
    // A count of 3 and a cost of 10 read "今日已进行副本3/15次,本次副本消耗体力:10". The 15 is part of the text
    // and does not come from the message; the free count is stored but not shown.
    const std::string text = qorUtil::atu_rtStr("今日已进行副本") + std::to_string(shared->m_sCurCount) +
                             qorUtil::atu_rtStr("/15次,") + qorUtil::atu_rtStr("本次副本消耗体力:") +
                             std::to_string(shared->m_sNeedFatigue);
    m_pDayLabel->setString(text.c_str());
}

void xpCommonCopy::gCOMMONCOPY_SendGoInCommonCopy(AbstractData* message) {
    auto* goIn = dynamic_cast<COMMONCOPY_SendGoInCommonCopy*>(message);
    if (goIn == nullptr) return;
    qorSendGoInCommonCopy* carrier = qorSendGoInCommonCopy::create();
    carrier->setMapId(goIn->getMapId());
    carrier->setDefTilex(goIn->getDefTilex());
    carrier->setDefTiley(goIn->getDefTiley());
    carrier->setMonsterBytes(goIn->getMonsterBytes());
    qorSharedData* shared = qorSharedData::sharedData();
    // The carrier is put into the shared state before the loader layer is pushed, so it is in
    // place for the map scene that enters from it.
    shared->setCommonCopy(carrier);
    // Nothing after this line touches a member, so the remaining steps hold even if popping frees
    // the screen.
    qorGameMgr::sharedGameMgr()->popLayer(kName, false);
    shared->setIsNeedReflashNpc(true);
    qorGameMgr::sharedGameMgr()->pushLayer("SceneLoader", 0, false);
}

void xpCommonCopy::gCOMMONCOPY_UpdateCommonCopyFirstKill(AbstractData* message) {
    auto* kill = dynamic_cast<COMMONCOPY_UpdateCommonCopyFirstKill*>(message);
    if (kill == nullptr) return;
    // Changes the record alone. The label on the screen is written when drop details arrive, so
    // the new name appears with the next of those.
    if (xpCopyDesc* copy = findCopyDesc(kill->getCopyId())) copy->setFirstKill(kill->getFirstKill());
}

void xpCommonCopy::gCOMMONCOPY_UpdateCommonCopyOpen(AbstractData* message) {
    auto* open = dynamic_cast<COMMONCOPY_UpdateCommonCopyOpen*>(message);
    if (open == nullptr) return;
    // This message can only open a copy, never close one, and a copy that is not in the list is
    // ignored. The map is not redrawn here.
    if (xpCopyDesc* copy = findCopyDesc(open->getCopyId())) copy->setIsOpen(1);
}

void xpCommonCopy::gCOMMONCOPY_UpdateGoInCommonCopyState(AbstractData* message) {
    auto* state = dynamic_cast<COMMONCOPY_UpdateGoInCommonCopyState*>(message);
    if (state == nullptr) return;
    xpCommonCopyShareData::sharedXpCommonCopyShareData()->m_bGoInCopy = state->getGoInCopy() ? 1 : 0;
}

void xpCommonCopy::gCOMMONCOPY_UpdateCommonChapterOpen(AbstractData* message) {
    auto* update = dynamic_cast<COMMONCOPY_UpdateCommonChapterOpen*>(message);
    if (update == nullptr) return;
    DynArray<signed char> bytes = update->getChapterBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    // Read here and not by the chapter, because it decides which chapter is meant; updateChapter
    // then goes on from the byte after it.
    const int chapterId = in.readInt();
    if (in.isOverRead()) {
        engine::log("xpCommonCopy: a chapter update ends before its chapter id");
        return;
    }
    xpChapterDesc* listed = nullptr;
    for (unsigned int i = 0; i < m_pChapterList->count() && listed == nullptr; ++i) {
        auto* chapter = static_cast<xpChapterDesc*>(m_pChapterList->objectAtIndex(i));
        if (chapter->getChapterId() == chapterId) listed = chapter;
    }
    // An update only changes chapters already in the list; it does not add one.
    if (listed == nullptr) return;
    // Read aside first: a record cut short leaves the chapter as it was.
    xpChapterDesc* fresh = xpChapterDesc::create();
    // Set before reading, so that a log line about a bad record names the right chapter.
    fresh->setChapterId(chapterId);
    if (!fresh->updateChapter(&in)) return;
    // The listed object is changed in place, not swapped, so the list order, m_nCurPos and
    // m_pCurChapterDesc all stay valid.
    listed->setChapterName(fresh->getChapterName());
    listed->setChapterDx(fresh->getChapterDx());
    listed->setChapterDy(fresh->getChapterDy());
    // listed retains the array, so the copies live on when the temporary chapter is released.
    listed->setCopyDescArr(fresh->getCopyDescArr());
    // Only the chapter on screen needs a redraw. That also drops the selection, whose node belongs
    // to the old copies.
    if (listed == m_pCurChapterDesc) initChapter(listed);
}

void xpCommonCopy::gCOMMONCOPY_SendDefaultSelChapter(AbstractData* message) {
    auto* selected = dynamic_cast<COMMONCOPY_SendDefaultSelChapter*>(message);
    if (selected == nullptr) return;
    if (m_pChapterList->count() == 0) {
        setArrowsEnabled(false, false);
        return;
    }
    // An id of -1 selects the first chapter.
    if (selected->getChapterId() == -1) {
        m_nCurPos = 0;
        initChapter(static_cast<xpChapterDesc*>(m_pChapterList->objectAtIndex(0)));
        return;
    }
    // If no chapter has the id, the loop ends without a change and the screen keeps its current
    // chapter.
    for (unsigned int i = 0; i < m_pChapterList->count(); ++i) {
        auto* chapter = static_cast<xpChapterDesc*>(m_pChapterList->objectAtIndex(i));
        if (chapter->getChapterId() != selected->getChapterId()) continue;
        m_nCurPos = static_cast<int>(i);
        initChapter(chapter);
        return;
    }
}

void xpCommonCopy::gCOMMONCOPY_SendHangCommonCopyInfo(AbstractData* message) {
    if (m_pHang == nullptr) return;
    // A node must not be added while it still has a parent, so a dialog already shown is taken off
    // first. Without cleanup it can be put straight back. It is filled before it is added.
    if (m_pHang->getParent() != nullptr) m_pHang->removeFromParentAndCleanup(false);
    m_pHang->gCOMMONCOPY_SendHangCommonCopyInfo(message);
    addChild(m_pHang);
}

void xpCommonCopy::gCOMMONCOPY_SendLastHangCommonCopyInfo(AbstractData* message) {
    if (m_pHang == nullptr) return;
    if (m_pHang->getParent() != nullptr) m_pHang->removeFromParentAndCleanup(false);
    m_pHang->gCOMMONCOPY_SendLastHangCommonCopyInfo(message);
    // The dialog takes in the data either way, but is shown only while the shared hang flag is
    // set. Otherwise it stays off the screen, even if it was there before this message.
    if (xpCommonCopyShareData::sharedXpCommonCopyShareData()->m_bHangGame != 0) addChild(m_pHang);
}
