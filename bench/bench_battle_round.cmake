# The battle round benchmark writes its battle records with the tests' writers
# and sets up the engine, its map and image pack with the bench helper.
if(TARGET bench_battle_round AND TARGET bench_support)
  target_link_libraries(bench_battle_round PRIVATE bench_support)
endif()
