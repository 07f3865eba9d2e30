// The strip on the bag screen's left: one card per fighter (the role first,
// then each mercenary) in a sideways scroll layer that snaps to whole cards
// and tells its owner the tag of the card it settles on. It hosts the shared
// more-attributes popup and routes its touches to its own button menu; the
// cards' cells register in the owner's cell menu.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpBeiBao;
class xpRolePanel;

class xpBeiBaoLeftRolePanel : public qorUiTouchLayer {
  public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kScrollZ = 10000;
    static constexpr float kFirstX = 20;
    static constexpr int kMercenaryGuide = 201;

    // Null when the layer cannot be made, else autoreleased and built.
    static xpBeiBaoLeftRolePanel* create(bool withRole, xpBeiBao* owner, qorUiVirtualMenu* bagMenu);
    ~xpBeiBaoLeftRolePanel() override;

    void initCommon();
    // The more-attributes popup it holds finishes a slide under way, so the
    // next strip takes it over at rest.
    void onExit() override;
    // (Re)builds the cards: with the role each card is tagged its index + 1
    // (the role's 1, the first mercenary's 2), so that no tag is 0 or -1;
    // without it mercenary i is tagged i.
    qorUiScrollLayer* createRoleScrollLayer();
    // Nothing: the page callback goes to the owner.
    void onTagChangeScrollLayer(int tag);

    // The card of a page tag, or null.
    xpRolePanel* getRolePanelByTag(int tag) const;
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    qorUiVirtualMenu* getOwnMenu() const { return m_pOwnMenu; }
    qorUiVirtualMenu* getBagMenu() const { return m_pBagMenu; }

    void registerWithTouchDispatcher() override;
    // Claimed inside the clip rectangle, and handed to the own menu.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

  private:
    bool m_bWithRole = false;
    xpBeiBao* m_pOwner = nullptr;                // not owned
    qorUiVirtualMenu* m_pBagMenu = nullptr;      // the owner's
    qorUiVirtualMenu* m_pOwnMenu = nullptr;      // retained
    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child
};
