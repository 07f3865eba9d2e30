/*
 * Draws the tab where one mercenary hands on its skills to another, with the giver in the left
 * column and the receiver in the right. The chosen ids, the pill option and the server's answers
 * live in m_data; button taps change it or send requests from it, and onReceiveData feeds each
 * reply into it before redrawing from it. The normal view and the preview take turns in one
 * content node that is emptied at every switch, so the smaller parts are looked up by tag and
 * filled after the view is built. m_touch locks the request buttons while an answer is awaited.
 */
#include "ui/yongbing/KMercenaryInheritLayer.h"

#include <algorithm>
#include <string>

#include "MERCENARY.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpBuyItemBox.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KListPopMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KUiListBox.h"
#include "ui/yongbing/KMercenarySkillData.h"
#include "ui/yongbing/xpYongBing.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

// The main type onEnter registers for; onReceiveData tells its replies apart by sub type.
constexpr int kMercenaryMainType = 60;
const char* const kBackgroundImage = "ui/yongbing/n_yongbing13.png";
const char* const kPanelImage = "ui/yongbing/n_yongbing43.png";
const char* const kEmblemImage = "ui/yongbing/n_yongbing14.png";
const char* const kArrowImage = "ui/n_gongyong/n_jiemian33.png";
const char* const kTitlePlateImage = "ui/chongzhi/n_chongzhi2.png";
const char* const kHeadFrameImage = "ui/yongbing/n_yongbing15.png";
const char* const kSlotImage = "ui/yongbing/n_yongbing17.png";
const char* const kLevelPlateImage = "ui/yongbing/n_yongbing12.png";
const char* const kLevelRuleImage = "ui/login/n_denglu07.png";
const char* const kCheckBoxImage = "ui/kuang/ui_kuang24_01.png";
const char* const kCheckMarkImage = "ui/kuang/ui_kuang24_02.png";
const char* const kBuyButtonImage = "ui/n_gongyong/n_jiemian03.png";
const char* const kBuyFont = "ui/n_fnt_font/anniu2.fnt";
const char* const kBigButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kRateImage = "ui/yongbing/n_yongbing44.png";
const char* const kRateFont = "ui/n_fnt_font/fubiaoti9.fnt";
const char* const kListItemImage = "ui/n_gongyong/n_jiemian34.png";
const char* const kScreenName = "xpYongBing";
const char* const kMainScreen = "CQMainSceneLayer";

const engine::Color3 kOrange(255, 153, 0);
const engine::Color3 kGreen(2, 242, 2);
const engine::Color3 kGiverBlue(145, 192, 240);
const engine::Color3 kBeige(232, 230, 211);
const engine::Size kContentSize(900, 550);
const engine::Size kListSize(240, 300);
const engine::Size kListBoxSize(220, 280);
const engine::Size kListItemSize(200, 92);
// Distance of each outer arrow from the middle one, and below it the distance between neighbouring
// passive skill icons.
constexpr float kArrowGap = 122;
constexpr float kSkillStep = 86;
// The passive places show skills 1 to 3 of a mercenary; skill 0 has the active place to itself.
constexpr int kPassiveSlots = 3;

// Adds nothing and returns null when the image cannot be made, so a caller that goes on to use the
// sprite must test it. The parent must not be null.
engine::Sprite* sprite(engine::Node* parent, const char* file, const engine::Point& anchor, const engine::Point& at,
                       int z = 0) {
    engine::Sprite* made = engine::Sprite::create(file);
    if (made == nullptr) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

// The label is not attached to anything yet. It may be null, which place() accepts, so the two can
// be nested without a test.
engine::TtfLabel* label(const qorFontSetting& font, const std::string& text, float size,
                        const engine::Color3& colour) {
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), font.getFontType(), size);
    if (made != nullptr) made->setColor(colour);
    return made;
}

// Skips a null child, so the result of a create call can be passed straight in; the parent is used
// untested.
void place(engine::Node* parent, engine::Node* child, const engine::Point& anchor, const engine::Point& at,
           int z = 0) {
    if (child == nullptr) return;
    child->setAnchorPoint(anchor);
    child->setPosition(at);
    parent->addChild(child, z);
}

// Both button states share one image. The result may be null, and it belongs to no menu until the
// caller places it.
engine::MenuItemSprite* bigButton(const char* gbk, const engine::ObjectCallback& callback) {
    const char* image = KTOVRA::getResBigButton();
    return CQCommonClass::createMenuItemForButton(image, image, nullptr, qorUtil::atu_rtBuf(gbk), kBigButtonFont,
                                                  callback, false, 0, 1);
}

// The level on a skill icon, when above 0.
void addSkillLevel(engine::Node* icon, int level) {
    // Level 0 is what previewLevel answers when it has no entry for a slot, so such an icon is
    // left without a number.
    if (icon == nullptr || level <= 0) return;
    engine::BitmapFontLabel* number =
        engine::BitmapFontLabel::create(std::to_string(level).c_str(), KTOVRA::getResIconLevel());
    if (number == nullptr) return;
    // The label's bottom right corner sits 12 units in from the icon's bottom right corner, so
    // longer numbers grow to the left.
    place(icon, number, engine::Point(1, 0), engine::Point(icon->getContentSize().width - 12, 12), 1);
}

// Answers 0 instead of reading past the list: with two entries, index 1 gives the second and index
// 3 gives 0.
int entry(const DynArray<int>& list, int index) {
    return index >= 0 && index < list.length() ? list[index] : 0;
}

}  // namespace

// Returns an autoreleased tab, which the caller must add to a parent or retain. When init fails
// the tab is deleted here, and its destructor gives back the hold on the shared data.
KMercenaryInheritLayer* KMercenaryInheritLayer::create(engine::Node* parentNode, int mercenaryId) {
    KMercenaryInheritLayer* tab = new KMercenaryInheritLayer(parentNode, mercenaryId);
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

// The data is retained in the initializer list because the body already writes to it. The giver's
// id has to be there before init runs, as init draws the giver's column from it. The orange set
// here is the colour of the skill headings, the pill text and the pill count.
KMercenaryInheritLayer::KMercenaryInheritLayer(engine::Node* parentNode, int mercenaryId)
    : m_data(KMercenarySkillData::retainData()), m_parentNode(parentNode) {
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(20);
    m_fontSetting.setFontColor(kOrange);
    m_data->m_mercenaryId = mercenaryId;
}

// Balances the retainData of the constructor, also when create drops a tab whose init failed.
KMercenaryInheritLayer::~KMercenaryInheritLayer() {
    m_data->release();
}

// Fails when the background, the panel or the emblem is missing, while other missing images merely
// leave a gap. The fixed pictures are made once here; everything that changes goes into the
// content node. The pill and buy areas stay empty at this point, since their data comes with a
// reply.
bool KMercenaryInheritLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    engine::Sprite* background = sprite(this, kBackgroundImage, engine::Point(0, 0), engine::Point(-10, -10), -1);
    if (background == nullptr) return false;
    const int half = static_cast<int>(background->getContentSize().width / 2);
    engine::Sprite* panel = sprite(background, kPanelImage, engine::Point(0.5f, 0), engine::Point(half - 10, 0));
    if (panel == nullptr) return false;
    if (sprite(panel, kEmblemImage, engine::Point(0.5f, 0.5f), engine::Point(panel->getContentSize().width / 2, 217)) ==
        nullptr) {
        return false;
    }
    engine::Node* content = engine::Node::create();
    content->setContentSize(kContentSize);
    content->setAnchorPoint(engine::Point(0, 0));
    content->setPosition(engine::Point(0, 0));
    // The node must be attached under its tag before initUiNormal runs, because buildColumns finds
    // it through getContent.
    addChild(content, 0, kContentTag);
    initUiNormal();
    return true;
}

// Null until init has added the node; the view methods use the result untested, so they may run
// only after that.
engine::Node* KMercenaryInheritLayer::getContent() const {
    return getChildByTag(kContentTag);
}

// Changes only the data: it neither redraws the column nor asks the server. Set before the tab
// enters the stage, the id is the one onEnter asks for.
void KMercenaryInheritLayer::setMercenaryId(int id) {
    m_data->m_mercenaryId = id;
}

// The handlers are registered before the request goes out, so that its answer finds them. The
// error main type is registered too, because a refused request is answered under that type and has
// to unlock the buttons.
void KMercenaryInheritLayer::onEnter() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&KMercenaryInheritLayer::onReceiveData), this,
                               kMercenaryMainType, 0);
    net->registerHandleSegment(handlesegment_selector(&KMercenaryInheritLayer::onReceiveData), this,
                               qorErrProtocol::kMainType, 0);
    qorUiTouchLayer::onEnter();
    KMercenarySkillData::sMERCENARY_GetMercenaryInheritDetail(m_data->m_mercenaryId);
    scheduleUpdate();
}

// Undoes onEnter in reverse order. The handlers are dropped by target, so no reply is delivered to
// a tab that has left the stage.
void KMercenaryInheritLayer::onExit() {
    unscheduleUpdate();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiTouchLayer::onExit();
}

void KMercenaryInheritLayer::update(float dt) {
    // The lock timer must advance before the early returns below, or a lock would not run out
    // while no pill is known.
    m_touch.runtime(dt);
    // A negative id means that no pill is known yet, so there is nothing to count.
    if (m_data->m_pillInfo.itemId < 0) return;
    const int count = KTOVRA::getBagItemCountById(m_data->m_pillInfo.itemId);
    // Rebuilds the buy area only when the bag's count has changed, not on every frame. A change
    // during the preview is noted here but not drawn, as that view has no buy area; closing the
    // preview draws the count afresh.
    if (count == m_pillCount) return;
    m_pillCount = count;
    initUiBuyPill();
}

// ---- views -------------------------------------------------------------------------------

engine::Node* KMercenaryInheritLayer::buildColumns(bool preview) {
    // Common start of both views. Emptying the content also removes the menus and the pill and buy
    // areas, so no pointer to any of them may be kept across this call.
    engine::Node* content = getContent();
    content->removeAllChildrenWithCleanup(true);
    m_bPreview = preview;
    // One mercenary cannot be on both sides. If setMercenaryId(7) was called while 7 was the
    // receiver, the receiver falls back to -1, its column shows the prompt and mayAsk refuses
    // until another is picked.
    if (m_data->m_mercenaryId == m_data->m_targetMercenaryId) m_data->m_targetMercenaryId = -1;
    const float w = kContentSize.width, h = kContentSize.height;
    engine::Node* giver = engine::Node::create();
    // The column nodes sit near the top edge, at height 550 - 22 = 528, and their parts are placed
    // at negative offsets below. The giver's x is 142 and the receiver's 900 - 142 - 30 = 728.
    giver->setPosition(engine::Point(142, h - 22));
    content->addChild(giver, 0, kGiverColumnTag);
    engine::Node* receiver = engine::Node::create();
    receiver->setPosition(engine::Point(w - 142 - 30, h - 22));
    content->addChild(receiver, 0, kReceiverColumnTag);
    initUiMercenary(kGiverSide, preview);
    initUiMercenary(kReceiverSide, preview);
    return content;
}

// Builds the view for choosing. The pill and buy areas are created empty, so a caller that already
// has the pill's data must call initUiPillInfo and initUiBuyPill afterwards.
void KMercenaryInheritLayer::initUiNormal() {
    engine::Node* content = buildColumns(false);
    const float w = kContentSize.width;

    engine::Node* pill = engine::Node::create();
    pill->setPosition(engine::Point(18, 30));
    content->addChild(pill, 0, kPillAreaTag);
    engine::Node* buy = engine::Node::create();
    buy->setPosition(engine::Point(w - 50, 30));
    content->addChild(buy, 0, kBuyAreaTag);

    // With a width of 900 the arrows stand at 450 - 122 - 14 = 314 and 450 + 122 - 14 = 558, on
    // either side of the preview button at 440.
    sprite(content, kArrowImage, engine::Point(0.5f, 0.5f), engine::Point(w / 2 - kArrowGap - 14, 104));
    sprite(content, kArrowImage, engine::Point(0.5f, 0.5f), engine::Point(w / 2 + kArrowGap - 14, 104));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    content->addChild(menu);
    if (engine::MenuItemSprite* preview =
            bigButton("预览", engine::ObjectCallback(this, &KMercenaryInheritLayer::onClickPreviewButton))) {
        place(menu, preview, engine::Point(0.5f, 0.5f), engine::Point(w / 2 - 10, 104));
    }
    if (engine::MenuItemSprite* inherit =
            bigButton("传承", engine::ObjectCallback(this, &KMercenaryInheritLayer::onClickInheritButton))) {
        place(menu, inherit, engine::Point(0.5f, 0.5f), engine::Point(w / 2 - 10, 30));
    }
}

// Shows the levels after the transfer as the server foretold them, so the preview data must be
// stored first. It creates no pill or buy area, and the methods that fill those return early while
// it is up.
void KMercenaryInheritLayer::initUiPreview() {
    engine::Node* content = buildColumns(true);
    const float w = kContentSize.width;

    // Using the pill makes the shown rate 100; without it the pill record's default rate is shown.
    const int rate = m_data->m_isUsePill ? 100 : m_data->m_pillInfo.defaultRate;
    engine::Sprite* rateSprite = engine::Sprite::create(kRateImage);
    engine::BitmapFontLabel* rateLabel =
        engine::BitmapFontLabel::create((std::to_string(rate) + qorUtil::atu_rtStr("％")).c_str(), kRateFont);
    const float spriteWidth = rateSprite != nullptr ? rateSprite->getContentSize().width : 0;
    const float labelWidth = rateLabel != nullptr ? rateLabel->getContentSize().width : 0;
    // Centres picture and number as one pair. If they are 100 and 60 wide, the pair starts at 450
    // - 80 = 370 and the number at 470. A part that could not be made counts as width 0.
    const float left = w / 2 - (spriteWidth + labelWidth) / 2;
    place(content, rateSprite, engine::Point(0, 0.5f), engine::Point(left, 172));
    place(content, rateLabel, engine::Point(0, 0.5f), engine::Point(left + spriteWidth, 172));

    for (float x : {w / 2 - 14, w / 2 - kArrowGap - 14, w / 2 + kArrowGap - 14})
        sprite(content, kArrowImage, engine::Point(0.5f, 0.5f), engine::Point(x, 104));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    content->addChild(menu);
    if (engine::MenuItemSprite* ok =
            bigButton("确定", engine::ObjectCallback(this, &KMercenaryInheritLayer::onClickPreviewOkButton))) {
        place(menu, ok, engine::Point(0.5f, 0.5f), engine::Point(w / 2 - 10, 30));
    }
}

// The level to print on a skill icon in the preview, 0 for none. With levels {5, 3} slot 0 gives
// 5, slot 1 gives 3 and slot 2 gives 0 through entry().
int KMercenaryInheritLayer::previewLevel(int side, int slot) const {
    const KMercenarySkillData::InheritPreviewInfo& preview = m_data->m_inheritPreview;
    // Slot 0 reads a list that has any entry, slots 1 to 3 one with more than one.
    auto usable = [slot](const DynArray<int>& list) { return slot == 0 ? list.length() > 0 : list.length() > 1; };
    if (side == kGiverSide && usable(preview.skillLevels)) return entry(preview.skillLevels, slot);
    if (usable(preview.targetSkillLevels)) return entry(preview.targetSkillLevels, slot);
    return 0;
}

// Redraws one column from scratch and leaves the other alone, so picking a mercenary does not
// rebuild the whole view. y runs downwards from the column node: title at -35, head around -107,
// level at -209, active skill at -308 and passive skills at -423. A new row has to shift all the
// rows after it.
void KMercenaryInheritLayer::initUiMercenary(int side, bool preview) {
    engine::Node* column = getContent()->getChildByTag(side == kGiverSide ? kGiverColumnTag : kReceiverColumnTag);
    if (column == nullptr) return;
    column->removeAllChildrenWithCleanup(true);
    xpYongBingDes* mercenary =
        KTOVRA::getMercenaryById(side == kGiverSide ? m_data->m_mercenaryId : m_data->m_targetMercenaryId);
    float y = -35;

    std::string title;
    engine::Color3 colour = kGreen;
    // With nobody chosen the title turns into a prompt to tap the icon.
    if (mercenary == nullptr) {
        title = qorUtil::atu_rtStr("点击图标选择佣兵");
    } else {
        title = qorUtil::atu_rtStr(side == kGiverSide ? "传承者: " : "被传承者: ") + mercenary->name;
        if (side == kGiverSide) colour = kGiverBlue;
    }
    sprite(column, kTitlePlateImage, engine::Point(0.5f, 0.5f), engine::Point(0, y), 2);
    place(column, label(m_fontSetting, title, 18, colour), engine::Point(0.5f, 0.5f), engine::Point(0, y), 3);
    y -= 72;

    engine::Sprite* frame = sprite(column, kHeadFrameImage, engine::Point(0.5f, 0.5f), engine::Point(0, y - 4));
    const int iconId = mercenary != nullptr ? mercenary->iconId : -1;
    // The preview shows a plain icon, so the choice cannot be changed there. In the normal view
    // the head is a button whose tag carries the side, which onClickMercenaryIcon reads back.
    if (preview) {
        if (KTOVRA::CIcon* head = KTOVRA::CIcon::create(iconId, kSlotImage)) {
            head->setTag(side);
            if (frame != nullptr) {
                // As a child of the frame the head is centred in the frame's own coordinates;
                // without a frame it takes the same spot in the column.
                const engine::Size size = frame->getContentSize();
                place(frame, head, engine::Point(0.5f, 0.5f), engine::Point(size.width / 2, size.height / 2));
            } else {
                place(column, head, engine::Point(0.5f, 0.5f), engine::Point(0, y - 4));
            }
        }
    } else if (KTOVRA::CIconButton* head = KTOVRA::CIconButton::create(
                   iconId, engine::ObjectCallback(this, &KMercenaryInheritLayer::onClickMercenaryIcon), kSlotImage)) {
        head->setTag(side);
        head->setPosition(engine::Point(0, y - 4));
        engine::Menu* menu = engine::Menu::createWithItem(head);
        menu->setPosition(engine::Point(0, 0));
        column->addChild(menu, 1);
    }
    y -= 102;
    // An empty side ends here, after the head button, so that a mercenary can still be picked.
    if (mercenary == nullptr) return;

    engine::Sprite* plate = sprite(column, kLevelPlateImage, engine::Point(0.5f, 0.5f), engine::Point(0, y));
    sprite(column, kLevelRuleImage, engine::Point(0.5f, 0), engine::Point(0, y + 24));
    // The preview replaces the mercenary's own level with the one from the server's preview data
    // for that side.
    int level = mercenary->level;
    if (preview) {
        level = side == kGiverSide ? m_data->m_inheritPreview.veinsLevel : m_data->m_inheritPreview.targetVeinsLevel;
    }
    if (plate != nullptr) {
        const engine::Size size = plate->getContentSize();
        const std::string text = qorUtil::atu_rtStr("等级：") + std::to_string(level) + qorUtil::atu_rtStr("级");
        place(plate, label(m_fontSetting, text, 24, kBeige), engine::Point(0.5f, 0.5f),
              engine::Point(size.width / 2, size.height / 2));
    }
    y -= 44;

    const float fontSize = m_fontSetting.getFontSize();
    place(column, label(m_fontSetting, qorUtil::atu_rtStr("主动技能"), fontSize, m_fontSetting.getFontColor()),
          engine::Point(0.5f, 0.5f), engine::Point(0, y));
    y -= 55;
    const int slots = mercenary->skills.length();
    // Captures y by reference, so the same lambda draws in the active row now and in the passive
    // row once y has moved down. A slot without a skill gets icon id -1 and no level.
    auto skillIcon = [&](int slot, float x) {
        TOVRA::Skill* skill = slot < slots ? mercenary->skills[slot].Ptr() : nullptr;
        KTOVRA::CIcon* icon = KTOVRA::CIcon::create(skill != nullptr ? skill->m_nIconId : -1, kSlotImage);
        if (icon == nullptr) return;
        place(column, icon, engine::Point(0.5f, 0.5f), engine::Point(x, y));
        if (skill != nullptr) addSkillLevel(icon, preview ? previewLevel(side, slot) : skill->getCurLevel());
    };
    // The empty slot picture is drawn first and taken away again only when the mercenary has a
    // skill 0 to put there.
    engine::Sprite* active = sprite(column, kSlotImage, engine::Point(0.5f, 0.5f), engine::Point(0, y));
    if (active != nullptr) active->setTag(1);
    if (slots >= 1) {
        if (active != nullptr) active->removeFromParentAndCleanup(true);
        skillIcon(0, 0);
    }

    y -= 60;
    place(column, label(m_fontSetting, qorUtil::atu_rtStr("被动技能"), fontSize, m_fontSetting.getFontColor()),
          engine::Point(0.5f, 0.5f), engine::Point(0, y));
    y -= 55;
    engine::Sprite* passive[kPassiveSlots] = {};
    for (int j = 0; j < kPassiveSlots; ++j) {
        // The places are at x = -86, 0 and 86 around the column's middle.
        passive[j] = sprite(column, kSlotImage, engine::Point(0.5f, 0.5f), engine::Point(j * kSkillStep - kSkillStep, y));
        if (passive[j] != nullptr) passive[j]->setTag(j);
    }
    if (slots >= 2) {
        // Skill k replaces empty place k - 1 at the same x: k = 1 gives 86 - 172 = -86. With three
        // skills k runs over 1 and 2, so the third place keeps its empty picture; skills beyond
        // index 3 are not shown.
        for (int k = 1; k < std::min(slots, kPassiveSlots + 1); ++k) {
            if (passive[k - 1] != nullptr) passive[k - 1]->removeFromParentAndCleanup(true);
            skillIcon(k, k * kSkillStep - 2 * kSkillStep);
        }
    }
}

// Draws the check box for using the pill and the pill's description. Does nothing in the preview,
// where the area does not exist.
void KMercenaryInheritLayer::initUiPillInfo() {
    engine::Node* area = getContent()->getChildByTag(kPillAreaTag);
    if (area == nullptr) return;
    area->removeAllChildrenWithCleanup(true);
    engine::MenuItemSprite* box = CQCommonClass::createMenuItemForButton(
        kCheckBoxImage, nullptr, nullptr, nullptr, engine::ObjectCallback(this, &KMercenaryInheritLayer::onClickUsePillButton),
        false, 0);
    if (box == nullptr) return;
    // The mark hangs on the box's normal image, where onClickUsePillButton looks for it by tag.
    // Its visibility comes from the data, so the choice survives a rebuild.
    if (engine::Node* normal = box->getNormalImage()) {
        if (engine::Sprite* mark = sprite(normal, kCheckMarkImage, engine::Point(0, 0), engine::Point(0, 0))) {
            mark->setTag(kCheckMarkTag);
            mark->setVisible(m_data->m_isUsePill);
        }
    }
    box->setPosition(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::createWithItem(box);
    menu->setPosition(engine::Point(0, 0));
    area->addChild(menu);
    // Half the width is read before the size scale of 3 is applied, so the description starts at
    // the edge of the box as drawn.
    const float x = box->getContentSize().width / 2;
    KTOVRA::setMenuItemSpriteSizeScale(box, 3);
    qorFontSetting font = m_fontSetting;
    place(area, label(font, qorServerText::cut(m_data->m_pillInfo.desc), 16, font.getFontColor()), engine::Point(0, 0.5f),
          engine::Point(x, 0));
}

// Redraws the buy button and the number of pills in the bag. Replies, the purchase callback and
// update all call it, and without a buy area it does nothing.
void KMercenaryInheritLayer::initUiBuyPill() {
    engine::Node* area = getContent()->getChildByTag(kBuyAreaTag);
    if (area == nullptr) return;
    area->removeAllChildrenWithCleanup(true);
    engine::MenuItemSprite* buy = CQCommonClass::createMenuItemForButton(
        kBuyButtonImage, kBuyButtonImage, nullptr, qorUtil::atu_rtBuf("购买"), kBuyFont,
        engine::ObjectCallback(this, &KMercenaryInheritLayer::onClickBuyButton), false, 0, 1);
    float x = 0;
    if (buy != nullptr) {
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(engine::Point(0, 0));
        area->addChild(menu);
        place(menu, buy, engine::Point(1, 0.5f), engine::Point(0, 0));
        // The area is laid out from right to left: the button ends at 0 and the text ends 4 units
        // before the button. A button 100 wide puts the text's right end at -104; without a button
        // it ends at 0.
        x = 0 - (buy->getContentSize().width + 4);
    }
    // While no pill is known the count shown is 0 and the bag is not asked.
    const int count = m_data->m_pillInfo.itemId >= 0 ? KTOVRA::getBagItemCountById(m_data->m_pillInfo.itemId) : 0;
    const std::string text = qorUtil::atu_rtStr("现有能量转移晶石数量：") + std::to_string(count);
    place(area, label(m_fontSetting, text, 16, m_fontSetting.getFontColor()), engine::Point(1, 0.5f),
          engine::Point(x, 0));
}

// ---- choosing mercenaries ---------------------------------------------------------------

KListPopMenu* KMercenaryInheritLayer::createMercenaryList() {
    // Builds the popup of mercenaries to pick from, not yet attached. It may come back without a
    // list box when that cannot be made, and with an empty one when the role has no mercenaries.
    KListPopMenu* list = KListPopMenu::create();
    if (list == nullptr) return nullptr;
    list->setContentSize(kListSize);
    list->setTag(kListTag);
    if (engine::NineSliceSprite* back = qorUtil::create9Sprite(kSlotImage)) {
        back->setContentSize(kListSize);
        place(list->getLayoutNode(), back, engine::Point(0, 0), engine::Point(0, 0));
    }
    KUiListBox* box = KUiListBox::create();
    if (box == nullptr) return list;
    box->setContentSize(kListBoxSize);
    box->setPosition(engine::Point(10, 10));
    list->getLayoutNode()->addChild(box);
    engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList();
    for (unsigned int i = 0; mercenaries != nullptr && i < mercenaries->count(); ++i) {
        auto* mercenary = dynamic_cast<xpYongBingDes*>(mercenaries->objectAtIndex(i));
        if (mercenary == nullptr) break;
        // Leaves out both chosen mercenaries, so a pick can neither repeat the current one nor put
        // the same mercenary on both sides.
        if (mercenary->id == m_data->m_mercenaryId || mercenary->id == m_data->m_targetMercenaryId) continue;
        engine::NineSliceSprite* normal = qorUtil::create9Sprite(kListItemImage);
        engine::NineSliceSprite* selected = qorUtil::create9Sprite(kListItemImage);
        if (normal == nullptr || selected == nullptr) continue;
        normal->setContentSize(kListItemSize);
        selected->setContentSize(kListItemSize);
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            normal, selected, nullptr, engine::ObjectCallback(this, &KMercenaryInheritLayer::onClickMercenaryItem));
        // The tag carries the mercenary's id, by which onClickMercenaryItem finds the record
        // again.
        item->setTag(mercenary->id);
        KTOVRA::CIcon* head = KTOVRA::CIcon::create(mercenary->iconId, kSlotImage);
        float textX = 10, middle = kListItemSize.height / 2;
        if (head != nullptr) {
            place(item, head, engine::Point(0, 0.5f), engine::Point(10, kListItemSize.height / 2));
            // The head must already be placed, as its bounding box depends on its position. The
            // text starts 4 units to its right: a head reaching to x = 80 puts it at 84. Without a
            // head the text starts at 10, around the item's middle height of 46.
            textX = head->boundingBox().getMaxX() + 4;
            middle = head->boundingBox().getMidY();
        }
        place(item, label(m_fontSetting, qorServerText::cutName(mercenary->name), 18, kGreen), engine::Point(0, 0.5f),
              engine::Point(textX, middle + 12));
        place(item, label(m_fontSetting, mercenary->getJob(), 18, kGreen), engine::Point(0, 0.5f),
              engine::Point(textX, middle - 12));
        box->addItem(item);
    }
    // Runs after the loop, so that all the items are in the box when they are laid out.
    box->alignItemWithPadding(0, 0);
    return list;
}

void KMercenaryInheritLayer::onClickMercenaryIcon(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // A list still open is removed at once, so that no two lists share the tag by which
    // onClickMercenaryItem finds the one to close.
    if (engine::Node* open = getChildByTag(kListTag)) open->removeFromParentAndCleanup(true);
    KListPopMenu* list = createMercenaryList();
    if (list == nullptr) return;
    // Remembers which side the list was opened for; the items themselves carry only a mercenary
    // id.
    m_pickSide = button->getTag();
    const engine::Size size = button->getContentSize();
    // The list's lower left corner in the button's coordinates: centred under the button with a
    // gap of 8. For a button 80 wide that is (80 - 240) / 2 = -80 and -300 - 8 = -308. It is then
    // converted through world coordinates to this layer, which becomes the list's parent.
    const engine::Point below((size.width - kListSize.width) / 2, -kListSize.height - 8);
    list->setPlacedByCorner(true);
    list->setAnchorPoint(engine::Point(0, 0));
    list->setPosition(convertToNodeSpace(button->convertToWorldSpace(below)));
    addChild(list, 10);
}

void KMercenaryInheritLayer::onClickMercenaryItem(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    if (engine::Node* list = getChildByTag(kListTag)) KTOVRA::RunActOfDlgOut(list, true);
    // The record is looked up anew by id, so a mercenary the role has lost while the list was open
    // gives null and the choice stays as it was.
    xpYongBingDes* mercenary = KTOVRA::getMercenaryById(item->getTag());
    if (mercenary == nullptr) return;
    if (m_pickSide == kGiverSide) {
        m_data->m_mercenaryId = mercenary->id;
        initUiMercenary(kGiverSide, false);
        // The pill is kept for the current giver only: the new giver's is asked for.
        KMercenarySkillData::sMERCENARY_GetMercenaryInheritDetail(mercenary->id);
    } else if (m_pickSide == kReceiverSide) {
        // The receiver has no part in the detail request, so its choice only redraws the column.
        m_data->m_targetMercenaryId = mercenary->id;
        initUiMercenary(kReceiverSide, false);
    }
}

// ---- buttons -------------------------------------------------------------------------------

void KMercenaryInheritLayer::onClickUsePillButton(engine::Object* sender) {
    auto* button = dynamic_cast<engine::MenuItemSprite*>(sender);
    engine::Node* normal = button != nullptr ? button->getNormalImage() : nullptr;
    engine::Node* mark = normal != nullptr ? normal->getChildByTag(kCheckMarkTag) : nullptr;
    // The option flips only when the mark was found, which keeps the data and the picture in step.
    // Nothing is sent here; the option travels with the next preview or inherit request.
    if (mark == nullptr) return;
    m_data->m_isUsePill = !m_data->m_isUsePill;
    mark->setVisible(m_data->m_isUsePill);
}

void KMercenaryInheritLayer::onClickBuyButton(engine::Object* /*sender*/) {
    xpBuyItemBox* box = xpBuyItemBox::createBuyItemBox(
        m_data->m_pillInfo.itemId, this, buyitem_selector(&KMercenaryInheritLayer::onResumeFromInquireBuy));
    // The box goes on the parent node, above this tab, and is not shown when the tab was created
    // without one.
    if (box != nullptr && m_parentNode != nullptr) m_parentNode->addChild(box, 100);
}

// Takes the count from the bag again instead of working it out from the item handed in.
void KMercenaryInheritLayer::onResumeFromInquireBuy(TOVRA::GameItem* /*item*/) {
    initUiBuyPill();
}

// Common gate of the preview and inherit buttons. A running lock refuses silently, while a missing
// receiver is told to the player.
bool KMercenaryInheritLayer::mayAsk() const {
    if (m_touch.isDisable()) return false;
    if (m_data->m_targetMercenaryId < 0) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("请选择被传承的佣兵!"));
        return false;
    }
    return true;
}

void KMercenaryInheritLayer::onClickPreviewButton(engine::Object* /*sender*/) {
    if (!mayAsk()) return;
    KMercenarySkillData::sMERCENARY_GetMercenaryInheritPreview(m_data->m_mercenaryId, m_data->m_targetMercenaryId,
                                                              m_data->m_isUsePill);
    // Keeps a second tap from sending the request again. The lock ends with reply 48, with an
    // error answer or when its time is up, whichever comes first.
    m_touch.setDisable(kLockSeconds);
}

void KMercenaryInheritLayer::onClickInheritButton(engine::Object* /*sender*/) {
    if (!mayAsk()) return;
    KMercenarySkillData::sMERCENARY_MercenaryInherit(m_data->m_mercenaryId, m_data->m_targetMercenaryId,
                                                    m_data->m_isUsePill);
    // The same lock as for the preview; here reply 50 ends it, whether the transfer succeeded or
    // not.
    m_touch.setDisable(kLockSeconds);
}

// Goes back to the normal view without asking the server, as the pill's data is still held.
// initUiNormal has to come first, because it creates the areas the other two fill.
void KMercenaryInheritLayer::onClickPreviewOkButton(engine::Object* /*sender*/) {
    initUiNormal();
    initUiBuyPill();
    initUiPillInfo();
}

// Leaves the whole mercenary screen, while onClickBackButton closes only this tab.
void KMercenaryInheritLayer::onClickExitButton(engine::Object* /*sender*/) {
    KTOVRA::RunActOfDlgOut(this, true);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable(kMainScreen, true);
    manager->popLayer(kScreenName, false);
}

void KMercenaryInheritLayer::onClickBackButton(engine::Object* /*sender*/) {
    KTOVRA::RunActOfDlgOut(this, true);
    // Called through a local copy, so the callback stays whole even if the code it runs sets
    // m_backCallback anew. A null target means that none was set.
    const engine::ObjectCallback callback = m_backCallback;
    if (callback.target() != nullptr) callback(nullptr);
}

// ---- replies -------------------------------------------------------------------------------

bool KMercenaryInheritLayer::onReceiveData(AbstractData* message) {
    // Returns true only for the mercenary replies handled here; an error answer unlocks the
    // buttons but is reported as not consumed.
    if (message == nullptr) return false;
    // Keeps the tab alive until the end of the method, even if something called on the way drops
    // its last other reference.
    retain();
    // The data must take in the message first, because the redraws below read from m_data and not
    // from the message.
    m_data->netProtocolCallback(message);
    bool consumed = false;
    if (message->getMainType() == kMercenaryMainType) {
        switch (message->getSubType()) {
            // Marked as consumed without a redraw.
            case 39:
                consumed = true;
                break;
            case 46:
                // Fills the two areas with the pill's data. If the reply arrives during the
                // preview both calls return early, and closing the preview draws them.
                initUiPillInfo();
                initUiBuyPill();
                consumed = true;
                break;
            case 48:
                m_touch.setDisable(0);
                initUiPreview();
                consumed = true;
                break;
            case 50: {
                auto* result = dynamic_cast<MERCENARY_MercenaryInheritResult*>(message);
                // Only a successful transfer rebuilds the view, with the pill areas refilled
                // because the rebuild emptied them. After a failure the screen stays as it was.
                if (result != nullptr && result->getResult()) {
                    initUiNormal();
                    initUiPillInfo();
                    initUiBuyPill();
                }
                m_touch.setDisable(0);
                consumed = true;
                break;
            }
            default:
                break;
        }
    }
    // An error answer or a failed send unlocks; a time-out does not.
    if (KTOVRA::isProtocolError(message)) m_touch.setDisable(0);
    // Pairs with the retain above. The tab may be gone after this, so only the local result is
    // used from here on.
    release();
    return consumed;
}
