// The item tip request a screen holds by value: for the item id and type it
// was given it asks the server for the item's description and opens the item
// details popup above everything on the shared root layer when the matching
// answer arrives. It listens for the player messages as long as it exists.
#pragma once

#include "engine/base/Object.h"

class AbstractData;

class KItemShowPtl : public engine::Object {
  public:
    KItemShowPtl();
    ~KItemShowPtl() override;
    KItemShowPtl(const KItemShowPtl&) = delete;
    KItemShowPtl& operator=(const KItemShowPtl&) = delete;

    virtual int getItemId() const { return m_nItemId; }
    virtual void setItemId(int itemId) { m_nItemId = itemId; }
    // 0: the item is equipment.
    virtual int getItemType() const { return m_nItemType; }
    virtual void setItemType(int itemType) { m_nItemType = itemType; }
    virtual void registerReceiveCallback(bool on);
    // Takes only the answer that opened a popup.
    virtual bool onReceiveData(AbstractData* message);

    int request() { return sPLAYER_GetItemDesc(); }
    // 21/53 for the item, marked for a reply; -1 for a negative id or no message.
    int sPLAYER_GetItemDesc();
    // True when the answer was for this item and its popup opened.
    bool gPLAYER_SendDescItem(AbstractData* message);

  private:
    int m_nItemId = -1;
    int m_nItemType = -1;
};
