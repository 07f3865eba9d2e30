// The environment chooser of development builds: one button per entry of the
// packaged "serverlist.plist"; a press stores the entry's DNS and area server
// addresses in the login data and opens the first page.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class CQHttpLoadServerList;
namespace engine {
class Array;
class MenuItem;
}  // namespace engine

class CQSelectServerLayer : public qorUiTouchLayer {
  public:
    static constexpr const char* kListFile = "serverlist.plist";
    static constexpr float kItemSpacing = 24;

    // Null when the list file is missing, unreadable or has no "ServerList".
    static CQSelectServerLayer* create();
    CQSelectServerLayer() = default;
    ~CQSelectServerLayer() override;

    bool init() override;

    virtual CQHttpLoadServerList* getLoadServerList() const { return m_pLoadServerList; }
    // Retains the new loader and releases the old one.
    virtual void setLoadServerList(CQHttpLoadServerList* loader);

    // One entry button with the name as label.
    engine::MenuItem* createSelectServerMenuItem(const char* name);
    // Stores the entry at the button's tag, then the first page.
    void onSelected(engine::Object* button);
    void callbackLoadServerListFail() {}
    void callbackLoadServerListSuccess() {}

    engine::Array* getServerList() const { return m_pServerList; }

  private:
    CQHttpLoadServerList* m_pLoadServerList = nullptr;  // retained
    engine::Array* m_pServerList = nullptr;             // retained
};
