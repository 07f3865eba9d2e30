// A menu item shown by up to three image nodes (normal, selected, disabled),
// each a child at (0, 0) with anchor (0, 0); its size is the normal image's.
#pragma once

#include "engine/menu/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
  public:
    // Any image may be null.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const ObjectCallback& callback = ObjectCallback());
    template <typename T, typename C>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  void (C::*selector)(Object*)) {
        return create(normal, selected, disabled, ObjectCallback(target, selector));
    }
    MenuItemSprite();
    ~MenuItemSprite() override;
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ObjectCallback& callback);

    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_pNormalImage; }
    Node* getSelectedImage() const { return m_pSelectedImage; }
    Node* getDisabledImage() const { return m_pDisabledImage; }

    void selected() override;
    void unselected() override;
    // Refreshes the images even when the state does not change.
    void setEnabled(bool enabled) override;

  protected:
    void updateImagesVisibility();

  private:
    void replaceImage(Node** slot, Node* image, int tag);

    Node* m_pNormalImage;
    Node* m_pSelectedImage;
    Node* m_pDisabledImage;
};

}  // namespace engine
