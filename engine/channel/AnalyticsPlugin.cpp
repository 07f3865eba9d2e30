/*
 * Turns each analytics call into one line of text, written like the call itself with its
 * arguments, and passes it to the framework's record(). No session, event or setting is kept here,
 * so calls are accepted in any order and repeated ones are recorded again.
 */
#include "engine/channel/AnalyticsPlugin.h"

#include "engine/channel/Framework.h"
#include "engine/channel/Param.h"

namespace engine {
namespace channel {

AnalyticsPlugin::AnalyticsPlugin(Framework& framework) : m_framework(framework) {}

void AnalyticsPlugin::setDebugMode(bool debug) {
    // The std::string comes first because two plain character pointers cannot be joined with +.
    m_framework.record(std::string("analytics.setDebugMode(") + (debug ? "true" : "false") + ")");
}

void AnalyticsPlugin::startSession() {
    m_framework.record("analytics.startSession()");
}

void AnalyticsPlugin::stopSession() {
    m_framework.record("analytics.stopSession()");
}

void AnalyticsPlugin::setSessionContinueMillis(int64_t millis) {
    m_framework.record("analytics.setSessionContinueMillis(" + std::to_string(millis) + ")");
}

void AnalyticsPlugin::setCaptureUncaughtException(bool capture) {
    m_framework.record(std::string("analytics.setCaptureUncaughtException(") + (capture ? "true" : "false") +
                       ")");
}

void AnalyticsPlugin::logError(const std::string& errorId, const std::string& message) {
    // Arguments are joined as they are, without quotes or escapes, so a comma inside one looks
    // like a separator.
    m_framework.record("analytics.logError(" + errorId + ", " + message + ")");
}

void AnalyticsPlugin::logEvent(const std::string& eventId) {
    m_framework.record("analytics.logEvent(" + eventId + ")");
}

void AnalyticsPlugin::logEvent(const std::string& eventId, const std::map<std::string, std::string>& params) {
    m_framework.record("analytics.logEvent(" + eventId + ", " + describeMap(params) + ")");
}

// Takes no time and does not check for a matching end; the pair is just two records.
void AnalyticsPlugin::logTimedEventBegin(const std::string& eventId) {
    m_framework.record("analytics.logTimedEventBegin(" + eventId + ")");
}

void AnalyticsPlugin::logTimedEventEnd(const std::string& eventId) {
    m_framework.record("analytics.logTimedEventEnd(" + eventId + ")");
}

}  // namespace channel
}  // namespace engine
