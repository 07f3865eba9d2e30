// Small widgets of the K screens: a check box that flips on each tap, a node
// that draws its children inside a rectangle, a progress bar clipped from it,
// and a menu that only takes touches inside a container node.
#pragma once

#include <string>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/TintNode.h"

// Toggles between its normal and selected image on each activation; a finger
// resting on it changes nothing.
class KUiCheckBox : public engine::MenuItemSprite {
  public:
    static KUiCheckBox* create();
    // The selected image and mark, or the normal image without the mark.
    void setSelectedState(bool selected);
    void selected() override;
    void unselected() override;
    // Flips the state first, so that the callback reads the new one.
    void activate() override;
};

// Draws itself and its children inside the rectangle (clip origin, clip size)
// of its own space, within any enclosing clip.
class KUiClipNode : public engine::TintNode {
  public:
    static KUiClipNode* create();
    bool init() override;
    void visit() override;
    virtual const engine::Point& getClipOrg() const { return m_tClipOrg; }
    virtual void setClipOrg(const engine::Point& org) { m_tClipOrg = org; }
    virtual const engine::Size& getClipSize() const { return m_tClipSize; }
    virtual void setClipSize(const engine::Size& size) { m_tClipSize = size; }

  private:
    engine::Point m_tClipOrg;
    engine::Size m_tClipSize;
};

// A bar picture shown to a fraction of its width, from the left or the right.
class KUiLoadingBar : public KUiClipNode {
  public:
    static KUiLoadingBar* create();
    bool init() override;
    // The bar becomes the only child, centred; a null bar or one that has a
    // parent fails.
    bool initWithBarNode(engine::Node* bar, bool rightToLeft);
    // kind 0: a sprite of the file; 9: a nine-slice of that size; 2: two
    // nine-slice halves, the right one mirrored; any other kind builds nothing.
    bool initWithBariFile(const std::string& file, int kind, const engine::Size& size,
                          const engine::Rect& capInsets, bool rightToLeft);
    virtual bool getIsRightToLeft() const { return m_bRightToLeft; }
    virtual void setIsRightToLeft(bool rightToLeft) { m_bRightToLeft = rightToLeft; }
    virtual float getPercentage() const { return m_fPercentage; }
    // Not clamped.
    virtual void setPercentage(float percentage);

  private:
    bool m_bRightToLeft = false;
    float m_fPercentage = 0;
};

// A menu refusing touches outside its container (not retained).
class KUiContainerMenu : public engine::Menu {
  public:
    static KUiContainerMenu* create();
    virtual engine::Node* getContainer() const { return m_pContainer; }
    virtual void setContainer(engine::Node* container) { m_pContainer = container; }
    bool touchBegan(engine::Touch* touch) override;

  private:
    engine::Node* m_pContainer = nullptr;
};
