/*
 * Turns a chat record into what the chat pages route and show. create copies the record and runs
 * translate, which settles the channel and, from it, the page code; getChannelName,
 * getChannelColor and chatToUtf8 build on those. Routing and the coloured channel text go by
 * routingKey instead, taken straight from the sender and dest ids, so the two views of one message
 * can differ. Texts are built in a local std::string and handed out through frameText, so a caller
 * that needs one longer must copy it. The free functions at the end are layout helpers that touch
 * no message.
 */
#include "ui/chat/CQChatMsg.h"

#include <string>

#include "engine/base/String.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "gameunit/Role.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"

namespace {

// Channel abbreviations by negated channel code; there is no code 0.
const char* const kAbbreviations[] = {"", "世", "区", "团", "队", "队", "", "系", "密", "通", "", "阵", "GM"};
const int kAbbreviationCount = int(sizeof kAbbreviations / sizeof kAbbreviations[0]);

// Page codes set by the channel; a channel outside the table keeps the page code.
struct PageOfChannel {
    int channel;
    int page;
};
// Channels -4 and -5 share page code 5. The notice (-9) and GM (-12) have no entry, so a message
// made by create keeps -1 for them.
const PageOfChannel kPages[] = {{-8, 6}, {-4, 5}, {-5, 5}, {-3, 4}, {-7, 0}, {-11, 3}, {-1, 1}, {-2, 2}};

struct PageColour {
    int page;
    engine::Color3 colour;
};
// Page codes 3 and 5 have no entry here; getChannelColor answers white for them and for -1.
const PageColour kPageColours[] = {
    {0, engine::Color3(200, 0, 0)},    {1, engine::Color3(0, 173, 252)},  {2, engine::Color3(255, 255, 255)},
    {4, engine::Color3(254, 177, 0)},  {6, engine::Color3(170, 32, 203)},
};

// The text kept by an autoreleased engine string until the frame ends.
const char* frameText(const std::string& text) {
    return engine::String::create(text)->getCString();
}

std::string gbk(const char* literal) {
    return qorUtil::atu_rtStr(literal);
}

// The abbreviation of a channel code; "" outside the table.
std::string abbreviation(int channel) {
    const int index = -channel;
    // Code -3 gives index 3, while a positive code gives a negative index, which the lower bound
    // stops.
    if (index < 0 || index >= kAbbreviationCount) return std::string();
    return gbk(kAbbreviations[index]);
}

bool isOwnRole(int id) {
    return id == TOVRA::Role::shareRole()->getRoleId();
}

std::string colourRun(const char* colour, const std::string& text) {
    return std::string("<c") + colour + ">" + text + "</c>";
}

}  // namespace

CQChatMsg* CQChatMsg::create(const CHANNEL_Chat* message) {
    if (message == nullptr) return nullptr;
    CQChatMsg* msg = new CQChatMsg(*message);
    // Has to run before the message is handed out: until then the channel is 0 and the page code
    // -1.
    msg->translate();
    msg->autorelease();
    return msg;
}

void CQChatMsg::translate() {
    // A negative dest is itself the channel code; 0 or a player id means a private message. Dest
    // -3 stays -3, dest 1001 becomes -8.
    int channel = getDest() < 0 ? getDest() : int(kPrivate);
    // A notice keeps its channel whoever sends it.
    if (getDest() != kNotice && getSrc() == -1) channel = kSystem;
    // The channel goes in first because addToChatChannel looks the page code up by it. Src -1 with
    // dest -1 ends as channel -7, page code 0.
    setChannel(channel);
    addToChatChannel();
}

void CQChatMsg::addToChatChannel() {
    for (const PageOfChannel& entry : kPages) {
        if (entry.channel == getChannel()) {
            setWGChatChannel(entry.page);
            return;
        }
    }
}

int CQChatMsg::getDispatchChannel() const {
    if (isPlayerToPlayer()) return kFriendPage;
    // For a sender at or below 0 the dest plays no part: src -12 gives 1 + 2 + 4 + 8 = 15, src -7
    // gives 1 + 4 = 5. A player writing to dest -3 gives 8.
    switch (routingKey()) {
        case kGM: return kWorldPage | kFriendPage | kAreaPage | kGuildPage;
        case kSystem: return kWorldPage | kAreaPage;
        case kGuild: return kGuildPage;
        case kArea: return kAreaPage;
        default: return kWorldPage;
    }
}

const char* CQChatMsg::getChannelName() const {
    const int channel = getChannel();
    // Entry 9 of the table holds a different character, so the notice must be answered before the
    // table is consulted.
    if (channel == kNotice) return frameText(gbk("【系】"));
    if (channel >= kGM && channel <= kWorld) return frameText(gbk("【") + abbreviation(channel) + gbk("】"));
    return frameText(std::string());
}

engine::Color3 CQChatMsg::getChannelColor() const {
    for (const PageColour& entry : kPageColours) {
        if (entry.page == getWGChatChannel()) return entry.colour;
    }
    return engine::Color3(255, 255, 255);
}

const char* CQChatMsg::chatToUtf8(bool withChannel) const {
    std::string line;
    if (getDest() == kNotice) {
        if (withChannel) line += getChannelName();
        line += getMsg();
        return frameText(line);
    }
    if (getChannel() == kPrivate) {
        if (withChannel) line += getChannelName();
        // Both sides of a private talk see the other party's name: the receiver on an own line,
        // the sender on an incoming one.
        if (isOwnRole(getSrc())) {
            line += gbk("密 ") + getDestName() + gbk("：");
        } else {
            line += getSrcName() + gbk(" 悄悄的说：");
        }
        line += getMsg();
        return frameText(line);
    }
    if (withChannel) {
        line += gbk("【");
        if (getChannel() == kSystem) line += colourRun("ff0000", getSrcName());
        line += abbreviation(getChannel()) + gbk("】");
    }
    if (getSrc() != -1) line += getSrcName() + gbk(" 说：");
    line += getMsg();
    return frameText(line);
}

const char* CQChatMsg::getChannelHyperText() const {
    const char* colour = "ffffff";
    const char* name = "世界";
    if (isPlayerToPlayer()) {
        colour = "ffd200";
        name = "好友";
    } else {
        // Once player to player is ruled out, this sender name alone gives the system look;
        // getDispatchChannel does not look at the name.
        const int key = getSrcName() == gbk("系统") ? int(kSystem) : routingKey();
        if (key == kGM || key == kSystem) {
            colour = "ff0000";
            name = "系统";
        } else if (key == kGuild) {
            colour = "00ffff";
            name = "公会";
        } else if (key == kArea) {
            colour = "ed76ff";
            name = "区域";
        }
    }
    return frameText(colourRun(colour, gbk("【") + gbk(name) + gbk("】")));
}

const char* CQChatMsg::getSenderHyperText() const {
    return makeSenderHyperText(getSrc(), getSrcName());
}

const char* CQChatMsg::makeSenderHyperText(int id, const std::string& name) {
    if (id <= 0) return frameText(std::string());
    return frameText(colourRun(isOwnRole(id) ? "fbcb78" : "02f202", name + gbk("：")));
}

// The task id carries the sender's VIP level: CQChatSend fills in the level, or -1 when it is
// hidden, so a hidden level and level 0 leave no gap.
const char* CQChatMsg::getHyperText() const {
    std::string line = getChannelHyperText();
    // Three ideographic spaces where the VIP badge goes.
    if (getSrc() > 0 && getTaskId() > 0) line += gbk("　　　");
    line += getSenderHyperText();
    line += getMsg();
    return frameText(line);
}

bool CQChatAddMenuItems(engine::Menu* menu, const CQChatMenuItemDesc* descs, int count) {
    if (menu == nullptr || descs == nullptr || count < 1) return false;
    for (int i = 0; i < count; ++i) {
        const CQChatMenuItemDesc& desc = descs[i];
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            desc.normal != nullptr ? desc.normal : "", desc.selected != nullptr ? desc.selected : "",
            desc.disabled != nullptr ? desc.disabled : "");
        // A descriptor whose item cannot be made is skipped and the rest still go in, so a true
        // result does not promise count items.
        if (item == nullptr) continue;
        engine::Point anchor(0.5f, 0.5f);
        // Flags 1 + 8 = 9 give the anchor (0, 1). If both bits of an axis are set, 1 wins over 4
        // and 8 over 0x20.
        if ((desc.flags & 1) != 0) {
            anchor.y = 1;
        } else if ((desc.flags & 4) != 0) {
            anchor.y = 0;
        }
        if ((desc.flags & 8) != 0) {
            anchor.x = 0;
        } else if ((desc.flags & 0x20) != 0) {
            anchor.x = 1;
        }
        item->setAnchorPoint(anchor);
        if (desc.callback) item->setCallback(desc.callback);
        menu->addChild(item, 0, desc.tag);
    }
    return true;
}

float CQChatFitTextLine(const char* text, float width, float fontSize) {
    return WUtil::checkTextLine(text, width, fontSize);
}

// Counts breaks, not lines, so a text that fits gives 0. At font size 20 and width 50, three
// two-byte characters reach 20, 40 and then 60, so the third one wraps and the result is 1.
int CQChatCountTextLines(const char* gbkText, int width, int fontSize) {
    if (gbkText == nullptr) return 0;
    const int half = fontSize / 2;
    int breaks = 0;
    int x = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(gbkText); *p != '\0';) {
        if (*p == '\n') {
            ++breaks;
            x = half;
            ++p;
            continue;
        }
        const bool wide = *p > 0x7E;
        const int w = wide ? fontSize : half;
        // A lead byte at the very end stands alone.
        p += (wide && p[1] != '\0') ? 2 : 1;
        // The character that does not fit moves whole to the next line. A character wider than the
        // width breaks even at x 0.
        if (x + w > width) {
            ++breaks;
            x = 0;
        }
        x += w;
    }
    return breaks;
}
