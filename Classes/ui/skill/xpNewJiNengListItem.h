// One entry of the skill screen's owner list: the role or one mercenary,
// with its portrait, level, name, job and, for a mercenary, its stars. Its
// menu item carries the owner id as tag (-1 the role) and joins the list's
// shared selection.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemSprite;
}
class qorUiVirtualMenu;
class xpYongBingDes;

class xpNewJiNengListItem : public engine::Node {
  public:
    static constexpr const char* kNormalImage = "ui/yongbing/n_yongbing05.png";
    static constexpr const char* kSelectedMark = "ui/yongbing/n_yongbing04.png";
    static constexpr const char* kLevelBadge = "ui/yongbing/nui_shengxing03.png";
    static constexpr const char* kStarFrame = "ui/n_fubeng/n_huanxiangzhisen8.png";
    static constexpr const char* kStar = "ui/n_fubeng/n_huanxiangzhisen9.png";
    static constexpr const char* kRoleBadge = "ui/jineng/nui_shengxing001.png";
    static constexpr const char* kLineUpBadge = "ui/prewar/n_beizhan4.png";
    static constexpr int kStarCount = 5;

    // The role's entry (mercenary null), made the selection's selected item at
    // once (its callback fires with tag -1), or that mercenary's entry;
    // autoreleased, null when the node cannot be initialised.
    static xpNewJiNengListItem* create(xpYongBingDes* mercenary, const engine::ObjectCallback& callback,
                                       qorUiVirtualMenu* selection);
    ~xpNewJiNengListItem() override;
    // Removed for good: no portrait reaches the entry any more.
    void cleanup() override;

    // A badge at the item's top right: 0 the role's, 2 the line-up's, others
    // none. Every call adds one.
    void setState(int state);
    // The portrait file of the mercenary with that id is there (null: it
    // failed): it replaces what the portrait holder shows.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int mercenaryId);

    engine::MenuItemSprite* getMenuItem() const { return m_pMenuItem; }
    engine::Node* getPortraitHolder() const { return m_pPortraitHolder; }

  private:
    xpNewJiNengListItem() = default;
    bool initEntry(xpYongBingDes* mercenary, const engine::ObjectCallback& callback, qorUiVirtualMenu* selection);
    void initRoleData(qorUiVirtualMenu* selection);
    void initMerData(xpYongBingDes* mercenary);
    // The level badge and the name and job rows.
    void fillTexts(int level, const std::string& name, const std::string& job);

    engine::MenuItemSprite* m_pMenuItem = nullptr;  // a child
    engine::Node* m_pPortraitHolder = nullptr;      // a child of the menu item
    int m_nMercenaryId = -1;
};
