// One page of the mail list: its titles from y 500 down, 66 points apart,
// each also an item of the list's shared virtual menu (which it does not own).
// Selecting the first title of a page built or refilled while nothing is
// selected asks for that mail.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Layer.h"
#include "ui/mail/xpMailRecords.h"

class xpUiVirtualMenu;

class xpMailTitleLayer : public engine::Layer {
  public:
    static constexpr float kTopY = 500;
    // Titles overlap by this much.
    static constexpr float kOverlap = 9;
    // Titles a page holds: those that stand wholly above its foot.
    static constexpr int kMaxTitles = 7;

    static xpMailTitleLayer* create(const engine::ObjectCallback& callback, xpUiVirtualMenu* menu,
                                    const std::vector<_xpMailTitleDesc>& titles);

    void initItems(const engine::ObjectCallback& callback, xpUiVirtualMenu* menu,
                   const std::vector<_xpMailTitleDesc>& titles);
    // The page's titles replaced; the shared menu forgets every page's titles first.
    void updateItems(const std::vector<_xpMailTitleDesc>& titles);
    // Takes the title of that mail off the page and the menu; with relayout the
    // rest close up and the first one left is selected. True when the page had it.
    bool removeItemsByMailId(int mailId, bool relayout);
    // Every title off the page, and every page's titles out of the menu.
    void removeAllItems();

    int getItemCount() const { return m_nItemCount; }

  private:
    xpMailTitleLayer() = default;
    void layOut(const std::vector<_xpMailTitleDesc>& titles);

    engine::ObjectCallback m_fnSelector;  // the list's title callback (target not retained)
    int m_nItemCount = 0;
    xpUiVirtualMenu* m_pMenu = nullptr;  // the list's, not owned
};
