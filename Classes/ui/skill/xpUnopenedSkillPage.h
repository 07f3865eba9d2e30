// The base of the skill window's pages whose features are not open yet: a
// red notice and nothing else. The page never enters the stage (its entering
// and leaving steps do nothing), so it is never registered for touches and
// its children never start; it is drawn all the same.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpUnopenedSkillPage : public qorUiTouchLayer {
  public:
    static constexpr const char* kNotice = "功能暂未开放";  // GBK

    // The notice label, once.
    void initComponent();

    void onEnter() override {}
    void onExit() override {}
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override { (void)touch; }
    void touchEnded(engine::Touch* touch) override { (void)touch; }
    void touchCancelled(engine::Touch* touch) override { (void)touch; }

  protected:
    xpUnopenedSkillPage() = default;
    // The page built (touch on without claiming, the notice); null, with the
    // page deleted, when it cannot be initialised; else autoreleased.
    template <typename T>
    static T* made(T* page) {
        if (!page->init()) {
            delete page;
            return nullptr;
        }
        page->setTouchEnabled(true, false);
        page->initComponent();
        page->autorelease();
        return page;
    }

  private:
    bool m_bBuilt = false;
};
