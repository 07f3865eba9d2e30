// What the channel driver forwards to: the user plug-in's action results and
// the payment results.
#pragma once

#include <map>
#include <string>

namespace engine {
namespace channel {
class UserPlugin;
}
}  // namespace engine

class IPluginCallback {
  public:
    virtual ~IPluginCallback() {}
    virtual void onSdkCallback(engine::channel::UserPlugin* pPlugin, int nCode,
                               const std::string& strMsg) = 0;
    virtual void onPayCallback(int nCode, const std::string& strMsg,
                               std::map<std::string, std::string> mProductInfo) = 0;
};
