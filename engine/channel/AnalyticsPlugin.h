// The channel's analytics plug-in: sessions, errors and events, all recorded.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {
namespace channel {

class Framework;

class AnalyticsPlugin {
  public:
    explicit AnalyticsPlugin(Framework& framework);

    void setDebugMode(bool debug);
    void startSession();
    void stopSession();
    void setSessionContinueMillis(int64_t millis);
    void setCaptureUncaughtException(bool capture);
    void logError(const std::string& errorId, const std::string& message);
    void logEvent(const std::string& eventId);
    void logEvent(const std::string& eventId, const std::map<std::string, std::string>& params);
    void logTimedEventBegin(const std::string& eventId);
    void logTimedEventEnd(const std::string& eventId);

  private:
    Framework& m_framework;
};

}  // namespace channel
}  // namespace engine
