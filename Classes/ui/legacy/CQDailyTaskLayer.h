// The daily-task button of the older heads-up design: a picture with a count
// plate whose label shows a number, and a touch handler of its owner.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
class TtfLabel;
}  // namespace engine

// The owner's handler, given the touched item.
typedef void (engine::Object::*SEL_DailyTaskHandler)(engine::Object*);

class CQDailyTaskLayer : public qorUiTouchLayer {
  public:
    static CQDailyTaskLayer* create();
    bool init() override;

    // Not retained.
    void setMenuHandler(engine::Object* target, SEL_DailyTaskHandler handler) {
        m_pTarget = target;
        m_pfnHandler = handler;
    }
    void onMenuHandle(engine::Object* item);
    void setMsgCount(int count);
    engine::TtfLabel* getCountLabel() const { return m_pCountLabel; }

    CQDailyTaskLayer() = default;

  private:
    engine::TtfLabel* m_pCountLabel = nullptr;  // a child of the plate
    engine::Object* m_pTarget = nullptr;
    SEL_DailyTaskHandler m_pfnHandler = nullptr;
};
