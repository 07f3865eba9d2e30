/*
 * Shows the recruit screen: a scrolling list of mercenaries on the left and the detail panel of
 * the chosen one beside it. Entering the stage registers handleSegmentFunc for two main types and
 * asks for the list; the reply fills the known and unknown arrays with panel objects and the rows
 * are rebuilt from them. A tap on a row sends its mercenary id, and the panel goes up when the
 * details arrive, not at the tap. The arrays hold the panels, while m_pShownPanel is a plain
 * pointer to the one on the frame. What onEnter registers, onExit has to take back.
 */
#include "ui/yongbing/xpYongBingZhaoMu.h"

#include <cmath>
#include <cstdint>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MERCENARY.h"
#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingTuJian.h"
#include "ui/yongbing/xpYongBingZhaoMuListItem.h"
#include "ui/yongbing/xpYongBingZhaoMuObjDesc.h"

namespace {
const char* const kPanel = "ui/n_gongyong/n_jiemian02.png";
const char* const kDecoration = "ui/n_gongyong/n_jiemian04.png";
const char* const kFrame = "ui/n_gongyong/n_jiemian01.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kListPanel = "ui/beibao/n_beibao05.png";
const char* const kListBackdrop = "ui/yongbing/n_yongbing36.png";
const char* const kListHeader = "ui/yongbing/n_yongbing07.png";
const char* const kHeaderFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
// Layer names for qorGameMgr: onClose pops the first and makes the second visible, so they must
// match the names the manager knows these layers by.
const char* const kScreenName = "xpYongBingZhaoMu";
const char* const kMainScreen = "CQMainSceneLayer";
const float kDecorationX[] = {46, 299, 450, 800};
// Height of the visible part of the list. The scroll layer sits at y 40, so it covers 40 to 480;
// on the fallback panel of 540 that leaves 60 at the top for the header.
const float kListHeight = 440;
// In the frame's coordinates. The list panel starts at x 15 and its fallback width is 346, so it
// ends at 361 and the detail panel begins 4 to the right of it.
const engine::Point kPanelPlace(365, 15);
// The attribute of a gold change.
const int kGoldAttribute = 65;
// The one attribute whose value is a string instead of an int; getProperty has to read it
// differently to stay in step with the bytes.
const int kTipTextAttribute = 69;
const int kShowFloating = 1;
// The title and the close button stay above the detail panel, which reaches up to them.
const int kOverPanelZ = 200;

// A template, so that each caller passes its concrete request type without a cast. The overtime
// check is set before the request is handed over, and the pointer is not touched afterwards.
template <typename T>
void send(T* request) {
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The two requests are separate classes that take the same three preview constants; the flag only
// picks which one goes out.
void sendPreview(bool refresh) {
    if (refresh) {
        auto* request = new MERCENARY_RefreshRecruitMercenaryPreview();
        request->setNpcId(xpYongBingZhaoMu::kPreviewNpcId);
        request->setNpcType(xpYongBingZhaoMu::kPreviewNpcType);
        request->setTypeParam(xpYongBingZhaoMu::kPreviewTypeParam);
        send(request);
    } else {
        auto* request = new MERCENARY_GetRecruitMercenaryPreview();
        request->setNpcId(xpYongBingZhaoMu::kPreviewNpcId);
        request->setNpcType(xpYongBingZhaoMu::kPreviewNpcType);
        request->setTypeParam(xpYongBingZhaoMu::kPreviewTypeParam);
        send(request);
    }
}

// Does not return null for a missing picture: it gives an empty sprite of the fallback size
// instead. Callers lay out their children from getContentSize, so the size must stay sensible even
// when nothing is drawn.
engine::Sprite* spriteOr(const char* file, const engine::Size& fallback) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        sprite = engine::Sprite::create();
        sprite->setContentSize(fallback);
    }
    return sprite;
}

}  // namespace

// A screen that fails either step is deleted here, before it was autoreleased, so it is freed just
// once. On success the caller gets an autoreleased object and must add or retain it to keep it.
xpYongBingZhaoMu* xpYongBingZhaoMu::create() {
    xpYongBingZhaoMu* screen = new xpYongBingZhaoMu();
    if (!screen->init() || !screen->initCommon()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The arrays come from new and already carry the reference that the destructor releases. The menus
// come from create, so they need an explicit retain to outlive the current frame; they are not
// children of any node here.
xpYongBingZhaoMu::xpYongBingZhaoMu()
    : m_pKnownList(new engine::Array()), m_pUnknownList(new engine::Array()) {
    m_pListMenu = xpUiVirtualMenu::create();
    m_pListMenu->retain();
    m_pPanelMenu = xpUiVirtualMenu::create();
    m_pPanelMenu->retain();
}

xpYongBingZhaoMu::~xpYongBingZhaoMu() {
    m_pListMenu->release();
    m_pPanelMenu->release();
    m_pKnownList->release();
    m_pUnknownList->release();
}

// ---- building --------------------------------------------------------------------------

bool xpYongBingZhaoMu::initCommon() {
    // The build order matters: addWindow supplies the frame that everything else is placed on, and
    // the list panel must exist before the scroll layer is sized from it.
    setTouchEnabled(true, true);
    m_pFrame = addWindow(this, qorUtil::atu_rtBuf("佣兵招募"), 57);
    const engine::Size frameSize = m_pFrame->getContentSize();

    // The size is read back from the sprite below, so a real picture with other dimensions moves
    // the header and widens the clip area with it.
    engine::Sprite* listPanel = spriteOr(kListPanel, engine::Size(346, 540));
    listPanel->setAnchorPoint(engine::Point(0, 0));
    listPanel->setPosition(15, 15);
    m_pFrame->addChild(listPanel, 100);
    const engine::Size listSize = listPanel->getContentSize();
    KTOVRA::placeSprite(listPanel, kListBackdrop, engine::Point(0.5f, 0.5f),
                        engine::Point(listSize.width / 2, listSize.height / 2));
    if (engine::Sprite* header = KTOVRA::placeSprite(listPanel, kListHeader, engine::Point(0.5f, 1),
                                                     engine::Point(listSize.width / 2, listSize.height - 4))) {
        const engine::Size& headerSize = header->getContentSize();
        if (engine::BitmapFontLabel* caption =
                engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("佣兵图鉴"), kHeaderFont)) {
            caption->setAnchorPoint(engine::Point(0.5f, 0.5f));
            caption->setPosition(headerSize.width / 2, headerSize.height / 2);
            header->addChild(caption);
        }
    }

    m_pListScroll = qorUiScrollLayer::create();
    m_pListScroll->setTouchEnabled(true, false);
    m_pListScroll->setPosition(0, 40);
    m_pListScroll->setClipPosition(engine::Point(0, 0));
    // The clip area is 10 wider than the panel, so row pictures that reach slightly past its right
    // edge are not cut. touchEnded tests taps against this same rectangle.
    m_pListScroll->setClipContentSize(engine::Size(listSize.width + 10, kListHeight));
    m_pListScroll->setScrollType(0);
    listPanel->addChild(m_pListScroll);

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseButton, kCloseButton, nullptr, std::string(), engine::ObjectCallback(this, &xpYongBingZhaoMu::onClose));
    if (close != nullptr) {
        close->setAnchorPoint(engine::Point(0, 0));
        close->setPosition(0, 0);
        const engine::Size image = close->getContentSize();
        // Doubles the touch width only. A 60 by 60 picture becomes a button of 120 by 60, which on
        // the 916 by 600 frame puts the menu at x 916 - 120 + 30 - 12 = 814 and y 600 - 60 - 20 =
        // 520.
        qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
        // Placed by the widened button's size, which keeps its picture inside the frame.
        const engine::Size buttonSize = close->getContentSize();
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(close);
        menu->setPosition(frameSize.width - buttonSize.width + buttonSize.width / 4 - 12,
                          frameSize.height - buttonSize.height - 20);
        m_pFrame->addChild(menu, kOverPanelZ);
    }
    const engine::Size win = qorUtil::getWinSize();
    // The window is centred on this node's origin, so placing the origin at the middle of the view
    // centres the whole screen.
    setPosition(win.width / 2, win.height / 2);
    return true;
}

// Builds the window in layers: a content node centred on the parent's origin, the background panel
// in it, then the frame on top. The frame is returned, so what callers add to it is placed from
// the frame's lower left corner. titleDrop is the distance from the frame's top edge down to the
// top of the title.
engine::Sprite* xpYongBingZhaoMu::addWindow(engine::Node* parent, const char* title, float titleDrop) {
    engine::Sprite* frame = spriteOr(kFrame, engine::Size(916, 600));
    const engine::Size frameSize = frame->getContentSize();
    engine::Node* content = engine::Node::create();
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    content->setContentSize(frameSize);
    content->setPosition(0, 0);
    parent->addChild(content);

    engine::Node* panel = engine::NineSliceSprite::create(kPanel);
    // A plain node stands in for a missing background, because the decorations below still need a
    // parent.
    if (panel == nullptr) panel = engine::Node::create();
    panel->setContentSize(engine::Size(903, 571));
    panel->setAnchorPoint(engine::Point(0, 0));
    panel->setPosition(0, 0);
    content->addChild(panel);
    for (float x : kDecorationX) KTOVRA::placeSprite(panel, kDecoration, engine::Point(0, 0), engine::Point(x, 520));

    frame->setAnchorPoint(engine::Point(0, 0));
    // The frame is shifted by a few units against the panel, so positions on the frame and on the
    // panel are not interchangeable.
    frame->setPosition(-3, -2);
    content->addChild(frame);
    if (engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(title, kTitleFont)) {
        caption->setAnchorPoint(engine::Point(0.5f, 1));
        caption->setPosition(frameSize.width / 2, frameSize.height - titleDrop);
        frame->addChild(caption, kOverPanelZ);
    }
    return frame;
}

// ---- life on the stage -----------------------------------------------------------------

void xpYongBingZhaoMu::onEnter() {
    // The handlers are registered before the list is requested, so that its reply finds this
    // screen listening.
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&xpYongBingZhaoMu::handleSegmentFunc), this, kMercenaryMain, 0);
    net->registerHandleSegment(handlesegment_selector(&xpYongBingZhaoMu::handleSegmentFunc), this, kOperationMain, 0);
    rMERCENARY_GetAllRecruitDetail();
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

// Withdraws the resource callbacks of the listed panels except kept; null spares none. It must run
// before the arrays are emptied, since emptying them can free panels that a finished download
// would still call.
void xpYongBingZhaoMu::forgetPanels(xpYongBingZhaoMuObjDesc* kept) {
    for (engine::Array* list : {m_pKnownList, m_pUnknownList}) {
        for (engine::Object* panel : *list) {
            if (panel != kept) qorNetResMgr::sharedResMgr()->cancleCallBack(panel);
        }
    }
}

void xpYongBingZhaoMu::onExit() {
    // The panels off the stage drop their icon downloads with the screen.
    forgetPanels(nullptr);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Both registrations hold a pointer to this screen, so each main type registered in onEnter
    // needs its own removal here; one left behind would be called after the screen is gone.
    net->unRegisterHandleSegment(handlesegment_selector(&xpYongBingZhaoMu::handleSegmentFunc), this, kMercenaryMain);
    net->unRegisterHandleSegment(handlesegment_selector(&xpYongBingZhaoMu::handleSegmentFunc), this, kOperationMain);
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

void xpYongBingZhaoMu::update(float /*dt*/) {}

void xpYongBingZhaoMu::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// ---- requests --------------------------------------------------------------------------

void xpYongBingZhaoMu::rMERCENARY_GetAllRecruitDetail() {
    send(new MERCENARY_GetAllRecruitDetail());
}

void xpYongBingZhaoMu::rMERCENARY_GetMercenaryIlluHandBookOne(int merId) {
    // The id is noted when the request goes out, not when it is answered. The next full list reply
    // overwrites it with the server's last selection.
    m_nCurMercenaryId = merId;
    auto* request = new MERCENARY_GetMercenaryIlluHandBookOne();
    request->setMerId(merId);
    send(request);
}

void xpYongBingZhaoMu::rMERCENARY_RecruitMercenary(int merId) {
    auto* request = new MERCENARY_RecruitMercenary();
    request->setMerId(merId);
    send(request);
}

void xpYongBingZhaoMu::rMERCENARY_RefreshSelectMercenarySkill(signed char feeType, int merId) {
    auto* request = new MERCENARY_RefreshSelectMercenarySkill();
    request->setFeeType(feeType);
    request->setMerId(merId);
    send(request);
}

void xpYongBingZhaoMu::rMERCENARY_GetMercenaryData() {
    send(new MERCENARY_GetMercenaryIlluHandBook());
}

void xpYongBingZhaoMu::rMERCENARY_MercenaryTakeOnOffEquipment() {
    send(new MERCENARY_GetMercenaryIlluHandBook());
}

void xpYongBingZhaoMu::rMERCENARY_GetRecruitMercenaryPreview() {
    sendPreview(false);
}

void xpYongBingZhaoMu::rMERCENARY_RefreshRecruitMercenaryPreview() {
    sendPreview(true);
}

// ---- messages --------------------------------------------------------------------------

bool xpYongBingZhaoMu::handleSegmentFunc(AbstractData* message) {
    // The return value says whether the message is used up: true ends it here, false leaves it to
    // other handlers. A sub type this screen does not know must therefore return false.
    if (message == nullptr) return false;
    const int sub = message->getSubType();
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    if (message->getMainType() == kOperationMain) {
        switch (sub) {
            case 50: {
                // A request to open this screen: it is open already.
                auto* open = dynamic_cast<OPERATION_OpenUI*>(message);
                // Only a request for the mercenary screen is swallowed; one for any other screen
                // is passed on.
                return open != nullptr && open->getUiID() == "mercenary";
            }
            case 51: {
                auto* notice = dynamic_cast<OPERATION_Message*>(message);
                if (notice == nullptr) return false;
                notices->SendNotifyMsg(notice->getMessage(), kShowFloating);
                return true;
            }
            case 52: {
                // Battle items and attributes are the processor's to apply.
                auto* items = dynamic_cast<OPERATION_GetItem*>(message);
                if (items == nullptr || items->getFromBattle() == 1) return false;
                getItemResult(items);
                return true;
            }
            default:
                return false;
        }
    }
    if (message->getMainType() != kMercenaryMain) return false;
    switch (sub) {
        case 1:
            xpCommon::gMERCENARY_NewMercenary(dynamic_cast<MERCENARY_NewMercenary*>(message));
            return true;
        case 3:
            gMERCENARY_SendMercenaryData(message);
            return true;
        case 5:
            gMERCENARY_MercenaryOperResult(message);
            return true;
        case 8:
            gMERCENARY_SendMercenaryIlluHandBook(message);
            return true;
        case 10:
        // These three replies are claimed without any action.
        case 11:
        case 12:
            return true;
        case 15: {
            auto* result = dynamic_cast<MERCENARY_RecruitMercenaryResult*>(message);
            // Only the server's text is shown; the lists and the panel stay as they are until
            // another reply changes them.
            if (result != nullptr) notices->SendNotifyMsg(result->getMsg(), kShowFloating);
            return true;
        }
        case 61:
            gMERCENARY_SendAllRecruitDetail(message);
            return true;
        case 65: {
            auto* skill = dynamic_cast<MERCENARY_UpdateSelectRecruitSkill*>(message);
            // The update is applied only when it names the mercenary on display. For another id,
            // or with no panel up, it is dropped but still counts as handled, so a late answer
            // cannot overwrite the skill of a newly chosen panel.
            if (skill != nullptr && m_pShownPanel != nullptr && skill->getMerId() == m_pShownPanel->merId) {
                updateMerSkillRefresh(skill->getOtherSkillName(), skill->getOtherSkillIconId(),
                                      skill->getOtherSkillDesc());
            }
            return true;
        }
        default:
            return false;
    }
}

// Reads a short count and then, per entry, id, name, extra name, icon id, job and a mark byte, in
// exactly this order. Panels are appended to out, which is not cleared first, and the number added
// is returned. With a count of 3 and bytes that end inside the second entry, one panel is added
// and 1 is returned.
int xpYongBingZhaoMu::initMerDescArr(const DynArray<signed char>& bytes, engine::Array* out, xpYongBingZhaoMu* owner) {
    if (out == nullptr || bytes.length() <= 0) return 0;
    DynArray<signed char> shared = bytes;
    ByteArrayInputStream source(shared);
    DataInputStream in(&source, false);
    const int count = in.readShort();
    if (in.isOverRead() || count < 0) return 0;
    int made = 0;
    for (int i = 0; i < count; ++i) {
        xpYongBingZhaoMuObjDesc* panel = xpYongBingZhaoMuObjDesc::create(owner);
        if (panel == nullptr) break;
        panel->merId = in.readInt();
        panel->name = in.readString();
        panel->nameExtra = in.readString();
        panel->iconId = in.readInt();
        panel->job = in.readString();
        panel->marked = in.readByte() == 1;
        // Checked once after the last field, before the panel is added, so a half-read entry does
        // not reach the list. The entries have no length of their own, so reading cannot resume
        // after a short one.
        if (in.isOverRead()) {
            engine::log("xpYongBingZhaoMu: a recruit entry ends early; it and the rest are dropped");
            break;
        }
        out->addObject(panel);
        ++made;
    }
    return made;
}

void xpYongBingZhaoMu::gMERCENARY_SendAllRecruitDetail(AbstractData* message) {
    auto* reply = dynamic_cast<MERCENARY_SendAllRecruitDetail*>(message);
    if (reply == nullptr) return;
    m_nRefreshGoldCost = reply->getNeedMoney();
    m_nCurMercenaryId = reply->getLastSelMerId();
    // The shown panel keeps its downloads because it survives the clearing below: the frame still
    // holds it as a child. It stays up until details for another panel object arrive, even one
    // with the same id.
    forgetPanels(m_pShownPanel);
    m_pKnownList->removeAllObjects();
    m_pUnknownList->removeAllObjects();
    initMerDescArr(reply->getKnownBytes(), m_pKnownList, this);
    initMerDescArr(reply->getUnKnownBytes(), m_pUnknownList, this);
    initLeftScrollLayer();

    // -1 means the server remembers no selection. The first known mercenary is then marked, or the
    // first unknown one when none is known; with both lists empty nothing is marked.
    if (m_nCurMercenaryId != -1) {
        m_pListMenu->setSelectedItem(m_nCurMercenaryId);
    } else if (m_pKnownList->count() > 0) {
        m_pListMenu->setSelectedItem(static_cast<xpYongBingZhaoMuObjDesc*>(m_pKnownList->objectAtIndex(0))->merId);
    } else if (m_pUnknownList->count() > 0) {
        m_pListMenu->setSelectedItem(static_cast<xpYongBingZhaoMuObjDesc*>(m_pUnknownList->objectAtIndex(0))->merId);
    }
    m_pListScroll->scrollToPage(m_nCurMercenaryId);
}

void xpYongBingZhaoMu::initLeftScrollLayer() {
    m_pListScroll->removeAllChildrenWithCleanup(true);
    // The old rows are registered in the menu as well as in the scroll layer, so both are emptied
    // before new rows are made; otherwise taps could still reach removed rows.
    m_pListMenu->removeAllItem(false);
    m_pListMenu->cleanSelectedItem();
    // Rows are stacked from the bottom up, so the unknown ones go first and each list runs
    // backwards. With two unknown and one known row of height 80, the second unknown is at 0, the
    // first at 80 and the known one at 160, which reads from the top in list order.
    int y = 0;
    struct Part {
        engine::Array* list;
        unsigned char known;
        void (xpYongBingZhaoMu::*handler)(engine::Object*);
    } const parts[] = {{m_pUnknownList, 0, &xpYongBingZhaoMu::onClick_downUnKnownMerName},
                       {m_pKnownList, 1, &xpYongBingZhaoMu::onClick_downKnownMerName}};
    for (const Part& part : parts) {
        for (int i = static_cast<int>(part.list->count()) - 1; i >= 0; --i) {
            auto* panel = static_cast<xpYongBingZhaoMuObjDesc*>(part.list->objectAtIndex(static_cast<unsigned int>(i)));
            xpYongBingZhaoMuListItem* item =
                xpYongBingZhaoMuListItem::create(panel, this, part.handler, m_pListMenu, part.known);
            if (item == nullptr) continue;
            item->setAnchorPoint(engine::Point(0.5f, 0));
            item->setPosition(177, static_cast<float>(y));
            // The tag carries the mercenary id, the same value the menu selection uses.
            item->setTag(panel->merId);
            m_pListScroll->addChild(item);
            y += static_cast<int>(item->getContentSize().height);
        }
    }
    // Has to follow the loops, since the scrollable size is worked out from the rows just added.
    m_pListScroll->autoCalContentSize();
}

// Known panels are searched first, so an id present in both lists gives the known one. Null when
// neither has it.
xpYongBingZhaoMuObjDesc* xpYongBingZhaoMu::findPanel(int merId) const {
    for (engine::Array* list : {m_pKnownList, m_pUnknownList}) {
        for (engine::Object* object : *list) {
            auto* panel = static_cast<xpYongBingZhaoMuObjDesc*>(object);
            if (panel->merId == merId) return panel;
        }
    }
    return nullptr;
}

void xpYongBingZhaoMu::gMERCENARY_SendMercenaryIlluHandBook(AbstractData* message) {
    auto* reply = dynamic_cast<MERCENARY_SendMercenaryIlluHandBook*>(message);
    if (reply == nullptr) return;
    DynArray<signed char> bytes = reply->getBytes();
    if (bytes.length() <= 0) return;
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    // The leading short is read only to get past it. The id behind it picks the panel, and the
    // same stream is then handed on, so loadRecruitDetails continues directly after the id.
    in.readShort();
    const int merId = in.readInt();
    if (in.isOverRead()) return;
    xpYongBingZhaoMuObjDesc* panel = findPanel(merId);
    if (panel == nullptr) {
        engine::log("xpYongBingZhaoMu: details of %d, which the list does not hold, are dropped", merId);
        return;
    }
    // When the details cannot be read, the panel shown before stays in place.
    if (!panel->loadRecruitDetails(&in)) return;
    updateSelectMerPanel(panel);
}

void xpYongBingZhaoMu::updateSelectMerPanel(xpYongBingZhaoMuObjDesc* panel) {
    if (panel == nullptr) return;
    // The old panel is taken down without cleanup, so one that is still in a list can be shown
    // again later. One that came from an earlier list reply may lose its last reference here, so
    // it must not be used afterwards.
    if (m_pShownPanel != nullptr && m_pShownPanel != panel) m_pShownPanel->removeFromParentAndCleanup(false);
    // A panel already on the frame must not be added a second time; its new details were loaded
    // into the same object, so nothing more is needed.
    if (m_pShownPanel == panel && panel->getParent() == m_pFrame) return;
    m_pShownPanel = panel;
    panel->setPosition(kPanelPlace);
    m_pFrame->addChild(panel);
}

void xpYongBingZhaoMu::getItemResult(OPERATION_GetItem* message) {
    if (message == nullptr || message->getFromBattle() == 1) return;
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char>& element = elements[i];
        if (element.length() <= 0) continue;
        // The first byte of an element is its kind. The whole element, kind byte included, is
        // passed on, so each receiver has to step over that byte itself.
        switch (element[0]) {
            case 1:
                xpCommon::getProperty(element);
                break;
            case 2:
                xpCommon::getItem(element);
                break;
            case 3:
                xpCommon::removeItem(element);
                break;
            case 4:
                xpCommon::getItemUpdate(element);
                break;
            default:
                CQProtocolProcessor::applyItemElement(element);
                break;
        }
    }
    // Done once after all elements, so the panel's item count reflects the complete change and not
    // a half-applied one.
    if (m_pShownPanel != nullptr) m_pShownPanel->updateItemCount();
}

// Applies just the gold changes of an attribute element: a kind byte, a count byte, then an id
// byte and a value for each entry. The other values are read and dropped, which is what brings the
// stream to the next id.
void xpYongBingZhaoMu::getProperty(DynArray<signed char>& element) {
    if (element.length() <= 0) return;
    ByteArrayInputStream source(element);
    DataInputStream in(&source, false);
    in.readByte();
    const int count = in.readByte();
    TOVRA::Role* role = TOVRA::Role::shareRole();
    for (int i = 0; i < count; ++i) {
        const int id = in.readByte();
        int32_t value = 0;
        if (id == kTipTextAttribute) {
            in.readString();
        } else {
            value = in.readInt();
        }
        // Tested before the value is used, so a cut-off entry changes nothing; gold changes from
        // entries before it remain.
        if (in.isOverRead()) break;
        if (id != kGoldAttribute) continue;
        // The value is a difference, added in 64 bits so the sum cannot overflow before it is
        // limited. Gold of 100 with -250 becomes 0, and 2147483000 with 1000 becomes 2147483647.
        int64_t gold = static_cast<int64_t>(role->m_nGold) + value;
        if (gold < 0) gold = 0;
        if (gold > INT32_MAX) gold = INT32_MAX;
        role->m_nGold = static_cast<int32_t>(gold);
    }
}

// ---- taps ------------------------------------------------------------------------------

void xpYongBingZhaoMu::selectEntry(engine::Object* sender) {
    // The sender must be a node tagged with a mercenary id. Tapping the mercenary already on
    // display sends nothing; for any other, the current panel stays until the reply comes.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    const int merId = node->getTag();
    if (m_pShownPanel != nullptr && m_pShownPanel->merId == merId) return;
    rMERCENARY_GetMercenaryIlluHandBookOne(merId);
}

void xpYongBingZhaoMu::onClick_downKnownMerName(engine::Object* sender) {
    selectEntry(sender);
}

void xpYongBingZhaoMu::onClick_downUnKnownMerName(engine::Object* sender) {
    selectEntry(sender);
}

void xpYongBingZhaoMu::onClickZhaoMu(engine::Object* sender) {
    // Here too the id travels in the sender's tag, so the recruit button needs its tag set to the
    // mercenary it stands for.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) rMERCENARY_RecruitMercenary(node->getTag());
}

void xpYongBingZhaoMu::updateMerSkillRefresh(const std::string& name, int iconId, const std::string& desc) {
    if (m_pShownPanel != nullptr) m_pShownPanel->updateSkillInfo(name, iconId, desc);
}

void xpYongBingZhaoMu::onClose(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable(kMainScreen, true);
    // Popping can release this screen, so no member may be used after it. The refresh that follows
    // is static and concerns the main screen, which was made visible first.
    manager->popLayer(kScreenName, true);
    CQMainSceneLayer::refreshAttribute();
}

void xpYongBingZhaoMu::onClickTuJian(engine::Object* /*sender*/) {
    if (xpYongBingTuJian* gallery = xpYongBingTuJian::create()) addChild(gallery);
}

// ---- touches ---------------------------------------------------------------------------

bool xpYongBingZhaoMu::touchBegan(engine::Touch* touch) {
    // The panel menu gets the touch at once, but the list menu is left out until the finger lifts,
    // because only then is it clear whether this was a tap or a drag of the list. Returning true
    // for every touch keeps the later events coming to this screen.
    m_tTouchDistance = engine::Point(0, 0);
    m_tTouchStart = convertTouchToNodeSpace(touch);
    m_tTouchLast = m_tTouchStart;
    m_bTouchMoved = false;
    m_pPanelMenu->touchBegan(touch);
    return true;
}

void xpYongBingZhaoMu::touchMoved(engine::Touch* touch) {
    m_tTouchDistance = engine::Point(std::fabs(m_tTouchLast.x - m_tTouchStart.x),
                                     std::fabs(m_tTouchLast.y - m_tTouchStart.y));
    m_tTouchLast = convertTouchToNodeSpace(touch);
    // Passing the threshold on either axis is enough. The mark stays set until the next
    // touchBegan, so dragging back to the start does not turn the drag into a tap again.
    if (m_tTouchDistance.x >= kMoveThreshold || m_tTouchDistance.y >= kMoveThreshold) m_bTouchMoved = true;
}

void xpYongBingZhaoMu::touchEnded(engine::Touch* touch) {
    if (!m_bTouchMoved) {
        const engine::Point inList = m_pListScroll->convertTouchToNodeSpace(touch);
        // Rows scrolled out of view still exist outside the clip area, so a touch there must not
        // select them. The point is converted to the scroll layer's own space, in which the clip
        // rectangle is given.
        if (m_pListScroll->getClipRect().containsPoint(inList)) {
            // The list menu receives its begin and end together, as a finished tap.
            m_pListMenu->touchBegan(touch);
            m_pListMenu->touchEnded(touch);
        }
    }
    // Sent after drags as well, because the panel menu was given the beginning of every touch and
    // needs the matching end.
    m_pPanelMenu->touchEnded(touch);
}
