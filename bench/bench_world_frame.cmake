# The world frame benchmark sets up the engine, its map and image pack and
# enters the map scene with the bench helper.
if(TARGET bench_world_frame AND TARGET bench_support)
  target_link_libraries(bench_world_frame PRIVATE bench_support)
endif()
# It writes the other players' records with the tests' record writer and
# talks to the loopback game server.
if(TARGET bench_world_frame AND TARGET game_test_server)
  target_link_libraries(bench_world_frame PRIVATE game_test_server)
endif()
