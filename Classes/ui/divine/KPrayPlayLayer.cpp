/*
 * Runs the screen on which the player picks a rite and prays. init builds the fixed panels and
 * some empty tagged nodes; the initUi methods find those nodes by tag and fill them again when the
 * choice or the data changes. The chosen rite, the counts and the cool-down live in the prayer
 * data, so a click writes there first and redraws afterwards, and a message reaches the data
 * before the screen reads it. update follows the cool-down and the wallet by comparing them with
 * the values last shown, while a timed touch lock spaces out the requests.
 */
#include "ui/divine/KPrayPlayLayer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "AbstractData.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "engine/base/Log.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/divine/KPrayFireworks.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/kCommon.h"

namespace {

// Masks the part of a tag that holds the rite index, the bits above it naming the kind of node:
// kTagRiteButton | 3 gives back 3. This needs the low 24 bits of kTagRiteButton to be clear.
constexpr int kLowBits = 0xFFFFFF;
constexpr const char* kShopScreen = "KMysteryShop";
constexpr const char* kChainImage = "ui/n_gongyong/n_jiemian04.png";
constexpr const char* kRiteImage = "ui/n_gongyong/n_jiemian09.png";
constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
constexpr float kLeftWidth = 294;
constexpr float kLeftHeight = 540;
constexpr float kListHeight = 378;
constexpr float kFrameWidth = 566;
constexpr float kFrameHeight = 374;
constexpr float kCdY = 48;
const engine::Color3 kCoolingColour(150, 0, 0);
// The screen's own rite names, by rite index (the server's are not shown).
const char* const kRiteNames[KPrayData::kRiteCount] = {"修女祭祀", "神父祭祀", "主教祭祀", "教皇祭祀", "圣女祭祀"};

// Null when the label cannot be made, so callers check it before placing it. The anchor decides
// from which point the text grows.
engine::TtfLabel* label(const std::string& text, const qorFontSetting& font, const engine::Point& anchor) {
    engine::TtfLabel* line = engine::TtfLabel::create(text.c_str(), font.getFontType(), font.getFontSize());
    if (line == nullptr) return nullptr;
    line->setColor(font.getFontColor());
    line->setAnchorPoint(anchor);
    return line;
}

// Only the name is converted; the number is appended afterwards, so an amount of 10 ends the text
// in " +10".
std::string gain(const char* gbkName, int amount) {
    return qorUtil::atu_rtStr(gbkName) + " +" + std::to_string(amount);
}

}  // namespace

KPrayPlayLayer* KPrayPlayLayer::create() {
    return qorNewInitedLayer<KPrayPlayLayer>();
}

// The reference taken here is given back in the destructor. The data may be null, in which case
// init fails; the methods that run after a successful init therefore use m_pData without a check.
KPrayPlayLayer::KPrayPlayLayer() : m_pData(KPrayData::retainData(false)) {
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontColor(engine::Color3(51, 12, 6));
}

KPrayPlayLayer::~KPrayPlayLayer() {
    // Both managers were given this object as their target, so it is withdrawn before it dies;
    // otherwise a late message or an answered message box would call a destroyed screen. The data
    // can be null here after a failed init.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    if (m_pData != nullptr) m_pData->release();
}

bool KPrayPlayLayer::init() {
    if (!qorUiScreenLayer::init() || m_pData == nullptr) return false;
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    // The layer's origin goes to the middle of the screen, so the title background, anchored at
    // its centre and left at (0, 0), is centred as well.
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    engine::Node* title = KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf("祈祷"));
    if (title == nullptr) return false;
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(title);
    m_pTitle = title;
    const engine::Size t = title->getContentSize();

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    // Order 100 keeps the buttons above the panels, which are added at lower orders. The pray
    // button joins this same menu further down.
    title->addChild(menu, 100);
    engine::MenuItemSprite* exit =
        praynav::imageButton("ui/n_gongyong/n_jiemian07.png", engine::ObjectCallback(this, &KPrayPlayLayer::onClickExitButton));
    engine::MenuItemSprite* back =
        praynav::imageButton("ui/n_gongyong/n_jiemian08.png", engine::ObjectCallback(this, &KPrayPlayLayer::onClickBackButton));
    if (exit == nullptr || back == nullptr) return false;
    exit->setPosition(engine::Point(t.width - 56, t.height - 40 - 10));
    back->setPosition(engine::Point(56, t.height - 40 - 10));
    menu->addChild(exit);
    menu->addChild(back);

    // The left panel: the rites, the wallet and the way to the shop.
    engine::Node* left = engine::Node::create();
    left->setContentSize(engine::Size(kLeftWidth, kLeftHeight));
    left->setPosition(engine::Point(14, 14));
    title->addChild(left, 1);
    // Ornaments 54 from either side, at x 54 and 240 in a panel 294 wide, on the top edge and
    // mirrored on the bottom one. Only the bottom sprite is used after it is placed, hence the
    // null check on it alone.
    for (float x : {54.0f, kLeftWidth - 54}) {
        KTOVRA::placeSprite(left, "ui/n_gongyong/n_jiemian13.png", engine::Point(0.5f, 0.5f), engine::Point(x, kLeftHeight));
        if (engine::Sprite* bottom =
                KTOVRA::placeSprite(left, "ui/n_gongyong/n_jiemian13.png", engine::Point(0.5f, 0.5f), engine::Point(x, 0))) {
            bottom->setFlipY(true);
        }
    }
    m_pRiteList = KUiListBox::create();
    if (m_pRiteList == nullptr) return false;
    m_pRiteList->setContentSize(engine::Size(kLeftWidth, kListHeight));
    // The list takes 157 to 535 of the panel's 540; the space beneath belongs to the wallet.
    m_pRiteList->setPosition(engine::Point(0, 157));
    m_pRiteList->setClipMode(1);
    m_pRiteList->setTag(kTagRiteList);
    left->addChild(m_pRiteList);

    engine::Sprite* wallet =
        KTOVRA::placeSprite(left, "ui/n_gongyong/n_jiemian11.png", engine::Point(0.5f, 0), engine::Point(kLeftWidth / 2, 4));
    if (wallet == nullptr) return false;
    const engine::Size w = wallet->getContentSize();
    // The upper edge of the next row, as rows are anchored at their top. With a wallet 150 high
    // and rows 30 high, the rows start at 132 and 98, and the pay button, anchored the same way,
    // at 64.
    float rowTop = w.height - 18;
    const struct {
        int tag;
        const char* icon;
    } kPurses[] = {{kTagGold, "ui/n_gongyong/gold_icon.png"}, {kTagFaith, "ui/n_gongyong/faith_icon.png"}};
    for (const auto& purse : kPurses) {
        engine::Sprite* row = KTOVRA::placeSprite(wallet, "ui/n_gongyong/n_jiemian12.png", engine::Point(0.5f, 1),
                                     engine::Point(w.width / 2, rowTop));
        if (row == nullptr) return false;
        const float middle = row->getContentSize().height / 2;
        KTOVRA::placeSprite(row, purse.icon, engine::Point(0.5f, 0.5f), engine::Point(60, middle));
        engine::TtfLabel* amount = label("0", m_tFontSetting, engine::Point(0, 0.5f));
        if (amount == nullptr) return false;
        // The label shows 0 until updateUiInfo finds it by this tag and writes the role's amount.
        amount->setTag(purse.tag);
        amount->setPosition(engine::Point(90, middle));
        row->addChild(amount);
        rowTop -= row->getContentSize().height + 4;
    }
    const char* payImage = "ui/n_gongyong/n_jiemian03.png";
    engine::MenuItemSprite* pay = CQCommonClass::createMenuItemForButton(
        payImage, payImage, payImage, qorUtil::atu_rtBuf("购买祭品"), "ui/n_fnt_font/anniu2.fnt",
        engine::ObjectCallback(this, &KPrayPlayLayer::onClickPayButton), false, 0, 1);
    if (pay == nullptr) return false;
    pay->setAnchorPoint(engine::Point(0.5f, 1));
    // The wallet's menu, at the bottom of the left panel.
    engine::Menu* walletMenu = engine::Menu::create();
    walletMenu->setPosition(engine::Point(0, 0));
    wallet->addChild(walletMenu);
    pay->setPosition(engine::Point(w.width / 2, rowTop));
    walletMenu->addChild(pay);

    // The right panel: the rite picture in its frame, cost, count, yield and cool-down.
    engine::Sprite* right =
        KTOVRA::placeSprite(title, "ui/n_gongyong/n_jiemian05.png", engine::Point(1, 0), engine::Point(t.width - 16, 18));
    if (right == nullptr) return false;
    const engine::Size r = right->getContentSize();
    // The panel reaches up to the title, which stays in front of it.
    for (engine::Node* child : std::vector<engine::Node*>(title->getChildren())) {
        // The loop walks a copy of the children, since reorderChild may rearrange the parent's own
        // list.
        if (dynamic_cast<engine::BitmapFontLabel*>(child) != nullptr) title->reorderChild(child, 2);
    }
    for (float x : {100.0f, r.width - 100}) {
        for (float y : {18.0f, r.height - 18}) {
            // Behind the panel, as on the ranking screen's panel of the same look: over it a
            // link would stand on the cost and cool-down lines.
            KTOVRA::placeSprite(right, kChainImage, engine::Point(0.5f, 0.5f), engine::Point(x, y), -1);
        }
    }
    KTOVRA::placeSprite(right, "ui/n_gongyong/n_jiemian06.png", engine::Point(0.5f, 0.5f),
           engine::Point(r.width / 2, r.height / 2));
    engine::NineSliceSprite* frame = KCocoUi::create9Sprite(KTOVRA::getResItemBg(), static_cast<int>(kFrameWidth),
                                                            static_cast<int>(kFrameHeight), 0, 0);
    if (frame == nullptr) return false;
    frame->setAnchorPoint(engine::Point(0.5f, 1));
    // The panel is anchored at its right edge, so its centre lies half a width to the left of its
    // position. The frame and the picture are children of the title, so everything is worked out
    // in the title's coordinates: for a panel 500 high, frameTop is 18 + 500 - 26 = 492 and
    // frameBottom is 492 - 374 = 118.
    const float centreX = right->getPosition().x - r.width / 2;
    const float frameTop = 18 + r.height - 26;
    frame->setPosition(engine::Point(centreX, frameTop));
    title->addChild(frame);
    const float frameLeft = centreX - kFrameWidth / 2;
    const float frameBottom = frameTop - kFrameHeight;

    // The first rite's picture stands in until initUiRiteGirl swaps the texture; this sprite is
    // kept and reused for each rite.
    m_pRiteGirl = engine::Sprite::create("ui/pray/n_qidao001.png");
    if (m_pRiteGirl == nullptr) return false;
    m_pRiteGirl->setTag(kTagRiteGirl);
    m_pRiteGirl->setPosition(engine::Point(centreX, frameTop - kFrameHeight / 2));
    title->addChild(m_pRiteGirl);

    // One line of text plus 8, so that the yield stands directly below the count.
    const float lineDrop = KTOVRA::getCharSize(m_tFontSetting.getFontType(), static_cast<int>(m_tFontSetting.getFontSize())) + 8;
    // Holders for the text that changes. They are looked up among the title's direct children, so
    // each tag has to be unique there and each holder has to hang on the title itself.
    const struct {
        int tag;
        float x, y;
    } kNodes[] = {
        {kTagNeeds, frameLeft, frameBottom},
        {kTagPlayTimes, frameLeft + 330, frameBottom},
        {kTagPlayFaith, frameLeft + 330, frameBottom - lineDrop},
        {kTagCdNode, frameLeft, kCdY},
    };
    for (const auto& place : kNodes) {
        engine::Node* node = engine::Node::create();
        node->setTag(place.tag);
        node->setPosition(engine::Point(place.x, place.y));
        title->addChild(node);
    }

    const char* big = KTOVRA::getResBigButton();
    engine::MenuItemSprite* pray = CQCommonClass::createMenuItemForButton(
        big, big, big, qorUtil::atu_rtBuf("祈祷"), kButtonFont,
        engine::ObjectCallback(this, &KPrayPlayLayer::onClickPrayButton), true, 0, 1);
    if (pray == nullptr) return false;
    pray->setTag(kTagPray);
    pray->setAnchorPoint(engine::Point(1, 0.5f));
    // Anchored at its right edge, the button ends 24 inside the frame, level with the cool-down
    // line.
    pray->setPosition(engine::Point(frameLeft + kFrameWidth - 24, kCdY));
    menu->addChild(pray);

    // The first drawing comes after all the nodes it looks up have been added; earlier, these
    // methods would find nothing and leave the screen blank. The cool-down is not drawn here but
    // by update.
    initUiRiteNode();
    initUiRiteGirl();
    initUiNeeds();
    initUiPlayTimes();
    initUiPlayFaith();
    initUiPlayNode();

    // Added to the layer after the title, so that toasts and fireworks are drawn over the panels.
    m_pEffects = engine::Node::create();
    addChild(m_pEffects);
    return true;
}

void KPrayPlayLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // Registered before the request goes out, so that the answer finds its handler, and removed
    // again in onExit.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&KPrayPlayLayer::onReceiveData),
                                                             this, KPrayData::kMainType, 0);
    m_pData->sTEMPLEPRAY_RequestPrayCD();
    // Takes a hold only if the heads-up layer is already hidden; onExit gives it back through the
    // same flag.
    praynav::keepHud(m_bHoldsHud);
}

void KPrayPlayLayer::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    praynav::releaseHud(m_bHoldsHud);
    qorUiScreenLayer::onExit();
}

void KPrayPlayLayer::update(float dt) {
    initUiCdTime();
    updateUiInfo();
    // Runs the lock's time down, so that the buttons work again even when no answer arrives.
    m_tTouchLock.runtime(dt);
    // The time that toasts already queued still need. It stops at 0, since a negative rest would
    // be passed on as the delay of the next toasts.
    m_fToastDelay -= dt;
    if (m_fToastDelay < 0) m_fToastDelay = 0;
}

// ---- messages --------------------------------------------------------------------------------------

bool KPrayPlayLayer::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    // The data takes in the message first: the handlers below ignore their argument and read the
    // result from m_pData.
    m_pData->onReceiveData(message);
    // Becomes true for subtypes 8, 10 and 16. Subtypes 12 and 17 are acted on as well, yet are
    // reported as not consumed.
    bool consumed = false;
    if (message->getMainType() == KPrayData::kMainType) {
        switch (message->getSubType()) {
            case 8:
                gTEMPLEPRAY_ResponsePray(message);
                m_tTouchLock.setDisable(0);
                consumed = true;
                break;
            case 10:
                gTEMPLEPRAY_ResponseTempleReward(message);
                consumed = true;
                break;
            case 12:
                // Drawn again even when the seconds match the shown ones.
                m_nShownCdTime = -1;
                initUiCdTime();
                m_tTouchLock.setDisable(0);
                break;
            case 16:
                gTEMPLEPRAY_NotifyTemplePray(message);
                consumed = true;
                break;
            case 17:
                gTEMPLEPRAY_PrayFail(message);
                m_tTouchLock.setDisable(0);
                break;
            default:
                break;
        }
    }
    // A prayer request the connection could not send.
    if (KTOVRA::isProtocolError(message)) m_tTouchLock.setDisable(0);
    return consumed;
}

// Redraws the count and the stock, then queues the toasts in up to two batches: the ordinary
// gains, and for an effect above 1 the server's text with the extra gains and fireworks.
// m_fToastDelay strings the batches, and those of a following prayer, one after another.
void KPrayPlayLayer::gTEMPLEPRAY_ResponsePray(AbstractData* /*message*/) {
    initUiPlayTimes();
    initUiNeeds();
    qorAudio::sharedEngine()->playEffect(kPraySound, false);
    const KPrayData::Data* data = m_pData->getData();
    std::vector<std::string> first;
    if (data->faithPoints > 0) first.push_back(gain("信仰点", data->faithPoints));
    if (data->contributionPoints > 0) first.push_back(gain("贡献度", data->contributionPoints));
    // One delay for each text, all equal, so the toasts of a batch share the same delay. Gains of
    // 0 are left out, and both lists may be empty.
    std::vector<float> firstDelays(first.size(), m_fToastDelay);
    kCommon::popupPropertyChangedToast(&first, m_pEffects, &firstDelays);
    // Added even when no toast was queued. With 1.5 s left over from an earlier prayer, the first
    // batch waits 1.5 s and the second 1.5 s plus kFirstToastsSeconds.
    m_fToastDelay += kFirstToastsSeconds;
    if (data->effectId <= 1) return;
    const float delay = m_fToastDelay;
    // The server's text as it came, in red.
    std::vector<std::string> extra = {"~FF0000" + data->message};
    if (data->extraFaithPoints > 0) extra.push_back(gain("额外信仰点", data->extraFaithPoints));
    if (data->extraContributionPoints > 0) extra.push_back(gain("额外贡献度", data->extraContributionPoints));
    std::vector<float> extraDelays(extra.size(), delay);
    kCommon::popupPropertyChangedToast(&extra, m_pEffects, &extraDelays);
    if (KPrayFireworks* fireworks = KPrayFireworks::create()) {
        // Set before addChild, because entering the stage starts the fireworks with the delay they
        // have at that moment. If they cannot be made, the toasts still appear.
        fireworks->setDelay(delay);
        const engine::Size size = m_pEffects->getContentSize();
        fireworks->setPosition(engine::Point(size.width / 2, size.height / 2));
        m_pEffects->addChild(fireworks);
    }
    m_fToastDelay += kExtraToastsSeconds;
}

void KPrayPlayLayer::gTEMPLEPRAY_ResponseTempleReward(AbstractData* /*message*/) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("成功领取!"), 1);
}

void KPrayPlayLayer::gTEMPLEPRAY_NotifyTemplePray(AbstractData* /*message*/) {
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("神迹已降临, 请返回重新选择祈祷神殿!"));
    // The handler ignores its sender, so null will do.
    onClickExitButton(nullptr);
}

void KPrayPlayLayer::gTEMPLEPRAY_PrayFail(AbstractData* /*message*/) {
    // The data has shown the server's text.
}

// ---- buttons ------------------------------------------------------------------------------------------

void KPrayPlayLayer::onClickExitButton(engine::Object* /*sender*/) {
    praynav::exitTo(kName);
}

void KPrayPlayLayer::onClickBackButton(engine::Object* /*sender*/) {
    praynav::backToEntry(kName);
}

void KPrayPlayLayer::onClickPayButton(engine::Object* /*sender*/) {
    // Nothing is popped here, unlike the exit and back buttons: the shop opens while this screen
    // stays in place.
    qorGameMgr::sharedGameMgr()->pushLayer(kShopScreen, 0, true);
}

void KPrayPlayLayer::onClickRiteButton(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // The mask cannot yield a negative number, so only the upper bound needs checking.
    const int index = button->getTag() & kLowBits;
    if (index >= KPrayData::kRiteCount) return;
    // Stored before the redraws, which read the choice from the data. Nothing is sent to the
    // server until the player prays.
    m_pData->getData()->selectedRite = index;
    initUiNeeds();
    initUiPlayNode();
    initUiRiteGirl();
    initUiPlayFaith();
    std::vector<engine::Node*> highlights;
    KCocoUi::findNodesByType(this, kKindHighlight, highlights);
    // Matches by position: the highlights have to come in the order in which initUiRiteNode added
    // the items, one for each rite. Index 2 shows the third and hides the others.
    for (size_t i = 0; i < highlights.size(); ++i) highlights[i]->setVisible(static_cast<int>(i) == index);
}

void KPrayPlayLayer::onClickPrayButton(engine::Object* sender) {
    KTOVRA::DisableItem::create(sender, 0.5f);
    if (m_tTouchLock.isDisable()) return;
    // During the cool-down a press on the pray button turns into the offer to clear it. The lock
    // is not taken on this path, because onClickResetCdButton tests it again and would then
    // refuse.
    if (m_pData->getData()->prayCD.isCold()) {
        onClickResetCdButton(sender);
        return;
    }
    // 2 is the answer that goes ahead. Praying asks for no confirmation, so the confirmed path is
    // entered directly.
    onResumeFromConfirmSpendForPray(2);
}

void KPrayPlayLayer::onResumeFromConfirmSpendForPray(int answer) {
    m_tTouchLock.setDisable(0);
    if (answer != 2) return;
    m_pData->sTEMPLEPRAY_RequestPray(m_pData->getData()->selectedRite);
    // Lifted early by message 8, 12 or 17 or by a protocol error; otherwise it lasts for the time
    // given here.
    m_tTouchLock.setDisable(kPrayLockSeconds);
}

void KPrayPlayLayer::onClickResetCdButton(engine::Object* /*sender*/) {
    if (m_tTouchLock.isDisable()) return;
    // Read before the lock is taken, so that a missing price does not block the other buttons.
    const std::optional<int32_t> price = m_pData->getData()->prayCD.clearPrice();
    if (!price) {
        engine::log("KPrayPlayLayer: the cool-down has no clearing price; no reset is offered");
        return;
    }
    // Covers the time the message box is open; whichever answer comes back lifts it in
    // onResumeFromConfirmResetCd.
    m_tTouchLock.setDisable(kPrayLockSeconds);
    char text[96];
    // The price goes in before the whole sentence is converted: 50 gives "花费50钻石立即消除冷却时间".
    std::snprintf(text, sizeof text, "花费%d钻石立即消除冷却时间", *price);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr(text), 0x10003, this,
                                                       notifymsg_selector(&KPrayPlayLayer::onResumeFromConfirmResetCd),
                                                       450, 300);
}

void KPrayPlayLayer::onResumeFromConfirmResetCd(int answer) {
    m_tTouchLock.setDisable(0);
    // Any answer but 2 leaves the cool-down running, with the lock already lifted.
    if (answer != 2) return;
    m_pData->sTEMPLEPRAY_ResetPrayCD();
    m_tTouchLock.setDisable(kResetLockSeconds);
}

// ---- building ---------------------------------------------------------------------------------------------

const KPrayData::Rite* KPrayPlayLayer::chosenRite() const {
    // Null when no rite is chosen (a negative index) or when the data's list is too short for the
    // index; callers then leave their text empty. The range is tested before the cast, as -1 would
    // turn into a huge size_t.
    const int index = m_pData->getData()->selectedRite;
    const std::vector<KPrayData::Rite>& rites = m_pData->getRites();
    if (index < 0 || index >= static_cast<int>(rites.size())) return nullptr;
    return &rites[static_cast<size_t>(index)];
}

void KPrayPlayLayer::initUiRiteNode() {
    KUiListBox* list = m_pRiteList;
    list->removeAllItems();
    const engine::Size button = KTOVRA::getImageSize(kRiteImage);
    const float listHeight = list->getContentSize().height;
    // Four buttons with five equal gaps fill the list: at 378 high, buttons of 70 give (378 - 280)
    // / 5 = 19.6, cut to 19. There are more than four rites, so the rest lie beyond the clipped
    // area.
    const int gap = static_cast<int>((listHeight - 4 * button.height) / 5);
    const float chain = KTOVRA::getImageSize(kChainImage).height;
    // Neighbouring links overlap by 2, and there are enough for about twice the list's height:
    // links of 22 give 756 / 20 = 37 pairs. A picture no higher than 2, or one of size 0, gets
    // none, which avoids dividing by zero or by a negative step.
    const int pairs = chain > 2 ? static_cast<int>(2 * listHeight / (chain - 2)) : 0;

    // Chains rising from the top of the column and hanging from its bottom.
    auto chains = [&](float height, float anchorY, float firstY, float step) {
        // A menu item because the list takes its entries in that form, and disabled so that the
        // chains do not act as a button. The links reach far outside its small height.
        engine::MenuItem* holder = engine::MenuItem::create();
        holder->setContentSize(engine::Size(button.width, height));
        holder->setEnabled(false);
        float y = firstY;
        for (int i = 0; i < pairs; ++i) {
            for (float x : {52.0f, button.width - 52}) KTOVRA::placeSprite(holder, kChainImage, engine::Point(0.5f, anchorY), engine::Point(x, y));
            y += step;
        }
        return holder;
    };
    // The links climb from half a link below the holder: with links of 22 they start at -11, 9, 29
    // and so on.
    list->addItem(chains(8, 0, static_cast<float>(static_cast<int>(-chain / 2)), chain - 2));
    const int selected = m_pData->getData()->selectedRite;
    for (int i = 0; i < KPrayData::kRiteCount; ++i) {
        engine::MenuItem* item = engine::MenuItem::create(engine::ObjectCallback(this, &KPrayPlayLayer::onClickRiteButton));
        initUiRiteItem(item, i, selected == i);
        list->addItem(item);
    }
    // The counterpart at the other end: anchored at their top, the links go down from 0 to -20,
    // -40 and so on.
    list->addItem(chains(0, 1, 0, -(chain - 2)));
    list->alignItemWithPadding(gap, 0);
}

void KPrayPlayLayer::initUiRiteItem(engine::MenuItem* item, int index, bool selected) {
    if (item == nullptr || index < 0 || index >= KPrayData::kRiteCount) return;
    // onClickRiteButton gets the rite index back from this tag.
    item->setTag(kTagRiteButton | index);
    engine::Sprite* picture = engine::Sprite::create(kRiteImage);
    if (picture == nullptr) return;
    const engine::Size size = picture->getContentSize();
    item->setContentSize(size);
    const engine::Point centre(size.width / 2, size.height / 2);
    picture->setPosition(centre);
    item->addChild(picture);
    const char* name = qorUtil::atu_rtBuf(kRiteNames[index]);
    if (engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(name, "ui/n_fnt_font/anniu5.fnt")) {
        caption->setPosition(centre);
        item->addChild(caption);
    }
    // Centred on the item's lower edge, so the links reach into the gap towards the next button;
    // order -1 puts them behind the picture.
    for (float x : {52.0f, size.width - 52}) KTOVRA::placeSprite(item, kChainImage, engine::Point(0.5f, 0.5f), engine::Point(x, 0), -1);
    // The highlight carries its own caption in a second font and lies over the plain one, so
    // choosing a rite only has to switch its visibility.
    engine::Sprite* highlight = KTOVRA::placeSprite(item, "ui/n_gongyong/n_jiemian10.png", engine::Point(0.5f, 0.5f), centre, 1);
    if (highlight == nullptr) return;
    highlight->setTag(kTagHighlight);
    highlight->setVisible(selected);
    if (engine::BitmapFontLabel* caption = engine::BitmapFontLabel::create(name, "ui/n_fnt_font/anniu4.fnt")) {
        const engine::Size h = highlight->getContentSize();
        caption->setPosition(engine::Point(h.width / 2, h.height / 2));
        highlight->addChild(caption);
    }
}

void KPrayPlayLayer::initUiRiteGirl() {
    const int rite = m_pData->getData()->selectedRite;
    // With no rite chosen, the picture on show stays as it is.
    if (m_pRiteGirl == nullptr || rite < 0 || rite >= KPrayData::kRiteCount) return;
    char file[40];
    // Rites count from 0 and the files from 1: rite 2 loads n_qidao003.png.
    std::snprintf(file, sizeof file, "ui/pray/n_qidao00%d.png", rite + 1);
    engine::Texture* texture = engine::Textures::getInstance().addImage(file);
    // When loading fails, the previous picture is kept.
    if (texture == nullptr) return;
    m_pRiteGirl->setTexture(texture);
    // The rectangle is set along with the texture, as a picture of another size would otherwise be
    // shown with the old one's bounds.
    m_pRiteGirl->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
}

void KPrayPlayLayer::initUiNeeds() {
    engine::Node* node = m_pTitle->getChildByTag(kTagNeeds);
    if (node == nullptr) return;
    // Cleared before the rite is looked up, so that the cost of an earlier choice does not linger
    // when there is none now.
    node->removeAllChildrenWithCleanup(true);
    const KPrayData::Rite* rite = chosenRite();
    if (rite == nullptr) return;
    std::vector<std::vector<std::string>> lines;
    // Each inner list is one line on the screen. A rite costing 500 gold and a resource gives a
    // line of three pieces and a second line with the stock; one costing gold alone gives a single
    // line of two.
    std::vector<std::string> cost = {qorUtil::atu_rtStr("【祈祷消耗】: ")};
    if (rite->getGold() > 0) cost.push_back(std::to_string(rite->getGold()) + qorUtil::atu_rtStr("金币"));
    if (rite->getResourceId() > 0) cost.push_back(rite->getResourceName() + " * 1");
    lines.push_back(cost);
    if (rite->getResourceId() > 0) {
        lines.push_back({qorUtil::atu_rtStr("【现有数量】: "),
                         std::to_string(KTOVRA::getBagItemCountById(rite->getItemId()))});
    }
    float y = 0;
    for (const std::vector<std::string>& line : lines) {
        float x = 0;
        float last = 0;
        for (const std::string& text : line) {
            engine::TtfLabel* piece = label(text, m_tFontSetting, engine::Point(0, 1));
            if (piece == nullptr) continue;
            // Each piece starts where the one before it ended, and the next line lies 8 below the
            // height of the last piece. Widths of 100 and 40 put the third piece at x 140; a piece
            // that cannot be made takes no room.
            piece->setPosition(engine::Point(x, y));
            node->addChild(piece);
            x += piece->getContentSize().width;
            last = piece->getContentSize().height;
        }
        y -= last + 8;
    }
}

void KPrayPlayLayer::initUiPlayTimes() {
    engine::Node* node = m_pTitle->getChildByTag(kTagPlayTimes);
    if (node == nullptr) return;
    node->removeAllChildrenWithCleanup(true);
    const KPrayData::Data* data = m_pData->getData();
    char text[64];
    std::snprintf(text, sizeof text, "【祈祷次数】：%d/%d", data->dayTimes, data->totalTimes);
    if (engine::TtfLabel* line = label(qorUtil::atu_rtStr(text), m_tFontSetting, engine::Point(0, 1))) {
        node->addChild(line);
    }
}

// Depends on the chosen rite alone, so it is redrawn on a new choice but not after a prayer.
void KPrayPlayLayer::initUiPlayFaith() {
    engine::Node* node = m_pTitle->getChildByTag(kTagPlayFaith);
    if (node == nullptr) return;
    node->removeAllChildrenWithCleanup(true);
    const KPrayData::Rite* rite = chosenRite();
    if (rite == nullptr) return;
    char text[64];
    std::snprintf(text, sizeof text, "【祈祷收益】：%d信仰值", rite->getFaithPoint());
    if (engine::TtfLabel* line = label(qorUtil::atu_rtStr(text), m_tFontSetting, engine::Point(0, 1))) {
        node->addChild(line);
    }
}

void KPrayPlayLayer::initUiPlayNode() {
    // The button sits in a menu below the title, so a search of the direct children would miss it.
    auto* pray = dynamic_cast<engine::MenuItem*>(KCocoUi::findNodeByTag(m_pTitle, kTagPray, false));
    // A negative index means that nothing is chosen; disabling the button then keeps such an index
    // from being sent with a request.
    if (pray != nullptr) pray->setEnabled(m_pData->getData()->selectedRite >= 0);
}

void KPrayPlayLayer::initUiCdTime() {
    KTOVRA::CD& cd = m_pData->getData()->prayCD;
    // Brought up to date before it is read, since this runs on each update.
    cd.runtime();
    const int seconds = cd.getCdTime();
    // The node is rebuilt only when the number of seconds changes, not on every frame. Setting
    // m_nShownCdTime to -1 forces the next drawing.
    if (seconds == m_nShownCdTime) return;
    m_nShownCdTime = seconds;
    engine::Node* node = m_pTitle->getChildByTag(kTagCdNode);
    if (node == nullptr) return;
    node->removeAllChildrenWithCleanup(true);
    engine::TtfLabel* caption = label(qorUtil::atu_rtStr("冷却时间："), m_tFontSetting, engine::Point(0, 0.5f));
    if (caption == nullptr) return;
    caption->setPosition(engine::Point(10, 0));
    node->addChild(caption);
    engine::TtfLabel* time =
        label(KTOVRA::makeStringWithTime(seconds, ":", true), m_tFontSetting, engine::Point(0, 0.5f));
    if (time == nullptr) return;
    time->setTag(kTagCdTime);
    if (cd.isCold()) time->setColor(kCoolingColour);
    time->setPosition(engine::Point(10 + caption->getContentSize().width, 0));
    node->addChild(time);
    const char* image = "ui/n_gongyong/n_jiemian27.png";
    engine::MenuItemSprite* reset = CQCommonClass::createMenuItemForButton(
        image, image, image, qorUtil::atu_rtBuf("重置cd"), kButtonFont, engine::ObjectCallback(this, &KPrayPlayLayer::onClickResetCdButton),
        true, 0, 1);
    if (reset == nullptr) return;
    reset->setTag(kTagResetCd);
    reset->setAnchorPoint(engine::Point(0, 0.5f));
    // Placed by the measured width of the time, which is why the button is rebuilt together with
    // the text.
    reset->setPosition(engine::Point(time->getPosition().x + time->getContentSize().width + 10, 0));
    // With no time left there is nothing to clear, so the button is shown but cannot be pressed.
    reset->setEnabled(seconds > 0);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    menu->addChild(reset);
    node->addChild(menu);
}

// Polled from update, so the wallet follows the role whatever part of the game changed it.
// Remembering the last amounts means a label's text is set again only when its value differs.
void KPrayPlayLayer::updateUiInfo() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (role->m_nGold != m_nShownGold) {
        m_nShownGold = role->m_nGold;
        if (auto* gold = dynamic_cast<engine::TtfLabel*>(KCocoUi::findNodeByTag(m_pTitle, kTagGold, false))) {
            gold->setString(CQCommonClass::decimalToString(m_nShownGold));
        }
    }
    if (role->m_nFaith != m_nShownFaith) {
        m_nShownFaith = role->m_nFaith;
        if (auto* faith = dynamic_cast<engine::TtfLabel*>(KCocoUi::findNodeByTag(m_pTitle, kTagFaith, false))) {
            faith->setString(CQCommonClass::decimalToString(m_nShownFaith));
        }
    }
}
