// One city on the world picture: its button (in the screen's virtual menu)
// with the city icon, and the name plate placed on the name-plate layer.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemSprite;
}

class qorUiVirtualMenu;
class xpWorldMapSetting;

class xpWorldMapItemDesc : public engine::Node {
  public:
    // An entry whose button (no images yet) calls the handler and is added to the menu.
    static xpWorldMapItemDesc* create(qorUiVirtualMenu* menu, const engine::ObjectCallback& handler,
                                      engine::Node* nameNode);
    ~xpWorldMapItemDesc() override;

    virtual bool getOpened() const { return m_bOpened; }
    virtual void setOpened(bool opened) { m_bOpened = opened; }
    virtual engine::Node* getNameNode() const { return m_pNameNode; }
    virtual void setNameNode(engine::Node* node) { m_pNameNode = node; }
    engine::MenuItemSprite* getButton() const { return m_pButton; }

    // Opens the entry when the city is open to the role (its progress is set
    // and reached) and its icon is a plain file name: icon, name plate and
    // touch area. A closed city only clears the opened flag.
    void setInfo(xpWorldMapSetting* city);
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData);

    // True for a plain file name: not empty, without '/', '\\' or "..".
    static bool isPlainFileName(const std::string& name);

  private:
    xpWorldMapItemDesc() = default;

    bool m_bOpened = false;
    engine::Node* m_pNameNode = nullptr;          // the screen's name-plate layer
    engine::MenuItemSprite* m_pButton = nullptr;  // retained
};
