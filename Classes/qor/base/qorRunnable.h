// The body of a qorThread: run() is called once on the new thread and
// returns when the body's own loop ends.
#pragma once

class qorRunnable {
  public:
    virtual ~qorRunnable() {}
    virtual void run() = 0;
};
