# The load benchmark writes its animation set and map with the tests' writers.
if(TARGET bench_sptani_load AND TARGET test_support)
  target_link_libraries(bench_sptani_load PRIVATE test_support)
endif()
