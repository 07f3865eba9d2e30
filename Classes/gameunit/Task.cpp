#include "gameunit/Task.h"

namespace TOVRA {

Task* Task::create() {
    Task* task = new Task();
    task->autorelease();
    return task;
}

}  // namespace TOVRA
