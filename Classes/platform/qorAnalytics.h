// The game's own analytics hook. It holds no plug-in (the reference is always
// null) and records nothing; statistics that reach the channel go through
// Analytics. Callers still name their events ("startgame", "level%02d",
// "channellogin", "entergame", "task%d").
#pragma once

#include <map>
#include <string>

namespace engine {
namespace channel {
class AnalyticsPlugin;
}
}  // namespace engine

class qorAnalytics {
  public:
    static qorAnalytics* sharedAnalytics();

    void init() {}
    engine::channel::AnalyticsPlugin* getProtocolAnalytics() const { return m_pAnalytics; }
    engine::channel::AnalyticsPlugin* getAnalyticsPlugin() const { return m_pAnalytics; }
    static void logEvent(const char* /*pEvent*/,
                         const std::map<std::string, std::string>* /*pParams*/ = nullptr) {}

  private:
    qorAnalytics() : m_pAnalytics(nullptr) {}

    engine::channel::AnalyticsPlugin* m_pAnalytics;
};
