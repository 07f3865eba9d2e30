// The right-hand page of the guild hall. It shows one of four pages, each
// built when its reply comes while its tab is the hall's current one: the
// guild's information with its declaration (32/9), the member list and the
// position list (both 32/11, paged) and the join applications (32/13). It
// owns the pages' buttons and the dialogs they open (declaration, group mail,
// leaving, an application's answer, the position popup, paging, a member's
// player menu); the rights of the role's position decide which it offers.
// A row item fires on a still tap that began inside the list's clip rectangle.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/guild/GuildPopups.h"

namespace engine {
class Menu;
class MenuItemSprite;
class Node;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
class COMMUNITY_EnterCommunityOk;
class COMMUNITY_ModifyDeclarationOk;
class COMMUNITY_SendApprovingMemberList;
class COMMUNITY_SendCommunityMemberList;
class qorHyperTextLayer;
class qorScale2Sprite;
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpNotifyDlgBox;

class xpGuildYiShiTingContent : public qorUiTouchLayer {
  public:
    static constexpr const char* kPageBgImage = "ui/n_gongyong/n_jiemian05.png";
    static constexpr float kExperienceBarLength = 563;
    static constexpr float kExperienceFillLength = 556;
    static constexpr float kRowWidth = 578;
    static constexpr float kRowHeight = 57;
    static constexpr int kNextPageTag = 0;
    static constexpr int kPreviousPageTag = 1;

    // Autoreleased; null when the layer cannot be made.
    static xpGuildYiShiTingContent* create();
    xpGuildYiShiTingContent();
    // Also forgets this page as listener of the quit question.
    ~xpGuildYiShiTingContent() override;

    // The page background, the row menu and the list (not yet on a page).
    void initComponent();
    // Hears of the role's guild and position while on the stage.
    void onEnter() override;
    // An application's answer dialog, the position popup and the entry popup
    // do not outlive the page: they close with it.
    void onExit() override;
    // The role left its guild or its position changed: the popups and the
    // answer dialog whose right is gone close at once; the row buttons follow.
    void onRoleGuildChanged(engine::Object* sender);

    // Every touch is claimed; one that begins inside the list's clip rectangle
    // reaches the row items, and a move turns it into a cancel.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // The replies the hall hands on. Each page builder acts only while its tab
    // is current; the declaration and the funds are stored whatever the tab,
    // and the row buttons shown follow the role's position the details bring.
    void gCOMMUNITY_EnterCommunityOk(COMMUNITY_EnterCommunityOk* message);
    void gCOMMUNITY_SendCommunityMemberList(COMMUNITY_SendCommunityMemberList* message);
    void gCOMMUNITY_SendCommunityMemberListJob(COMMUNITY_SendCommunityMemberList* message);
    void gCOMMUNITY_SendApprovingMemberList(COMMUNITY_SendApprovingMemberList* message);
    void gCOMMUNITY_ModifyDeclarationOk(COMMUNITY_ModifyDeclarationOk* message);
    // Closes the hall on the next tick.
    void gCOMMUNITY_ExitCommunityOk();
    void gCOMMUNITY_SendGroupMailOk();
    // The member list is asked for again, at the page shown.
    void gCOMMUNITY_ChangePositionOk();
    // The role is an ordinary member now; the member list is asked for again.
    void gCOMMUNITY_ChangePresidentOk();
    void gCOMMUNITY_FiredMemberOk();
    // The funds line follows the role's guild funds while the info page shows.
    void updateMoney();

    void onClickModifyGuild(engine::Object* sender);
    void onClickGuildMail(engine::Object* sender);
    void onClickQuitGuild(engine::Object* sender);
    // Both act only while the role's position has the right at the press.
    void onClickRegister(engine::Object* sender);
    void onClickNextPrePage(engine::Object* sender);
    void onClickJob(engine::Object* sender);
    void onClickPlayerName(engine::Object* sender);
    void onConfirmedQuitGuild(int answer);
    // 1 approves, 2 refuses the applicant the dialog was opened for, while the
    // role's position still has the right.
    void callRegisterBox(int tag);
    // Each row button shown enabled exactly while the role's position has its right.
    void refreshRights();

    // The member whose row button was pressed last: -1, -1 and "" when the
    // index lies outside the arrays of the list shown.
    int getCurOperatingPlayerId() const;
    int getCurOperatingPosition() const;
    std::string getCurOperatingPlayerName() const;
    int getCurOperatingIndex() const { return m_nCurOperatingIndex; }

    engine::Sprite* getPageBg() const { return m_pPageBg; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    const std::string& getDeclaration() const { return m_strDeclaration; }
    qorHyperTextLayer* getDeclarationText() const { return m_pDeclarationText; }
    engine::TtfLabel* getMoneyLabel() const { return m_pMoneyLabel; }
    // The info page's experience fill; null when it is empty or not shown.
    qorScale2Sprite* getExperienceFill() const { return m_pExperienceFill; }
    // The info page's three buttons, the list pages' paging buttons; null when not shown.
    engine::MenuItemSprite* getModifyButton() const { return m_pModifyButton; }
    engine::MenuItemSprite* getMailButton() const { return m_pMailButton; }
    engine::MenuItemSprite* getQuitButton() const { return m_pQuitButton; }
    engine::MenuItemSprite* getNextPageButton() const { return m_pNextButton; }
    engine::MenuItemSprite* getPreviousPageButton() const { return m_pPreviousButton; }
    // The list page's rows in order, null while no list shows.
    engine::Node* getListFrame() const { return m_pListFrame; }
    const DynArray<std::string>& getPlayerNames() const { return m_arrPlayerName; }
    const DynArray<int>& getPlayerIds() const { return m_arrPlayerId; }

  private:
    // Which list a reply builds.
    enum ListKind { kMemberList = 1, kPositionList = 2, kApprovalList = 3 };
    // One row of a list as the builder lays it out.
    struct Row {
        int vip = 0;
        std::string name;        // UTF-8
        std::string columns[3];  // the third, fourth and fifth columns
        std::string last;        // the sixth column's text in the member list
        bool online = false;
    };

    // The page emptied: the row menu, the page background's children (the
    // list taken off first) and the labels the info page pointed at.
    void clearPage();
    // The page cleared for a 32/11 list, its names, positions and ids kept; the rows it gives.
    int takeMemberList(COMMUNITY_SendCommunityMemberList* message);
    // The frame, header and titles of a list, the list in it; the frame.
    engine::Sprite* buildListFrame(ListKind kind);
    void addRow(ListKind kind, int index, int number, float y, const Row& row);
    engine::Node* vipCell(int vip) const;
    engine::Node* nameCell(const std::string& name, int index);
    engine::MenuItemSprite* rowButton(ListKind kind, int index);
    // The paging buttons under the list for the page of pages.
    void addPaging(engine::Sprite* frame, int page, int pages);
    engine::TtfLabel* cellLabel(const std::string& text) const;
    bool isCurrentTab(int tab) const;
    // The declaration or group-mail entry (xpGuildYiShiTingEnterNotice's kinds) on the root layer.
    void openEntry(unsigned char kind);
    void closeRegisterBox();

    qorUiScrollLayer* m_pScrollLayer = nullptr;       // retained
    engine::Sprite* m_pPageBg = nullptr;              // a child
    std::string m_strDeclaration;                     // UTF-8
    qorHyperTextLayer* m_pDeclarationText = nullptr;  // of the info page shown, else null
    engine::TtfLabel* m_pMoneyLabel = nullptr;        // of the info page shown, else null
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;       // retained
    bool m_bTouchMoved = false;
    DynArray<std::string> m_arrPlayerName;
    DynArray<int> m_arrPlayerId;
    DynArray<int> m_arrPosition;
    int m_nCurOperatingIndex = -1;
    engine::Point m_ptTouchEnd;
    xpNotifyDlgBox* m_pRegisterBox = nullptr;  // retained while it may answer
    GuildPopups m_tPopups;                     // the position and entry popups
    // The row buttons of the list shown, and whether each is a position button.
    std::vector<std::pair<engine::MenuItemSprite*, bool> > m_vRowButtons;
    int m_nRegisterPlayerId = -1;              // the applicant it asks about
    // Descendants of the page shown, null on the other pages.
    qorScale2Sprite* m_pExperienceFill = nullptr;
    engine::MenuItemSprite* m_pModifyButton = nullptr;
    engine::MenuItemSprite* m_pMailButton = nullptr;
    engine::MenuItemSprite* m_pQuitButton = nullptr;
    engine::MenuItemSprite* m_pNextButton = nullptr;
    engine::MenuItemSprite* m_pPreviousButton = nullptr;
    engine::Node* m_pListFrame = nullptr;
};
