# The scene layer benchmark writes its map with the tests' map file writer.
if(TARGET bench_scene_layer AND TARGET test_support)
  target_link_libraries(bench_scene_layer PRIVATE test_support)
endif()
