// The server list of the login road: fetches the game servers over HTTP,
// shows the server entered last and all servers (open before maintenance,
// recommended, then new), lets the player pick one and hands the pick to the
// login controller through the login data. It is modal, lives on the shared
// root layer and removes itself once a server was chosen.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Array.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KCCLayout.h"

class CQDataServerList;
class CQHttpLoadServerList;
class KUiCheckBox;
class KUiListBox;

class KServerSelectPanel : public qorUiTouchLayer, public KCCLayoutDelegate {
  public:
    static constexpr const char* kLayoutFile = "ui/login/KServerSelectPanel.json";

    // Null when the layout or the version label cannot be built.
    static KServerSelectPanel* create();
    KServerSelectPanel();
    // Lets the pending request go: a late answer calls nobody.
    ~KServerSelectPanel() override;

    void update(float /*dt*/) override {}
    // The layout, centred on the screen, and the version at the lower right.
    bool init() override;
    // Fetches the list; hidden until the first answer.
    void onEnter() override;
    void onExit() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    // The two buttons are built here with their actions; null for the rest.
    engine::Node* createNodeWithJson(KSpineJson& widget, bool& descend) override;

    void requestServerList();
    // Retains the new request; the old one forgets its callbacks and is released.
    void setServerListRequest(CQHttpLoadServerList* request);
    CQHttpLoadServerList* getServerListRequest() const { return m_pServerListRequest; }
    void onReceiveServerList();
    void onReceiveServerListFail();

    void onClickRetryBn(engine::Object* sender);
    void onClickListItem(engine::Object* sender);
    void onClickEnterBn(engine::Object* sender);
    void checkAndUpdateList(float dt);

    // Descending score: open 10000, recommended 1000, new 100; 0 with a null record.
    static int compareServer(engine::Object* a, engine::Object* b);
    // One list item with its name and state; null on failure.
    KUiCheckBox* createServerItem(CQDataServerList* record);
    // Rebuilds both lists from the login data's server array.
    void initUiList();

    const std::string& getSelServiceId() const { return m_strSelServiceId; }
    engine::Array* getServerItems() { return &m_arrServerItems; }

  private:
    // Empties the list (when there is one) and adds an item per server of the
    // login data, each also kept for clearing the selection; false when an
    // item cannot be built.
    bool fillList(KUiListBox* list, const std::function<void(CQDataServerList*, KUiCheckBox*)>& onItem);
    // Keeps the chosen row's record (retained), its service id and what tells it from the other
    // rows with that id: its name and its place among the rows of that id and name.
    void selectRecord(CQDataServerList* record);
    // The chosen row of the login data's servers: the record kept, or where the list was replaced,
    // the row of the chosen id and name at its place (the last of them when fewer came), else the
    // first row of the chosen id; null when none has it.
    CQDataServerList* chosenRecord() const;
    // Whether the record holds the chosen id and name.
    bool likeSelection(const CQDataServerList* record) const;

    CQHttpLoadServerList* m_pServerListRequest = nullptr;  // retained
    std::string m_strSelServiceId;
    CQDataServerList* m_pSelServer = nullptr;  // retained: the chosen row
    std::string m_strSelName;
    int m_nSelPlace = 0;  // rows of the chosen id and name before the chosen one
    engine::Array m_arrServerItems;
};
