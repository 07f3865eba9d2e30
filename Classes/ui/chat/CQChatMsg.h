// One chat message of the chat feature: an engine object holding its own copy
// of a chat message record, with the channel it belongs to, the page code of
// the client, the pages of the chat window that take it and its text forms
// (colour runs "<cRRGGBB>" ... "</c>"). Every text result is UTF-8 held by an
// autoreleased engine string: valid until the end of the frame.
#pragma once

#include <string>

#include "CHANNEL.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Menu;
}

class CQChatMsg : public engine::Object, public CHANNEL_Chat {
  public:
    // Channel codes (a negative dest) and the private channel.
    enum Channel {
        kWorld = -1,
        kArea = -2,
        kGuild = -3,
        kSystem = -7,
        kPrivate = -8,
        kNotice = -9,
        kGM = -12,
    };
    // Routing bits of the chat window's pages.
    enum Page { kWorldPage = 1, kFriendPage = 2, kAreaPage = 4, kGuildPage = 8 };

    // A new autoreleased copy of the message's fields, translated; null for no message.
    static CQChatMsg* create(const CHANNEL_Chat* message);

    explicit CQChatMsg(const CHANNEL_Chat& message) : CHANNEL_Chat(message) {}

    // The translated channel code.
    virtual int getChannel() const { return m_nChannel; }
    virtual void setChannel(int channel) { m_nChannel = channel; }
    // The client page code 0 to 6; -1 until a channel of the table sets it.
    virtual int getWGChatChannel() const { return m_nWGChatChannel; }
    virtual void setWGChatChannel(int channel) { m_nWGChatChannel = channel; }
    // Kept for callers; the chat feature gives it no meaning.
    virtual int getClientChannel() const { return m_nClientChannel; }
    virtual void setClientChannel(int channel) { m_nClientChannel = channel; }

    // The channel from dest and src, then the page code.
    void translate();
    // The page code from the channel; codes outside the table leave it.
    void addToChatChannel();
    // Routing bits (Page) of the pages that take the message.
    int getDispatchChannel() const;
    // "【" + the channel's abbreviation + "】"; "【系】" for a notice; "" outside -12 to -1.
    const char* getChannelName() const;
    engine::Color3 getChannelColor() const;
    // The plain one-line form, with or without the channel prefix.
    const char* chatToUtf8(bool withChannel) const;
    // The coloured channel text, as "<cffffff>【世界】</c>".
    const char* getChannelHyperText() const;
    // The coloured "name：" of a player sender; "" for a non-player sender.
    const char* getSenderHyperText() const;
    static const char* makeSenderHyperText(int id, const std::string& name);
    // Channel text, sender text and message text in one line (room for a VIP badge
    // after the channel text when the sender shows one).
    const char* getHyperText() const;

  private:
    // Player to player: both ids are players.
    bool isPlayerToPlayer() const { return getSrc() > 0 && getDest() > 0; }
    // What routing and the channel text classify by: src for a non-player
    // sender, else dest.
    int routingKey() const { return getSrc() <= 0 ? getSrc() : getDest(); }

    int m_nChannel = 0;
    int m_nWGChatChannel = -1;
    int m_nClientChannel = 0;
};

// ---- Text helpers of the chat lines ----

// One image menu item to make: its tag, callback, three pictures (the
// disabled one may be null) and its anchor flags: 1 sets the anchor's y to 1,
// else 4 sets it to 0; 8 sets x to 0, else 0x20 sets x to 1 (0.5 otherwise).
struct CQChatMenuItemDesc {
    int tag;
    engine::ObjectCallback callback;
    const char* normal;
    const char* selected;
    const char* disabled;
    int flags;
};

// Adds one image menu item per descriptor to the menu (z 0, the descriptor's
// tag); false for no menu, no list or a count below 1.
bool CQChatAddMenuItems(engine::Menu* menu, const CQChatMenuItemDesc* descs, int count);
// The platform's line fit of a text in a width at a font size.
float CQChatFitTextLine(const char* text, float width, float fontSize);
// The line breaks a GBK text needs in a width: a byte above 0x7E starts a
// two-byte character as wide as the font size, any other byte is half as
// wide; a newline breaks and then counts as a half-width character.
int CQChatCountTextLines(const char* gbkText, int width, int fontSize);
