// The "new function" popup: the function's picture and text, or for the
// equipment guides the item's name, and a button that closes it and calls
// its target back. Priority -128, swallowing every touch.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpGuideConditionDesc;

typedef void (engine::Object::*SEL_GuideCallback)();

class xpNewFunctionLayer : public qorUiTouchLayer {
  public:
    static constexpr int kContentTag = 1;
    static constexpr int kLabelTag = 2;
    static constexpr int kButtonTag = 3;

    // Width 460, height 305; target's selector runs when the popup is closed.
    static xpNewFunctionLayer* create(engine::Object* target, SEL_GuideCallback selector);
    ~xpNewFunctionLayer() override;

    virtual void initCommon(engine::Object* target, SEL_GuideCallback selector);
    // Rebuilds the content for the condition.
    virtual void setNewFunctionInfo(xpGuideConditionDesc* condition);
    virtual void onClose(engine::Object* sender);
    virtual int getGuideId() const { return m_nGuideId; }
    virtual void setGuideId(int guideId) { m_nGuideId = guideId; }
    virtual int getWidth() const { return m_nWidth; }
    virtual void setWidth(int width) { m_nWidth = width; }
    virtual int getHeight() const { return m_nHeight; }
    virtual void setHeight(int height) { m_nHeight = height; }
    virtual engine::Object* getTarget() const { return m_pTarget; }
    // Retains the new target, releases the old.
    virtual void setTarget(engine::Object* target);
    virtual SEL_GuideCallback getSelector() const { return m_pSelector; }
    virtual void setSelector(SEL_GuideCallback selector) { m_pSelector = selector; }

    bool touchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

  private:
    xpNewFunctionLayer(int width, int height) : m_nWidth(width), m_nHeight(height) {}

    int m_nGuideId = -1;
    int m_nWidth;
    int m_nHeight;
    engine::Object* m_pTarget = nullptr;  // retained
    SEL_GuideCallback m_pSelector = nullptr;
};
