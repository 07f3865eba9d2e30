// The item details popup. So far only the frame with the item's name: the
// caller places it and adds it to the shared root layer.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace TOVRA {
class GameItem;
}

class xpItemChaKan : public qorUiTouchLayer {
  public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 280;

    // An empty popup; null when its layer cannot be made.
    static xpItemChaKan* create();
    // create() then setItemInfo with the same values.
    static xpItemChaKan* create(TOVRA::GameItem* item, int job, int level, int price, bool showButtons);
    ~xpItemChaKan() override;

    // Keeps the item (retained) and the viewer's job and level; shows the item's name.
    void setItemInfo(TOVRA::GameItem* item, int job, int level, int price, bool showButtons);

    TOVRA::GameItem* getItem() const { return m_pItem; }
    int getViewerJob() const { return m_nJob; }
    int getViewerLevel() const { return m_nLevel; }

  private:
    TOVRA::GameItem* m_pItem = nullptr;  // retained
    int m_nJob = 0;
    int m_nLevel = 0;
};
