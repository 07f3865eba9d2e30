# The loopback game server that network tests and the network benchmark talk to. Defined
# from the top level so that it exists whether or not the test programs are built.
add_library(game_test_server STATIC
  ${CMAKE_CURRENT_LIST_DIR}/GamePacketCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePacketReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePacketWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameTestRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameTestServer.cpp)
target_include_directories(game_test_server PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(game_test_server PUBLIC protocol Threads::Threads)
