// One row of the activity list: the row's plate (normal and chosen) with its
// caption, on an item that joins the list's virtual menu, and the row's two
// marks: new until first chosen, and can-collect while tasks of the entry
// can be collected. Choosing it asks for its page and names it in the title.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Object;
}
class xpActivity;
class xpUiVirtualMenu;

class xpActivityListDesc : public engine::Node {
  public:
    // Row kinds.
    static constexpr int kEntry = -10;
    static constexpr int kCode = -9;
    static constexpr int kNotice = -8;
    // Child tags of the marks.
    static constexpr int kNewTag = 4096;
    static constexpr int kReceiveTag = 4097;
    static constexpr const char* kNormalImage = "ui/activity/nui_huodong4.png";
    static constexpr const char* kSelectedImage = "ui/activity/nui_huodong5.png";
    static constexpr const char* kNewImage = "ui/activity/n_huodong07.png";
    static constexpr const char* kReceiveImage = "ui/activity/n_huodong10is.png";

    using SelectCallback = void (xpActivity::*)(std::string);

    // A row whose item will join the menu (not retained: the list owns both);
    // the activity's callback gets the caption when the row is chosen.
    static xpActivityListDesc* create(xpUiVirtualMenu* menu, xpActivity* activity, SelectCallback callback);

    // An activity entry's row with its marks.
    void initData(int entryId, std::string name, int isNew, int isReceive);
    // A row of another kind (notice, gift code), without marks.
    void initCodeAnn(int type, std::string name);
    void setIsNew(int isNew);
    void setIsReceive(int count);
    void updateReceiveTaskNum(int count) { setIsReceive(count); }
    // The row's item: asks for its page, drops the new mark, names the title.
    void onTagMenu(engine::Object* sender);

    virtual int getEntryId() const { return m_nEntryId; }
    virtual void setEntryId(int entryId) { m_nEntryId = entryId; }
    virtual int getIsReceiveNum() const { return m_nIsReceiveNum; }
    virtual void setIsReceiveNum(int count) { m_nIsReceiveNum = count; }
    virtual xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    virtual void setVirtualMenu(xpUiVirtualMenu* menu) { m_pVirtualMenu = menu; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int type) { m_nType = type; }
    const std::string& getName() const { return m_strName; }
    int getIsNew() const { return m_nIsNew; }

  private:
    xpActivityListDesc() = default;
    // The item with its caption, tagged and added to the menu.
    void initItem(int tag);

    int m_nEntryId = 0;
    std::string m_strName;
    int m_nIsNew = 0;
    int m_nIsReceiveNum = 0;
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;  // not retained
    xpActivity* m_pActivity = nullptr;          // not retained: the screen outlives its rows
    SelectCallback m_fnSelectCallback = nullptr;
    int m_nType = 0;
};
