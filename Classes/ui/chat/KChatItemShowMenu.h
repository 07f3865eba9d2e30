// The clickable item name of a chat message that shows an item: the name in
// brackets, in the colour the message text names, grey while pressed.
#pragma once

#include <string>

#include "ui/klib/KUiSmallWidgets.h"

class CQChatMsg;

class KChatItemShowMenu : public KUiContainerMenu {
  public:
    // Item id, type and owner from the message; the name ("itemName") and its
    // colour ("color3BStr", "{r, g, b}") from the message text read as a JSON
    // object, both empty when it is no JSON. Null when the labels cannot be made.
    static KChatItemShowMenu* create(CQChatMsg* msg);

    bool init() override;
    virtual int getItemId() const { return m_nItemId; }
    virtual int getItemType() const { return m_nItemType; }
    virtual int getOwnerId() const { return m_nOwnerId; }
    virtual std::string getItemName() const { return m_strItemName; }
    virtual std::string getShowColor() const { return m_strShowColor; }
    void onClickItem(engine::Object* item);

  private:
    int m_nItemId = -1;
    int m_nItemType = 0;
    int m_nOwnerId = 0;
    std::string m_strItemName;
    std::string m_strShowColor;
};
