/*
 * Shows the mercenary cards as pages on the left and the texts of the page in view on the right.
 * init builds the panels and sends one request; the reply, taken by handleSegmentFunc between
 * onEnter and onExit, is cut into card layers, and createTuJianScrollLayer gives each a page. The
 * cards double as the data store: onTagChangeTuJian finds the card of the current page by its tag
 * and setYongBingInfo rebuilds the info panel from its fields. m_bWaiting ties a reply to the
 * request sent here.
 */
#include "ui/yongbing/xpYongBingTuJian.h"

#include <cmath>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MERCENARY.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingKaPai.h"
#include "ui/yongbing/xpYongBingZhaoMu.h"

namespace {
const char* const kListPanel = "ui/beibao/n_beibao05.png";
const char* const kListDecoration = "ui/yongbing/n_yongbing35.png";
const char* const kInfoPanel = "ui/n_gongyong/n_jiemian24.png";
const char* const kReturnButton = "ui/n_gongyong/n_jiemian08.png";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
const char* const kArrow = "ui/createplayer/ui_chuangjian25.png";
const char* const kSectionHeader = "ui/activity/n_huodong01.png";
const char* const kSectionFont = "ui/n_fnt_font/fubiaoti4.fnt";
const char* const kBox = "ui/n_gongyong/n_jiemian25.png";
const engine::Color3 kOrange(255, 133, 0);
const engine::Color3 kPale(212, 214, 216);
const int kGalleryReply = 8;

// Stands in an empty sprite of the fallback size when the picture cannot be made, so that
// positions computed from the panel's content size still come out right.
engine::Sprite* spriteOr(const char* file, const engine::Size& fallback) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        sprite = engine::Sprite::create();
        sprite->setContentSize(fallback);
    }
    return sprite;
}

// The text is wrapped at width. It belongs to the parent once added, and the pointer is returned
// so that addLines can measure it.
qorHyperTextLayer* richText(engine::Node* parent, const std::string& text, int width, float size,
                            const engine::Color3& colour, const engine::Point& at) {
    qorHyperTextLayer* rich = qorHyperTextLayer::create(text.c_str(), width, qorUtil::getFontNameChinese(), size, false);
    rich->setTextColor(colour);
    rich->setPosition(at);
    parent->addChild(rich);
    return rich;
}

// Takes the absolute value, so that a content height reported as negative still counts as a
// distance downwards. Null counts as 0, which lets callers pass a label that could not be made.
float heightOf(engine::Node* node) {
    return node != nullptr ? std::fabs(node->getContentSize().height) : 0;
}

// Fading while it moves out by dx and back, for ever.
void beckon(engine::Sprite* arrow, float dx) {
    // The two moves cancel out (dx, then -dx), so the arrow does not drift however often the round
    // repeats. Movement and pause take 0.3 + 0.3 + 0.2 = 0.8 s while the fade ends after 0.5 s,
    // and the longer part sets the length of a round.
    arrow->runAction(engine::RepeatForever::create(engine::Spawn::create(
        engine::FadeOut::create(0.5f),
        engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Point(dx, 0)),
                                 engine::MoveBy::create(0.3f, engine::Point(-dx, 0)), engine::Delay::create(0.2f)))));
}

}  // namespace

// Construction and init are separate steps because init can fail; a half-made window is deleted on
// the spot. The result is autoreleased, so the caller has to add it to a parent or retain it.
xpYongBingTuJian* xpYongBingTuJian::create() {
    xpYongBingTuJian* gallery = new xpYongBingTuJian();
    if (!gallery->init()) {
        delete gallery;
        return nullptr;
    }
    gallery->autorelease();
    return gallery;
}

// Nothing to release: the node members are plain pointers that this class does not retain.
xpYongBingTuJian::~xpYongBingTuJian() = default;

// The layout comes before the request because the reply is hung into the list and info panels. The
// reply reaches the window through the handler that onEnter registers, so the window must be put
// on stage after it is made.
bool xpYongBingTuJian::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    buildLayout();
    getMercenaryIlluHandBook();
    return true;
}

// Both panels are anchored at their lower left corner and stand side by side in the frame. They
// stay for the life of the window, while their contents are replaced by createTuJianScrollLayer
// and setYongBingInfo.
void xpYongBingTuJian::buildLayout() {
    m_pFrame = xpYongBingZhaoMu::addWindow(this, qorUtil::atu_rtBuf("佣兵图鉴"), 45);
    const engine::Size frameSize = m_pFrame->getContentSize();
    m_pListPanel = spriteOr(kListPanel, engine::Size(346, 540));
    m_pListPanel->setAnchorPoint(engine::Point(0, 0));
    m_pListPanel->setPosition(15, 15);
    m_pFrame->addChild(m_pListPanel);
    const engine::Size listSize = m_pListPanel->getContentSize();
    KTOVRA::placeSprite(m_pListPanel, kListDecoration, engine::Point(0.5f, 0.5f),
                        engine::Point(listSize.width / 2, listSize.height / 2));
    m_pInfoPanel = spriteOr(kInfoPanel, engine::Size(560, 540));
    m_pInfoPanel->setAnchorPoint(engine::Point(0, 0));
    // Starts 2 to the right of the list panel; with the fallback width of 346 that is 15 + 346 + 2
    // = 363.
    m_pInfoPanel->setPosition(15 + listSize.width + 2, 15);
    m_pFrame->addChild(m_pInfoPanel);

    engine::MenuItemSprite* back = CQCommonClass::createMenuItemForButton(
        kReturnButton, kReturnButton, nullptr, std::string(), engine::ObjectCallback(this, &xpYongBingTuJian::onReturn));
    if (back != nullptr) {
        back->setAnchorPoint(engine::Point(0, 0));
        // The item sits at the origin of its own menu, so the menu's position alone decides where
        // the button's lower left corner lands.
        back->setPosition(0, 0);
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(back);
        menu->setPosition(20, frameSize.height - back->getContentSize().height - 20);
        m_pFrame->addChild(menu);
    }
    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseButton, kCloseButton, nullptr, std::string(), engine::ObjectCallback(this, &xpYongBingTuJian::onClose));
    if (close != nullptr) {
        close->setAnchorPoint(engine::Point(0, 0));
        close->setPosition(0, 0);
        const engine::Size image = close->getContentSize();
        // Doubles the width that takes a touch. For a picture 40 wide the button is 80, and the
        // menu below starts at frame width - 80 + 20 - 23, so the button's right edge ends 3
        // inside the frame.
        qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
        // Placed by the widened button's size, which keeps its picture inside the frame.
        const engine::Size size = close->getContentSize();
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(close);
        menu->setPosition(frameSize.width - size.width + size.width / 4 - 23, frameSize.height - size.height - 17);
        m_pFrame->addChild(menu);
    }
}

// The registration names this object as the receiver, so it must be undone in onExit with the same
// selector and main type.
void xpYongBingTuJian::onEnter() {
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpYongBingTuJian::handleSegmentFunc), this, kMainType, 1);
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

// Leaves m_bWaiting as it is: a window taken off the stage with its request open still accepts the
// reply after it enters again.
void xpYongBingTuJian::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpYongBingTuJian::handleSegmentFunc), this, kMainType);
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

void xpYongBingTuJian::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// The flag is raised before the request goes out, because handleSegmentFunc ignores a gallery
// reply while it is down.
void xpYongBingTuJian::getMercenaryIlluHandBook() {
    auto* request = new MERCENARY_GetMercenaryIlluHandBook();
    request->setIsCheckReturnOverTime(true);
    m_bWaiting = true;
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// True marks the message as used up, false leaves it to others. The flag drops before the cards
// are built, so a second gallery reply without a new request is passed on. A matching reply whose
// class turns out wrong is used up as well, but builds nothing.
bool xpYongBingTuJian::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    // Only the answer to its own request; the recruit screen's answers pass.
    if (message->getSubType() != kGalleryReply || !m_bWaiting) return false;
    m_bWaiting = false;
    sendMercenaryIlluHandBook(message);
    return true;
}

// The bytes are a short holding the count, followed by the card records back to back. With a count
// of 5 and a third record cut short, two cards are added and 2 is returned.
int xpYongBingTuJian::readCards(const DynArray<signed char>& bytes, engine::Array* out) {
    if (out == nullptr || bytes.length() <= 0) return 0;
    DynArray<signed char> shared = bytes;
    ByteArrayInputStream source(shared);
    DataInputStream in(&source, false);
    const int count = in.readShort();
    // A payload of one byte ends here, since the short needs two. A count of 0 passes and simply
    // skips the loop.
    if (in.isOverRead() || count < 0) return 0;
    int made = 0;
    for (int i = 0; i < count; ++i) {
        xpYongBingKaPai* card = xpYongBingKaPai::create();
        // Stops instead of skipping to the next card: all records share one stream, and after a
        // cut one there is no known place where another begins.
        if (card == nullptr || !card->createYongBingKaInTuJian(&in)) break;
        out->addObject(card);
        ++made;
    }
    return made;
}

// The array keeps the cards alive until they are added to their pages. Bytes that cannot be read
// leave it empty, which still builds a pager, just without pages and with both arrows hidden.
void xpYongBingTuJian::sendMercenaryIlluHandBook(AbstractData* message) {
    auto* reply = dynamic_cast<MERCENARY_SendMercenaryIlluHandBook*>(message);
    if (reply == nullptr) return;
    engine::Array* cards = engine::Array::create();
    readCards(reply->getBytes(), cards);
    createTuJianScrollLayer(cards);
}

// Can run again for a later reply: the former pager and arrows are taken off first. The arrows are
// removed on their own because they hang on the list panel, not on the pager.
void xpYongBingTuJian::createTuJianScrollLayer(engine::Array* cards) {
    if (m_pPager != nullptr) {
        m_pPager->removeFromParentAndCleanup(true);
        m_pPager = nullptr;
    }
    // Goes through the addresses of the two members, so that the loop can null them as well as
    // remove the sprites.
    for (engine::Sprite** arrow : {&m_pLeftArrow, &m_pRightArrow}) {
        if (*arrow != nullptr) (*arrow)->removeFromParentAndCleanup(true);
        *arrow = nullptr;
    }
    m_nCardCount = cards != nullptr ? static_cast<int>(cards->count()) : 0;
    m_pPager = qorUiScrollLayer::create();
    m_pPager->setTouchEnabled(true, false);
    m_pPager->setMagnetOperate(this, &xpYongBingTuJian::onTagChangeTuJian, true);
    // The clip size used when there are no cards: 357 by 524. With cards the last page's size
    // takes its place.
    engine::Size pageSize(xpYongBingKaPai::kWidth + 10, xpYongBingKaPai::kHeight + 10);
    for (int i = 0; i < m_nCardCount; ++i) {
        auto* card = static_cast<xpYongBingKaPai*>(cards->objectAtIndex(static_cast<unsigned int>(i)));
        engine::Layer* page = engine::Layer::create();
        // Page and card carry the same tag, the page number. onTagChangeTuJian looks up both by
        // it, so the two must stay equal.
        page->setTag(i);
        card->setPosition(5, 0);
        card->setTag(i);
        page->addChild(card);
        pageSize = engine::Size(card->getContentSize().width + 10, card->getContentSize().height + 10);
        page->setContentSize(pageSize);
        // Each page is placed by its own width, so pages join without gaps as long as the cards
        // are equally wide; at 357 the third page starts at 714. The card's offset of 5 splits the
        // extra 10 evenly between both sides.
        page->setPosition(i * pageSize.width, 0);
        m_pPager->addChild(page);
    }
    m_pPager->setClipContentSize(pageSize);
    m_pPager->setScrollType(1);
    m_pPager->setPosition(1, 7);
    m_pPager->setClipPosition(engine::Point(0, 0));
    m_pPager->autoCalContentSize();
    m_pListPanel->addChild(m_pPager);

    const engine::Size listSize = m_pListPanel->getContentSize();
    m_pLeftArrow = KTOVRA::placeSprite(m_pListPanel, kArrow, engine::Point(0, 0.5f),
                                       engine::Point(10, listSize.height / 2));
    m_pRightArrow = KTOVRA::placeSprite(m_pListPanel, kArrow, engine::Point(1, 0.5f),
                                        engine::Point(listSize.width - 10, listSize.height / 2));
    if (m_pLeftArrow != nullptr) {
        m_pLeftArrow->setScale(0.8f);
        // One arrow picture serves both sides: mirrored here, and sent the opposite way by beckon,
        // so that each arrow moves towards its own edge.
        m_pLeftArrow->setFlipX(true);
        beckon(m_pLeftArrow, -10);
    }
    if (m_pRightArrow != nullptr) {
        m_pRightArrow->setScale(0.8f);
        beckon(m_pRightArrow, 10);
    }
    // The first card's texts show before any page is turned.
    if (m_nCardCount > 0) {
        onTagChangeTuJian(0);
    } else {
        // Without cards onTagChangeTuJian is not called from here, so the arrows have to be hidden
        // by hand.
        for (engine::Sprite* arrow : {m_pLeftArrow, m_pRightArrow}) {
            if (arrow != nullptr) arrow->setVisible(false);
        }
    }
}

// Called by the pager when the page changes and once directly for the first page. Of three cards,
// page 0 hides the left arrow and page 2 the right one; a single card hides both. A page number
// beyond the last finds no child and leaves the texts as they were.
void xpYongBingTuJian::onTagChangeTuJian(int page) {
    if (page < 0 || m_pPager == nullptr) return;
    if (m_pLeftArrow != nullptr) m_pLeftArrow->setVisible(page != 0);
    if (m_pRightArrow != nullptr) m_pRightArrow->setVisible(page < m_nCardCount - 1);
    for (engine::Node* child : m_pPager->getChildren()) {
        // The tag alone is not enough, since the pager may hold children other than the pages; a
        // page is a Layer.
        if (child->getTag() != page || dynamic_cast<engine::Layer*>(child) == nullptr) continue;
        if (auto* card = dynamic_cast<xpYongBingKaPai*>(child->getChildByTag(page))) setYongBingInfo(card);
        return;
    }
}

// The header stands on y and the box hangs from y - 2; the return value is the y of the next
// section. With a header 30 high, a box 91 high and y = 500, the box covers 498 to 407 and the
// next header stands on 375, its top at 405, 2 below the box. A header that cannot be made counts
// as height 0.
float xpYongBingTuJian::addSection(float y, const char* caption, const engine::Size& boxSize, engine::Node** out) {
    const float centre = m_pInfoPanel->getContentSize().width / 2;
    float headerHeight = 0;
    if (engine::Sprite* header = KTOVRA::placeSprite(m_pInfoPanel, kSectionHeader, engine::Point(0.5f, 0),
                                                     engine::Point(centre, y))) {
        headerHeight = header->getContentSize().height;
        if (engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(caption), kSectionFont)) {
            label->setPosition(header->getContentSize().width / 2, headerHeight / 2);
            header->addChild(label);
        }
    }
    engine::Node* box = engine::NineSliceSprite::create(kBox);
    // A plain node of the same size replaces the drawn box, so the caller gets a usable parent for
    // its texts either way.
    if (box == nullptr) box = engine::Node::create();
    box->setContentSize(boxSize);
    box->setAnchorPoint(engine::Point(0.5f, 1));
    box->setPosition(centre, y - 2);
    m_pInfoPanel->addChild(box);
    *out = box;
    return y - (headerHeight + 2 + boxSize.height + 2);
}

// Splits at each line feed and keeps empty lines: "a\nb" gives "1.a" and "2.b", "a\n" gives "1.a"
// and "2.", and an empty text gives the single line "1.".
std::vector<std::string> xpYongBingTuJian::numberedLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    int number = 1;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        lines.push_back(std::to_string(number++) + "." + line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Works in the box's own coordinates, counted from its bottom. Each line moves y down by its
// measured height plus 3, so a wrapped line pushes the following ones further down; the y returned
// is where the next item may start.
float xpYongBingTuJian::addLines(engine::Node* box, const std::string& text, float y) {
    const int width = static_cast<int>(box->getContentSize().width) - 30;
    for (const std::string& line : numberedLines(text)) {
        qorHyperTextLayer* label = richText(box, line, width, 16, kPale, engine::Point(10, y));
        y -= heightOf(label) + 3;
    }
    return y;
}

void xpYongBingTuJian::setYongBingInfo(xpYongBingKaPai* card) {
    if (card == nullptr) return;
    // Also takes away the icon frame of the card shown before. That frame survives because its
    // card retains it, and can be shown again when the user pages back.
    m_pInfoPanel->removeAllChildrenWithCleanup(true);
    const char* font = qorUtil::getFontNameChinese();
    float y = m_pInfoPanel->getContentSize().height - 40;
    engine::Node* box = nullptr;

    y = addSection(y, "佣兵简介", engine::Size(519, 91), &box);
    const float introWidth = box->getContentSize().width - 20;
    richText(box, card->intro, static_cast<int>(introWidth), 16, kOrange,
             engine::Point(10, box->getContentSize().height - 10));

    y = addSection(y, "佣兵绝技", engine::Size(519, 125), &box);
    float h = box->getContentSize().height;
    engine::TtfLabel* name =
        KTOVRA::addLabel(box, card->specialName, font, 20, kOrange, engine::Point(0, 1), engine::Point(10, h - 10));
    // The text runs from 10 to 395 at most, which leaves the icon frame at 420 free. It starts 5
    // below the name, whose top is at h - 10.
    richText(box, card->specialDesc, 385, 16, kPale, engine::Point(10, h - 15 - heightOf(name)));
    engine::Sprite* iconFrame = card->getIconFrame();
    // A node can have one parent at a time, so a frame still hanging in an older box is taken out
    // first. No cleanup, as the frame is used again at once.
    if (iconFrame->getParent() != nullptr) iconFrame->removeFromParentAndCleanup(false);
    iconFrame->setAnchorPoint(engine::Point(0, 0.5f));
    iconFrame->setPosition(420, h / 2);
    box->addChild(iconFrame);

    y = addSection(y, "结识招募", engine::Size(519, 173), &box);
    h = box->getContentSize().height;
    KTOVRA::addLabel(box, qorUtil::atu_rtStr("结识条件"), font, 20, kOrange, engine::Point(0, 1),
                     engine::Point(10, h - 10));
    // With the box 173 high the heading's top is at 163 and the first condition at 138. The second
    // heading follows wherever these lines end, so longer conditions move it down.
    float line = addLines(box, card->meetConditions, h - 35);
    line -= 5;
    engine::TtfLabel* recruit = KTOVRA::addLabel(box, qorUtil::atu_rtStr("招募条件"), font, 20, kOrange,
                                                 engine::Point(0, 1), engine::Point(10, line));
    line -= heightOf(recruit) + 6;
    addLines(box, card->recruitConditions, line);
}

// Takes only this window away, leaving the layer under it in place. The removal may destroy the
// object, so nothing may follow it here.
void xpYongBingTuJian::onReturn(engine::Object* /*sender*/) {
    removeFromParentAndCleanup(true);
}

void xpYongBingTuJian::onClose(engine::Object* /*sender*/) {
    // Removal from the parent may drop the last reference, so the window holds itself until both
    // calls to the manager are done. The release has to stay last, because the object may be gone
    // after it.
    retain();
    removeFromParentAndCleanup(true);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable("CQMainSceneLayer", true);
    manager->popLayer("xpYongBingZhaoMu", true);
    release();
}
