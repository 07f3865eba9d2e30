# The render benchmark composites the same quads with pixman as a yardstick.
if(TARGET bench_engine_render)
  pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
  target_link_libraries(bench_engine_render PRIVATE PkgConfig::PIXMAN)
endif()
