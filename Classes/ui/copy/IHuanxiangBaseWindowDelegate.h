// What an illusion copy window asks of its owner when its close or back button
// is pressed; the window's tag (0 the chapter window, 1 the grade window) says which.
#pragma once

class IHuanxiangBaseWindowDelegate {
  public:
    virtual ~IHuanxiangBaseWindowDelegate() = default;
    virtual void onClose(int windowTag) = 0;
    virtual void onBack(int windowTag) = 0;
};
