// The skill screen's owner list: the role's entry and one per mercenary,
// stacked in a vertical scroll strip. A tap (a touch that travelled no more
// than 32 units) selects the entry under the finger, which calls the owner
// callback with the entry's menu item, tagged with the owner id.
#pragma once

#include "engine/base/Callback.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine
class qorUiScrollLayer;
class xpUiVirtualMenu;

class xpNewJiNengLayerLeftList : public qorUiTouchLayer {
  public:
    static constexpr const char* kBackgroundImage = "ui/beibao/n_beibao05.png";
    static constexpr const char* kFrameImage = "ui/yongbing/n_yongbing35.png";
    static constexpr float kClipHeight = 475;
    // A tap may lie this far above the strip's clip rectangle.
    static constexpr float kTapReachAbove = 120;

    // Autoreleased; null when the layer cannot be initialised.
    static xpNewJiNengLayerLeftList* create(const engine::ObjectCallback& callback);
    template <typename T, typename C>
    static xpNewJiNengLayerLeftList* create(T* target, void (C::*callback)(engine::Object*)) {
        return create(engine::ObjectCallback(target, callback));
    }
    ~xpNewJiNengLayerLeftList() override;

    void setHandler(const engine::ObjectCallback& callback) { m_fnHandler = callback; }
    // The frame, the strip and its entries: the role's first when withRole is
    // set (selected at once, which calls the owner callback), then the
    // mercenaries in the role's order. Once.
    void initComponent(unsigned char withRole);
    // Selects the entry of that owner and calls the owner callback; nothing
    // when no entry has that id.
    void selectItem(int ownerId);
    // Asks for the skills and the battle-skill bar of the touched entry's owner.
    void onClickDownItem(engine::Object* sender);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    qorUiScrollLayer* getStrip() const { return m_pStrip; }
    xpUiVirtualMenu* getSelection() const { return m_pSelection; }
    engine::Sprite* getFrame() const { return m_pFrame; }

  private:
    xpNewJiNengLayerLeftList();
    // The owner callback, with the list kept alive while it runs.
    void onEntry(engine::Object* sender);

    qorUiScrollLayer* m_pStrip = nullptr;    // a child of the frame
    xpUiVirtualMenu* m_pSelection = nullptr;  // retained
    bool m_bMoved = false;
    engine::ObjectCallback m_fnHandler;
    engine::Point m_tStart;
    engine::Sprite* m_pFrame = nullptr;  // a child of the background
    bool m_bBuilt = false;
};
