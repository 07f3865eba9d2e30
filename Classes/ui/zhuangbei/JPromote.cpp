/*
 * Builds the promotion page and keeps it in step with the server: two pieces side by side, their
 * attribute rows, the strengthen level needed, a row of materials and one button. Almost
 * everything shown comes from the 70/22 detail, so the parts are made once, empty, and each detail
 * fills them again. No message of its own reports a successful promotion: the click remembers the
 * icon and name on show, and the next detail is compared with them. Messages reach the page
 * between onEnter and onExit, and leaving also clears what it shows.
 */
#include "ui/zhuangbei/JPromote.h"

#include <algorithm>
#include <vector>

#include "EQUIPMENT.h"
#include "PLAYER.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KTOVRA.h"
#include "ui/zhuangbei/JStrengthen.h"
#include "ui/zhuangbei/xpForgeCommon.h"
#include "ui/zhuangbei/xpForgeItemView.h"

namespace {

// SegmentHandler takes two pairs of these: 70/22, the promotion detail, and 21/123, an item
// description.
constexpr int kMainEquipment = 70;
constexpr int kMainPlayer = 21;
constexpr int kSubDetail = 22;
constexpr int kSubDescItem = 123;

const char* const kBarImage = "ui/xingyu/n_xingyu13.png";
const char* const kBackgroundImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kFrameImage = "ui/beibao/n_beibao02_03.png";
const char* const kMaterialImage = "ui/beibao/n_beibao02_01.png";
const char* const kSelectionImage = "ui/beibao/n_beibao10.png";
const char* const kArrowImage = "ui/zhuangbei/x_shengjie01.png";
const char* const kNamePlateImage = "ui/zhuangbei/x_shengjie02.png";
const char* const kLevelArrowImage = "ui/zhuangbei/x_qianghua01.png";
const char* const kRowImage = "ui/zhuangbei/n_zhuangbei5.png";
const char* const kNowColumnImage = "ui/zhuangbei/n_zhuangbei7.png";
const char* const kNextColumnImage = "ui/zhuangbei/n_zhuangbei8.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";

const engine::Color3 kLevelColour(240, 254, 13);
const engine::Color3 kValueColour(232, 230, 211);
// Green marks a need that is met, and also the next piece's values; red marks a need that is not
// met yet.
const engine::Color3 kGreen(2, 242, 2);
const engine::Color3 kRed(255, 42, 42);
constexpr int kTextSize = 18;
constexpr int kNameWidth = 176;
const engine::Point kBackgroundPlace(10, 82);
constexpr int kMaterialZ = 100;

engine::TtfLabel* makeLabel(const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kTextSize);
    if (label != nullptr) label->setColor(colour);
    return label;
}

// A sprite of the picture, or an empty one of no size when it is missing.
engine::Sprite* spriteOf(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // Falling back to an empty sprite lets the layout read sizes and add children without null
    // checks; a missing picture counts as 0 in the sums.
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

// The page comes back autoreleased, so the caller has to add it to a parent or retain it.
JPromote* JPromote::create() {
    JPromote* page = new JPromote();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// Gives back the references that initComponent took with retain. The null checks matter when the
// base init fails, because create then deletes a page whose initComponent never ran.
JPromote::~JPromote() {
    for (engine::Node* arrows : m_pLevelArrows) {
        if (arrows != nullptr) arrows->release();
    }
    if (m_pSelectionFrame != nullptr) m_pSelectionFrame->release();
}

bool JPromote::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pZhuangBei = nullptr;
    m_bPromoting = false;
    initComponent();
    // Has to follow initComponent, because it uses the frames, labels and material row without
    // checking them.
    setInfoToNull();
    return true;
}

void JPromote::initComponent() {
    // The size stays 0 by 0 if the bar picture is missing; otherwise the page is as large as the
    // bar, and the button is centred on that width.
    setContentSize(engine::Size(0, 0));
    m_pBackground = spriteOf(kBackgroundImage);
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(kBackgroundPlace);
    addChild(m_pBackground);
    engine::Sprite* bar = KTOVRA::placeSprite(this, kBarImage, engine::Point(0, 0), engine::Point(0, 0));
    if (bar != nullptr) setContentSize(bar->getContentSize());
    const float w = m_pBackground->getContentSize().width;
    const float h = m_pBackground->getContentSize().height;
    const int middle = static_cast<int>(w / 2);

    m_pSelectionFrame = spriteOf(kSelectionImage);
    // The sprite has no parent at this point, so this reference is what keeps it alive until the
    // destructor.
    m_pSelectionFrame->retain();

    // The two pieces either side of the arrow.
    // Tighter than the pictures' first layout, so that the material row fits under the rows.
    const float lineY = h - 58;
    engine::Sprite* arrow = KTOVRA::placeSprite(m_pBackground, kArrowImage, engine::Point(0.5f, 0.5f),
                                                engine::Point(middle, lineY));
    const float arrowWidth = arrow != nullptr ? arrow->getContentSize().width : 0;
    float sideX[2] = {};
    // Carries the lowest y used by the two sides out of the loop, so that the rows below can start
    // from it.
    float levelBottom = lineY;
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* frame = spriteOf(kFrameImage);
        const engine::Size frameSize = frame->getContentSize();
        // Leaves 35 between the arrow's edge and the frame's edge. With an arrow 60 wide and a
        // frame 80 wide the offset is 30 + 40 + 35 = 105, so a middle of 227 puts the frames at
        // 122 and 332.
        const int offset = static_cast<int>(arrowWidth / 2 + frameSize.width / 2 + 35);
        sideX[side] = static_cast<float>(side == 0 ? middle - offset : middle + offset);
        frame->setPosition(engine::Point(sideX[side], lineY));
        m_pBackground->addChild(frame);
        m_pFrames[side] = frame;

        // From here the layout runs downwards, each top derived from the part above. With lineY
        // 300, a frame 80 high and a plate 30 high, the plate starts at 255, the level at 221, and
        // levelBottom is 199.
        const float plateTop = lineY - frameSize.height / 2 - 5;
        engine::Sprite* plate = spriteOf(kNamePlateImage);
        plate->setAnchorPoint(engine::Point(0.5f, 1));
        plate->setPosition(engine::Point(sideX[side], plateTop));
        m_pBackground->addChild(plate);
        m_pNames[side] = qorHyperTextLayer::create("", kNameWidth, qorUtil::getFontNameChinese(), kTextSize, false);
        m_pNames[side]->setPosition(engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height - 3));
        plate->addChild(m_pNames[side]);

        const float levelTop = plateTop - plate->getContentSize().height - 4;
        engine::TtfLabel* level = makeLabel(kLevelColour);
        level->setAnchorPoint(engine::Point(0.5f, 1));
        level->setPosition(engine::Point(sideX[side], levelTop));
        m_pBackground->addChild(level);
        m_pLevels[side] = level;
        // Uses the text size, not the label's measured height, because the label is still empty
        // here.
        levelBottom = levelTop - kTextSize - 4;

        // The arrows flank the level, on its baseline.
        engine::Node* arrows = engine::Node::create();
        arrows->retain();
        arrows->setPosition(engine::Point(sideX[side], levelBottom + 2));
        KTOVRA::placeSprite(arrows, kLevelArrowImage, engine::Point(1, 0), engine::Point(-30, 0));
        if (engine::Sprite* right =
                KTOVRA::placeSprite(arrows, kLevelArrowImage, engine::Point(0, 0), engine::Point(30, 0))) {
            // Both sides use the same picture, so the right one is mirrored.
            right->setFlipX(true);
        }
        m_pBackground->addChild(arrows);
        m_pLevelArrows[side] = arrows;
    }

    // The header bar with the two columns' marks, then the two attribute rows.
    float rowTop = levelBottom - 5;
    // Row 0 is the header; rows 1 and 2 fill m_pAttributes[0] and [1]. The bar declared inside the
    // loop is the row's own and hides the outer one.
    for (int row = 0; row < 3; ++row) {
        engine::Sprite* bar = spriteOf(kRowImage);
        bar->setAnchorPoint(engine::Point(0.5f, 1));
        bar->setPosition(engine::Point(row == 0 ? middle + 3 : middle, rowTop));
        m_pBackground->addChild(bar);
        const engine::Size size = bar->getContentSize();
        // The next row starts exactly where this one ends, without a gap.
        rowTop -= size.height;
        // Background x to the bar's own x.
        const float left = bar->getPositionX() - size.width / 2;
        const float y = size.height / 2;
        if (row == 0) {
            // The marks are children of the bar, so their x counts from its left edge. With the
            // header centred at 230 and 400 wide, left is 30, and a frame at 122 gives a mark at
            // 92.
            KTOVRA::placeSprite(bar, kNowColumnImage, engine::Point(0.5f, 0.5f), engine::Point(sideX[0] - left, y));
            KTOVRA::placeSprite(bar, kNextColumnImage, engine::Point(0.5f, 0.5f),
                                engine::Point(sideX[1] - 5 - left, y));
            continue;
        }
        // The first column starts 40 from the bar's left edge; the other two are centred on the
        // same x as the header marks. Moving a mark means moving its column as well.
        const struct {
            engine::Color3 colour;
            engine::Point anchor;
            float x;
        } columns[3] = {
            {kValueColour, engine::Point(0, 0.5f), 40},
            {kValueColour, engine::Point(0.5f, 0.5f), sideX[0] - left},
            {kGreen, engine::Point(0.5f, 0.5f), sideX[1] - 5 - left},
        };
        for (int column = 0; column < 3; ++column) {
            engine::TtfLabel* label = makeLabel(columns[column].colour);
            label->setAnchorPoint(columns[column].anchor);
            label->setPosition(engine::Point(columns[column].x, y));
            bar->addChild(label);
            m_pAttributes[row - 1][column] = label;
        }
    }

    // The strengthen level the promotion needs.
    const float titleTop = rowTop - 5;
    // Stays 0 when the title cannot be made; the required level then starts at x 30 instead of
    // after the title.
    float titleWidth = 0;
    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(
            qorUtil::atu_rtBuf("强化等级："), JStrengthen::kTitleFont, JStrengthen::kTitleSpacing)) {
        title->setAnchorPoint(engine::Point(0, 1));
        title->setPosition(engine::Point(20, titleTop));
        m_pBackground->addChild(title);
        titleWidth = title->getContentSize().width;
    }
    m_pRequiredLevel = makeLabel(kGreen);
    m_pRequiredLevel->setAnchorPoint(engine::Point(0, 1));
    m_pRequiredLevel->setPosition(engine::Point(20 + titleWidth + 10, titleTop - 5));
    m_pBackground->addChild(m_pRequiredLevel);

    // This place is provisional: initMaterialList sets the size and position again for each
    // detail, once the height of the buttons is known.
    m_pMaterialRow = engine::Node::create();
    m_pMaterialRow->setAnchorPoint(engine::Point(0.5f, 1));
    m_pMaterialRow->setPosition(engine::Point(w / 2, 3));
    m_pBackground->addChild(m_pMaterialRow);

    // Takes the left frame's position, so it must come after the loop that places the frames.
    m_pAnimation = xpForgeCommon::createSuccessAnimation(m_pBackground, m_pFrames[0]->getPosition());

    m_pPromoteButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("升阶"), JStrengthen::kButtonFont,
        engine::ObjectCallback(this, &JPromote::onClickPromote), true, 1, 1);
    if (m_pPromoteButton != nullptr) {
        m_pPromoteButton->setAnchorPoint(engine::Point(0.5f, 0));
        m_pPromoteButton->setPosition(engine::Point(getContentSize().width / 2, 22));
        // The button starts disabled, and a detail that allows the promotion is what enables it.
        m_pPromoteButton->setEnabled(false);
        engine::Menu* menu = engine::Menu::createWithItem(m_pPromoteButton);
        menu->setPosition(engine::Point(0, 0));
        addChild(menu);
    }
}

void JPromote::onEnter() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Both main types go to the same handler, which checks the subtype itself and returns false
    // for what it does not take.
    net->registerHandleSegment(handlesegment_selector(&JPromote::SegmentHandler), this, kMainEquipment, 0);
    net->registerHandleSegment(handlesegment_selector(&JPromote::SegmentHandler), this, kMainPlayer, 0);
    qorUiTouchLayer::onEnter();
}

void JPromote::onExit() {
    // Unregistering comes first, so that no reply fills the page again while it is being cleared.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // A play holds the page through its end callback; the flag stays for the next detail.
    xpForgeCommon::stopSuccess(m_pAnimation);
    setInfoToNull();
    qorUiTouchLayer::onExit();
}

// ---- requests ----

int JPromote::requestEQUIPMENT_GetEquipUpdateQualityDetail(int makeId, int ownerId) {
    // The ids are kept before the request goes out, because onClickPromote sends them again: the
    // button acts on the piece last asked about.
    m_nMakeId = makeId;
    m_nOwnerId = ownerId;
    auto* request = new EQUIPMENT_GetEquipUpdateQualityDetail();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    return qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void JPromote::requestEQUIPMENT_EquipUpdateQuality(int makeId, int ownerId) {
    auto* request = new EQUIPMENT_EquipUpdateQuality();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// Sends the promotion, then notes the piece, icon and name now on show. The receiver of the next
// detail needs these to tell a success from a refusal.
void JPromote::onClickPromote(engine::Object* /*sender*/) {
    requestEQUIPMENT_EquipUpdateQuality(m_nMakeId, m_nOwnerId);
    m_bPromoting = true;
    m_nPromoteMakeId = m_nMakeId;
    m_nShownIconId = m_nCurIconId;
    m_strShownName = m_strCurName;
}

void JPromote::onClickMaterial(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    auto* request = new PLAYER_GetItemDesc();
    request->setEquipment(false);
    // The button's tag carries the material's item id, set in initMaterialList. The request uses
    // that id as the make id too.
    request->setItemId(button->getTag());
    request->setMakeId(button->getTag());
    request->setDetail(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// ---- replies ----

bool JPromote::SegmentHandler(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kMainEquipment && message->getSubType() == kSubDetail) {
        auto* detail = dynamic_cast<EQUIPMENT_SendEquipUpdateQualityDetail*>(message);
        // Returning false leaves the message unhandled here; true means the page has used it.
        if (detail == nullptr) return false;
        receiveEQUIPMENT_SendEquipUpdateQualityDetail(detail);
        return true;
    }
    if (message->getMainType() == kMainPlayer && message->getSubType() == kSubDescItem) {
        TOVRA::GameItem* item = xpForgeItemView::readItem(dynamic_cast<PLAYER_SendDescItem*>(message));
        // The description counts as taken only if an item was read from it and its view opened.
        return item != nullptr && xpForgeItemView::open(item) != nullptr;
    }
    // The cool-down and the player pushes are the message processor's.
    return false;
}

// Clears the frame before making the new icon, so an icon that cannot be made leaves an empty
// frame, not the previous piece's picture.
void JPromote::showIcon(engine::Sprite* frame, int iconId) {
    frame->removeAllChildrenWithCleanup(true);
    KTOVRA::CIcon* icon = KTOVRA::CIcon::create(iconId);
    if (icon == nullptr) return;
    const engine::Size size = frame->getContentSize();
    icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
    icon->setPosition(engine::Point(size.width / 2, size.height / 2));
    frame->addChild(icon);
}

void JPromote::receiveEQUIPMENT_SendEquipUpdateQualityDetail(EQUIPMENT_SendEquipUpdateQualityDetail* detail) {
    showIcon(m_pFrames[0], detail->getCurEquIcon());
    showIcon(m_pFrames[1], detail->getNextEquIcon());
    // The current icon and name are stored before the check below, which compares them with those
    // noted at the click.
    m_nCurIconId = detail->getCurEquIcon();
    m_strCurName = detail->getCurEquName();
    // The first detail after a click ends the wait, whatever it shows. If icon 501 was on show and
    // the same make id now comes with icon 502, the animation plays; with the same icon and name,
    // or another make id, nothing plays.
    if (m_bPromoting) {
        // The piece promoted now shows another item: that is the success.
        m_bPromoting = false;
        if (detail->getMakeId() == m_nPromoteMakeId &&
            (m_nCurIconId != m_nShownIconId || m_strCurName != m_strShownName)) {
            beginAniPlay();
        }
    }
    const std::string names[2] = {detail->getCurEquName(), detail->getNextEquName()};
    // Both pieces show the current strengthen level; the detail's level is written once and used
    // for either side.
    const std::string level = std::string("LV ") + std::to_string(detail->getCurStrengthLev());
    for (int side = 0; side < 2; ++side) {
        m_pNames[side]->setText(qorServerText::cut(names[side]).c_str());
        // The x can be worked out only after setText, since it depends on the new text's width. A
        // plate 200 wide and a text 120 wide give 100 - 60 = 40.
        m_pNames[side]->setPositionX(m_pNames[side]->getParent()->getContentSize().width / 2 -
                                     m_pNames[side]->getContentSize().width / 2);
        m_pLevels[side]->setString(level.c_str());
        m_pLevelArrows[side]->setVisible(true);
    }
    // The server's flag alone decides this; the page does not add up levels and materials itself.
    if (m_pPromoteButton != nullptr) m_pPromoteButton->setEnabled(detail->getCanUpdateQuality() != 0);

    xpForgeCommon::fillAttributeRows(m_pAttributes, detail->getCurPropDesc(), detail->getNextPropDesc());

    m_pRequiredLevel->setString(std::to_string(detail->getNeedStrengthLev()).c_str());
    // Equal is enough: a need of 10 at level 10 is green, at level 8 red. The colour does not
    // affect the button.
    m_pRequiredLevel->setColor(detail->getNeedStrengthLev() > detail->getCurStrengthLev() ? kRed : kGreen);
    initMaterialList(detail->getNeedItemIds(), detail->getNeedItemIcons(), detail->getNeedItemCount(),
                     detail->getHaveItemCount());
}

void JPromote::initMaterialList(const DynArray<int>& itemIds, const DynArray<int>& iconIds,
                                const DynArray<int>& needed, const DynArray<int>& owned) {
    m_pMaterialRow->removeAllChildrenWithCleanup(true);
    // The four lists are read by the same index, so the shortest one sets the count: lengths 4, 4,
    // 3 and 4 give 3 materials.
    int n = std::max(0, std::min({itemIds.length(), iconIds.length(), needed.length(), owned.length()}));
    // The row holds what fits across the background; the server's count does not stretch it.
    const float slot = KTOVRA::getImageSize(kMaterialImage).width + kMaterialGap;
    // The last material needs no gap after it, hence the gap added to the width. If the background
    // were 455 wide, a picture 80 and the gap 20, 475 / 100 would give 4, which take 380; a fifth
    // would need 480. At least one is kept.
    const int fits = std::max(1, static_cast<int>((m_pBackground->getContentSize().width + kMaterialGap) / slot));
    if (fits < n) {
        engine::log("JPromote: the detail names %d materials; the row shows the first %d", n, fits);
        n = fits;
    }
    engine::Menu* menu = engine::Menu::create();
    float buttonWidth = 0;
    float buttonHeight = 0;
    float labelHeight = 0;
    for (int i = 0; i < n; ++i) {
        std::string count = std::to_string(owned[i]) + "/" + std::to_string(needed[i]);
        engine::TtfLabel* label = makeLabel(owned[i] >= needed[i] ? kGreen : kRed);
        label->setString(count.c_str());
        // The menu item needs a separate node for each state, so the same icon is made twice.
        KTOVRA::CIcon* normal = KTOVRA::CIcon::create(iconIds[i], kMaterialImage);
        KTOVRA::CIcon* selected = KTOVRA::CIcon::create(iconIds[i], kMaterialImage);
        // A material whose icon cannot be made leaves its slot empty: x comes from the index, so
        // the later ones do not move up.
        if (normal == nullptr || selected == nullptr) continue;
        engine::MenuItemSprite* button =
            engine::MenuItemSprite::create(normal, selected, nullptr, this, &JPromote::onClickMaterial);
        buttonWidth = button->getContentSize().width;
        buttonHeight = button->getContentSize().height;
        labelHeight = label->getContentSize().height;
        const float x = i * (buttonWidth + kMaterialGap);
        button->setAnchorPoint(engine::Point(0, 0));
        button->setTag(itemIds[i]);
        // The button stands 5 above its count, which lies at the bottom of the row and is centred
        // under it.
        button->setPosition(engine::Point(x, labelHeight + 5));
        menu->addChild(button);
        label->setAnchorPoint(engine::Point(0.5f, 0));
        label->setPosition(engine::Point(x + buttonWidth / 2, 0));
        m_pMaterialRow->addChild(label);
    }
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(engine::Point(0, 0));
    m_pMaterialRow->addChild(menu, kMaterialZ);
    // Covers n slots and the gaps between them, skipped slots included: three buttons 80 wide with
    // gaps of 20 make 280. The sizes are those of the last button made.
    const float rowWidth = n > 0 ? n * buttonWidth + (n - 1) * kMaterialGap : 0;
    const float rowHeight = n > 0 ? buttonHeight + labelHeight + 5 : 0;
    m_pMaterialRow->setContentSize(engine::Size(rowWidth, rowHeight));
    m_pMaterialRow->setAnchorPoint(engine::Point(0.5f, 1));
    // The anchor is at the top, so adding the row's height keeps its lower edge 3 above the
    // background's bottom: a height of 105 puts the top at 108.
    m_pMaterialRow->setPosition(engine::Point(m_pBackground->getContentSize().width / 2, rowHeight + 3));
}

void JPromote::beginAniPlay() {
    xpForgeCommon::playSuccess(m_pAnimation, this, sptanicallfunc_selector(&JPromote::AniFinish));
}

void JPromote::AniFinish() {
    // Hides the animation instead of removing it, because initComponent makes it once and every
    // later success plays it again.
    if (m_pAnimation != nullptr) m_pAnimation->setVisible(false);
}

// Empties the page but keeps its parts for the next detail. The piece's ids, the icon and name
// last received and the promotion flag are left alone, so a detail arriving after the page is
// shown again can still be compared.
void JPromote::setInfoToNull() {
    if (m_pSelectionFrame != nullptr) m_pSelectionFrame->removeFromParentAndCleanup(false);
    for (int side = 0; side < 2; ++side) {
        m_pFrames[side]->removeAllChildrenWithCleanup(true);
        m_pNames[side]->setText("");
        m_pLevels[side]->setString("");
        m_pLevelArrows[side]->setVisible(false);
    }
    for (auto& row : m_pAttributes) {
        for (engine::TtfLabel* label : row) label->setString("");
    }
    m_pRequiredLevel->setString("");
    // Without a detail there is nothing to say the promotion is allowed, so the button goes back
    // to disabled.
    if (m_pPromoteButton != nullptr) m_pPromoteButton->setEnabled(false);
    m_pMaterialRow->removeAllChildrenWithCleanup(true);
}
