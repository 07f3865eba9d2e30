# The first openings benchmark sets up the engine, connects to the loopback game server and
# enters the town with the bench helper.
if(TARGET bench_first_openings AND TARGET bench_support)
  target_link_libraries(bench_first_openings PRIVATE bench_support)
endif()
