// The statistics wrapper: sessions, errors and events forwarded to the
// channel's analytics plug-in; every operation does nothing without one.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class Analytics {
  public:
    // Made on first use; the constructor switches the plug-in into debug mode
    // (non-release builds) when one is loaded.
    static Analytics* getInstance();
    static void purge();
    virtual ~Analytics() {}

    void startSession();
    void stopSession();
    void setSessionContinueMillis(int32_t nMillis);
    // Always switches capturing on.
    void setCaptureUncaughtException(bool bCapture);
    void logError(const char* pErrorId, const char* pMessage);
    void logEvent(const char* pEventId);
    void logEvent(const char* pEventId, const std::map<std::string, std::string>& mParams);
    void logTimedEventBegin(const char* pEventId);
    void logTimedEventEnd(const char* pEventId);

  private:
    Analytics();
};
