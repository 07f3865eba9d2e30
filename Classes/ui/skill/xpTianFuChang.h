// The talent replacement screen over the talent page: seven tabs, one per
// kind of mark, the talents of the chosen tab with their star-sand cost and a
// replace button each, the star sand owned, and return and close buttons.
// Only the talents of the mark being edited can be chosen, never the one it
// holds; a confirmed choice goes back to the page, which closes the screen
// and sends the replacement. It blocks the page beneath it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class Array;
class BitmapFontLabel;
class MenuItemSprite;
class Object;
}  // namespace engine
namespace TOVRA {
class GameItem;
}
class qorUiScrollLayer;
class xpUiVirtualMenu;

class xpTianFuChang : public qorUiScreenLayer {
  public:
    static constexpr int kTabCount = 7;
    static constexpr const char* kMainScreen = "CQMainSceneLayer";
    static constexpr const char* kRoleScreen = "xpRenWu";
    static constexpr const char* kEntryImage = "ui/renwushuxing/ui_xygh05.png";

    // The screen over the groups (retained) for the mark and the talent it
    // holds; openedCount only picks the tab pictures. Tab 0 is listed.
    // Autoreleased; null when it cannot be initialised.
    static xpTianFuChang* create(engine::Object* target, engine::Array* talentGroups, int markIndex,
                                 const std::string& talentName, int openedCount);
    ~xpTianFuChang() override;

    void initComponent(engine::Array* talentGroups, int markIndex, const std::string& talentName,
                       int openedCount);
    // The entries of group tab (none for a group the list does not have).
    void initTianFuDes(int tab);

    void onTagMenu(engine::Object* tabButton);
    // Off the page; the page stays.
    void onReturn(engine::Object* sender);
    // Off the page, the heads-up layer shown and the role screen closed.
    void onClose(engine::Object* sender);
    // The buy dialog's purchase: the owned count of the bought item.
    void buyItemCallBack(TOVRA::GameItem* item);

    // Every touch is claimed and goes to the tab menu; a cancelled one is dropped.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* /*touch*/) override {}

    virtual engine::Object* getSender() const { return m_pSender; }
    virtual void setSender(engine::Object* sender) { m_pSender = sender; }
    virtual int getMarkIndex() const { return m_nMarkIndex; }
    virtual void setMarkIndex(int index) { m_nMarkIndex = index; }
    virtual const std::string& getTalentName() const { return m_strTalentName; }
    virtual void setTalentName(const std::string& name) { m_strTalentName = name; }
    virtual int getStarSandId() const { return m_nStarSandId; }
    virtual void setStarSandId(int id) { m_nStarSandId = id; }

    qorUiScrollLayer* getTalentList() const { return m_pTalentList; }
    engine::Array* getTalentGroups() const { return m_pTalentGroups; }
    xpUiVirtualMenu* getTabMenu() const { return m_pTabMenu; }
    engine::MenuItemSprite* getTab(int index) const;
    engine::BitmapFontLabel* getStarSandLabel() const { return m_pStarSandLabel; }
    engine::MenuItemSprite* getReturnButton() const { return m_pReturnButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_pCloseButton; }
    int getShownTab() const { return m_nShownTab; }

  private:
    xpTianFuChang();
    void setStarSandCount(int count);
    // Off the parent, alive until the frame ends (a button of its own may be the caller).
    void leave();

    qorUiScrollLayer* m_pTalentList = nullptr;  // a child of the inner frame
    engine::Array* m_pTalentGroups = nullptr;   // retained
    xpUiVirtualMenu* m_pTabMenu = nullptr;      // retained
    engine::Object* m_pSender = nullptr;        // the page: the screen's parent
    int m_nMarkIndex = 0;
    std::string m_strTalentName;
    int m_nStarSandId = -1;
    engine::BitmapFontLabel* m_pStarSandLabel = nullptr;
    engine::MenuItemSprite* m_pReturnButton = nullptr;
    engine::MenuItemSprite* m_pCloseButton = nullptr;
    int m_nShownTab = -1;
};
