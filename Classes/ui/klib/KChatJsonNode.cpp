/*
 * Turns chat content into JSON element lists and lays such lists out as lines of nodes.
 * createJsonWithHypeText cuts text at colour tags, runJson cuts a run at expression codes, and
 * createDetailJson chooses between item link, filtered list and tagged text. initWithJson resets
 * the layout and passes the list to addChildWithJson, whose handlers share one cursor and one open
 * line. The cursor starts at y 0 and goes down into negative values, and a line's height counts
 * once closeLine ends it, so initWithJson closes the last line before it sizes the node and lifts
 * the lines. Elements added outside initWithJson get no such lift or resize.
 */
#include "ui/klib/KChatJsonNode.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Clamp.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Json.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/KChatItemShowMenu.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KTOVRAUtf8.h"
#include "ui/klib/KUi.h"

namespace {

// Node kinds as KSpineJson::getType() reports them; the layout and the message filter both tell
// lists from elements by these.
const int kArray = 5;
const int kObject = 6;

const engine::Color3 kOwnSender(255, 153, 0);
const engine::Color3 kOtherSender(2, 242, 2);

// Channel badges by channel code; any other code shows the first.
struct ChannelBadge {
    int code;
    const char* image;
};
const ChannelBadge kChannelBadges[] = {
    {-1, "ui/chat/n_duihua11.png"}, {-2, "ui/chat/n_duihua12.png"},  {-3, "ui/chat/n_duihua18.png"},
    {-7, "ui/chat/n_duihua14.png"}, {-12, "ui/chat/n_duihua14.png"},
};
// Kept out of the table because a private message is recognised by two positive ids, not by a
// channel code.
const char* const kPrivateBadge = "ui/chat/n_duihua13.png";

// The children of an array or object, in order.
template <typename Visit>
void forEachChild(const KSpineJson& list, Visit visit) {
    // An empty handle has no node to read the first child from. The next pointer is read after the
    // visit, so a visitor must not unlink or free its child; dropDisallowed does its own walk for
    // that reason.
    if (list.empty()) return;
    for (engine::json::Node* child = list.getJson()->child; child != nullptr; child = child->next) {
        visit(KSpineJson(child));
    }
}

// A missing type becomes "", which matches none of the names compared against it, so callers can
// use strcmp without a null check.
const char* typeOf(const KSpineJson& element) {
    return element.getItemString("type", "");
}

// A path inside the resources: relative, "/" separated, without "..".
bool isResourcePath(const char* path) {
    if (path == nullptr || *path == '/' || std::strchr(path, '\\') != nullptr) return false;
    const std::string p = path;
    size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. The test is <= so that
    // the last segment is looked at too: for "a/.." the second round starts at 2, ends at 4 and
    // finds "..". After the last segment start is size + 1, which ends the loop.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        if (p.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// What a list from a message text may keep. A player may not make other
// clients open images, show badges or name items; a system list may open
// images inside the resources only.
bool isAllowedFromMessage(const KSpineJson& element, bool fromPlayer) {
    const char* type = typeOf(element);
    if (fromPlayer) {
        // For a player this is a list of what may stay: any type not named here is dropped,
        // including types the layout learns later, until they are added. Expressions must match a
        // listed code exactly.
        if (std::strcmp(type, "label") == 0 || std::strcmp(type, "lineBreak") == 0) return true;
        return std::strcmp(type, "expression") == 0 &&
               KChatExpression::isKnownCode(element.getItemString("string", nullptr));
    }
    if (std::strcmp(type, "sprite") == 0) return isResourcePath(element.getItemString("string", nullptr));
    return true;
}

// One walk along the siblings: each item is looked at once.
void dropDisallowed(KSpineJson list, bool fromPlayer) {
    KSpineJson item = list.getItemAt(0);
    while (!item.empty()) {
        // The sibling is fetched first, because the item may be unlinked and disposed below and
        // could then no longer lead to it.
        KSpineJson next = item.getNext();
        // The layout descends into arrays at any depth, so the filter has to follow them just as
        // deep. Values that are neither array nor object, such as the leading "json" marker, stay
        // in the list; addChildWithJson ignores them.
        if (item.getType() == kArray) {
            dropDisallowed(item, fromPlayer);
        } else if (item.getType() == kObject && !isAllowedFromMessage(item, fromPlayer)) {
            KSpineJson(engine::json::unlinkMember(list.getJson(), item.getJson())).dispose();
        }
        item = next;
    }
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Logs the first expression of a message that goes past the limit.
void logDroppedExpression(int& left) {
    if (left == 0) {
        engine::log("KChatJsonNode: more than %d expressions in one message; the rest are dropped",
                    KChatJsonNode::kMaxExpressions);
    }
    left = -1;
}

// One run of text as "label" and "expression" elements; expressionsLeft
// counts down the expressions the message may still show. A dropped
// expression leaves the text around it one label.
KSpineJson runJson(const char* text, const engine::Color3* colour, int& expressionsLeft) {
    if (text == nullptr) return KSpineJson();
    KSpineJson result = KSpineJson::createArray();
    std::string label;
    // Flushes the collected text as one label. The colour is attached only when the run has one,
    // so plain labels take the font colour of the node that lays them out.
    auto appendLabel = [&]() {
        if (label.empty()) return;
        KSpineJson element = KChatJsonNode::createLabelJson(label.c_str(), -1);
        if (colour != nullptr) element.addItem(KChatJsonNode::createColorJson(*colour, "fontColor"));
        result.addItem(element);
        label.clear();
    };
    size_t runStart = 0;
    size_t scan = 0;
    while (true) {
        const char* mark = std::strchr(text + scan, '#');
        if (mark == nullptr) break;
        const size_t at = size_t(mark - text);
        KSpineJson expression = KChatJsonNode::checkAndCreateExpressionJson(mark + 1);
        // A "#" without a known code after it is ordinary text: only the search position moves on,
        // and the "#" stays in the run that is still to be copied.
        if (expression.empty()) {
            scan = at + 1;
            continue;
        }
        // The text before the code is collected in both cases, but only a shown expression flushes
        // it. After a dropped one the following text is appended to the same label.
        label.append(text + runStart, at - runStart);
        const size_t codeLength = std::strlen(expression.getItemString("string", ""));
        if (expressionsLeft > 0) {
            --expressionsLeft;
            appendLabel();
            result.addItem(expression);
        } else {
            logDroppedExpression(expressionsLeft);
            // This element has not been added to any list, so nothing else would free it.
            expression.dispose();
        }
        // Continues behind the code. With "ab" a known code, "hi #ab!" has its "#" at 3, so both
        // positions become 3 + 1 + 2 = 6 and only "!" is left.
        scan = runStart = at + 1 + codeLength;
    }
    label.append(text + runStart);
    appendLabel();
    return result;
}

// The run arrives as its own string, so it ends where the next tag begins and no expression code
// can be matched across a tag. It is added as a nested array, which addChildWithJson flattens.
void appendRun(KSpineJson& result, const std::string& run, const engine::Color3* colour,
               int& expressionsLeft) {
    result.addItem(runJson(run.c_str(), colour, expressionsLeft));
}

}  // namespace

KChatJsonNode* KChatJsonNode::create(int lineWidth, int lineSpacing, int fontSize,
                                     const engine::Color3& colour) {
    KChatJsonNode* node = new KChatJsonNode(lineWidth, lineSpacing, fontSize, colour);
    // The node joins the autorelease pool only after init() succeeds, so the failure path may
    // delete it directly.
    if (!node->init()) {
        delete node;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Defaults for a node made without create(): no wrapping, 6 between lines, font size 18,
// near-white text.
KChatJsonNode::KChatJsonNode() : KChatJsonNode(kNoWrap, 6, 18, engine::Color3(254, 254, 254)) {}

KChatJsonNode::KChatJsonNode(int lineWidth, int lineSpacing, int fontSize, const engine::Color3& colour)
    : m_nLineWidth(lineWidth < 0 ? kNoWrap : lineWidth), m_nLineSpacing(lineSpacing) {
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(float(fontSize));
    m_tFontSetting.setFontColor(colour);
}

bool KChatJsonNode::initWithJson(KSpineJson elements) {
    if (elements.empty()) return k_gt_InsertBreakpoint(0) != 0;
    removeAllChildren();
    // The open line was one of the children just removed and this pointer does not retain it, so
    // it must be cleared before the first element is placed.
    m_pCurLine = nullptr;
    m_tCursor = engine::Point(0, 0);
    m_nRealContentWidth = 0;
    m_nExpressions = 0;
    addChildWithJson(elements);
    // The last line has no break after it, so its height would be absent from the cursor, and from
    // the total below, without this call.
    if (m_pCurLine != nullptr) closeLine();
    const float height = -m_tCursor.y;
    setContentSize(engine::Size(float(m_nLineWidth), height));
    for (engine::Node* line : getChildren()) {
        line->setPosition(line->getPosition().x, line->getPosition().y + height);
    }
    return true;
}

bool KChatJsonNode::initWithString(const std::string& hypertext) {
    KSpineJson elements = createJsonWithHypeText(hypertext.c_str());
    initWithJson(elements);
    // The list built here belongs to this method and is freed once the layout is done. The
    // layout's own result is not passed on: the return value is true in every case.
    elements.dispose();
    return true;
}

// Arrays are flattened: their children continue at the same cursor, so nesting does not affect the
// look. Values that are not objects and objects of an unknown type add nothing.
void KChatJsonNode::addChildWithJson(KSpineJson element) {
    if (element.getType() == kArray) {
        forEachChild(element, [this](const KSpineJson& child) { addChildWithJson(child); });
        return;
    }
    if (element.getType() != kObject) return;
    const char* type = typeOf(element);
    if (std::strcmp(type, "label") == 0) {
        addChildWithLabelJson(element);
    } else if (std::strcmp(type, "expression") == 0) {
        addChildWithExpressionJson(element);
    } else if (std::strcmp(type, "sprite") == 0) {
        addChildWithSpriteJson(element);
    } else if (std::strcmp(type, "vip") == 0) {
        addChildWithVipJson(element);
    } else if (std::strcmp(type, "lineBreak") == 0) {
        addChildWithLineBreak();
    } else if (std::strcmp(type, "button") == 0) {
        addChildWithButtonJson(element);
    }
}

void KChatJsonNode::addChildWithLabelJson(KSpineJson element) {
    // Works on a copy, so a size or colour given by this element does not carry over to the next
    // label.
    qorFontSetting setting = m_tFontSetting;
    const int size = int(KUi::boundFontSize(
        float(element.getItemInt("fontSize", int(m_tFontSetting.getFontSize()))), "KChatJsonNode label"));
    setting.setFontSize(float(size));
    KSpineJson colour = element.getItem("fontColor");
    if (!colour.empty()) setting.setFontColor(convertJsonToColor3B(colour));

    // Piece by piece from the front: each piece is measured once, up to the
    // first newline, so the text costs time linear in its length.
    const std::string text = element.getItemString("string", "");
    size_t at = 0;
    while (at < text.size()) {
        const int room = engine::clampToInt(float(m_nLineWidth) - m_tCursor.x);
        // Tells the measuring helper whether the piece would start a line. If nothing fits behind
        // existing content, a length of 0 leads to a line break and a second try on an empty line.
        // There the helper has to return at least one byte, or this loop would not advance.
        const bool lineEmpty = m_pCurLine == nullptr || m_pCurLine->getChildren().empty();
        std::string piece =
            text.substr(at, KTOVRA::getLineBytesForUTF8(text.c_str() + at, text.size() - at,
                                                        setting.getFontType(), size, room, lineEmpty));
        // The piece is cut before the newline, which is never drawn; it is skipped when the
        // position advances below.
        const size_t newline = piece.find('\n');
        const bool atNewline = newline != std::string::npos;
        if (atNewline) piece.resize(newline);
        if (!piece.empty()) {
            engine::TtfLabel* label =
                engine::TtfLabel::create(piece.c_str(), setting.getFontType(), float(size));
            if (label != nullptr) {
                label->setColor(setting.getFontColor());
                label->setAnchorPoint(engine::Point(0, 0.5f));
                // The label is centred vertically in a holder exactly as high as the font size, so
                // the line height follows the requested size and not the glyph height of the font.
                label->setPosition(0, float(size) / 2);
                engine::Node* holder = engine::Node::create();
                holder->setContentSize(engine::Size(label->getContentSize().width, float(size)));
                holder->addChild(label);
                addChildWithNode(holder, engine::Point(0, 0));
            }
        }
        // Text left over means the piece ended at a newline or at the line's edge, and both need a
        // break. The comparison uses the old position, so it must come before the advance. For
        // "ab\n" the piece is 2 of 3 bytes, so a break follows and the loop ends at 3.
        if (piece.size() < text.size() - at) addChildWithLineBreak();
        at += piece.size() + (atNewline ? 1 : 0);
    }
}

void KChatJsonNode::addChildWithExpressionJson(KSpineJson element) {
    const char* code = element.getItemString("string", nullptr);
    if (code == nullptr) return;
    // A JSON list from a message does not pass through the counting in runJson, so the limit is
    // enforced here again. The counter steps past the limit on the first surplus expression, which
    // keeps the log to one line per layout.
    if (m_nExpressions >= kMaxExpressions) {
        if (m_nExpressions++ == kMaxExpressions) {
            engine::log("KChatJsonNode: more than %d expressions in one layout; the rest are dropped",
                        kMaxExpressions);
        }
        return;
    }
    KChatExpression* expression = KChatExpression::create(code);
    // A code whose expression cannot be created is skipped and does not use up the limit.
    if (expression == nullptr) return;
    ++m_nExpressions;
    addChildWithNode(expression, engine::Point(0, 0));
}

void KChatJsonNode::addChildWithSpriteJson(KSpineJson element) {
    const char* image = element.getItemString("string", nullptr);
    if (image == nullptr) return;
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (sprite == nullptr) return;
    engine::Point offset(float(element.getItemInt("offsetX", 0)), float(element.getItemInt("offsetY", 0)));
    if ((m_nLayoutFlags & kCenterImages) != 0) {
        // Nodes are placed by their bottom edge, so this aligns the image's middle with the middle
        // of the text. With font size 18 and an image 30 high the offset is 9 - 15 = -6, so the
        // image spans -6 to 24.
        offset.y += m_tFontSetting.getFontSize() / 2 - sprite->getContentSize().height / 2;
    }
    addChildWithNode(sprite, offset);
}

void KChatJsonNode::addChildWithVipJson(KSpineJson element) {
    const int level = element.getItemInt("value", 0);
    if (level < 1) return;
    char second[48];
    std::snprintf(second, sizeof second, "ui/vip/n_vip2_%d.png", level);
    engine::Sprite* badge = engine::Sprite::create("ui/vip/n_vip1.png");
    engine::Sprite* number = engine::Sprite::create(second);
    // Both images are needed; if the number image for this level is missing, the badge is not
    // shown alone.
    if (badge == nullptr || number == nullptr) return;
    // The number overlaps the badge's right edge by 10. A badge 40 wide and a number 20 wide put
    // the number at 30 and make the holder 50 wide.
    const float numberX = float(int(badge->getContentSize().width - 10));
    badge->setAnchorPoint(engine::Point(0, 0));
    badge->setPosition(0, -2);
    number->setAnchorPoint(engine::Point(0, 0));
    number->setPosition(numberX, -2);
    engine::Node* holder = engine::Node::create();
    holder->addChild(badge);
    holder->addChild(number);
    // The height of 1 is deliberate bookkeeping for the line: a VIP badge taller than the text
    // does not raise the line height.
    holder->setContentSize(engine::Size(float(int(numberX + number->getContentSize().width)), 1));
    addChildWithNode(holder, engine::Point(0, 0));
}

void KChatJsonNode::addChildWithButtonJson(KSpineJson element) {
    const std::string buttonType = element.getItemString("buttonType", "text");
    // A text button has no look of its own yet and adds nothing.
    if (buttonType != "itemShow") return;
    const char* keys[] = {"itemId", "itemType", "ownerId"};
    for (const char* key : keys) {
        // All three ids must be present and not negative, or the element adds nothing.
        if (element.getItem(key).empty() || element.getItemInt(key, -1) < 0) return;
    }
    const char* text = element.getItemString("string", nullptr);
    if (text == nullptr) return;
    CHANNEL_Chat record;
    record.setGameitemId(element.getItemInt("itemId", -1));
    record.setGameitemType(element.getItemInt("itemType", -1));
    record.setSrc(element.getItemInt("ownerId", -1));
    record.setMsg(text);
    KChatItemShowMenu* link = KChatItemShowMenu::create(CQChatMsg::create(&record));
    if (link != nullptr) addChildWithNode(link, engine::Point(0, 0));
}

int KChatJsonNode::addChildWithNode(engine::Node* node, const engine::Point& offset) {
    if (node == nullptr) return k_gt_InsertBreakpoint(-1);
    const float width = node->boundingBox().size.width;
    // The wrap test runs before the node is attached. A node wider than the whole line is still
    // placed, at the start of a new line, and sticks out; it is not refused or scaled.
    if (m_tCursor.x + offset.x + width > float(m_nLineWidth)) {
        if (m_pCurLine != nullptr) closeLine();
        m_tCursor.x = 0;
        m_tCursor.y -= float(m_nLineSpacing);
    }
    if (m_pCurLine == nullptr) {
        m_pCurLine = engine::Node::create();
        addChild(m_pCurLine);
        // Anchored at its top left, the line hangs down from the cursor. It starts with the height
        // of the font size, which is therefore the minimum for any line that holds a node.
        m_pCurLine->setAnchorPoint(engine::Point(0, 1));
        m_pCurLine->setPosition(0, m_tCursor.y);
        m_pCurLine->setContentSize(engine::Size(0, m_tFontSetting.getFontSize()));
    }
    m_pCurLine->addChild(node);
    node->setAnchorPoint(engine::Point(0, 0));
    node->setPosition(m_tCursor.x + offset.x, offset.y);
    const engine::Rect box = node->boundingBox();
    engine::Size line = m_pCurLine->getContentSize();
    if (box.getMaxX() > line.width) line.width = box.getMaxX();
    // A taller node stretches the line unless kFixLineHeight is set. The new size has to be stored
    // on the line, because closeLine reads the height from there.
    if ((m_nLayoutFlags & kFixLineHeight) == 0 && box.getMaxY() > line.height) line.height = box.getMaxY();
    m_pCurLine->setContentSize(line);
    // The cursor follows the line's right edge, which includes the offset: at 30, a node 20 wide
    // with offset 5 moves it to 55. As the width never shrinks, a negative offset cannot move the
    // cursor backwards.
    m_tCursor.x = line.width;
    if (line.width > float(m_nRealContentWidth)) m_nRealContentWidth = int(line.width);
    return 0;
}

// With no line open only the spacing is added, so two breaks in a row leave a gap of line
// spacings, not a gap of a full text line.
void KChatJsonNode::addChildWithLineBreak() {
    if (m_pCurLine != nullptr) closeLine();
    m_tCursor.x = 0;
    m_tCursor.y -= float(m_nLineSpacing);
}

// Needs an open line; callers check for one. The line stays a child, and clearing the pointer
// makes the next node open a new one.
void KChatJsonNode::closeLine() {
    m_tCursor.y -= m_pCurLine->getContentSize().height;
    m_pCurLine = nullptr;
}

// Useful without wrapping, where initWithJson sets the width to the huge kNoWrap value. Lines
// start at x 0, so none has to move.
void KChatJsonNode::fitContentSize() {
    const engine::Size size = getContentSize();
    if (float(m_nRealContentWidth) < size.width)
        setContentSize(engine::Size(float(m_nRealContentWidth), size.height));
}

KSpineJson KChatJsonNode::createJsonWithHypeText(const char* text) {
    if (text == nullptr) return KSpineJson();
    KSpineJson result = KSpineJson::createArray();
    // One allowance is shared by all runs, so splitting a text with colour tags does not allow
    // more expressions.
    int expressionsLeft = kMaxExpressions;
    // Open colours form a stack: a closing tag returns to the colour that was active around it.
    std::vector<engine::Color3> colours;
    const size_t size = std::strlen(text);
    size_t runStart = 0;
    size_t scan = 0;
    while (true) {
        const char* tag = std::strchr(text + scan, '<');
        if (tag == nullptr) break;
        const size_t at = size_t(tag - text);
        const size_t after = size - at - 1;
        // A closing tag counts only while a colour is open; otherwise its "<" is treated as text.
        if (!colours.empty() && after >= 3 && std::strncmp(tag + 1, "/c>", 3) == 0) {
            if (runStart < at)
                appendRun(result, std::string(text + runStart, at - runStart), &colours.back(),
                          expressionsLeft);
            colours.pop_back();
            scan = runStart = at + 4;
        } else if (after >= 8 && tag[1] == 'c' && tag[8] == '>') {
            if (runStart < at) {
                appendRun(result, std::string(text + runStart, at - runStart),
                          colours.empty() ? nullptr : &colours.back(), expressionsLeft);
            }
            colours.push_back(convertHexToColor3B(std::string(tag + 2, 6).c_str()));
            scan = runStart = at + 9;
        } else {
            scan = at + 1;
        }
    }
    if (runStart < size) appendRun(result, std::string(text + runStart), nullptr, expressionsLeft);
    return result;
}

KSpineJson KChatJsonNode::createJsonWithInput(const char* text, const engine::Color3* colour) {
    // Each call starts with a full allowance, unlike the runs of one tagged text.
    int expressionsLeft = kMaxExpressions;
    return runJson(text, colour, expressionsLeft);
}

KSpineJson KChatJsonNode::checkAndCreateExpressionJson(const char* text) {
    const char* code = KChatExpression::getMatchCodeWithString(text);
    // Returns before anything is allocated; callers test for the empty value to treat the "#" as
    // text.
    if (code == nullptr) return KSpineJson();
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("expression", "type"));
    element.addItem(KSpineJson::createValue(code, "string"));
    return element;
}

KSpineJson KChatJsonNode::createSpriteJson(const char* path, const engine::Point* offset) {
    if (path == nullptr) return KSpineJson();
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("sprite", "type"));
    element.addItem(KSpineJson::createValue(path, "string"));
    element.addItem(KSpineJson::createValue(offset != nullptr ? offset->x : 0.0f, "offsetX"));
    element.addItem(KSpineJson::createValue(offset != nullptr ? offset->y : 0.0f, "offsetY"));
    return element;
}

KSpineJson KChatJsonNode::createLabelJson(const char* text, int length) {
    if (text == nullptr) return KSpineJson();
    // Only the bytes asked for are read.
    std::string shown;
    // The length counts bytes, not characters, so a caller shortening UTF-8 text has to cut
    // between characters. A terminator inside the range ends the text earlier.
    if (length >= 0) {
        const void* end = std::memchr(text, '\0', static_cast<size_t>(length));
        shown.assign(text, end != nullptr ? static_cast<const char*>(end) - text : length);
    } else {
        shown = text;
    }
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("label", "type"));
    element.addItem(KSpineJson::createValue(shown.c_str(), "string"));
    return element;
}

KSpineJson KChatJsonNode::createLineBreakJson() {
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("lineBreak", "type"));
    return element;
}

KSpineJson KChatJsonNode::createVipJson(int level) {
    if (level <= 0) return KSpineJson();
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("vip", "type"));
    element.addItem(KSpineJson::createValue(level, "value"));
    return element;
}

KSpineJson KChatJsonNode::createColorJson(const engine::Color3& colour, const char* name) {
    KSpineJson array = convertColor3BToJson(colour);
    // The name turns the array into a member, so the element it is added to can be asked for it by
    // key, as the label handler does with "fontColor".
    array.setName(name);
    return array;
}

KSpineJson KChatJsonNode::convertColor3BToJson(const engine::Color3& colour) {
    KSpineJson array = KSpineJson::createArray();
    array.addItem(KSpineJson::createValue(int(colour.r)));
    array.addItem(KSpineJson::createValue(int(colour.g)));
    array.addItem(KSpineJson::createValue(int(colour.b)));
    return array;
}

engine::Color3 KChatJsonNode::convertJsonToColor3B(KSpineJson json) {
    if (json.empty()) return engine::Color3(254, 254, 254);
    unsigned char parts[3] = {255, 255, 255};
    KSpineJson item = json.getItemAt(0);
    for (int i = 0; i < 3 && !item.empty(); ++i, item = item.getNext()) {
        // Values outside 0 to 255 wrap in the cast: [300, 0] gives 44, 0 and, for the missing
        // third, 255.
        parts[i] = static_cast<unsigned char>(item.getInt(255));
    }
    return engine::Color3(parts[0], parts[1], parts[2]);
}

engine::Color3 KChatJsonNode::convertHexToColor3B(const char* hex) {
    unsigned long value = 0;
    for (const char* p = hex; p != nullptr && isHexDigit(*p); ++p) {
        const char c = *p;
        // Setting bit 0x20 turns an upper-case letter into lower case, so one formula serves both:
        // "F" becomes "f" and gives 15.
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        // The mask keeps the last eight digits of a longer string, whatever the width of unsigned
        // long. Only the low 24 bits are used: "FF9900" gives 255, 153, 0, and a null or
        // non-hexadecimal start gives black.
        value = ((value << 4) | unsigned(digit)) & 0xFFFFFFFFul;
    }
    return engine::Color3((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

KSpineJson KChatJsonNode::createSenderJson(CQChatMsg* msg) {
    if (msg == nullptr || msg->getSrc() <= 0) return KSpineJson();
    const bool own = msg->getSrc() == TOVRA::Role::shareRole()->getRoleId();
    const std::string text = msg->getSrcName() + qorUtil::atu_rtStr("：");
    KSpineJson label = createLabelJson(text.c_str(), -1);
    // Stored on the element, so this colour takes precedence over the node's own font colour.
    label.addItem(createColorJson(own ? kOwnSender : kOtherSender, "fontColor"));
    return label;
}

KSpineJson KChatJsonNode::createChannelJson(CQChatMsg* msg) {
    if (msg == nullptr) return KSpineJson();
    const char* badge = kChannelBadges[0].image;
    if (msg->getSrc() >= 1 && msg->getDest() >= 1) {
        badge = kPrivateBadge;
    } else {
        // A player's message carries the channel in its destination, any other in its source:
        // source 1001 with destination -2 gives code -2, and source -3 gives -3. A sender named as
        // the system is then shown with the badge of -7.
        int code = msg->getSrc() > 0 ? msg->getDest() : msg->getSrc();
        if (msg->getSrcName() == qorUtil::atu_rtStr("系统")) code = -7;
        for (const ChannelBadge& entry : kChannelBadges) {
            if (entry.code == code) badge = entry.image;
        }
    }
    KSpineJson element = KSpineJson::createObject();
    element.addItem(KSpineJson::createValue("sprite", "type"));
    element.addItem(KSpineJson::createValue(badge, "string"));
    // offsetX is left out because the sprite handler reads a missing one as 0.
    element.addItem(KSpineJson::createValue(0, "offsetY"));
    return element;
}

KSpineJson KChatJsonNode::createDetailJson(CQChatMsg* msg) {
    if (msg == nullptr) return KSpineJson();
    const std::string& text = msg->getMsg();
    // An item takes precedence: the text then becomes the caption of the link and is not searched
    // for tags, codes or a JSON list.
    if (msg->getGameitemId() >= 0) {
        KSpineJson button = KSpineJson::createObject();
        button.addItem(KSpineJson::createValue("button", "type"));
        button.addItem(KSpineJson::createValue("itemShow", "buttonType"));
        button.addItem(KSpineJson::createValue(msg->getGameitemId(), "itemId"));
        button.addItem(KSpineJson::createValue(msg->getGameitemType(), "itemType"));
        button.addItem(KSpineJson::createValue(msg->getSrc(), "ownerId"));
        button.addItem(KSpineJson::createValue(text.c_str(), "string"));
        return button;
    }
    // Brackets alone do not make a list. A text such as "[hi]" that fails to parse, or whose first
    // entry is not the marker "json", falls through and is shown as ordinary text.
    if (text.size() >= 3 && text.front() == '[' && text.back() == ']') {
        KSpineJson parsed;
        if (parsed.initWithString(text.c_str())) {
            if (parsed.getType() == kArray && std::strcmp(parsed.getItemAt(0).getString(""), "json") == 0 &&
                parsed.getItemAt(0).getType() == 4) {
                // The list comes from the message itself, so it is filtered before it is handed
                // out; the layout handlers do not repeat these checks. A positive source id
                // selects the stricter rules for players.
                dropDisallowed(parsed, msg->getSrc() > 0);
                return parsed;
            }
            parsed.dispose();
        }
    }
    return createJsonWithHypeText(text.c_str());
}

engine::Node* KChatJsonNode::createExpression(const char* code) {
    (void)code;
    return engine::Node::create();
}
