// Feeds arbitrary bytes to the picture decoders: PNG (through Image) and the
// PVR reader with its zlib container.
#include <cstddef>
#include <cstdint>

#include "engine/texture/Image.h"
#include "engine/texture/TexturePVR.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        engine::Image image;
        if (image.initWithImageData(data, size)) {
            volatile const unsigned char* px = image.getData();
            (void)px[size_t(image.getWidth()) * size_t(image.getHeight()) * 4 - 1];
        }
    }
    {
        engine::TexturePVR pvr;
        pvr.initWithData(data, size);
    }
    return 0;
}
