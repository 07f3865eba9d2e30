// The chat window: a framed dialog with four tabbed channel pages (world,
// friend, area, guild) and a close button. It is also the client's one
// receiver of chat traffic: it handles the channel messages (main type 22)
// from when it is made until it goes, on screen or not, and routes each line
// to the pages it made. It opens on the friend page while friend lines wait
// unread, on the world page the first time, else on the page last shown.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "ByteArrayInputStream.h"
#include "CHANNEL.h"
#include "DataInputStream.h"
#include "ui/base/qorUiScreenLayer.h"

class AbstractData;
class CHANNEL_ChatSync;
class CQChatMsg;
class CQTabControl;
class KChatBaseChannel;
namespace engine {
class Node;
class Object;
}  // namespace engine

class CQChatLayer : public qorUiScreenLayer {
  public:
    // Page indexes, in the order of the tabs.
    enum Page { kWorldPage = 0, kFriendPage = 1, kAreaPage = 2, kGuildPage = 3, kPageCount = 4 };
    static constexpr int kCloseTag = 1;
    static constexpr int kChannelMainType = 22;
    // Chat lines handed to the manager in one frame; the rest (a history
    // batch, a flood) wait for the next frames in order, the newest
    // kWaitingMax of them, each record of a batch counted.
    static constexpr int kLinesPerFrame = 100;
    static constexpr size_t kWaitingMax = 4000;

    // Null when the background cannot be made.
    static CQChatLayer* create();
    CQChatLayer();
    // Removes every network handler of the window.
    ~CQChatLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the page of that index (0 to 3), hiding the one shown.
    void setSelectedChannel(int channel);
    // Tab callback: the tab's tag is its page.
    void onTabSelected(engine::Object* sender);
    // The chat message (22/1) to the manager, a history batch (22/10)
    // replayed, a chat request that failed (-127 for main type 22) shown with
    // its cause; those are consumed, everything else passes on.
    bool handleNetProtocol(AbstractData* message);
    // Pushes the batch's records in order, to the pages only (as many as
    // the frame allows, the rest in the next frames); a record that runs
    // past the end of the bytes, and any after it, is not pushed.
    void gCHANNEL_ChatSync(CHANNEL_ChatSync* message);
    // The message to the pages its routing mask names; returns the mask.
    int addMsgToListBox(CQChatMsg* msg);
    // A chat message handed over as if received (the developer screens). Null does nothing.
    void addChat4Test(CHANNEL_Chat* chat);
    static int getSeetChannelFromChatChannel(int channel);
    // The chat's frame step: the lines that waited, then the manager's
    // update (the notice layer calls it each frame).
    virtual void onUpdate(float dt);
    // The close button: the window closes and the heads-up layer shows again.
    void onHandleMenuEvent(engine::Object* sender);

    // The page of an index, null outside 0 to 3 or when it could not be made.
    KChatBaseChannel* getPage(int index) const;
    int getSelectedChannel() const { return m_nSelectedChannel; }
    CQTabControl* getTabControl() const { return m_pTabControl; }
    engine::Node* getBackground() const { return m_pBackground; }
    // The network handlers of the window and of every node under it removed.
    void unregisterAllHandlers();
    // Lines received and not yet handed to the manager (a waiting history
    // batch counts the records it names and has not read).
    size_t getWaitingLineCount() const;

  private:
    // A history batch read a record at a time.
    struct HistoryBatch {
        // The bytes of the smallest record: six ints and three empty strings.
        static constexpr int kMinRecordBytes = 6 * 4 + 3 * 2;
        // The count is held to what the bytes can carry.
        HistoryBatch(const DynArray<signed char>& data, int records);
        ~HistoryBatch();
        HistoryBatch(const HistoryBatch&) = delete;
        HistoryBatch& operator=(const HistoryBatch&) = delete;
        // The next record; false once the count is read or the bytes run out.
        bool next(CHANNEL_Chat& chat);

        DynArray<signed char> bytes;
        std::unique_ptr<ByteArrayInputStream> source;
        std::unique_ptr<DataInputStream> in;
        int count = 0;
        int read = 0;
    };
    // A live line, or a history batch (its records go to the pages only).
    struct Waiting {
        CHANNEL_Chat chat;
        std::shared_ptr<HistoryBatch> batch;
    };
    void addTabItem();
    // The line to the manager now when the frame allows and none waits before it, else last in the queue.
    void takeLine(const CHANNEL_Chat& chat);
    // The waiting lines the frame still allows, oldest first.
    void passWaitingLines();
    static void passLine(const CHANNEL_Chat& chat, bool replayed);
    // The records still to come of one waiting entry.
    static size_t recordsOf(const Waiting& waiting);
    // The oldest waiting records dropped until no more than kWaitingMax wait.
    void dropOldestPastBound();
    // One log line for the records dropped since the last one, if any.
    void logDropped();

    std::deque<Waiting> m_waiting;
    size_t m_nWaitingRecords = 0;  // the records of every waiting entry
    size_t m_nDroppedUnlogged = 0;  // records dropped since the last log line
    int m_nPassedThisFrame = 0;

    CQTabControl* m_pTabControl = nullptr;        // a child of the background
    KChatBaseChannel* m_pPages[kPageCount] = {};  // children of the background
    engine::Node* m_pBackground = nullptr;        // a child
    int m_nSelectedChannel = -1;
};
