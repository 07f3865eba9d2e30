# The loopback HTTP server that HTTP tests talk to.
add_library(http_test_server STATIC ${CMAKE_CURRENT_SOURCE_DIR}/peer/http/HttpTestServer.cpp)
target_include_directories(http_test_server PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(http_test_server PUBLIC Threads::Threads)
if(TARGET engine_tests)
  target_link_libraries(engine_tests PRIVATE http_test_server)
endif()
