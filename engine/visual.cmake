# Image decoding and saving (libpng), text measuring and drawing (FreeType)
# and the image pack's zlib container for the texture, label and software
# renderer parts of the engine.
target_link_libraries(engine PUBLIC PNG::PNG Freetype::Freetype ZLIB::ZLIB PkgConfig::DEFLATE)
if(ISAL_FOUND)
  target_link_libraries(engine PRIVATE PkgConfig::ISAL)
  target_compile_definitions(engine PRIVATE CORE_HAVE_ISAL=1)
endif()
