/*
 * Builds the temple choice screen once and then refreshes parts of it from the shared prayer data.
 * init lays out the frame and adds empty holder nodes under tags; each initUi method finds its
 * holder by tag, empties it and fills it again. Entering the stage registers the handler and sends
 * two requests. A message goes to the shared data first and only then to this screen's own
 * handlers, so these read the new state. Clicks either send a request or switch screens, and only
 * the marking of a temple is kept locally.
 */
#include "ui/divine/KPrayEntryLayer.h"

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
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/CQCommonClass.h"
#include "ui/divine/KPrayData.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/divine/KRequest.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/kCommon.h"

namespace {

// Strips the kind in a tag's top byte and leaves the index. The temple cells carry a bare index,
// so for them 2 stays 2.
constexpr int kLowBits = 0xFFFFFF;
constexpr const char* kPlayScreen = "KPrayPlayLayer";
constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Color3 kRedText(150, 0, 0);

// Takes only the face from the font setting; size and colour are fixed here. The anchor at the
// lower left corner makes the text grow rightwards from its holder's origin. Null when no label
// could be made, which callers must check.
engine::TtfLabel* redLine(const std::string& text, const qorFontSetting& font) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font.getFontType(), 18);
    if (label == nullptr) return nullptr;
    label->setColor(kRedText);
    label->setAnchorPoint(engine::Point(0, 0));
    return label;
}

}  // namespace

KPrayEntryLayer* KPrayEntryLayer::create() {
    return qorNewInitedLayer<KPrayEntryLayer>();
}

KPrayEntryLayer::KPrayEntryLayer() {
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(18);
    m_tFontSetting.setFontColor(engine::Color3(51, 12, 6));
}

// m_pData is still null when the base init failed, hence the check. Otherwise this gives back the
// one hold that init took.
KPrayEntryLayer::~KPrayEntryLayer() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    if (m_pData != nullptr) m_pData->release();
}

// An early false needs no release of the data, since the destructor drops the hold. The order
// matters: the holder nodes must stand under their tags before the three initUi calls at the end
// look them up.
bool KPrayEntryLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    m_pData = KPrayData::retainData(false);
    if (m_pData == nullptr) return false;
    // Hidden until the first day state: touches pass through.
    setTouchEnabled(true, false);
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    setPosition(engine::Point(screen.width / 2, screen.height / 2));

    // Of the box only the size is used, as the measure for the layout; the title background is
    // what joins the tree and carries everything else.
    engine::Node* box = KTOVRA::createCommonBgForBox("");
    engine::Node* title = KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf("祈祷"));
    if (box == nullptr || title == nullptr) return false;
    const engine::Size b = box->getContentSize();
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(title);
    // Whatever hangs on this node sits 12 lower than things placed directly on the title. The
    // miracle line at y 94 therefore stands at 82 in the title's coordinates, while the buttons in
    // the menu are not shifted.
    m_pContent = engine::Node::create();
    m_pContent->setPosition(engine::Point(0, -12));
    title->addChild(m_pContent);

    if (KTOVRA::placeSprite(title, "ui/commoncopy/n_fuben05.png", engine::Point(0.5f, 0), engine::Point(b.width / 2, 5), -1) ==
            nullptr ||
        KTOVRA::placeSprite(m_pContent, "ui/task/n_renwu1.png", engine::Point(0.5f, 0), engine::Point(b.width / 2, 28)) ==
            nullptr) {
        return false;
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    title->addChild(menu, 100);
    m_pMenu = menu;
    engine::MenuItemSprite* exit = praynav::imageButton(
        "ui/n_gongyong/n_jiemian07.png", engine::ObjectCallback(this, &KPrayEntryLayer::onClickExitButton));
    if (exit == nullptr) return false;
    exit->setPosition(engine::Point(b.width - 56, b.height - 40 + 2));
    menu->addChild(exit);

    // The first temple's picture sets the height of the row, and initUiTempleNode reads it back
    // from the row's content size for its cells.
    const float rowHeight = KTOVRA::getImageSize(kTempleImage).height;
    engine::Menu* row = engine::Menu::create();
    row->setContentSize(engine::Size(kRowWidth, rowHeight));
    row->setTag(kTagTempleRow);
    // The cast cuts the left margin to a whole number so the row does not start on half a pixel: a
    // width of 1001 would give 80.5 and so 80.
    row->setPosition(engine::Point(static_cast<float>(static_cast<int>((b.width - kRowWidth) / 2)),
                                   b.height - 82 - rowHeight));
    m_pContent->addChild(row);

    // Left empty on purpose: initUiMiracleNode fills it. The holders for the countdown and the
    // chest below work the same way.
    engine::Node* miracle = engine::Node::create();
    miracle->setTag(kTagMiracle);
    miracle->setPosition(engine::Point(52, 94));
    m_pContent->addChild(miracle);

    KChatJsonNode* rules = KChatJsonNode::create(600, 6, 18, engine::Color3(51, 21, 6));
    if (rules == nullptr) return false;
    const std::string ruleText = qorUtil::atu_rtStr("---选择任意【神殿】进行【祈祷】可获取【信仰值】奖励！") + "\n" +
                                 qorUtil::atu_rtStr("---所选【神殿】和【神迹】一致可领取【神恩宝箱】奖励！");
    KSpineJson elements = KSpineJson::createArray();
    elements.addItem(KChatJsonNode::createLabelJson(ruleText.c_str(), -1));
    rules->initWithJson(elements);
    // Must come after initWithJson, which still reads the array.
    elements.dispose();
    rules->setAnchorPoint(engine::Point(0, 1));
    // Anchored by its top left corner at y 88, so the rules run downwards from 6 below the miracle
    // line.
    rules->setPosition(engine::Point(52, 94 - 6));
    m_pContent->addChild(rules);

    const char* small = KTOVRA::getResSmallButton();
    engine::MenuItemSprite* enter = CQCommonClass::createMenuItemForButton(
        small, small, nullptr, qorUtil::atu_rtBuf("进入神殿"), kButtonFont,
        engine::ObjectCallback(this, &KPrayEntryLayer::onClickEnterButton), false, 0, 1);
    engine::MenuItemSprite* knights = CQCommonClass::createMenuItemForButton(
        small, small, nullptr, qorUtil::atu_rtBuf("神殿骑士榜"), kButtonFont,
        engine::ObjectCallback(this, &KPrayEntryLayer::onClickKnightRankButton), false, 0, 1);
    if (enter == nullptr || knights == nullptr) return false;
    enter->setTag(kTagEnter);
    enter->setAnchorPoint(engine::Point(1, 0.5f));
    enter->setPosition(engine::Point(b.width - 64, 54));
    menu->addChild(enter);
    knights->setAnchorPoint(engine::Point(1, 0.5f));
    // Measured from the enter button, so it has to be placed after it. With a button 120 wide its
    // right edge lies 64 + 120 + 16 = 200 from the box's right edge.
    knights->setPosition(engine::Point(enter->getPosition().x - enter->getContentSize().width - 16, 54));
    menu->addChild(knights);

    engine::Node* comeDown = engine::Node::create();
    comeDown->setTag(kTagComeDown);
    comeDown->setPosition(engine::Point(610, 94));
    m_pContent->addChild(comeDown);
    engine::Node* award = engine::Node::create();
    award->setTag(kTagAward);
    award->setPosition(engine::Point(180, 180));
    m_pContent->addChild(award);

    // Draws whatever the shared data holds already, which may be just its defaults; the 104/4
    // reply draws these parts again. The countdown is left to update.
    initUiTempleNode(0);
    initUiAwardNode();
    initUiMiracleNode();
    return true;
}

void KPrayEntryLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Registered before the requests go out, so that neither reply can arrive without a handler.
    // The error type is needed too, as a failed first request has to close the screen.
    const SEL_HandleSegment handler = handlesegment_selector(&KPrayEntryLayer::onReceiveData);
    net->registerHandleSegment(handler, this, KPrayData::kMainType, 0);
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
    m_pData->sTEMPLEPRAY_RequestTemplePray();
    m_pData->sTEMPLEPRAY_RequestPlayerPray();
    // Only before the first day state: a screen that has shown itself once stays visible when it
    // enters the stage again.
    if (m_bWaitingFirstReply) setVisible(false);
}

void KPrayEntryLayer::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    praynav::releaseHud(m_bHoldsHud);
    qorUiScreenLayer::onExit();
}

void KPrayEntryLayer::update(float /*dt*/) {
    initUiComeDown();
}

// ---- messages ----------------------------------------------------------------------------------

bool KPrayEntryLayer::onReceiveData(AbstractData* message) {
    if (message == nullptr) return false;
    // A failed request, or a prayer request left unanswered, before the first day state.
    if (m_bWaitingFirstReply && KRequest::isFailed(message, KPrayData::kMainType)) close();
    // Runs before the switch because the handlers there ignore the message and draw from the data
    // alone. Its result is always false and is not needed.
    m_pData->onReceiveData(message);
    // Error messages stop here with false, unconsumed, even when they have just closed this
    // screen.
    if (message->getMainType() != KPrayData::kMainType) return false;
    switch (message->getSubType()) {
        case 2: gTEMPLEPRAY_ResponseTemplePray(message); return true;
        case 4: gTEMPLEPRAY_ResponsePlayerPray(message); return true;
        case 6: gTEMPLEPRAY_ResponseSelectTemple(message); return true;
        case 10: gTEMPLEPRAY_ResponseTempleReward(message); return true;
        default: return false;
    }
}

void KPrayEntryLayer::gTEMPLEPRAY_ResponseTemplePray(AbstractData* /*message*/) {
    // Later day states change the data but must not repeat the fade-in. Nothing is rebuilt here;
    // that happens on the 104/4 reply.
    if (!m_bWaitingFirstReply) return;
    m_bWaitingFirstReply = false;
    setVisible(true);
    // The second argument turns true now that the screen can be seen, so touches no longer reach
    // what lies beneath.
    setTouchEnabled(true, true);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->fadeIn(this);
    praynav::hideHud(m_bHoldsHud);
}

void KPrayEntryLayer::gTEMPLEPRAY_ResponsePlayerPray(AbstractData* /*message*/) {
    initUiTempleNode(0);
    initUiAwardNode();
    initUiMiracleNode();
}

void KPrayEntryLayer::gTEMPLEPRAY_ResponseSelectTemple(AbstractData* /*message*/) {
    // The switch waits for this reply, so a choice that was not accepted leaves the player here.
    openPlayScreen();
}

void KPrayEntryLayer::gTEMPLEPRAY_ResponseTempleReward(AbstractData* /*message*/) {
    // Only the literal goes through the conversion; the award's name is UTF-8 already and would be
    // spoiled by a second one.
    std::vector<std::string> lines = {qorUtil::atu_rtStr("获得") + ": " + m_pData->getData()->templeAwardName};
    kCommon::popupPropertyChangedToast(&lines, qorGameMgr::sharedGameMgr()->getSharedLayer(), nullptr);
    // The chest is not removed by hand. The reply to this request rebuilds its holder, and the
    // chest stays away once lastDrawFlag is no longer 0.
    m_pData->sTEMPLEPRAY_RequestPlayerPray();
}

// ---- buttons --------------------------------------------------------------------------------------

void KPrayEntryLayer::close() {
    praynav::exitTo(kName);
}

void KPrayEntryLayer::openPlayScreen() {
    praynav::switchTo(kName, kPlayScreen);
}

void KPrayEntryLayer::onClickExitButton(engine::Object* /*sender*/) {
    close();
}

void KPrayEntryLayer::onClickEnterButton(engine::Object* /*sender*/) {
    const KPrayData::Data* data = m_pData->getData();
    // The order of the checks decides what the player is told: an unclaimed chest blocks the way
    // even when prayers are left.
    if (data->lastDrawFlag == 0) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请先点击领取【神恩宝箱】!"));
        return;
    }
    // Also holds for the defaults, as 0 >= 0, so nobody gets on before the counts are known.
    if (data->dayTimes >= data->totalTimes) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("祈祷次数已用完!"), 1);
        return;
    }
    // A temple already fixed for the day needs no request. Otherwise the marked one is sent, and
    // the reply opens the prayer screen.
    if (data->prayTemple >= 0) {
        openPlayScreen();
        return;
    }
    if (data->selectedTemple >= 0) {
        m_pData->sTEMPLEPRAY_RequestSelectTemple(data->selectedTemple);
        return;
    }
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("请先选定一个〖神殿〗作为今日的〖祈祷场所〗！"));
}

void KPrayEntryLayer::onClickKnightRankButton(engine::Object* /*sender*/) {
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("此功能未开放, 敬请期待!"));
}

void KPrayEntryLayer::onClickTempleButton(engine::Object* sender) {
    // Covers a click that comes after the data has fixed a temple but before the cells were
    // rebuilt as disabled.
    if (m_pData->getData()->prayTemple >= 0) return;
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (cell == nullptr) return;
    const int index = cell->getTag() & kLowBits;
    // The mask leaves no negative values, so one bound is enough: a tag of -1 becomes 16777215 and
    // is refused here.
    if (index > 2) return;
    m_pData->setSelectedTemple(index);
    // Put off to the scheduler because the rebuild removes every cell, including the sender whose
    // callback is still running.
    scheduleOnce(engine::FloatCallback(this, &KPrayEntryLayer::initUiTempleNode), 0);
}

void KPrayEntryLayer::onClickAwardButton(engine::Object* /*sender*/) {
    m_pData->sTEMPLEPRAY_RequestTempleReward();
}

// ---- building ----------------------------------------------------------------------------------------

void KPrayEntryLayer::initUiTempleNode(float /*dt*/) {
    auto* row = dynamic_cast<engine::Menu*>(m_pContent->getChildByTag(kTagTempleRow));
    if (row == nullptr) return;
    row->removeAllChildrenWithCleanup(true);
    const KPrayData::Data* data = m_pData->getData();
    const float height = row->getContentSize().height;
    const engine::Size cell(kCellWidth, height);
    const bool fixed = data->prayTemple >= 0;
    // Centre of the first cell. With cells 280 wide the centres fall at 140, 420 and 700.
    float x = static_cast<float>(static_cast<int>(cell.width / 2));
    for (int i = 0; i < KPrayData::kTempleCount; ++i) {
        engine::MenuItem* item = engine::MenuItem::create(engine::ObjectCallback(this, &KPrayEntryLayer::onClickTempleButton));
        item->setContentSize(cell);
        item->setAnchorPoint(engine::Point(0.5f, 0.5f));
        item->setPosition(engine::Point(x, height / 2));
        // onClickTempleButton reads the temple index back from this tag.
        item->setTag(i);
        row->addChild(item);
        x = static_cast<float>(static_cast<int>(x + cell.width));

        char file[40];
        // Temples 0 to 2 use the pictures numbered 4 to 6.
        std::snprintf(file, sizeof file, "ui/pray/n_qidao%d.png", i + 4);
        const engine::Point centre(cell.width / 2, cell.height / 2);
        engine::Sprite* picture = KTOVRA::placeSprite(item, file, engine::Point(0.5f, 0.5f), centre);
        // Without its picture a cell keeps its label and can still be clicked.
        if (picture != nullptr) {
            const engine::Size p = picture->getContentSize();
            if (engine::NineSliceSprite* frame = KCocoUi::create9Sprite(KTOVRA::getResItemBg(), 272, 438, 0, 0)) {
                frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
                frame->setPosition(engine::Point(p.width / 2, p.height / 2));
                picture->addChild(frame, -1);
            }
        }
        if (fixed) {
            // prayTemple is an id counted from 1, i an index from 0. With prayTemple 2, cell 1
            // keeps its colours while cells 0 and 2 turn grey; all three are disabled.
            if (picture != nullptr && i + 1 != data->prayTemple) {
                qorSpeShader::sharedSpeShader()->setShaderType(picture, true, qorSpeShader::kGrayShader);
            }
            item->setEnabled(false);
        } else if (data->selectedTemple == i) {
            KTOVRA::placeSprite(item, "ui/pray/n_qidao3.png", engine::Point(0.5f, 0.5f), centre);
        }

        char text[48];
        // A negative contribution is shown as 0.
        std::snprintf(text, sizeof text, "周贡献度：%d", data->weekContribution[i] < 0 ? 0 : data->weekContribution[i]);
        if (engine::BitmapFontLabel* label =
                engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(text), "ui/n_fnt_font/fubiaoti3.fnt")) {
            label->setAnchorPoint(engine::Point(0, 0));
            label->setPosition(engine::Point(20, 12));
            item->addChild(label);
        }
    }
}

void KPrayEntryLayer::initUiAwardNode() {
    engine::Node* award = m_pContent->getChildByTag(kTagAward);
    if (award == nullptr) return;
    award->removeAllChildrenWithCleanup(true);
    const KPrayData::Data* data = m_pData->getData();
    // Checked after the holder was emptied, so a chest from an earlier build disappears once it is
    // claimed.
    if (data->lastDrawFlag != 0) return;
    const char* file = "ui/pray/n_qidao1.png";
    // Three sprites of one picture, because a node can have only one parent and the button takes
    // one for each state.
    engine::Sprite* normal = engine::Sprite::create(file);
    engine::Sprite* selected = engine::Sprite::create(file);
    engine::Sprite* disabled = engine::Sprite::create(file);
    if (normal == nullptr || selected == nullptr || disabled == nullptr) return;
    engine::MenuItemSprite* chest = engine::MenuItemSprite::create(
        normal, selected, disabled, engine::ObjectCallback(this, &KPrayEntryLayer::onClickAwardButton));
    chest->setAnchorPoint(engine::Point(0.5f, 0));
    chest->setPosition(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::create();
    // Over the miracle's temple; with no miracle temple on the first one.
    const int temple = data->miracleTemple < 0 ? 0 : data->miracleTemple;
    // Moves by one cell width per temple: index 2 gives 560, which with the holder at 180 puts the
    // chest at x 740 in m_pContent.
    menu->setPosition(engine::Point(kCellWidth * static_cast<float>(temple), 0));
    menu->addChild(chest);
    award->addChild(menu);
}

void KPrayEntryLayer::initUiMiracleNode() {
    engine::Node* miracle = m_pContent->getChildByTag(kTagMiracle);
    if (miracle == nullptr) return;
    miracle->removeAllChildrenWithCleanup(true);
    const int temple = m_pData->getData()->miracleTemple;
    // With no miracle known the holder simply stays empty.
    if (temple < 0) return;
    char text[96];
    // The temple's name is GBK like the literal, so the finished line is converted once as a
    // whole.
    std::snprintf(text, sizeof text, "---昨日【神迹】降临在【%s】", KPrayData::getTempleNameByIndex(temple));
    if (engine::TtfLabel* line = redLine(qorUtil::atu_rtStr(text), m_tFontSetting)) miracle->addChild(line);
}

void KPrayEntryLayer::initUiComeDown() {
    // A reference, because runtime() has to advance the shared countdown itself and not a copy.
    KTOVRA::CountDown& comeDown = m_pData->getData()->comeDown;
    comeDown.runtime();
    const int seconds = comeDown.getCurCountDown();
    // m_nShownComeDown starts at -1, so a countdown of 0 is still drawn the first time. After
    // that, frames within the same second end here.
    if (seconds == m_nShownComeDown) return;
    m_nShownComeDown = seconds;
    engine::Node* node = m_pContent->getChildByTag(kTagComeDown);
    if (node == nullptr) return;
    node->removeAllChildrenWithCleanup(true);
    const std::string text =
        qorUtil::atu_rtStr("【神迹降临】：") + KTOVRA::makeStringWithTime(seconds, ":", true);
    if (engine::TtfLabel* line = redLine(text, m_tFontSetting)) node->addChild(line);
}
