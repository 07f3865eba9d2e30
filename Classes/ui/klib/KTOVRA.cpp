/*
 * Supplies the game's screens with free helper functions: searches in the player's item and
 * mercenary lists, image and font names, labels, time texts, cached icons and icon buttons. It
 * keeps no state beyond constant tables; data comes from shared managers, and results are new
 * scene nodes or strings. The button helpers build on each other: createIconButton puts an icon on
 * a background and passes it to createCQCommonClassButton, which makes the pressed and disabled
 * images with lookCopy, and updateIconButton later swaps the icon in all three. Builders return
 * null on failure, so callers have to test the result.
 */
#include "ui/klib/KTOVRA.h"

#include <cstring>
#include <string>

#include "AbstractData.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/xpMarkNode.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KSpineJson.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace KTOVRA {

namespace {

// The type parameter just gives the null its pointer type, so one helper serves builders with
// different results. Lookups that find nothing return a plain nullptr and do not come through
// here.
template <typename T>
T* fail() {
    k_gt_InsertBreakpoint(-1);
    return nullptr;
}

engine::Array* roleList(bool bag) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    return bag ? role->getBagItemList() : role->getMercenaryList();
}

// A label in the default font at the left middle of a line of that height.
engine::TtfLabel* lineLabel(const std::string& text, float size, const engine::Color3& colour, float x) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), defaultFont(), size);
    if (label == nullptr) return fail<engine::TtfLabel>();
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    // The anchor is the middle of the left edge, so x is where the text starts. At size 24 the
    // centre sits at y 12, the middle of the 24-high nodes the callers build, whatever height the
    // font gives the label.
    label->setPosition(x, size / 2);
    return label;
}

// The sprite's texture (its rectangle) in a new sprite; null when it has none.
engine::Sprite* copyOf(engine::Sprite* sprite) {
    // Null is accepted because lookCopy passes the result of a dynamic_cast. The texture is
    // shared, and scale, position and children are not carried over.
    if (sprite == nullptr || sprite->getTexture() == nullptr) return nullptr;
    return engine::Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
}

// A copy of the sprite with copies of its sprite children placed as icons,
// drawn with the program on it and its children.
engine::Sprite* lookCopy(engine::Sprite* sprite, const char* program) {
    engine::Sprite* copy = copyOf(sprite);
    if (copy == nullptr) return nullptr;
    for (engine::Node* child : sprite->getChildren()) {
        engine::Sprite* icon = copyOf(dynamic_cast<engine::Sprite*>(child));
        if (icon == nullptr) continue;
        copy->addChild(icon);
        CIcon::fixIconPosition(copy, icon);
    }
    // Has to follow the loop, because the program goes to the children present at this moment.
    // Children that are not sprites, and anything deeper than one level, were left out of the
    // copy.
    qorSpeShader::sharedSpeShader()->setShaderType(copy, true, program);
    return copy;
}

}  // namespace

// ---- network checks ------------------------------------------------------------------

bool isProtocolError(AbstractData* msg) {
    return msg != nullptr && msg->getMainType() == qorErrProtocol::kMainType &&
           msg->getSubType() == qorErrProtocol::kSubError;
}

// An error message has its own pair of types, tested first, and carries the pair of the request
// that failed. This is true when that second pair equals the arguments, so a screen can tell its
// own failed request from another's.
bool isRequestFailed(AbstractData* msg, int mainType, int subType) {
    if (!isProtocolError(msg)) return false;
    qorErrProtocol* error = dynamic_cast<qorErrProtocol*>(msg);
    return error != nullptr && error->getErrMainType() == mainType && error->getErrSubType() == subType;
}

// ---- notice and screen ---------------------------------------------------------------

void popupNotify(const char* text) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text != nullptr ? text : "", 1, nullptr, nullptr, 0,
                                                       0);
}

void setMainMenuVisible(bool visible) {
    qorGameMgr::sharedGameMgr()->setLayerVisable("CQMainSceneLayer", visible);
}

// ---- model lookups -------------------------------------------------------------------

xpYongBingDes* getMercenaryById(int id) {
    engine::Array* list = roleList(false);
    if (list == nullptr) return nullptr;
    for (engine::Object* object : *list) {
        xpYongBingDes* mercenary = dynamic_cast<xpYongBingDes*>(object);
        if (mercenary != nullptr && mercenary->id == id) return mercenary;
    }
    return nullptr;
}

// The loop runs to the end, so of several stacks with the same id the last one is returned,
// whereas getMercenaryById stops at the first match. With stacks of 5 and 3 this gives the stack
// of 3, and getBagItemCountById gives 8.
TOVRA::GameItem* getBagItemById(int itemId) {
    engine::Array* list = roleList(true);
    if (list == nullptr) return nullptr;
    TOVRA::GameItem* found = nullptr;
    for (engine::Object* object : *list) {
        TOVRA::GameItem* item = dynamic_cast<TOVRA::GameItem*>(object);
        if (item != nullptr && item->getItemId() == itemId) found = item;
    }
    return found;
}

int getBagItemCountById(int itemId) {
    engine::Array* list = roleList(true);
    if (list == nullptr) return 0;
    int count = 0;
    for (engine::Object* object : *list) {
        TOVRA::GameItem* item = dynamic_cast<TOVRA::GameItem*>(object);
        if (item != nullptr && item->getItemId() == itemId) count += item->getCount();
    }
    return count;
}

// ---- resource names ------------------------------------------------------------------

const char* getBigButtonBg() {
    return "ui/gongyong/ui_g01.png";
}
const char* getExitButtonBg() {
    return "ui/gongyong/ui_g03.png";
}
const char* getBackButtonBg() {
    return "ui/gongyong/ui_g05.png";
}
const char* getResetCdBg() {
    return "ui/gongyong/ui_g11.png";
}
const char* getFntButton() {
    return "ui/n_fnt_font/anniu1.fnt";
}
const char* getResSmallButton() {
    return "ui/n_gongyong/n_jiemian23.png";
}
const char* getResBigButton() {
    return "ui/n_gongyong/n_jiemian20.png";
}
const char* getResItemBg() {
    return "ui/n_gongyong/n_huodong06.png";
}
const char* getResIconLevel() {
    return "ui/n_fnt_font/xinxi12.fnt";
}
const char* getResLoginEditBoxBg() {
    return "ui/mail/n_youxiang4.png";
}
const char* getResNullPng() {
    return "defaultnull_release.png";
}
const char* getResDefaultBg() {
    return qorUtil::getFpPngFullPath();
}
const char* defaultFont() {
    return qorUtil::getFontNameChinese();
}

namespace {

// What differs between jobs in the portrait file names: a whole path, the digit after
// "ui_pvp_job1" and the number after "roleIcon".
struct JobPortrait {
    int job;
    const char* pvpPlayer;
    int pvpDigit;
    int chatNumber;
};

// Jobs are matched exactly, so 5 has no row. pvpDigit equals job / 4, but chatNumber runs 1, 4, 2,
// 3 and cannot be computed the same way.
constexpr JobPortrait kJobPortraits[] = {
    {0, "ui/pvp/n_pvp8.png", 0, 1},
    {4, "ui/pvp/nui_pvp10.png", 1, 4},
    {8, "ui/pvp/n_pvp7.png", 2, 2},
    {12, "ui/pvp/nui_pvp09.png", 3, 3},
};

const JobPortrait* portraitOf(int job) {
    for (const JobPortrait& row : kJobPortraits) {
        if (row.job == job) return &row;
    }
    return nullptr;
}

}  // namespace

// Null for a job without a row; the two functions below fall back to the picture of job 0 instead.
const char* getPlayerIconInPvp(int job) {
    const JobPortrait* row = portraitOf(job);
    return row != nullptr ? row->pvpPlayer : nullptr;
}

// Job 8 has digit 2 and gives "ui/pvp/ui_pvp_job12.png". The text lives in the String object made
// here, not in a constant, so copy it if it has to be kept; the same goes for getRoleIconInChat
// and makeStringWithTime.
const char* getRoleIconInPvp(int job) {
    const JobPortrait* row = portraitOf(job);
    return engine::String::createWithFormat("ui/pvp/ui_pvp_job1%d.png", row != nullptr ? row->pvpDigit : 0)
        ->getCString();
}

const char* getRoleIconInChat(int job) {
    const JobPortrait* row = portraitOf(job);
    return engine::String::createWithFormat("ui/gongyong/roleIcon%d.png",
                                            row != nullptr ? row->chatNumber : 1)
        ->getCString();
}

const char* getRoleIconInLadder(int job) {
    return getRoleIconInChat(job);
}

// ---- fonts, sizes and looks ------------------------------------------------------------

qorFontSetting getFontSetting(const char* group, const char* key) {
    // Both names are converted before the pool is asked. They are held in locals so that the
    // c_str() pointers stay valid during the call.
    std::string utfGroup = qorUtil::atu_rtStr(group != nullptr ? group : "");
    std::string utfKey = qorUtil::atu_rtStr(key != nullptr ? key : "");
    return qorFontPool::sharedFontPool()->getFontSetting(utfGroup.c_str(), utfKey.c_str());
}

engine::Size getScreenSize() {
    return qorUtil::getWinSize();
}

engine::Size getImageSize(const char* file) {
    // The sprite is made just to be measured; a null or unloadable file gives a default Size.
    engine::Sprite* sprite = file != nullptr ? engine::Sprite::create(file) : nullptr;
    return sprite != nullptr ? sprite->getContentSize() : engine::Size();
}

void graySprite(engine::Sprite* sprite) {
    grayNode(sprite);
}

void grayNode(engine::Node* node) {
    if (node == nullptr) return;
    qorSpeShader::sharedSpeShader()->setShaderType(node, true, qorSpeShader::kGrayShader);
}

// Sets the direct children's own flags and leaves the node's flag alone.
void setChildrenVisible(engine::Node* node, bool visible) {
    if (node == nullptr) return;
    for (engine::Node* child : node->getChildren()) child->setVisible(visible);
}

void setMenuItemSpriteSizeScale(engine::Node* node, float scale) {
    setMenuItemSpriteSizeScale(node, scale, scale);
}

// Enlarges the item's area and centres its images in it without scaling them. A 100 x 50 item
// scaled by 1.5 becomes 150 x 75, and an unscaled 100 x 50 image moves to (25, 12.5). The position
// is that of a lower left corner, so the images must be anchored there. Scaling starts from the
// current size, so repeated calls multiply.
void setMenuItemSpriteSizeScale(engine::Node* node, float scaleX, float scaleY) {
    engine::MenuItemSprite* item = dynamic_cast<engine::MenuItemSprite*>(node);
    if (item == nullptr) return;
    engine::Size area(item->getContentSize().width * scaleX, item->getContentSize().height * scaleY);
    item->setContentSize(area);
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        if (image == nullptr) continue;
        float w = image->getContentSize().width * image->getScaleX();
        float h = image->getContentSize().height * image->getScaleY();
        image->setPosition((area.width - w) / 2, (area.height - h) / 2);
    }
}

engine::Sprite* createDefaultBgSprite() {
    const char* file = getResDefaultBg();
    engine::Sprite* sprite = file != nullptr ? engine::Sprite::create(file) : nullptr;
    if (sprite == nullptr) return fail<engine::Sprite>();
    sprite->setRotation(-90);
    return sprite;
}

engine::Sprite* placeSprite(engine::Node* parent, const char* file, const engine::Point& anchor,
                            const engine::Point& position, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

// ---- icons -------------------------------------------------------------------------

const char* loadIconById(int iconId, int userData, engine::Object* target, SEL_ResCallFunc callback,
                         const char* defaultImage) {
    // Answers at once with an image that can be shown now: the cached icon, or the fallback while
    // it is not on disk. A negative id gets the fallback and registers nothing.
    const char* fallback = defaultImage != nullptr ? defaultImage : CIcon::getDefaultBg();
    if (iconId < 0) return fallback;
    const char* path = qorNetResMgr::getIconPathById(iconId);
    // Looked up before the registration: a path the manager has just been
    // asked for has no location until its request is processed.
    const char* full = WUtil::GetAllFilePathInCache(path);
    const bool cached = full != nullptr && WUtil::IsFileExist(full);
    // Registered even when the icon is cached. Without both a target and a callback no request is
    // made, and the caller just learns what the cache holds.
    if (target != nullptr && callback != nullptr) {
        qorNetResMgr::sharedResMgr()->upDateRes_register(path, target, callback, userData, 0);
    }
    return cached ? full : fallback;
}

// ---- time strings --------------------------------------------------------------------

const char* makeStringWithTime(int seconds, const char* separator, bool withHours) {
    if (seconds < 0) seconds = 0;
    const char* sep = separator != nullptr ? separator : "";
    // 3725 seconds split into 1 hour with 125 left, then 2 minutes and 5 seconds: "01:02:05" with
    // ":" as separator. Without hours the result is "02:05", the hour being dropped, not added to
    // the minutes. Hours may exceed two digits.
    const int hours = seconds / 3600;
    const int rest = seconds % 3600;
    const int minutes = rest / 60;
    const int secs = rest % 60;
    std::string text;
    auto field = [&text](int value, const char* after) {
        if (value < 10) text += '0';
        text += std::to_string(value);
        text += after;
    };
    if (withHours) field(hours, sep);
    field(minutes, sep);
    field(secs, "");
    return engine::String::create(text)->getCString();
}

engine::Node* createTime(int seconds, const char* font, int size, const engine::Color3& colour) {
    engine::TtfLabel* label =
        engine::TtfLabel::create(makeStringWithTime(seconds, ":", true),
                                 font != nullptr ? font : defaultFont(), static_cast<float>(size));
    if (label == nullptr) return fail<engine::Node>();
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    return label;
}

engine::Node* createTime(int seconds, const char* text, const char* atlasFile) {
    if (text == nullptr || atlasFile == nullptr) return fail<engine::Node>();
    engine::AtlasLabel* label = engine::AtlasLabel::create(text, atlasFile);
    if (label == nullptr) return fail<engine::Node>();
    // Replaces the text the label was created with, so that text is never what the player reads.
    label->setString(makeStringWithTime(seconds, ":", true));
    label->setAnchorPoint(engine::Point(0, 0.5f));
    return label;
}

// ---- labels and the help button ------------------------------------------------------

engine::TtfLabel* addLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                           const engine::Color3& colour, const engine::Point& anchor, const engine::Point& at) {
    if (parent == nullptr) return nullptr;
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font, size);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Node* createLabelFixHeight(const char* text, float size, const engine::Color3& colour) {
    engine::Node* node = engine::Node::create();
    float width = 0;
    if (text != nullptr && *text != '\0') {
        engine::TtfLabel* label = lineLabel(text, size, colour, 0);
        if (label == nullptr) return fail<engine::Node>();
        node->addChild(label);
        width = label->getContentSize().width;
    }
    // The height is the requested size, not the label's own, so rows built from these nodes line
    // up; an empty text still yields a node of that height with width 0.
    node->setContentSize(engine::Size(width, size));
    return node;
}

namespace {

struct IconWord {
    const char* gbkWord;
    const char* icon;
};

const IconWord kIconWords[] = {
    {"金币", "ui/n_gongyong/gold_icon.png"},   {"钻石", "ui/n_gongyong/diamond_icon.png"},
    {"信仰", "ui/n_gongyong/faith_icon.png"},  {"经验", "ui/n_gongyong/exp_icon.png"},
    {"历练", "ui/n_gongyong/lilian_icon.png"},
};

}  // namespace

// Lays out the text from left to right, putting an icon in place of each word in the table.
// "5金币+3经验" becomes the label "5", the gold icon, the label "+3" and the exp icon, with x
// advancing by the width of each. The text must be in the encoding atu_rtStr produces, since the
// converted words are searched for in it byte by byte.
engine::Node* createLabelForDefaultIcon(const char* text, float size, const engine::Color3& colour) {
    engine::Node* node = engine::Node::create();
    std::string words[sizeof kIconWords / sizeof kIconWords[0]];
    for (size_t i = 0; i < sizeof kIconWords / sizeof kIconWords[0]; ++i) {
        words[i] = qorUtil::atu_rtStr(kIconWords[i].gbkWord);
    }
    const std::string all = text != nullptr ? text : "";
    float x = 0;
    size_t at = 0;
    auto addText = [&](const std::string& piece) {
        if (piece.empty()) return;
        if (engine::TtfLabel* label = lineLabel(piece, size, colour, x)) {
            node->addChild(label);
            x += label->getContentSize().width;
        }
    };
    while (at < all.size()) {
        size_t best = std::string::npos;
        size_t bestWord = 0;
        for (size_t i = 0; i < sizeof kIconWords / sizeof kIconWords[0]; ++i) {
            // An empty word would be found at the current offset and advance it by 0, so the outer
            // loop would never end.
            if (words[i].empty()) continue;
            size_t found = all.find(words[i], at);
            // Picks the word that occurs earliest. npos is the largest size_t, so a word that was
            // not found can never win.
            if (found < best) {
                best = found;
                bestWord = i;
            }
        }
        if (best == std::string::npos) {
            addText(all.substr(at));
            break;
        }
        addText(all.substr(at, best - at));
        // If the icon cannot be loaded, its word is still skipped and takes no width.
        if (engine::Sprite* icon = engine::Sprite::create(kIconWords[bestWord].icon)) {
            icon->setAnchorPoint(engine::Point(0, 0.5f));
            icon->setPosition(x, size / 2);
            node->addChild(icon);
            x += icon->getContentSize().width;
        }
        at = best + words[bestWord].size();
    }
    node->setContentSize(engine::Size(x, size));
    return node;
}

xpMarkNode* createHelpButton(const char* key, const char* file) {
    if (key == nullptr) return fail<xpMarkNode>();
    KSpineJson json;
    if (!json.initWithFile(file != nullptr ? file : "ui/UiHelp.json")) return fail<xpMarkNode>();
    KSpineJson member = json.getItem(key);
    const int count = member.getItemCount();
    // Covers a missing key too, because getItem then gives an empty handle with no items. The tree
    // is freed by hand on this path, as the handle does not do it.
    if (count <= 0) {
        json.dispose();
        return fail<xpMarkNode>();
    }
    DynArray<std::string> lines(count);
    KSpineJson item = member.getItemAt(0);
    for (int i = 0; i < count; ++i, item = item.getNext()) {
        // An entry without text becomes an empty line, so the number of lines stays equal to
        // count.
        const char* line = item.getString(nullptr);
        lines[i] = line != nullptr ? qorUtil::atu_rtStr(line) : std::string();
    }
    // Not before the loop is done: item and the line pointers lead into this tree. The lines are
    // std::string copies and outlive it.
    json.dispose();
    return xpMarkNode::create(lines, -1);
}

// ---- icon buttons ------------------------------------------------------------------------

engine::MenuItemSprite* createCQCommonClassButton(engine::Sprite* sprite,
                                                  const engine::ObjectCallback& callback) {
    if (sprite == nullptr) return fail<engine::MenuItemSprite>();
    // The given sprite itself becomes the normal image; these two are separate copies. Icons must
    // be on the sprite before this point, or the copies will lack them.
    engine::Sprite* selected = lookCopy(sprite, qorSpeShader::kLightShader);
    engine::Sprite* disabled = lookCopy(sprite, qorSpeShader::kGrayShader);
    if (selected == nullptr || disabled == nullptr) return fail<engine::MenuItemSprite>();
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(sprite, selected, disabled, callback);
    const engine::Size& size = selected->getContentSize();
    selected->setScale(1.1f);
    // Keeps the enlarged image centred on the normal one. A width of 100 grows to 110, and x
    // becomes 50 * (1 - 1.1) = -5, so it sticks out by 5 on either side.
    selected->setPosition(size.width / 2 * (1 - 1.1f), size.height / 2 * (1 - 1.1f));
    return item;
}

engine::MenuItemSprite* createIconButton(const char* iconFile, const engine::ObjectCallback& callback) {
    engine::Sprite* background = engine::Sprite::create(CIcon::getDefaultBg());
    if (background == nullptr) return fail<engine::MenuItemSprite>();
    // An icon that is null or cannot be loaded still gives a button, showing the bare background;
    // updateIconButton can fill it later.
    if (engine::Sprite* icon = iconFile != nullptr ? engine::Sprite::create(iconFile) : nullptr) {
        background->addChild(icon);
        CIcon::fixIconPosition(background, icon);
    }
    return createCQCommonClassButton(background, callback);
}

void updateIconButton(engine::MenuItemSprite* item, const char* iconFile) {
    if (item == nullptr || iconFile == nullptr) return;
    struct Slot {
        engine::Node* image;
        const char* program;
    };
    const Slot slots[] = {{item->getNormalImage(), nullptr},
                          {item->getSelectedImage(), qorSpeShader::kLightShader},
                          {item->getDisabledImage(), qorSpeShader::kGrayShader}};
    for (const Slot& slot : slots) {
        if (slot.image == nullptr) return;
        // Clears everything on the image, not just the old icon, so other decorations have to be
        // added again. A node has one parent, which is why each image gets a sprite of its own
        // below.
        slot.image->removeAllChildren();
        engine::Sprite* icon = engine::Sprite::create(iconFile);
        if (icon == nullptr) return;
        slot.image->addChild(icon);
        CIcon::fixIconPosition(slot.image, icon);
        // The background copies received their program when the button was made, so the new icon
        // alone needs it here. The normal image has no program and its icon is drawn as loaded.
        if (slot.program != nullptr)
            qorSpeShader::sharedSpeShader()->setShaderType(icon, false, slot.program);
    }
}

}  // namespace KTOVRA
