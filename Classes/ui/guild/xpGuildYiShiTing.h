// The guild hall "xpGuildYiShiTing": a frame with the tab list on the left
// and the page on the right, a return button (back to the guild main screen)
// and a close button (back to the map). It owns the screen's one handler of
// the COMMUNITY replies and hands each to the page; while it is open nothing
// under it gets a touch. Its static senders carry every COMMUNITY request of
// the hall and of its popups, each waiting for its reply, whether the hall is
// open or not.
#pragma once

#include <string>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Node;
class Object;
}  // namespace engine
class AbstractData;
class xpGuildYiShiTingContent;
class xpGuildYiShiTingList;

class xpGuildYiShiTing : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpGuildYiShiTing";
    static constexpr float kBackWidth = 903;
    static constexpr float kBackHeight = 571;

    // Autoreleased; null when the layer cannot be made.
    static xpGuildYiShiTing* create();
    xpGuildYiShiTing();

    // The frame with its title, the tab list (which asks for the guild's
    // details), the page and the two buttons; at the centre of the window.
    void initComponent();
    // The handler of main type 32 comes and goes with the stage.
    void onEnter() override;
    void onExit() override;

    // Back to the map, the heads-up layer shown again.
    void onClose(engine::Object* sender);
    // Closes, then the guild main screen opens on the next tick with the heads-up layer hidden.
    void onReturn(engine::Object* sender);

    // The guild's details (also kept in the role's guild records), the lists,
    // the declaration, the presidency, leaving, the positions, expelling, the
    // group mail and the donation go to the page; a member list only on the
    // member and position tabs. Every other message is passed on.
    bool handleSegmentFunc(AbstractData* message);
    // Books the last donation asked for: 20 funds and 10 contribution a diamond.
    void gCOMMUNITY_ContributeOk();

    xpGuildYiShiTingList* getList() const { return m_pList; }
    xpGuildYiShiTingContent* getContent() const { return m_pContent; }
    engine::Node* getFrame() const { return m_pFrame; }

    // Each answers as the connection did (1 when there was none, else 0), or
    // -1 with nothing sent when the message cannot be made.
    static int rCOMMUNITY_EnterCommunity(int guildId);
    static int rCOMMUNITY_ModifyDeclaration(int guildId, std::string text);
    static int rCOMMUNITY_ExitCommunity();
    static int rCOMMUNITY_SendGroupMail(std::string text);
    static int rCOMMUNITY_GetCommunityMemberListNew(int guildId, int pageNo);
    static int rCOMMUNITY_GetApprovingMemberList(int guildId);
    // The player id goes as a list of one.
    static int rCOMMUNITY_ApproveMember(int guildId, int playerId, unsigned char approve);
    // up 1 raises, 0 lowers.
    static int rCOMMUNITY_ChangePosition(int playerId, unsigned char up);
    // The page number keeps the message's own 1.
    static int rCOMMUNITY_FiredMemberNew(int playerId);
    static int rCOMMUNITY_ChangePresident(int oldId, int newId);
    // Keeps the amount in the hall's shared state first, for the reply's booking.
    static int rCOMMUNITY_Contribute(int amount);

  private:
    xpGuildYiShiTingList* m_pList = nullptr;        // a child of the frame
    xpGuildYiShiTingContent* m_pContent = nullptr;  // a child of the frame
    engine::Node* m_pFrame = nullptr;               // a descendant
};
