# The resource side of the loopback HTTP server (DNS document, batched file
# replies), which the resource download manager's tests talk to.
add_library(res_test_server STATIC ${CMAKE_CURRENT_SOURCE_DIR}/peer/http/ResourceTestServer.cpp)
target_include_directories(res_test_server PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(res_test_server PUBLIC http_test_server ZLIB::ZLIB)
if(TARGET game_tests)
  target_link_libraries(game_tests PRIVATE res_test_server)
endif()
