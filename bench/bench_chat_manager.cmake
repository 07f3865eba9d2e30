# The chat manager benchmark writes its lines with the tests' record writers.
if(TARGET bench_chat_manager AND TARGET test_support)
  target_link_libraries(bench_chat_manager PRIVATE test_support)
endif()
