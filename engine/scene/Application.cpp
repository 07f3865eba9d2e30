/*
 * Keeps one process-wide pointer to the live application, set on construction and cleared on
 * destruction, and lets run() launch it once.
 */
#include "engine/scene/Application.h"

#include "engine/base/Assert.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    ENGINE_ASSERT(g_application == nullptr);
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}

bool Application::run() {
    if (m_bLaunched) return false;
    // Set before the hook runs, so a nested run() returns false and a failed launch is not
    // retried.
    m_bLaunched = true;
    return applicationDidFinishLaunching();
}

}  // namespace engine
