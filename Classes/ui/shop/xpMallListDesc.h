// One store-group tab of the store's left column: the tab picture with the
// group's name, its item (tagged with the group id) in the column's tab menu.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class MenuItemSprite;
}
class xpMall;
class xpUiVirtualMenu;

class xpMallListDesc : public engine::Node {
  public:
    static constexpr const char* kNormalImage = "ui/n_gongyong/n_jiemian09.png";
    static constexpr const char* kSelectedImage = "ui/n_gongyong/n_jiemian10.png";
    static constexpr const char* kNameFont = "ui/n_fnt_font/anniu5.fnt";

    // Null when the tab cannot be made.
    static xpMallListDesc* create(xpMall* store, xpUiVirtualMenu* tabMenu, int groupId, const std::string& name);

    void initData(xpMall* store, int groupId, const std::string& name);

    virtual xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    virtual void setVirtualMenu(xpUiVirtualMenu* menu) { m_pVirtualMenu = menu; }

    int getGroupId() const { return m_nGroupId; }
    const std::string& getGroupName() const { return m_strGroupName; }
    engine::MenuItemSprite* getItem() const { return m_pItem; }

  private:
    int m_nGroupId = -1;
    std::string m_strGroupName;
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;  // the column's, not owned
    engine::MenuItemSprite* m_pItem = nullptr;  // a child
};
