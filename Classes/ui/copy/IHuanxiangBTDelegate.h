// The buttons of the illusion copy windows. onClickDown reads the pressed
// item's tag (0 to 8, in the order of the operations below) and calls that
// button's operation with the window's tag.
#pragma once

namespace engine {
class Object;
}

class IHuanxiangBTDelegate {
  public:
    virtual ~IHuanxiangBTDelegate() = default;
    virtual void onClickDown(engine::Object* item, int windowTag) = 0;
    virtual void onClickDown_XUKONGBAOWU(int windowTag) = 0;
    virtual void onClickDown_ENTER(int windowTag) = 0;
    virtual void onClickDown_HELP(int windowTag) = 0;
    virtual void onClickDown_BAOXIAN(int windowTag) = 0;
    virtual void onClickDown_YINCANFUBENG(int windowTag) = 0;
    virtual void onClickDown_SHIGUANGFENGXI(int windowTag) = 0;
    virtual void onClickDown_SHIKONGSAIZI(int windowTag) = 0;
    virtual void onClickDown_FUHUO(int windowTag) = 0;
    virtual void onClickDown_JIESHUTIAOZHAN(int windowTag) = 0;
};
