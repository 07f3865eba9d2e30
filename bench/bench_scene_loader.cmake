# The map scene benchmark sets up the engine, its map and image pack and
# enters the scene with the bench helper.
if(TARGET bench_scene_loader AND TARGET bench_support)
  target_link_libraries(bench_scene_loader PRIVATE bench_support)
endif()
