// The clickable item name of a chat line that shows an item: the name in
// brackets, in the colour the message text names, grey while pressed. A tap
// asks the server for the item's description, which opens the item view.
// Made while a message list builds a line, it takes touches only inside
// that list.
#pragma once

#include <string>

#include "qor/sptMap/qorFontSetting.h"
#include "ui/klib/KItemShowPtl.h"
#include "ui/klib/KUiSmallWidgets.h"

class CQChatMsg;

class KChatItemShowMenu : public KUiContainerMenu {
  public:
    // Item id, type and owner from the message; the name ("itemName", default
    // "物品展示") and its colour ("color3BStr", "{r, g, b}", default white)
    // from the message text read as a JSON object, both empty when it is no
    // JSON. Without a message the fields keep their start values. Null when
    // the labels cannot be made.
    static KChatItemShowMenu* create(CQChatMsg* msg);

    bool init() override;

    virtual int getItemId() const { return m_nItemId; }
    virtual void setItemId(int id) { m_nItemId = id; }
    virtual int getItemType() const { return m_nItemType; }
    virtual void setItemType(int type) { m_nItemType = type; }
    virtual int getOwnerId() const { return m_nOwnerId; }
    virtual void setOwnerId(int id) { m_nOwnerId = id; }
    virtual std::string getItemName() const { return m_strItemName; }
    virtual void setItemName(std::string name) { m_strItemName = name; }
    virtual std::string getShowColor() const { return m_strShowColor; }
    virtual void setShowColor(std::string colour) { m_strShowColor = colour; }

    // Sends the description request (21/53) for the item id and type; nothing for no item.
    void onClickItem(engine::Object* item);
    const qorFontSetting& getFontSetting() const { return m_tFontSetting; }
    KItemShowPtl& getRequest() { return m_tRequest; }

  private:
    int m_nItemId = -1;
    int m_nItemType = 0;
    int m_nOwnerId = 0;
    std::string m_strItemName;
    std::string m_strShowColor;
    qorFontSetting m_tFontSetting;
    // Listens for the description while the menu exists.
    KItemShowPtl m_tRequest;
};
