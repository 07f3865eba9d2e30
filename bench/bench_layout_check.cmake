# The layout check benchmark launches the core with the host's library.
if(TARGET bench_layout_check)
  target_link_libraries(bench_layout_check PRIVATE tovra_host_lib)
endif()
