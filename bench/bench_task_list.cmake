# The task list benchmark writes its tasks with the tests' record writers.
if(TARGET bench_task_list AND TARGET test_support)
  target_link_libraries(bench_task_list PRIVATE test_support)
endif()
