// The daily random task panel; so far only its two statics that the task
// list and the task model use.
#pragma once

namespace TOVRA {
class Task;
}

class KRandomTask {
  public:
    // The role holds a random task and it is finished (state 3).
    static bool isRandomTaskFinish();
    // Opens the place where the task's first unmet goal is done: the arena,
    // automatic travel, the forging screen on its refine or strengthen tab,
    // the bag or the skill window, by the goal's kind. Nothing for a null
    // task, a task without an unmet goal or another kind.
    static void gotoTaskEnterance(TOVRA::Task* task);
};
