# The animated figures benchmark writes its animation set with the fixture writers.
if(TARGET bench_sptani_figures AND TARGET test_support)
  target_link_libraries(bench_sptani_figures PRIVATE test_support)
endif()
