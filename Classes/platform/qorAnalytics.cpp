#include "platform/qorAnalytics.h"

qorAnalytics* qorAnalytics::sharedAnalytics() {
    static qorAnalytics s_analytics;
    return &s_analytics;
}
