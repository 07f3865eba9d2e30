// The shared object of reward and guide flags, created before the first screen.
#pragma once

class xpShareData {
  public:
    static xpShareData* shareXpShareData();

    xpShareData(const xpShareData&) = delete;
    xpShareData& operator=(const xpShareData&) = delete;

  private:
    xpShareData() = default;
};
