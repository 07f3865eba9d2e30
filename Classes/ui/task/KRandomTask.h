// The daily random task panel; so far only the entry that opens the place of
// a task's first unmet goal, which records the task it is given.
#pragma once

namespace TOVRA {
class Task;
}

class KRandomTask {
  public:
    // Opens the place where the task's first unmet goal is done.
    static void gotoTaskEnterance(TOVRA::Task* task);
    // The task of the last call (retained) and the number of calls.
    static TOVRA::Task* getLastEnteranceTask() { return s_pLastTask; }
    static int getEnteranceCount() { return s_nCount; }
    static void resetEnterance();

  private:
    static TOVRA::Task* s_pLastTask;
    static int s_nCount;
};
