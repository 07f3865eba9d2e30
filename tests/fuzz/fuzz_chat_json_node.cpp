// Arbitrary bytes as the text of a chat message, from a player or from a
// system sender, turned into rich-text elements and laid out at a small width.
// The first byte picks the sender, the width and whether the message carries
// an item. Checks that the layout ends with a sane size, that no text piece but
// a line's first passes the line width, and that a player's text without
// an item shows only text (the codes are listed but have no files here, so no
// expression can appear either).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CHANNEL.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/klib/KChatExpression.h"
#include "ui/klib/KChatJsonNode.h"

namespace {

bool isTextPiece(engine::Node* piece) {
    return piece->getChildren().size() == 1 &&
           dynamic_cast<engine::TtfLabel*>(piece->getChildren()[0]) != nullptr &&
           dynamic_cast<engine::Sprite*>(piece) == nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A message text on the wire is counted in 16 bits.
    if (size == 0 || size > 1 + 65535) return 0;
    if (KChatExpression::mExpressionInfos.empty()) {
        KChatExpression::mExpressionInfos.emplace_back("1");
        KChatExpression::mExpressionInfos.emplace_back("12");
        KChatExpression::mExpressionInfos.emplace_back("ab");
    }
    static const int kWidths[] = {1, 7, 40, 160};
    const int width = kWidths[data[0] & 3];
    const bool fromPlayer = (data[0] & 4) != 0;
    const bool withItem = (data[0] & 8) != 0;

    CHANNEL_Chat record;
    record.setSrc(fromPlayer ? 1234 : -1);
    record.setSrcName("sender");
    record.setDest(-1);
    record.setMsg(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    record.setGameitemId(withItem ? 5 : -1);
    record.setGameitemType(withItem ? 0 : -1);
    CQChatMsg* msg = CQChatMsg::create(&record);

    KChatJsonNode* node = KChatJsonNode::create(width, 6, 18, engine::Color3(254, 254, 254));
    KSpineJson elements = KChatJsonNode::createDetailJson(msg);
    if (elements.empty() || !node->initWithJson(elements)) std::abort();
    elements.dispose();

    const engine::Size box = node->getContentSize();
    if (!std::isfinite(box.height) || box.height < 0 || box.width != float(width)) std::abort();
    for (engine::Node* line : node->getChildren()) {
        for (engine::Node* piece : line->getChildren()) {
            const engine::Rect at = piece->boundingBox();
            const bool text = isTextPiece(piece);
            if (text && at.origin.x != 0 && at.getMaxX() > float(width)) std::abort();
            if (fromPlayer && !withItem && !text) std::abort();
        }
    }
    if (node->getRealContentWidth() < 0) std::abort();
    engine::PoolManager::drainMainPool();
    return 0;
}
