# The resource side of the loopback HTTP server (DNS document, batched file replies), which
# the resource download manager's tests talk to (defined in tests/peer/http/http_test_server.cmake).
if(TARGET game_tests)
  target_link_libraries(game_tests PRIVATE res_test_server)
endif()
