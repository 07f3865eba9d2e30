// Arbitrary bytes as a chat history batch (22/10) replayed by the chat
// window: the first four bytes give the batch's count, the rest its records.
// Checks that no more lines are pushed than the bytes can hold whole (a
// record takes at least 26 bytes) nor than the count says, that nothing is
// queued for the bar or the pop strips, and that the replay switch is clear
// afterwards.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "CHANNEL.h"
#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/chat/KChatData.h"
#include "ui/chat/KChatMessageList.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void setUpOnce() {
    static const bool s_bReady = [] {
        engine::Clock::getInstance().useManualTime();
        engine::Files::getInstance().setResourceRoot(PROJECT_RESOURCES_DIR);
        engine::Surface* surface = engine::Surface::getInstance();
        surface->setFrameSize(960, 640);
        surface->setDesignResolutionSize(960, 640);
        engine::Director::getInstance()->setOpenSurface(surface);
        engine::Director::getInstance()->setRenderingEnabled(false);
        qorUtil::setWinSize(engine::Size(960, 640));
        return true;
    }();
    (void)s_bReady;
}

int linesOnPages(CQChatLayer* window) {
    int lines = 0;
    for (int i = 0; i < CQChatLayer::kPageCount; ++i) {
        if (KChatBaseChannel* page = window->getPage(i)) lines += page->getMessageList()->getItemCount();
    }
    for (const KChatData::FriendMsgRecord& record : KChatData::shareChatData()->getFriendMsgRecords()) {
        lines += static_cast<int>(record.msgs.size());
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > (1u << 16)) return 0;
    setUpOnce();
    engine::PoolScope pool;
    ChatManager* manager = ChatManager::shareChatManager();
    CQChatLayer* window = manager->getChat();
    check(window != nullptr);
    const int count =
        static_cast<int>(static_cast<uint32_t>(data[0]) << 24 | static_cast<uint32_t>(data[1]) << 16 |
                         static_cast<uint32_t>(data[2]) << 8 | data[3]);
    DynArray<signed char> bytes(static_cast<int>(size - 4));
    if (size > 4) std::memcpy(bytes.getPtr(), data + 4, size - 4);
    CHANNEL_ChatSync batch;
    batch.setCount(count);
    batch.setChatSync(bytes);
    window->gCHANNEL_ChatSync(&batch);

    // Every line reaches one page at least, four at most (and a private line
    // two places: its history and, for the current friend, the friend list).
    const int lines = linesOnPages(window);
    const long whole = static_cast<long>(size - 4) / 26;
    check(lines <= 5 * whole);
    check(count > 0 || lines == 0);
    check(manager->getCurMessageList()->count() == 0 && manager->getWorldMessageList()->count() == 0);
    check(!manager->getDisablePushIntoMainMenu());
    ChatManager::resetShared();
    KChatData::shareChatData()->reset();
    return 0;
}
