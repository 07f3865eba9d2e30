// What the illusion copy roulette tells the window that shows it: the index
// that each step highlights.
#pragma once

class IhuanxiangSaiziMove {
  public:
    virtual ~IhuanxiangSaiziMove() = default;
    virtual void saizeSetCurSel(int index) = 0;
};
