// Chat lines for the tests: a message made from its fields, and what a line
// built as rich text shows, piece by piece: "<badge>" for a picture, "<vip>"
// for a VIP badge, "<link>" for an item-show link, else the text of a label.
#pragma once

#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/KChatItemShowMenu.h"
#include "ui/klib/KChatJsonNode.h"

namespace chattest {

inline CQChatMsg* chat(int src, int dest, const std::string& name, const std::string& text, int vip = -1,
                       int itemId = -1) {
    CHANNEL_Chat record;
    record.setSrc(src);
    record.setSrcName(name);
    record.setDest(dest);
    record.setMsg(text);
    record.setTaskId(vip);
    record.setGameitemId(itemId);
    record.setGameitemType(itemId >= 0 ? 0 : -1);
    return CQChatMsg::create(&record);
}

inline void addLinePieces(KChatJsonNode* node, std::vector<std::string>& out) {
    for (engine::Node* line : node->getChildren()) {
        for (engine::Node* piece : line->getChildren()) {
            if (dynamic_cast<KChatItemShowMenu*>(piece) != nullptr) {
                out.push_back("<link>");
            } else if (dynamic_cast<engine::Sprite*>(piece) != nullptr) {
                out.push_back("<badge>");
            } else if (piece->getChildrenCount() == 2) {
                out.push_back("<vip>");
            } else if (auto* label = dynamic_cast<engine::TtfLabel*>(piece->getChildren()[0])) {
                out.push_back(label->getString());
            }
        }
    }
}

// The pieces of a rich-text node, or of the rich-text children of an item.
inline std::vector<std::string> pieces(engine::Node* item) {
    std::vector<std::string> out;
    if (auto* node = dynamic_cast<KChatJsonNode*>(item)) {
        addLinePieces(node, out);
        return out;
    }
    for (engine::Node* child : item->getChildren()) {
        if (auto* node = dynamic_cast<KChatJsonNode*>(child)) addLinePieces(node, out);
    }
    return out;
}

}  // namespace chattest
