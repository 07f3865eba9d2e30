// The server list of the earlier login design: a message box with a grid of
// every server (four a row, a mark on the servers holding roles of this
// account), a row with the chosen server's roles, and a close button that
// leads to the role creation page. Choosing a server without roles reports it
// to the owner; one with roles only becomes the selection.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/loagin/CQLoginCallFunc.h"

namespace engine {
class Array;
class Menu;
class MenuItemSprite;
class Object;
class Sprite;
class TintLayer;
class TtfLabel;
}  // namespace engine
class CQDataServerList;
class CQLoginLayer;
class qorUiScrollLayer;
class qorUiVirtualMenu;

class CQServerListLayer : public qorUiTouchLayer {
  public:
    static constexpr int kCloseTag = 255;
    static constexpr int kAddRoleTag = 256;
    static constexpr int kFirstRoleTag = 257;
    static constexpr int kPerRow = 4;

    // The whole box on a colour layer: background, title, the list (its
    // selection the current or else the default server) and the close button.
    static engine::TintLayer* createServerListOnLogin(engine::Object* target, SEL_LoginObjectFunc callback,
                                                      CQLoginLayer* loginLayer);
    // Touches claimed; null when it cannot be initialised. Neither the
    // target nor the login screen is retained.
    static CQServerListLayer* create(engine::Object* target, SEL_LoginObjectFunc callback,
                                     CQLoginLayer* loginLayer);
    ~CQServerListLayer() override;

    // The content of the size: the role row, the "所有服务器" line and the grid.
    bool initServerList(const engine::Size& size);
    // The virtual menu (given back through the argument) and the grid.
    qorUiScrollLayer* createListLayer(qorUiVirtualMenu*& menu);
    engine::MenuItemSprite* createMenuItemSprite(CQDataServerList* server);
    engine::MenuItemSprite* createMenuItemForButton(const char* normal, const char* selected,
                                                    const char* disabled, const std::string& text,
                                                    const char* font, float size,
                                                    const engine::Color3& colour, engine::Object* target,
                                                    void (CQServerListLayer::*callback)(engine::Object*));
    static engine::Sprite* createSpriteOfServerStatus(int a, int b);
    // The role row of the selected server: an add button, or one button per role.
    void initServerListActors();
    // A load up to 60 "空闲", to 80 "繁忙", else "爆满"; the text's colour.
    static engine::Color3 getServerStateColor(int load, std::string& text);

    void onClick_ServerList(engine::Object* sender);
    void onClick_SelectPlayer(engine::Object* sender);
    void onClick_MenuItem(engine::Object* sender);

    CQDataServerList* getSelectedServerList() const { return m_pSelectedServerList; }
    // Retains the new record, then releases the old one.
    void setSelectedServerList(CQDataServerList* server);
    qorUiScrollLayer* getListLayer() const { return m_pListLayer; }
    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    engine::Menu* getActorMenu() const { return m_pActorMenu; }
    engine::Array* getActorItems() const { return m_arrActorItems; }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

  private:
    CQServerListLayer(engine::Object* target, SEL_LoginObjectFunc callback, CQLoginLayer* loginLayer)
        : m_pSelectedTarget(target), m_pfnSelectedCallback(callback), m_pLoginLayer(loginLayer) {}
    void report(CQDataServerList* server);

    qorUiScrollLayer* m_pListLayer = nullptr;    // retained
    qorUiVirtualMenu* m_pVirtualMenu = nullptr;  // retained
    engine::Array* m_arrActorItems = nullptr;    // retained
    engine::Menu* m_pActorMenu = nullptr;        // a child
    engine::Object* m_pSelectedTarget;           // not retained
    SEL_LoginObjectFunc m_pfnSelectedCallback;
    CQLoginLayer* m_pLoginLayer;                        // not retained
    CQDataServerList* m_pSelectedServerList = nullptr;  // retained
};
