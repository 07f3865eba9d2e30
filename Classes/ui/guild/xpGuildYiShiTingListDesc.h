// One tab of the guild hall's tab list: a picture button with its caption,
// whose item joins the list's virtual menu. Choosing it records the tab (and
// page 1) in the hall's shared state and sends the tab's first request.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

class xpUiVirtualMenu;

class xpGuildYiShiTingListDesc : public engine::Node {
  public:
    static constexpr const char* kNormalImage = "ui/n_gongyong/n_jiemian09.png";
    static constexpr const char* kSelectedImage = "ui/n_gongyong/n_jiemian10.png";
    static constexpr const char* kCaptionFont = "ui/n_fnt_font/anniu5.fnt";

    // Autoreleased, its item to go into the menu (not retained).
    static xpGuildYiShiTingListDesc* create(xpUiVirtualMenu* menu);

    // The item of the caption (UTF-8), tagged with the index, in this node and in the menu.
    void initData(std::string name, int index);
    // Tab 0 asks for the guild's details (32/8), tabs 1 and 2 for the first
    // member-list page (32/56), tab 3 for the applicants (32/12); any other tag sends nothing.
    void onTagMenu(engine::Object* sender);

    virtual xpUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    virtual void setVirtualMenu(xpUiVirtualMenu* menu) { m_pVirtualMenu = menu; }

    const std::string& getName() const { return m_sName; }
    int getIndex() const { return m_nIndex; }

  private:
    std::string m_sName;  // UTF-8
    int32_t m_nIndex = 0;
    xpUiVirtualMenu* m_pVirtualMenu = nullptr;  // not retained
};
