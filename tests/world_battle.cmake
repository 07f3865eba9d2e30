# The local world's battle played on the battle screen, in the game's test program, while
# the battle is a library of its own (the local world's tests take it in otherwise).
if(TARGET game_tests AND TARGET world_battle)
  file(GLOB WORLD_BATTLE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/peer/world_test/*.cpp)
  target_sources(game_tests PRIVATE ${WORLD_BATTLE_TEST_SOURCES})
  target_link_libraries(game_tests PRIVATE world_battle)
endif()
