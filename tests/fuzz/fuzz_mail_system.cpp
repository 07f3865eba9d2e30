// Feeds arbitrary replies to a shown system mail tab, as the connection hands
// them over: the input is a run of messages, each a kind byte (the low two
// bits pick the list 38/16, the detail 38/8, the deletion result 38/12 or the
// attachment result 38/10), a 16-bit length and that many body bytes, decoded
// behind a MAIL head. A body that does not decode is not dispatched. Whatever
// comes, the tab consumes every such reply, builds at most 100 page layers,
// each holding no more titles than the reply gave, and the menu tracks no
// more titles than the pages hold.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "MAIL.h"
#include "ProtocolReader.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Files.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/mail/xpMailListNode.h"
#include "ui/mail/xpMailSystem.h"
#include "ui/mail/xpMailTitleLayer.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

AbstractData* newReply(uint8_t kind) {
    switch (kind & 3) {
        case 0:
            return new MAIL_SendMailList();
        case 1:
            return new MAIL_SendMailDetail();
        case 2:
            return new MAIL_DeleteMailResult();
        default:
            return new MAIL_GetMailAttachmentResult();
    }
}

// Decodes the body behind a head of the message's own types; false when it is malformed.
bool decode(AbstractData* message, const uint8_t* body, size_t size) {
    const size_t total = size + 8;
    signed char* bytes = new signed char[total];
    const int32_t length = static_cast<int32_t>(total);
    const signed char head[8] = {0,
                                 message->getMainType(),
                                 message->getSubType(),
                                 static_cast<signed char>(length >> 24),
                                 static_cast<signed char>(length >> 16),
                                 static_cast<signed char>(length >> 8),
                                 static_cast<signed char>(length),
                                 0};
    std::memcpy(bytes, head, 8);
    if (size > 0) std::memcpy(bytes + 8, body, size);
    std::unique_ptr<ProtocolReader> reader(new ProtocolReader(bytes, 0, static_cast<int>(total)));
    return message->protocolReaderToAbstractData(reader.get());
}

void checkPages(xpMailSystem* tab, int mostTitles) {
    xpMailListNode* list = tab->getListNode();
    if (list->getScroll() == nullptr) return;
    int pages = 0;
    int titles = 0;
    for (engine::Node* child : list->getScroll()->getChildren()) {
        if (auto* page = dynamic_cast<xpMailTitleLayer*>(child)) {
            ++pages;
            check(page->getItemCount() <= mostTitles);
            titles += static_cast<int>(page->getChildrenCount());
        }
    }
    check(pages <= xpMailListNode::kMaxPages);
    check(static_cast<int>(list->getMenu()->getItemArray()->count()) <= titles);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
    qorUtil::setWinSize(engine::Size(960, 640));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 13)) return 0;
    engine::PoolScope pool;
    xpMailSystem* tab = xpMailSystem::create();
    tab->retain();
    tab->onEnter();
    int mostTitles = 0;
    while (size >= 3) {
        const uint8_t kind = data[0];
        const size_t length = std::min(size - 3, (size_t(data[1]) << 8) | data[2]);
        const uint8_t* body = data + 3;
        data += 3 + length;
        size -= 3 + length;
        std::unique_ptr<AbstractData> reply(newReply(kind));
        if (!decode(reply.get(), body, length)) continue;
        if (auto* list = dynamic_cast<MAIL_SendMailList*>(reply.get())) {
            mostTitles = std::max(mostTitles, std::max(0, list->getMailId().length()));
        }
        check(tab->handleSegmentFunc(reply.get()));
        checkPages(tab, mostTitles);
    }
    tab->onExit();
    check(tab->getChildrenCount() == 0);
    tab->release();
    return 0;
}
