// The application's life-cycle hooks. run() calls applicationDidFinishLaunching
// once; the host fires the background and foreground hooks.
#pragma once

namespace engine {

class Application {
  public:
    Application();
    virtual ~Application();

    // The live application, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Calls applicationDidFinishLaunching the first time; returns its result (later calls: false).
    bool run();
    bool hasLaunched() const { return m_bLaunched; }

  private:
    bool m_bLaunched = false;
};

}  // namespace engine
