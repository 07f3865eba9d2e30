// The packaged build settings "setting.plist": release or test build, DNS
// addresses, debug display, tutorial switch and the device model.
#pragma once

namespace engine {
class Dictionary;
}

class qorSetting {
  public:
    // The one instance; reads the file on first use.
    static qorSetting* sharedQorSetting();

    // The value's characters (owned by the settings); "" when there is no
    // file, no such key or a value that is not a text.
    const char* getValue(const char* key) const;
    // 0 android, 1 iphone, 2 ipad (from "model"); 0 without a file.
    virtual int getPhoneType() const { return m_nPhoneType; }

    // Reads the settings of the given resource name (tests use their own).
    explicit qorSetting(const char* fileName = "setting.plist");
    virtual ~qorSetting();
    qorSetting(const qorSetting&) = delete;
    qorSetting& operator=(const qorSetting&) = delete;

  private:
    engine::Dictionary* m_pDict = nullptr;
    int m_nPhoneType = 0;
};
