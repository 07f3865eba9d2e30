# The local world's battle: the files it downloads and the game server's answers to its
# requests. Defined from the top level so that it exists without the test programs too.
if(TARGET test_support AND TARGET game_test_server)
  add_library(world_battle STATIC ${CMAKE_CURRENT_LIST_DIR}/WorldBattle.cpp)
  target_include_directories(world_battle PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
  target_link_libraries(world_battle PUBLIC test_support game_test_server)
endif()
