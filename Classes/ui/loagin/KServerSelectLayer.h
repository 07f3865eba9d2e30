// The server switch dialog of the account centre: a titled box with a
// scrolling grid of server buttons in three sections (recommended servers,
// the servers entered last, all servers). It fetches the list each time it
// enters the stage; a choice hands the server to the login road and reports
// it to the owner, leaving tells the owner with null.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/loagin/CQLoginCallFunc.h"

class CQHttpLoadServerList;
class qorUiScrollLayer;
class qorUiVirtualMenu;
namespace engine {
class Array;
}

class KServerSelectLayer : public qorUiTouchLayer {
  public:
    static constexpr int kListTag = 33554432;
    static constexpr int kColumns = 4;

    // Null when the box cannot be built.
    static KServerSelectLayer* create();
    KServerSelectLayer() = default;
    // Lets the running request go (a late answer calls nobody).
    ~KServerSelectLayer() override;

    // The owner (not retained) and its member function, called with the
    // chosen record or with null.
    void setSelectedCallback(engine::Object* target, SEL_LoginObjectFunc callback);

    void update(float /*dt*/) override {}
    bool init() override;
    // Hidden and fetching the list until it arrives.
    void onEnter() override;
    void onExit() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    // Every touch is taken; one on the list goes to the server buttons.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    void requestServerList();
    // Retains the new request; the old one forgets its callbacks and is released.
    void setServerListRequest(CQHttpLoadServerList* request);
    CQHttpLoadServerList* getServerListRequest() const { return m_pServerListRequest; }
    void onReceiveServerList();
    void onReceiveServerListFail();

    void onClickExitButton(engine::Object* sender);
    // The button's record: one under maintenance is refused, any other
    // becomes the switch target, the login screen is queued, the dialog
    // goes and the owner hears of the record.
    void onClickListItem(engine::Object* sender);

    // The three sections from the login data's server array.
    void initUiList();
    // A title between two ornaments across the node, at its height 0.
    void initUiItemsTitle(engine::Node* node, const char* gbkTitle);
    void initUiRecommendItems(engine::Node* node);
    void initUiLastLoginItems(engine::Node* node);
    void initUiAllItems(engine::Node* node);
    // The four-column grid of the servers, hanging from the node's top.
    void initUiItems(engine::Node* node, engine::Array* servers, bool recommendMarks);

    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    const qorFontSetting& getFontSetting() const { return m_fontSetting; }

  private:
    qorFontSetting m_fontSetting;
    engine::Object* m_pSelectedTarget = nullptr;  // not retained
    SEL_LoginObjectFunc m_pfnSelectedCallback = nullptr;
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;            // retained
    qorUiScrollLayer* m_pScrollLayer = nullptr;            // a child of the box
    CQHttpLoadServerList* m_pServerListRequest = nullptr;  // retained
};
