// A layer that owns one text field: tapping its area attaches the field to
// the soft keyboard, and while the keyboard covers the field a node (the
// move node, or else the field) is lifted above it.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "engine/ui/ImeDelegate.h"
#include "ui/base/WuiLayer.h"

namespace engine {
class Node;
}
class WuiTextFieldTTF;

class KeyboardNotificationLayer : public WuiLayer, public engine::ImeDelegate {
  public:
    KeyboardNotificationLayer();
    ~KeyboardNotificationLayer() override;

    // Given by derived classes.
    virtual std::string subtitle() = 0;
    virtual void onClickTrackNode(bool inside) = 0;

    void keyboardWillShow(engine::ImeKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::ImeKeyboardNotificationInfo& info) override;
    void keyboardDidShow(engine::ImeKeyboardNotificationInfo& info) override;
    void keyboardDidHide(engine::ImeKeyboardNotificationInfo& info) override;

    virtual const std::string& getClassName() const { return m_strClassName; }
    virtual void setClassName(const std::string& name) { m_strClassName = name; }

    // Stops the moves, detaches the field from the keyboard, then leaves.
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The node lifted above the keyboard (retained); its rest position is
    // where it stands now.
    void setMoveNode(engine::Node* node);
    engine::Node* getMoveNode() const { return m_pMoveNode; }
    // Passed to the text field when there is one.
    void setKeyboardType(int type);
    void setReturnType(int type);
    void setMaxCount(int count);
    // Taken and ignored: the field is one line either way.
    void setMultLine(bool multiLine);

    // The tap area in the layer's own coordinates: a small layer's area
    // grows to the left and downwards.
    engine::Rect getRect() const;

    WuiTextFieldTTF* getTextField() const { return m_pTextField; }
    const engine::Point& getTouchPoint() const { return m_tTouchPoint; }
    int32_t getActive() const { return m_nActive; }
    float getShift() const { return m_fShift; }

  protected:
    std::string m_strClassName;
    engine::Node* m_pMoveNode = nullptr;     // retained
    engine::Point* m_pRestPosition = nullptr;  // owned
    WuiTextFieldTTF* m_pTextField = nullptr;  // a child; made by derived classes
    engine::Point m_tTouchPoint;
    int32_t m_nActive = 0;
    float m_fShift = 0;

  private:
    // The move node, or the field without one.
    engine::Node* movedNode() const;
    void putBack();
};
