// What a setting row reports when the player switches it, and the three
// reporters of the settings dialog: each writes and applies its own flag.
#pragma once

class IQorSettingInfoDelegate {
  public:
    virtual ~IQorSettingInfoDelegate() = default;
    virtual void open(bool on) = 0;
};

class qorSettingMusicDelegate : public IQorSettingInfoDelegate {
  public:
    void open(bool on) override;
};

class qorSettingEffectDelegate : public IQorSettingInfoDelegate {
  public:
    void open(bool on) override;
};

class qorSettingTsDelegate : public IQorSettingInfoDelegate {
  public:
    void open(bool on) override;
};
