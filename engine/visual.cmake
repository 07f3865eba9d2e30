# Image decoding and saving (libpng) and text measuring and drawing (FreeType)
# for the texture, label and software renderer parts of the engine.
target_link_libraries(engine PUBLIC PNG::PNG Freetype::Freetype)
