# The loopback game server (defined in peer/game/game_test_server.cmake) for the game's
# tests, and its own tests.
if(TARGET game_tests AND TARGET game_test_server)
  target_link_libraries(game_tests PRIVATE game_test_server)
endif()
if(TARGET game_test_server)
  core_add_test_program(peer_tests DIRS peer/game_test LIBS game_test_server)
endif()
