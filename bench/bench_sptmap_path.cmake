# The path benchmark writes its map with the tests' map file writer.
if(TARGET bench_sptmap_path AND TARGET test_support)
  target_link_libraries(bench_sptmap_path PRIVATE test_support)
endif()
