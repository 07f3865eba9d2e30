// One entry of the recruit screen's list: a button with the mercenary's head
// icon in its frame (grey for a kind not yet known), the name and job lines,
// the recruit line and a badge for a marked entry.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine
class xpUiVirtualMenu;
class xpYongBingZhaoMuObjDesc;

class xpYongBingZhaoMuListItem : public engine::Node {
  public:
    static constexpr const char* kKnownFrame = "ui/yongbing/n_yongbing47_02.png";
    static constexpr const char* kUnknownFrame = "ui/yongbing/n_yongbing47_01.png";

    // The entry of the panel, its button calling back and joining the menu;
    // autoreleased, null when it cannot be made.
    static xpYongBingZhaoMuListItem* create(xpYongBingZhaoMuObjDesc* panel, const engine::ObjectCallback& callback,
                                            xpUiVirtualMenu* menu, unsigned char known);
    template <typename T, typename C>
    static xpYongBingZhaoMuListItem* create(xpYongBingZhaoMuObjDesc* panel, T* target,
                                            void (C::*selector)(engine::Object*), xpUiVirtualMenu* menu,
                                            unsigned char known) {
        return create(panel, engine::ObjectCallback(target, selector), menu, known);
    }
    ~xpYongBingZhaoMuListItem() override;
    // Also drops the pending icon download.
    void cleanup() override;

    // The head icon: replaces the holder's content, framed, grey when unknown.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData);

    unsigned char getKnown() const { return m_cKnown; }
    engine::MenuItemSprite* getButton() const { return m_pButton; }
    engine::Node* getIconHolder() const { return m_pIconHolder; }
    engine::Sprite* getBadge() const { return m_pBadge; }

  private:
    xpYongBingZhaoMuListItem() = default;
    bool initCommon(xpYongBingZhaoMuObjDesc* panel, const engine::ObjectCallback& callback, xpUiVirtualMenu* menu,
                    unsigned char known);

    unsigned char m_cKnown = 0;
    engine::MenuItemSprite* m_pButton = nullptr;  // a child
    engine::Node* m_pIconHolder = nullptr;         // a child of the button
    engine::Sprite* m_pBadge = nullptr;            // a child of the button
};
