/*
 * Builds and runs a window for one chosen copy. The first onEnter builds the frame, then the text
 * details, then either the grade buttons or the two end-page buttons, depending on the style.
 * Touches on the grade buttons are passed to m_pGradeMenu, whose delegate is this window;
 * selectChange then writes the grade into the shared packed key and brings the power number, the
 * marker and the enter button into line with it. Copy data is fetched from the com delegate at
 * each use, while system button presses are handed on to the button delegate.
 */
#include "ui/copy/huanxiangLayer01.h"

#include <string>

#include "CopyRecords.h"
#include "engine/actions/CallNode.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/copy/IHuanxianComDelegate.h"
#include "ui/copy/IHuanxiangBTDelegate.h"
#include "ui/copy/huanXiang_copyGrade.h"
#include "ui/copy/huanXiang_selectCopyDetail.h"
#include "ui/copy/huanxiangButtons.h"
#include "ui/copy/huanxiang_chapterData.h"
#include "ui/copy/huanxiang_comData.h"
#include "ui/copy/huanxiang_copyData.h"

namespace {

constexpr int kWindowTag = 1;
// The corner the frame pictures are offset from, in the window's own coordinates: the story
// frame's offset of (18, 18) puts it at (-441, -295).
const engine::Point kBase(-459, -313);
const char* const kFontGroup = "幻象";
const char* const kNameFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kPowerFont = "ui/n_fnt_font/fubiaoti1.fnt";
// gradeImage clamps to kGradeImages - 1, so this table must hold kGradeImages entries; with fewer,
// the clamped index could still read past its end.
const char* const kGradePictures[] = {
    "ui/n_fubeng/n_huanxiangzhisen2.png", "ui/n_fubeng/n_huanxiangzhisen3.png",
    "ui/n_fubeng/n_huanxiangzhisen4.png", "ui/n_fubeng/n_huanxiangzhisen5.png",
    "ui/n_fubeng/n_huanxiangzhisen6.png",
};
constexpr float kLabelGap = 16;
constexpr float kPowerGap = 8;
const engine::Size kStoryClip(318, 398);
// One pulse is 0.5 s of growing from 0.9 to 1.2 and 0.5 s of rest, so the marker repeats about
// once a second.
constexpr float kMarkerScale = 0.9f;
constexpr float kMarkerGrownScale = 1.2f;
constexpr float kMarkerSeconds = 0.5f;

// Takes type, size and colour from the font pool entry for key within kFontGroup, so a label's
// look is changed there and not at the call. The label is not yet attached to a parent.
engine::TtfLabel* fontLabel(const char* key, const std::string& text) {
    const qorFontSetting setting = qorFontPool::sharedFontPool()->getFontSetting(kFontGroup, key);
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), setting.getFontType(), setting.getFontSize());
    label->setColor(setting.getFontColor());
    return label;
}

engine::Sprite* placed(engine::Node* parent, const char* file, const engine::Point& anchor,
                       const engine::Point& at) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // A picture that fails to load leaves an empty sprite in its place, because callers read the
    // returned sprite's size and hang further pictures on it without a null check.
    if (sprite == nullptr) sprite = engine::Sprite::create();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

huanxiangLayer01* huanxiangLayer01::create() {
    huanxiangLayer01* window = new huanxiangLayer01();
    window->init();
    window->autorelease();
    return window;
}

huanxiangLayer01::huanxiangLayer01() {
    // Made here rather than in onEnter because the touch handlers and updata_ENTER use the menu
    // without a null check. It is not a child of the window, so the retain is what keeps it alive
    // until the destructor.
    m_pGradeMenu = qorUiVirtualMenu::create();
    m_pGradeMenu->retain();
    m_pGradeMenu->setIsRadioBT(true);
    m_pGradeMenu->setMenuDelegate(this);
}

huanxiangLayer01::~huanxiangLayer01() {
    // Cleared before the release: if something else still holds the menu, it must not call back
    // into a destroyed window.
    m_pGradeMenu->setMenuDelegate(nullptr);
    m_pGradeMenu->release();
}

const char* huanxiangLayer01::gradeImage(int index) {
    // A negative index is drawn as the first grade, so together with the upper clamp every int
    // gives a valid table position.
    if (index < 0) index = 0;
    // A sixth or later grade shows the fifth grade's picture.
    if (index >= kGradeImages) index = kGradeImages - 1;
    return kGradePictures[index];
}

engine::Point huanxiangLayer01::getGradePos(int index) {
    // Five grades therefore fill one row from x = -25 to x = 375.
    return engine::Point(-25 + 100 * index, -172);
}

std::string huanxiangLayer01::safeString(const std::string& text) {
    return text.empty() ? "--" : text;
}

void huanxiangLayer01::onEnter() {
    huanxiangBaseWindow::onEnter();
    setTouchEnabled(true, false);
    // A window taken out of the scene and put back enters again; without this guard the second
    // entry would add every label and button twice. The style and the com delegate must be in
    // place before the first entry, since the contents are built only then.
    if (m_bBuilt) return;
    m_bBuilt = true;
    initComponent();
    initDetail();
    if (m_nStyle == 1) {
        initFuHou();
    } else {
        initGrade();
    }
}

void huanxiangLayer01::initComponent() {
    // Both flags are set ahead of the base call, so they already hold while the base class builds
    // its own parts.
    setIsNeedBackButton(true);
    setIsNeedBg(false);
    huanxiangBaseWindow::initComponent();
    setTag(kWindowTag);

    engine::Sprite* storyFrame =
        placed(this, "ui/beibao/n_beibao05.png", engine::Point(0, 0), kBase + engine::Point(18, 18));
    const engine::Size storySize = storyFrame->getContentSize();
    // The inner picture is a child of the frame, so its position is measured from the frame's
    // lower left corner; half the frame's size centres it.
    engine::Sprite* inner = placed(storyFrame, "ui/yongbing/n_yongbing36.png", engine::Point(0.5f, 0.5f),
                                   engine::Point(storySize.width / 2, storySize.height / 2));
    const engine::Size innerSize = inner->getContentSize();
    placed(inner, "ui/yongbing/n_yongbing37.png", engine::Point(0.5f, 1),
           engine::Point(innerSize.width / 2, innerSize.height));
    placed(inner, "ui/yongbing/n_yongbing37.png", engine::Point(0.5f, 0),
           engine::Point(innerSize.width / 2, 0));
    placed(storyFrame, "ui/yongbing/n_yongbing07.png", engine::Point(0.5f, 1),
           engine::Point(storySize.width / 2, storySize.height - 2));

    engine::Sprite* panel = placed(this, "ui/renwushuxing/n_tianfu6.png", engine::Point(0, 0),
                                   kBase + engine::Point(366 + 13, 18 + 80));
    const engine::Size panelSize = panel->getContentSize();
    engine::Sprite* emblem = engine::Sprite::create("ui/n_fubeng/n_huanxiangzhisen1.png");
    // Unlike the pictures made by placed, this one is simply left out when it cannot be loaded, as
    // nothing is attached to it.
    if (emblem != nullptr) {
        emblem->setPosition(emblem->getContentSize().width / 2, emblem->getContentSize().height / 2 + 83);
        panel->addChild(emblem);
    }
    (void)panelSize;
    placed(this, "ui/xingyu/n_xingyu13.png", engine::Point(0, 0), kBase + engine::Point(366, 18));

    // The enter button is made in both styles. The window keeps a plain pointer to it, which stays
    // valid because the menu that holds the button is a child of the window.
    m_pEnterButton = createBT_ENTER(engine::ObjectCallback(this, &huanxiangLayer01::onClickDownSysBt));
    m_pEnterButton->setPosition(178, -245);
    engine::Menu* menu = engine::Menu::create(m_pEnterButton, nullptr);
    menu->setTag(kEnterMenuTag);
    menu->setPosition(0, 0);
    addChild(menu);
    // No grade is chosen yet, so the button starts disabled and waits for selectChange.
    updata_ENTER();
}

void huanxiangLayer01::initDetail() {
    IHuanxianComDelegate* data = getComDelegate();
    huanXiang_selectCopyDetail* detail = data != nullptr ? data->getSelectCopyDetail() : nullptr;
    // Without the overview or the copy's detail no text is built at all; the label pointers stay
    // null, which updata_firstPersion checks for.
    if (data == nullptr || data->getComData() == nullptr || detail == nullptr) return;

    engine::TtfLabel* firstCaption = fontLabel("首杀", qorUtil::atu_rtStr("副本首杀："));
    firstCaption->setAnchorPoint(engine::Point(0, 0.5f));
    firstCaption->setPosition(-59, 206);
    addChild(firstCaption);
    m_pFirstLabel = fontLabel("首杀", safeString(detail->getFirstPerson()));
    m_pFirstLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // The name starts right after its caption, so the caption's measured width is needed first: a
    // caption 100 wide puts the name at -59 + 100 + 16 = 57.
    m_pFirstLabel->setPosition(-59 + firstCaption->getContentSize().width + kLabelGap, 206);
    addChild(m_pFirstLabel);

    // The second line sits one font size plus 4 below the first; a font size of 20 would put it at
    // 182.
    const float lineY =
        206 - (qorFontPool::sharedFontPool()->getFontSetting(kFontGroup, "首杀").getFontSize() + 4);
    engine::TtfLabel* hardCaption = fontLabel("首杀", qorUtil::atu_rtStr("巅峰首杀："));
    hardCaption->setAnchorPoint(engine::Point(0, 0.5f));
    hardCaption->setPosition(-59, lineY);
    addChild(hardCaption);
    m_pHardFirstLabel = fontLabel("首杀", safeString(detail->getHardFirstPerson()));
    m_pHardFirstLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_pHardFirstLabel->setPosition(-59 + hardCaption->getContentSize().width + kLabelGap, lineY);
    addChild(m_pHardFirstLabel);

    if (engine::BitmapFontLabel* name =
            engine::BitmapFontLabel::create(detail->getCopyName().c_str(), kNameFont)) {
        name->setPosition(-265, 209);
        addChild(name);
    }

    qorUiScrollLayer* story = qorUiScrollLayer::create();
    story->setPosition(-427, -230);
    story->setClipPosition(engine::Point(0, 0));
    story->setClipContentSize(kStoryClip);
    story->setScrollType(0);
    story->setTouchEnabled(true, false);
    const qorFontSetting storyFont = qorFontPool::sharedFontPool()->getFontSetting(kFontGroup, "故事");
    // The text is laid out in a box as large as the visible clip, which makes long lines wrap at
    // its width of 318.
    engine::TtfLabel* text = engine::TtfLabel::create(
        detail->getStartDesc().c_str(), storyFont.getFontType(), storyFont.getFontSize(), kStoryClip,
        engine::TextAlignment::Left, engine::VerticalTextAlignment::Top);
    text->setColor(storyFont.getFontColor());
    // Anchored by its top left corner at the clip's height, the story begins at the top edge of
    // the visible area.
    text->setAnchorPoint(engine::Point(0, 1));
    text->setPosition(0, kStoryClip.height);
    story->addChild(text);
    story->autoCalContentSize();
    addChild(story);

    // The number is placed by the caption's width, so it is built only when the caption exists.
    if (engine::BitmapFontLabel* caption =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("推荐战力"), kPowerFont)) {
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setPosition(240, 179);
        addChild(caption);
        engine::BitmapFontLabel* power =
            engine::BitmapFontLabel::create(std::to_string(detail->getNeedPower()).c_str(), kPowerFont);
        if (power != nullptr) {
            power->setAnchorPoint(engine::Point(0, 0.5f));
            power->setPosition(240 + caption->getContentSize().width + kPowerGap, 179);
            // selectChange finds the number again by this tag to replace the copy's general power
            // with that of the chosen grade.
            power->setTag(kPowerTag);
            addChild(power);
        }
    }
}

void huanxiangLayer01::initGrade() {
    IHuanxianComDelegate* data = getComDelegate();
    huanxiang_comData* overview = data != nullptr ? data->getComData() : nullptr;
    huanXiang_selectCopyDetail* detail = data != nullptr ? data->getSelectCopyDetail() : nullptr;
    if (overview == nullptr || detail == nullptr || detail->getGradeArr() == nullptr) return;
    // The packed key is split into chapter and copy to find the record that tells how far the
    // player has come; without that record no grade buttons are made.
    const int key = overview->getCurSelCopyIdComplex();
    huanxiang_chapterData* chapter = overview->getChapterDataByID(CopyRecords::magicChapterId(key));
    huanxiang_copyData* copy =
        chapter != nullptr ? chapter->getCopyDataByID(CopyRecords::magicCopyIndex(key)) : nullptr;
    if (copy == nullptr) return;
    int i = 0;
    for (engine::Object* object : *detail->getGradeArr()) {
        auto* grade = static_cast<huanXiang_copyGrade*>(object);
        CQCommonNodeCreate factory(gradeImage(i), gradeImage(i), gradeImage(i), 0);
        engine::MenuItemSprite* button = CQCommonClass::qorCreateMenuItemForButton(
            &factory, engine::ObjectCallback(this, &huanxiangLayer01::onClickDownDiffBt), true);
        // The tag carries the grade's own number, which selectChange writes into the key. It is
        // separate from the position i, which picks the picture, the place and the lock.
        button->setTag(grade->getGrade());
        button->setPosition(getGradePos(i));
        // Compares the position with the grade reached: with getCurGrade() at 2, positions 0, 1
        // and 2 are open and later ones closed.
        button->setEnabled(copy->getCurGrade() >= i);
        // The button goes to both: the virtual menu handles its touches and selection, while the
        // window as parent shows it. The order of adding also gives the index that selectChange
        // uses for the marker's picture.
        m_pGradeMenu->addItem(button);
        addChild(button);
        ++i;
    }
}

// Replaces the grade row in style 1. Both buttons share the system press handler, so the button
// delegate has to tell them apart by the item it receives.
void huanxiangLayer01::initFuHou() {
    const engine::ObjectCallback press(this, &huanxiangLayer01::onClickDownSysBt);
    engine::MenuItemSprite* revive = createBT_FUHUO(press);
    revive->setPosition(77, -33);
    engine::MenuItemSprite* end = createBT_JIESHUTIAOZHAN(press);
    end->setPosition(277, -33);
    m_pEndMenu = engine::Menu::create(revive, end, nullptr);
    m_pEndMenu->setPosition(0, 0);
    addChild(m_pEndMenu);
    // With the back button off, the page is left through its own two buttons.
    setBackItemEnable(false);
    // No grade buttons are added in this style, so there is no selection and the enter button
    // stays disabled.
    updata_ENTER();
}

void huanxiangLayer01::updata_firstPersion(const std::string& first, const std::string& hard) {
    // Names may arrive before the window has entered the scene or when it had no details to show;
    // they are then ignored.
    if (m_pFirstLabel == nullptr || m_pHardFirstLabel == nullptr) return;
    m_pFirstLabel->setString(safeString(first).c_str());
    m_pHardFirstLabel->setString(safeString(hard).c_str());
}

void huanxiangLayer01::updata_ENTER() {
    // The button is still null until initComponent has run.
    if (m_pEnterButton != nullptr) m_pEnterButton->setEnabled(m_pGradeMenu->getSelectedItem() != nullptr);
}

huanXiang_copyGrade* huanxiangLayer01::getCurGrade() {
    IHuanxianComDelegate* data = getComDelegate();
    huanxiang_comData* overview = data != nullptr ? data->getComData() : nullptr;
    huanXiang_selectCopyDetail* detail = data != nullptr ? data->getSelectCopyDetail() : nullptr;
    engine::Array* grades = detail != nullptr ? detail->getGradeArr() : nullptr;
    if (overview == nullptr || grades == nullptr || grades->count() == 0) return nullptr;
    // The grade comes from the shared key and not from the menu's selection, so a caller that
    // changes the grade must write the key first.
    const int wanted = CopyRecords::magicGrade(overview->getCurSelCopyIdComplex());
    for (engine::Object* object : *grades) {
        auto* grade = static_cast<huanXiang_copyGrade*>(object);
        if (grade->getGrade() == wanted) return grade;
    }
    // The count check above guarantees a first element here.
    return static_cast<huanXiang_copyGrade*>(grades->objectAtIndex(0));
}

void huanxiangLayer01::selectChange(engine::MenuItem* item) {
    IHuanxianComDelegate* data = getComDelegate();
    huanxiang_comData* overview = data != nullptr ? data->getComData() : nullptr;
    if (item == nullptr || overview == nullptr) return;
    // Only the grade part is replaced; the chapter and copy in the key are kept. This has to come
    // before getCurGrade, which reads the key back.
    overview->setCurSelCopyIdComplex(
        CopyRecords::withMagicGrade(overview->getCurSelCopyIdComplex(), item->getTag()));
    huanXiang_copyGrade* grade = getCurGrade();
    auto* power = dynamic_cast<engine::BitmapFontLabel*>(getChildByTag(kPowerTag));
    if (grade != nullptr && power != nullptr)
        power->setString(std::to_string(grade->getNeedBattlePower()).c_str());

    // The old marker is removed before the new one gets the same tag, so there is one marker at a
    // time and the tag lookup stays unambiguous.
    if (engine::Node* previous = getChildByTag(kMarkerTag)) previous->removeFromParentAndCleanup(true);
    // Buttons were added in grade order, so the index in the menu is also the picture's index.
    const int index = m_pGradeMenu->getItemArray()->indexOfObject(item);
    if (engine::Sprite* marker = engine::Sprite::create(gradeImage(index))) {
        marker->setTag(kMarkerTag);
        marker->setPosition(item->getPosition());
        marker->setScale(kMarkerScale);
        // Each round grows and fades together, is reset by curGradeRecover, then rests. Without
        // the reset the second round would start at scale 1.2 with nothing visible.
        marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(kMarkerSeconds, kMarkerGrownScale),
                                  engine::FadeOut::create(kMarkerSeconds)),
            engine::CallNode::create(this, &huanxiangLayer01::curGradeRecover),
            engine::Delay::create(kMarkerSeconds))));
        addChild(marker);
    }
    updata_ENTER();
}

// Runs between the fade and the rest, so the marker stands fully visible at its small size until
// the next round.
void huanxiangLayer01::curGradeRecover(engine::Node* marker) {
    auto* sprite = dynamic_cast<engine::Sprite*>(marker);
    if (sprite == nullptr) return;
    sprite->setScale(kMarkerScale);
    sprite->setOpacity(255);
}

void huanxiangLayer01::onClickDownSysBt(engine::Object* item) {
    // The window tag goes along so that one delegate can serve several windows.
    if (getBTDelegate() != nullptr) getBTDelegate()->onClickDown(item, kWindowTag);
}

bool huanxiangLayer01::touchBegan(engine::Touch* touch) {
    // A hidden window declines the touch, so it cannot change the grade while out of sight.
    if (!qorUiVirtualMenu::isVisible(this)) return false;
    return m_pGradeMenu->touchBegan(touch);
}

void huanxiangLayer01::touchMoved(engine::Touch* touch) {
    m_pGradeMenu->touchMoved(touch);
}

void huanxiangLayer01::touchEnded(engine::Touch* touch) {
    m_pGradeMenu->touchEnded(touch);
}

void huanxiangLayer01::touchCancelled(engine::Touch* touch) {
    m_pGradeMenu->touchCancelled(touch);
}
