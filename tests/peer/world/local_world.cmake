# The small local world (its files, its HTTP side and its game server) that the end-to-end
# tests start in-process, and the program tovra_world that serves it to a host. Defined
# from the top level so that both exist whether or not the test programs are built.
if(NOT TARGET test_support OR NOT TARGET game_test_server OR NOT TARGET res_test_server)
  return()
endif()
file(GLOB LOCAL_WORLD_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM LOCAL_WORLD_SOURCES ${CMAKE_CURRENT_LIST_DIR}/WorldMain.cpp)
add_library(local_world STATIC ${LOCAL_WORLD_SOURCES})
target_include_directories(local_world PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(local_world PUBLIC test_support game_test_server res_test_server)
# The first-recharge picture the world serves is the test fixtures' one.
target_compile_definitions(local_world PRIVATE TOVRA_WORLD_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")

add_executable(tovra_world ${CMAKE_CURRENT_LIST_DIR}/WorldMain.cpp)
target_compile_definitions(tovra_world PRIVATE TOVRA_DEFAULT_RESOURCES="${CMAKE_SOURCE_DIR}/Resources")
target_link_libraries(tovra_world PRIVATE local_world)
