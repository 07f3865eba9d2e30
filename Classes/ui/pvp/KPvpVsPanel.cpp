#include "ui/pvp/KPvpVsPanel.h"

KPvpVsPanel::KPvpVsPanel() : m_arrReviewData(0) {}
