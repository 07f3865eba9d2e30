// Flowing rich text: text pieces, chat expressions, images, VIP badges and
// item-show links laid out in lines wrapped to a width, from a JSON element
// list (an array, to any depth, of objects chosen by their "type"). Builds
// such lists from colour-tagged text ("<cRRGGBB>" ... "</c>", "#" plus an
// expression code) and from one chat message.
#pragma once

#include "engine/scene/Geometry.h"
#include "engine/scene/TintNode.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/klib/KSpineJson.h"

class CQChatMsg;

class KChatJsonNode : public engine::TintNode {
  public:
    // Bit values of the layout flags.
    enum LayoutFlag {
        // Lines keep the height of the font size.
        kFixLineHeight = 1,
        // Images are centred on the text line.
        kCenterImages = 2,
    };
    static constexpr int kNoWrap = 0xFFFFFFF;
    // Expressions one message shows, in its conversion and in one layout;
    // the rest are dropped with a log line. A message typed in the chat bar
    // (80 characters) holds no more than 40 codes.
    static constexpr int kMaxExpressions = 40;

    // A negative width means no wrapping.
    static KChatJsonNode* create(int lineWidth, int lineSpacing, int fontSize, const engine::Color3& colour);

    KChatJsonNode();
    KChatJsonNode(int lineWidth, int lineSpacing, int fontSize, const engine::Color3& colour);

    // Lays the list out again from the top; false for an empty handle, which
    // leaves the node as it was.
    bool initWithJson(KSpineJson elements);
    // Converts the colour-tagged text and lays it out.
    bool initWithString(const std::string& hypertext);

    // One element or a whole array, at the cursor.
    void addChildWithJson(KSpineJson element);
    void addChildWithLabelJson(KSpineJson element);
    void addChildWithExpressionJson(KSpineJson element);
    void addChildWithSpriteJson(KSpineJson element);
    void addChildWithVipJson(KSpineJson element);
    void addChildWithButtonJson(KSpineJson element);
    // Places the node at the cursor, on a new line when it does not fit; -1
    // for a null node.
    int addChildWithNode(engine::Node* node, const engine::Point& offset);
    void addChildWithLineBreak();

    int getRealContentWidth() const { return m_nRealContentWidth; }
    // Narrows the node to its widest line; the height stays.
    void fitContentSize();

    int getLayoutFlags() const { return m_nLayoutFlags; }
    void setLayoutFlags(int flags) { m_nLayoutFlags = flags; }
    int getLineWidth() const { return m_nLineWidth; }
    int getLineSpacing() const { return m_nLineSpacing; }
    const qorFontSetting& getFontSetting() const { return m_tFontSetting; }

    // ---- element lists; the caller frees what they return ----
    // At most kMaxExpressions expressions in the whole text.
    static KSpineJson createJsonWithHypeText(const char* text);
    // A run of text, uncoloured (null colour) or coloured, as "label" and
    // "expression" elements (the first kMaxExpressions of them; the codes
    // after those are left out).
    static KSpineJson createJsonWithInput(const char* text, const engine::Color3* colour);
    // The expression of the longest known code at the start of the text; empty when none.
    static KSpineJson checkAndCreateExpressionJson(const char* text);
    // {"type": "label", "string": text}, the first length bytes when length
    // is 0 or more; an empty value for a null text.
    static KSpineJson createLabelJson(const char* text, int length);
    // {"type": "sprite", "string": path, "offsetX": x, "offsetY": y}; 0 and 0
    // for a null point; an empty value for a null path.
    static KSpineJson createSpriteJson(const char* path, const engine::Point* offset);
    // {"type": "lineBreak"}.
    static KSpineJson createLineBreakJson();
    // {"type": "vip", "value": level}; empty for a level of 0 or less.
    static KSpineJson createVipJson(int level);
    static KSpineJson createColorJson(const engine::Color3& colour, const char* name);
    static KSpineJson convertColor3BToJson(const engine::Color3& colour);
    // [r, g, b], a missing component 255; (254, 254, 254) for an empty handle.
    static engine::Color3 convertJsonToColor3B(KSpineJson json);
    // The hexadecimal digits at the start, as 0xRRGGBB.
    static engine::Color3 convertHexToColor3B(const char* hex);

    // ---- the elements of one chat message ----
    // The sender's name in the own role's or another player's colour; empty
    // for system and channel senders.
    static KSpineJson createSenderJson(CQChatMsg* msg);
    // The badge of the message's channel.
    static KSpineJson createChannelJson(CQChatMsg* msg);
    // The item-show link of a message carrying an item, else its text: a JSON
    // list (a text "[...]" whose first element is "json") or colour-tagged
    // text. A player's list keeps only labels, line breaks and listed
    // expressions; a system list keeps every element but images outside the
    // resources.
    static KSpineJson createDetailJson(CQChatMsg* msg);
    static engine::Node* createExpression(const char* code);

  private:
    // Ends the open line: the cursor moves below it.
    void closeLine();

    qorFontSetting m_tFontSetting;
    int m_nLineWidth = kNoWrap;
    int m_nLineSpacing = 6;
    engine::Node* m_pCurLine = nullptr;  // a child
    engine::Point m_tCursor;
    int m_nRealContentWidth = 0;
    int m_nLayoutFlags = 0;
    int m_nExpressions = 0;  // placed since the layout began
};
