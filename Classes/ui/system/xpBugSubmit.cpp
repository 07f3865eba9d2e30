/*
 * Shows four contact rows, two as plain text and two as links, with a warning below them. The
 * contact file is read once, in the constructor, so the entries are ready when the factory runs
 * init and then the build. Unlike a layer that builds on entry, this one is complete when the
 * factory returns it. The layer manager knows it by the name "xpBugSubmit", and both ways of
 * closing it here go through that name. The forum entry is checked only when its link is clicked,
 * not while the file is read.
 */
#include "ui/system/xpBugSubmit.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Json.h"
#include "engine/sprite/Sprite.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/mail/xpMail.h"
#include "ui/mail/xpMailContentNode.h"

namespace {

const char* const kTag = "xpBugSubmit";
const char* const kBackground = "ui/login/n_denglu01.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const char* const kHeader = "ui/login/n_denglu05.png";
const char* const kHeaderMark = "ui/n_gongyong/n_bug1.png";
const char* const kRowPlate = "ui/login/n_denglu04.png";
const char* const kMissing = "--";
const engine::Color3 kTextColour(232, 230, 211);
const engine::Color3 kLinkColour(2, 242, 2);

// The row captions (GBK), which are also the keys of the contact file.
const char* const kCaptions[xpBugSubmit::kContactCount] = {"客服chat-app群", "客服微信", "在线客服", "游戏论坛"};

engine::TtfLabel* label(const char* utf8, float size, const engine::Color3& colour) {
    engine::TtfLabel* text = engine::TtfLabel::create(utf8, qorUtil::getFontNameChinese(), size);
    text->setColor(colour);
    return text;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        // The length is tested first, so a text shorter than the prefix ends here without being
        // read past its end. The cast keeps bytes above 127 valid for tolower.
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return text.size() > i;
}

}  // namespace

xpBugSubmit::xpBugSubmit() : m_arrContacts(readContacts(kFile)) {}

xpBugSubmit* xpBugSubmit::create() {
    xpBugSubmit* screen = new xpBugSubmit();
    if (!screen->init()) {
        // Not yet autoreleased at this point, so a plain delete is right.
        delete screen;
        return nullptr;
    }
    screen->setTouchEnabled(true, false);
    screen->build();
    screen->autorelease();
    return screen;
}

// The result has four entries whatever happens, so callers may index it by contact without
// checking its size. A null path, a file not found and a document that does not parse end alike,
// with the entries left empty.
DynArray<std::string> xpBugSubmit::readContacts(const char* path) {
    DynArray<std::string> contacts(kContactCount);
    const char* full = path != nullptr ? WUtil::GetAllFilePath(path) : nullptr;
    engine::json::Node* document = full != nullptr ? qorUtil::createJson(full) : nullptr;
    if (document == nullptr) return contacts;
    for (int i = 0; i < kContactCount; ++i) {
        // The caption is converted before the lookup, as the keys in the file are in the converted
        // encoding.
        const std::string key = qorUtil::atu_rtStr(kCaptions[i]);
        const engine::json::Node* value = engine::json::getObjectItem(document, key.c_str());
        // The values are UTF-8 in the file and shown as they are.
        contacts[i] = value != nullptr && value->type == engine::json::TypeString && value->valuestring != nullptr
                          ? value->valuestring
                          : kMissing;
    }
    // The entries hold copies of the strings, so the document is no longer needed.
    engine::json::free(document);
    return contacts;
}

// Judges the scheme only, not the rest of the address. An empty entry and the "--" of a missing
// key both fail.
bool xpBugSubmit::isWebAddress(const std::string& address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

void xpBugSubmit::build() {

    m_pBackground = engine::Sprite::create(kBackground);
    // The fallback keeps the pointer usable: the children below hang on it and the positions come
    // from its size.
    if (m_pBackground == nullptr) m_pBackground = engine::Sprite::create();
    engine::Sprite* bg = m_pBackground;
    const engine::Size area = bg->getContentSize();

    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("bug提交"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(engine::Point(area.width / 2, area.height - 57));
        bg->addChild(title);
    }
    if (engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
            kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpBugSubmit::onClose), false,
            0)) {
        close->setPosition(engine::Point(area.width - 56, area.height - 50));
        engine::Menu* menu = engine::Menu::createWithItem(close);
        // With the menu at the corner, the button's position counts in background coordinates.
        menu->setPosition(engine::Point(0, 0));
        bg->addChild(menu);
    }
    if (engine::Sprite* header = engine::Sprite::create(kHeader)) {
        header->setAnchorPoint(engine::Point(0, 1));
        header->setPosition(engine::Point(19, area.height - 80));
        if (engine::Sprite* mark = engine::Sprite::create(kHeaderMark)) {
            mark->setPosition(engine::Point(header->getContentSize().width / 2, header->getContentSize().height / 2));
            header->addChild(mark);
        }
        bg->addChild(header);
    }
    bg->setPosition(engine::Point(0, 0));
    addChild(bg);

    // The cast drops the fraction so that the rows start on a whole coordinate: a height of 700.5
    // gives 511.5, then 511.
    float y = static_cast<float>(static_cast<int>(area.height - 189));
    for (int i = 0; i < kContactCount; ++i) {
        engine::Sprite* plate = engine::Sprite::create(kRowPlate);
        if (plate == nullptr) plate = engine::Sprite::create();
        plate->setPosition(engine::Point(area.width / 2, y));
        bg->addChild(plate);
        // The row's children are placed in the plate's own coordinates, so this centres them
        // vertically wherever the plate lies.
        const float middle = plate->getContentSize().height / 2;

        engine::TtfLabel* caption = label(qorUtil::atu_rtBuf(kCaptions[i]), 20, kTextColour);
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setPosition(engine::Point(15, middle));
        // The tag identifies the row's caption among the plate's children: 65283 for the first row
        // up to 65286 for the last.
        caption->setTag(kCaptionTag + i);
        plate->addChild(caption);

        // These two rows print the entry from the file. The other two print a fixed link text
        // instead: the online-service entry is not shown at all, and the forum entry serves only
        // as the address to open.
        if (i == kChatGroup || i == kMessenger) {
            engine::TtfLabel* value = label(m_arrContacts[i].c_str(), 22, kTextColour);
            value->setAnchorPoint(engine::Point(0, 0.5f));
            value->setPosition(engine::Point(165, middle));
            plate->addChild(value);
        } else {
            const bool gm = i == kOnlineService;
            engine::TtfLabel* text = label(qorUtil::atu_rtBuf(gm ? "在线联系GM" : "官方论坛"), 18, kLinkColour);
            engine::MenuItemLabel* link = engine::MenuItemLabel::create(
                text, gm ? engine::ObjectCallback(this, &xpBugSubmit::onClickGm)
                         : engine::ObjectCallback(this, &xpBugSubmit::onClickBbs));
            link->setAnchorPoint(engine::Point(0, 0.5f));
            link->setPosition(engine::Point(165, middle));
            engine::Menu* menu = engine::Menu::createWithItem(link);
            menu->setPosition(engine::Point(0, 0));
            plate->addChild(menu);
        }
        // Each step is truncated again, so fractions do not add up over the rows: from 511, a
        // plate 60.5 high gives 450.5, then 450.
        y = static_cast<float>(static_cast<int>(y - plate->getContentSize().height));
    }

    // Two lines set around one gap: the first stands with its bottom edge at 46, the second hangs
    // with its top edge at 44. They stay 2 apart whatever the height of the text.
    const struct {
        const char* text;
        float anchorY;
        float y;
        engine::Color3 colour;
    } footer[] = {
        {"请注意:官方绝对不会在游戏中询问玩家的任何信息,", 0, 46, engine::Color3(183, 208, 139)},
        {"以免伤当受骗。", 1, 44, engine::Color3(203, 226, 153)},
    };
    for (const auto& line : footer) {
        engine::TtfLabel* text = label(qorUtil::atu_rtBuf(line.text), 16, line.colour);
        text->setAnchorPoint(engine::Point(0, line.anchorY));
        text->setPosition(engine::Point(30, line.y));
        bg->addChild(text);
    }

    const engine::Size win = qorUtil::getWinSize();
    // Centred once, while building; entering the stage does not move it again.
    setPosition(engine::Point(win.width / 2, win.height / 2));
}

void xpBugSubmit::onEnter() {
    qorUiMenuScreenLayer::onEnter();
    qorUtil::addBgMask(this);
}

void xpBugSubmit::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer("xpBugSubmit", true);
}

// The order matters: this screen is popped, the mailbox is pushed, and only then is it looked up
// by name. The immediate forms of pop and push are used because the lookup follows in the same
// call.
void xpBugSubmit::onClickGm(engine::Object* /*sender*/) {
    // Closing this screen may let go of it: keep it until the end.
    retain();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayerAtOnce("xpBugSubmit", true);
    manager->pushLayerAtOnce("xpMail", 0, true);
    // A missing layer or one of another type gives null, and the tab bar and the form are checked
    // in turn, so this screen still closes if the mailbox is not there.
    if (auto* mail = dynamic_cast<xpMail*>(manager->getLayer("xpMail"))) {
        if (CQTabControl* tabs = mail->getTabBar()) tabs->setSelected(xpMail::kGMTab);
        if (xpMailContentNode* panel = mail->getGMContentNode()) panel->setContentToNull(1);
    }
    // Must stay last: it may free the screen, and no member may be used after it.
    release();
}

void xpBugSubmit::onClickBbs(engine::Object* /*sender*/) {
    const std::string& address = m_arrContacts[kForum];
    // The address comes from a data file, so it is checked before it reaches the system. The log
    // line leaves the address out.
    if (!isWebAddress(address)) {
        engine::logTag(kTag, "the forum address is not an http or https address; nothing opened");
        return;
    }
    WUtil::openURL(address.c_str());
}
