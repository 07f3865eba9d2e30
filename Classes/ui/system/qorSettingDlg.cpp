/*
 * Keeps three on/off flags in the key-value store and shows one row for each. The dialog builds
 * itself on its first entry and hands every row its stored state and one of its own delegate
 * members. A switched row calls its delegate, which calls the static setter here; the setter
 * stores the flag and, for music and effects, passes it to the audio code. A row also reports
 * while it is being built, so opening the dialog runs the three setters once with the states just
 * read.
 */
#include "ui/system/qorSettingDlg.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/system/qorAboutDlg.h"
#include "scene/qorFntBtSpriteCreate.h"
#include "ui/system/qorSettingInfo.h"

namespace {

const char* const kBackground = "ui/login/n_denglu01.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const char* const kAboutNormal = "ui/n_gongyong/n_jiemian20.png";
const char* const kAboutSelected = "ui/n_gongyong/n_jiemian23.png";
const char* const kHeader = "ui/login/n_denglu05.png";
const char* const kHeaderMark = "ui/login/n_denglu09.png";

constexpr float kRowX = 19;
constexpr float kFirstRowY = 436;
constexpr float kRowStep = 95;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::getInstance();
}

}  // namespace

bool qorSettingDlg::getIsMusicOpen() {
    return store().getBoolForKey(kMusicKey, true);
}

bool qorSettingDlg::getIsEffectOpen() {
    return store().getBoolForKey(kEffectKey, true);
}

bool qorSettingDlg::getIsTsOpen() {
    return store().getBoolForKey(kTsKey, true);
}

// The flag is stored first, then handed to the audio code. Turning music on starts no track here:
// it only leaves a replay request in the shared data. Turning it off stops a track at once, but
// only if one is playing.
void qorSettingDlg::setIsMusicOpen(bool open) {
    store().setBoolForKey(kMusicKey, open);
    qorAudio::setMusicOpen(open);
    if (open) {
        qorSharedData::sharedData()->setIsReplayBackgroundMusic(true);
    } else if (qorAudio::sharedEngine()->isBackgroundMusicPlaying()) {
        qorAudio::sharedEngine()->stopBackgroundMusic(true);
    }
}

void qorSettingDlg::setIsEffectOpen(bool open) {
    store().setBoolForKey(kEffectKey, open);
    qorAudio::setEffectOpen(open);
}

// Nothing to apply here: the stored flag is the whole effect, seen by the next call of the getter.
void qorSettingDlg::setIsTsOpen(bool open) {
    store().setBoolForKey(kTsKey, open);
}

// The new dialog is autoreleased, so the caller has to add it to a parent or retain it to keep it.
qorSettingDlg* qorSettingDlg::create() {
    qorSettingDlg* dialog = new qorSettingDlg();
    dialog->autorelease();
    return dialog;
}

void qorSettingDlg::onEnter() {
    setTouchEnabled(true, true);
    qorUiTouchLayer::onEnter();
    if (!m_bBuilt) {
        m_bBuilt = true;
        build();
    }
    const engine::Size win = qorUtil::getWinSize();
    // Set on every entry, not just the first, from the window size of that moment: 640 by 960
    // gives (320, 480). The background sits at the dialog's origin, so this point is where it
    // appears.
    setPosition(engine::Point(win.width / 2, win.height / 2));
    qorUtil::addBgMask(this);
}

void qorSettingDlg::build() {
    engine::Sprite* bg = engine::Sprite::create(kBackground);
    // Without the picture an empty sprite carries the children; its size then feeds the positions
    // below.
    if (bg == nullptr) bg = engine::Sprite::create();
    const engine::Size area = bg->getContentSize();

    engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("游戏设置"), kTitleFont);
    if (title != nullptr) {
        title->setPosition(engine::Point(area.width / 2, area.height - 68));
        bg->addChild(title);
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    if (engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
            kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &qorSettingDlg::onClickDown),
            false, 0)) {
        const engine::Size size = close->getContentSize();
        // Offsets from the top right corner of the background: an area of 400 by 600 and a button
        // of 60 by 60 give (371, 548).
        close->setPosition(engine::Point(area.width - size.width + 31, area.height - size.height + 8));
        // Both buttons share one callback, which tells them apart by this tag alone.
        close->setTag(kCloseTag);
        menu->addChild(close);
    }
    CQCommonNodeCreate factory(kAboutNormal, kAboutSelected, nullptr, 0);
    qorFntBtSpriteCreate caption(qorUtil::atu_rtBuf("关于"), kButtonFont);
    // The factory refers to the caption maker, so both locals must live until the button below is
    // made.
    factory.setSurTTFCreateDelegate(&caption);
    if (engine::MenuItemSprite* about = CQCommonClass::qorCreateMenuItemForButton(
            &factory, engine::ObjectCallback(this, &qorSettingDlg::onClickDown), false)) {
        about->setPosition(engine::Point(area.width / 2, 44));
        about->setTag(kAboutTag);
        menu->addChild(about);
    }
    // The menu lies at the background's corner, so button positions are background coordinates.
    bg->addChild(menu);

    if (engine::Sprite* header = engine::Sprite::create(kHeader)) {
        header->setAnchorPoint(engine::Point(0, 1));
        header->setPosition(engine::Point(19, area.height - 80));
        if (engine::Sprite* mark = engine::Sprite::create(kHeaderMark)) {
            const engine::Size plate = header->getContentSize();
            mark->setPosition(engine::Point(plate.width / 2, plate.height / 2));
            header->addChild(mark);
        }
        bg->addChild(header);
    }

    // One entry per row: picture, current state, and the delegate that writes the same flag. The
    // delegates are members of the dialog and the rows are its descendants holding plain pointers,
    // so a row must not be kept in use after the dialog is gone.
    const struct {
        const char* image;
        bool state;
        IQorSettingInfoDelegate* delegate;
    } rows[] = {
        {"ui/setting/n_shezhi1.png", getIsMusicOpen(), &m_tMusicDelegate},
        {"ui/setting/n_shezhi2.png", getIsEffectOpen(), &m_tEffectDelegate},
        {"ui/setting/n_shezhi3.png", getIsTsOpen(), &m_tTsDelegate},
    };
    // The rows go down from the first by a fixed step: 436, 341, 246.
    float y = kFirstRowY;
    for (const auto& row : rows) {
        qorSettingInfo* info = qorSettingInfo::create();
        // Picture, state and delegate have to be set before the row enters the stage, because it
        // builds itself and reports its state then.
        info->setTileSprite(row.image, row.state);
        info->setInfoDelegate(row.delegate);
        info->setPosition(engine::Point(kRowX, y));
        bg->addChild(info);
        y -= kRowStep;
    }

    bg->setPosition(engine::Point(0, 0));
    addChild(bg);
}

void qorSettingDlg::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// A sender that is null or not a node is ignored, and so is any tag other than the two.
void qorSettingDlg::onClickDown(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    if (node->getTag() == kCloseTag) {
        // The parent may hold the last reference, so no member is used after this.
        removeFromParentAndCleanup(true);
    } else if (node->getTag() == kAboutTag) {
        qorAboutDlg* about = qorAboutDlg::create();
        // The origin of this dialog is the centre of the window, so the about dialog is centred
        // too. As a child it also goes away with this one.
        about->setPosition(engine::Point(0, 0));
        addChild(about);
    }
}
