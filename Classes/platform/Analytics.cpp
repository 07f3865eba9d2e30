/*
 * Forwards session, error and event calls to the analytics plug-in of the channel framework. The
 * plug-in is looked up again on each call and not cached, so a call made while none is loaded is
 * dropped, and a plug-in loaded later is used from the next call on. Ids and messages pass through
 * text(), which turns null into an empty string.
 */
#include "platform/Analytics.h"

#include "engine/channel/AnalyticsPlugin.h"
#include "engine/channel/Framework.h"
#include "platform/BuildConfig.h"

namespace {

engine::channel::AnalyticsPlugin* analyticsPlugin() {
    return engine::channel::Framework::getInstance().analyticsPlugin();
}

const char* text(const char* pText) {
    return pText != nullptr ? pText : "";
}

}  // namespace

static Analytics* s_pAnalytics = nullptr;

// Takes no lock, so first use must not happen on two threads at once.
Analytics* Analytics::getInstance() {
    if (s_pAnalytics == nullptr) {
        s_pAnalytics = new Analytics();
    }
    return s_pAnalytics;
}

// Pointers kept from getInstance() are invalid afterwards; the next getInstance() makes a new
// object and runs the constructor's debug setting again.
void Analytics::purge() {
    delete s_pAnalytics;
    s_pAnalytics = nullptr;
}

// Debug mode is set here alone: a plug-in loaded after the object was made is not switched by this
// class.
Analytics::Analytics() {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        if (!BuildConfig::isReleaseBuild()) {
            pPlugin->setDebugMode(true);
        }
    }
}

void Analytics::startSession() {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->startSession();
    }
}

void Analytics::stopSession() {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->stopSession();
    }
}

void Analytics::setSessionContinueMillis(int32_t nMillis) {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->setSessionContinueMillis(nMillis);
    }
}

void Analytics::setCaptureUncaughtException(bool /*bCapture*/) {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->setCaptureUncaughtException(true);
    }
}

void Analytics::logError(const char* pErrorId, const char* pMessage) {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->logError(text(pErrorId), text(pMessage));
    }
}

void Analytics::logEvent(const char* pEventId) {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->logEvent(text(pEventId));
    }
}

void Analytics::logEvent(const char* pEventId, const std::map<std::string, std::string>& mParams) {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->logEvent(text(pEventId), mParams);
    }
}

void Analytics::logTimedEventBegin(const char* pEventId) {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->logTimedEventBegin(text(pEventId));
    }
}

void Analytics::logTimedEventEnd(const char* pEventId) {
    if (engine::channel::AnalyticsPlugin* pPlugin = analyticsPlugin()) {
        pPlugin->logTimedEventEnd(text(pEventId));
    }
}
