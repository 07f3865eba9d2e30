# The loopback HTTP servers: the plain one the HTTP tests talk to, and its resource side
# (DNS document, batched file replies) that the resource download manager's tests and the
# local world use. Defined from the top level so that they exist whether or not the test
# programs are built.
add_library(http_test_server STATIC ${CMAKE_CURRENT_LIST_DIR}/HttpTestServer.cpp)
target_include_directories(http_test_server PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(http_test_server PUBLIC Threads::Threads)

add_library(res_test_server STATIC ${CMAKE_CURRENT_LIST_DIR}/ResourceTestServer.cpp)
target_include_directories(res_test_server PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(res_test_server PUBLIC http_test_server ZLIB::ZLIB)
