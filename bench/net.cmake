# The network round-trip benchmark talks to the loopback game server.
if(TARGET bench_net_roundtrip AND TARGET game_test_server)
  target_link_libraries(bench_net_roundtrip PRIVATE game_test_server)
endif()
