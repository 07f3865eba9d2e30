# The loopback HTTP server that HTTP tests talk to (defined in tests/peer/http/http_test_server.cmake).
if(TARGET engine_tests)
  target_link_libraries(engine_tests PRIVATE http_test_server)
endif()
