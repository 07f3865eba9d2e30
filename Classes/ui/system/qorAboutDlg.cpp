/*
 * Turns the about file into a column of labels inside a clipped scroll layer and puts an OK button
 * below it. The first entry into the stage triggers the build; the build reads the file through
 * the static line reader, which needs no dialog and can be called alone. An unreadable file leaves
 * the scroll layer empty, while the background and the button still appear. Pressing the button
 * takes the dialog off its parent.
 */
#include "ui/system/qorAboutDlg.h"

#include <cstring>

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Json.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "scene/qorFntBtSpriteCreate.h"

namespace {

const char* const kBackground = "ui/login/n_denglu06.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Color3 kLineColour(145, 192, 240);

}  // namespace

qorAboutDlg* qorAboutDlg::create() {
    qorAboutDlg* dialog = new qorAboutDlg();
    dialog->autorelease();
    return dialog;
}

// The flag is set before the build and stays set, so entering the stage again adds no second set
// of children.
void qorAboutDlg::onEnter() {
    setTouchEnabled(true, true);
    qorUiTouchLayer::onEnter();
    if (!m_bBuilt) {
        m_bBuilt = true;
        build();
    }
}

// Only the first member of each object counts: {"Name": "abc"} gives the line "Nameabc", and
// further members are ignored. Empty objects and entries of another type are skipped, and a value
// that is not a string leaves the label alone on its line.
std::vector<std::string> qorAboutDlg::readLines(const char* path, const std::string& version) {
    std::vector<std::string> lines;
    const char* full = path != nullptr ? WUtil::GetAllFilePath(path) : nullptr;
    engine::json::Node* document = full != nullptr ? qorUtil::createJson(full) : nullptr;
    if (document == nullptr) return lines;
    const engine::json::Node* info = engine::json::getObjectItem(document, "info");
    if (info != nullptr && info->type == engine::json::TypeArray) {
        const std::string versionLabel = qorUtil::atu_rtStr("版本号：");
        for (const engine::json::Node* entry = info->child; entry != nullptr; entry = entry->next) {
            if (entry->type != engine::json::TypeObject || entry->child == nullptr) continue;
            const engine::json::Node* first = entry->child;
            const std::string label = first->name != nullptr ? first->name : "";
            std::string text = first->type == engine::json::TypeString && first->valuestring != nullptr
                                   ? first->valuestring
                                   : "";
            // The version replaces whatever the file holds for this label, even a value that is
            // not a string.
            if (label == versionLabel) text = version;
            lines.push_back(label + text);
        }
    }
    // The lines are copies by now, so the tree can go; the early return above has no tree to free.
    engine::json::free(document);
    return lines;
}

void qorAboutDlg::build() {
    engine::Sprite* bg = engine::Sprite::create(kBackground);
    // An empty sprite stands in for a missing picture, because the size is read below without a
    // check.
    if (bg == nullptr) bg = engine::Sprite::create();
    bg->setPosition(engine::Point(0, 0));
    addChild(bg);

    CQCommonNodeCreate factory("ui/n_gongyong/n_jiemian20.png", "ui/n_gongyong/n_jiemian23.png", nullptr, 0);
    // The factory keeps a pointer to this local, so it must stay alive until the button has been
    // made.
    qorFntBtSpriteCreate caption(qorUtil::atu_rtBuf("确定"), kButtonFont);
    factory.setSurTTFCreateDelegate(&caption);
    if (engine::MenuItemSprite* ok = CQCommonClass::qorCreateMenuItemForButton(
            &factory, engine::ObjectCallback(this, &qorAboutDlg::onClickDownOK), false)) {
        engine::Menu* menu = engine::Menu::createWithItem(ok);
        // The menu hangs on the dialog, not on the background, hence the offset from the centre: a
        // background 400 high puts it at -200 + 44 = -156.
        menu->setPosition(engine::Point(0, -bg->getContentSize().height / 2 + 44));
        addChild(menu);
    }

    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setPosition(engine::Point(-95, -48));
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(256, 128));
    m_pScrollLayer->setScrollType(0);
    float y = 0;
    for (const std::string& line : readLines(kFile, WUtil::getAppVersion())) {
        engine::TtfLabel* label = engine::TtfLabel::create(line.c_str(), qorUtil::getFontNameChinese(), 18);
        label->setColor(kLineColour);
        label->setAnchorPoint(engine::Point(0, 1));
        // The anchor is the label's top left corner and y runs downwards: labels 20 high land at
        // 0, -28 and -56.
        label->setPosition(engine::Point(0, y));
        m_pScrollLayer->addChild(label);
        y -= label->getContentSize().height + 8;
    }
    // Measures the content, so it has to follow the last label.
    m_pScrollLayer->autoCalContentSize();
    addChild(m_pScrollLayer);
    qorUtil::addBgMask(this);
}

void qorAboutDlg::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void qorAboutDlg::onClickDownOK(engine::Object* /*sender*/) {
    removeFromParentAndCleanup(true);
}
