# The battle round benchmark writes its battle records, map and image pack with the tests' writers.
if(TARGET bench_battle_round AND TARGET test_support)
  target_link_libraries(bench_battle_round PRIVATE test_support)
endif()
