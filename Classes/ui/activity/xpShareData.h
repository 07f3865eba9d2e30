// The shared object of reward and guide flags, created before the first screen.
#pragma once

class xpShareData {
  public:
    static xpShareData* shareXpShareData();

    // The level-up display is showing.
    bool getLevelShow() const { return m_bLevelShow; }
    void setLevelShow(bool showing) { m_bLevelShow = showing; }

    xpShareData(const xpShareData&) = delete;
    xpShareData& operator=(const xpShareData&) = delete;

  private:
    xpShareData() = default;

    bool m_bLevelShow = false;
};
