# The map scene benchmark writes its map and image pack with the tests' writers.
if(TARGET bench_scene_loader AND TARGET test_support)
  target_link_libraries(bench_scene_loader PRIVATE test_support)
endif()
