# The K file benchmark sets up the engine and writes its expression files
# with the bench helper.
if(TARGET bench_klib_files AND TARGET bench_support)
  target_link_libraries(bench_klib_files PRIVATE bench_support)
endif()
