# The chat flood benchmark sets the engine up with the game benchmarks' support
# and writes its lines and history batch with the tests' record writers.
if(TARGET bench_chat_flood AND TARGET bench_support)
  target_link_libraries(bench_chat_flood PRIVATE bench_support)
endif()
