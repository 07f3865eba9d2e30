// A two-state toggle used as a check box: an image menu item whose selected
// state is the toggle's state, and an optional node (a label) beside it. A
// touch that begins on the picture flips the state and fires the callback.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
}

class qorUiRadioButton : public engine::Layer {
  public:
    // Null when a picture is missing. Starts unselected, touch on.
    static qorUiRadioButton* create(const char* normalImage, const char* selectedImage,
                                    engine::Node* extraNode, const engine::ObjectCallback& callback);
    ~qorUiRadioButton() override;

    // Item and extra node anchored at the left middle, side by side; content
    // size is their widths summed by the larger height.
    void adjust();
    void setRadioText(engine::Node* node);

    // A hit on the picture flips the state (firing) and swallows the touch.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    // Nothing while disabled or already in that state; fire runs the callback.
    void setSelect(bool select, bool fire);
    void setUnselectByUnActive();
    bool isSelect() const;
    void setItemEnable(bool enable);
    engine::MenuItemImage* getItem() const { return m_pItem; }

  private:
    bool processTouch(engine::Touch* touch);

    engine::MenuItemImage* m_pItem = nullptr;  // child
    engine::Node* m_pExtraNode = nullptr;      // retained, child
};
