#include "qor/sptMap/qorAsyncDecodePng.h"

qorAsyncDecodePng* qorAsyncDecodePng::sharedAsyncDecodePng() {
    static qorAsyncDecodePng s_decoder;
    return &s_decoder;
}
