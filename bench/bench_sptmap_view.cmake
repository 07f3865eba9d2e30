# The map view benchmark writes its map and image pack with the tests' writers.
if(TARGET bench_sptmap_view AND TARGET test_support)
  target_link_libraries(bench_sptmap_view PRIVATE test_support)
endif()
