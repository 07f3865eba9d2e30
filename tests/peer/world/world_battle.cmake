# The local world's battle: the files it downloads and the game server's answers to its
# requests. Defined from the top level so that it exists without the test programs too;
# where the library of the whole local world is defined, that library holds it instead.
if(TARGET local_world OR NOT TARGET test_support OR NOT TARGET game_test_server)
  return()
endif()
add_library(world_battle STATIC ${CMAKE_CURRENT_LIST_DIR}/WorldBattle.cpp ${CMAKE_CURRENT_LIST_DIR}/WorldRole.cpp)
target_include_directories(world_battle PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(world_battle PUBLIC test_support game_test_server)
