// What the channel plug-ins report to: the user plug-in's action results,
// the payment plug-ins' pay results and the push plug-in's action results.
// They are called on the thread that reports (a plug-in's own thread).
#pragma once

#include <map>
#include <string>

namespace engine {
namespace channel {

class UserPlugin;
class PushPlugin;

class UserActionListener {
  public:
    virtual ~UserActionListener() = default;
    virtual void onActionResult(UserPlugin* plugin, int code, const std::string& message) = 0;
};

class PayResultListener {
  public:
    virtual ~PayResultListener() = default;
    virtual void onPayResult(int code, const std::string& message,
                             const std::map<std::string, std::string>& productInfo) = 0;
};

class PushActionListener {
  public:
    virtual ~PushActionListener() = default;
    virtual void onActionResult(PushPlugin* plugin, int code, const std::string& message) = 0;
};

}  // namespace channel
}  // namespace engine
