// The mail list on the left of a mail tab: pages of titles that scroll
// sideways and snap to a page, the page label and the tab's buttons. Every
// page the player scrolls to is asked for (38/15, without the busy
// indicator); picking a title asks for that mail (38/7); "全部删除" asks to
// delete the page shown (38/18). The tabs derive their own list node and
// build its buttons in initListButton.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/mail/xpMailRecords.h"

namespace engine {
class BitmapFontLabel;
class MenuItemSprite;
class Sprite;
}  // namespace engine
class qorUiScrollLayer;
class xpMailProtocolManagement;
class xpMailTitleLayer;
class xpUiVirtualMenu;

class xpMailListNode : public qorUiTouchLayer {
  public:
    // Page layers one list reply builds at most, whatever page count it names.
    static constexpr int kMaxPages = 100;

    // The node without its pictures (derived classes' create builds them).
    static xpMailListNode* create();
    ~xpMailListNode() override;

    virtual void initListButton() {}
    // The scroll layer settled on a page: asks for it unless it is the one shown.
    virtual void onTagChangeScrollLayer(int page);
    // A title was activated: its envelope opens and its mail is asked for.
    virtual void onClickDown_TitleItem(engine::Object* sender);
    // "全部删除": deletes the page shown; the button's tag is the mail type.
    virtual void onClickDown_DeletePageAll(engine::Object* sender);
    virtual void onClickDown_Write(engine::Object* sender) { (void)sender; }

    // Touch on, not swallowing.
    void onEnter() override;
    // Claims every touch; one that begins inside the pages' clip goes to the menu.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The background, the list area with its edge, and the page label.
    void createTitlleListUI();
    // Shows a list reply: the page label, then the pages (built on the first
    // reply, else the one page refilled). The page number is held within the
    // pages there are, and a page takes the titles that fit on it.
    void createListScrollLayer(int pageNo, int pageCount, const std::vector<_xpMailTitleDesc>& titles);
    // The titles of one page replaced (those that fit); nothing for no titles or no such page.
    void updateList(int pageNo, const std::vector<_xpMailTitleDesc>& titles);
    void setListUIPostion(const engine::Point& position) { (void)position; }

    // The page layer of that number; null when there is none.
    xpMailTitleLayer* getPage(int pageNo) const;
    // The pages go (after a deletion); the next list reply builds them again.
    void dropScrollLayer();

    int getCurPage() const { return m_nCurPage; }
    int getPageCount() const { return m_nPageCount; }
    int getMailType() const { return m_nMailType; }
    void setMailType(int type) { m_nMailType = type; }
    // The tab screen whose panel the write button of a tab that writes opens (it holds this list; not retained).
    void setOwner(xpMailProtocolManagement* owner) { m_pOwner = owner; }
    xpMailProtocolManagement* getOwner() const { return m_pOwner; }
    xpUiVirtualMenu* getMenu() const { return m_pMenu; }
    engine::Sprite* getListArea() const { return m_pListArea; }
    engine::Sprite* getListBg() const { return m_pListBg; }
    qorUiScrollLayer* getScroll() const { return m_pScroll; }
    engine::BitmapFontLabel* getPageLabel() const { return m_pPageLabel; }

    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian03.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu2.fnt";

  protected:
    xpMailListNode();
    // The label text of a reply: "＜shown／total＞".
    static std::string pageLabelText(int pageNo, int pageCount);
    // A caption button of the list (the tab's list buttons), in a menu of its own at the position.
    engine::MenuItemSprite* addListButton(const char* caption, const engine::ObjectCallback& callback,
                                          float x, float y);
    // The buttons of a tab that writes: the write button on the left and
    // "全部删除" (tagged with the mail type) on the right.
    void addWriteAndDeletePageButtons(const char* writeCaption, int mailType);
    // The owner's panel shows an empty writing form.
    void openOwnersWritingForm();
    // Whether a touch lies inside the pages' clip.
    bool isInPages(engine::Touch* touch) const;

    xpUiVirtualMenu* m_pMenu = nullptr;               // retained
    engine::Sprite* m_pListArea = nullptr;            // a child of the background
    engine::Sprite* m_pListBg = nullptr;              // a child
    qorUiScrollLayer* m_pScroll = nullptr;            // a child of the list area, or null
    engine::BitmapFontLabel* m_pPageLabel = nullptr;  // a child of the background
    int m_nCurPage = 0;
    int m_nPageCount = 0;
    int m_nMailType = 0;
    xpMailProtocolManagement* m_pOwner = nullptr;
};

// The create() of a derived list node: constructed, initialised, its UI built, autoreleased.
template <typename T>
T* xpMailNewListNode() {
    T* node = new T();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->createTitlleListUI();
    node->autorelease();
    return node;
}
