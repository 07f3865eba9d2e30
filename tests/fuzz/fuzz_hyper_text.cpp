// Lays out arbitrary bytes, as a server text could send them, with the
// colour-tag rich-text layer at small and ordinary widths. The first byte picks
// the width and the hang flag. Checks that the layout finishes, that every
// byte of the elements reaches a label but the newlines that end a line, and
// that the content size is sane. (A stray byte takes the three after it as one
// character, newlines included, so a label may hold one.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "ui/base/HTType.h"
#include "ui/base/qorHyperTextLayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 2048) return 0;
    static const int kWidths[] = {0, 1, 7, 40, 160, 408};
    const int width = kWidths[data[0] % 6];
    const bool hang = (data[0] & 0x80) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    qorHyperTextLayer* layer = qorHyperTextLayer::create(text.c_str(), width, "", 18, hang);
    size_t elementBytes = 0, newlines = 0, labelBytes = 0;
    engine::Array* elements = layer->getElements();
    for (unsigned int i = 0; i < elements->count(); ++i) {
        const std::string& s = static_cast<HTType*>(elements->objectAtIndex(i))->getString();
        elementBytes += s.size();
        for (char c : s) newlines += c == '\n';
    }
    engine::Array* labels = layer->getLabels();
    if (labels->count() != layer->getChildrenCount()) std::abort();
    for (unsigned int i = 0; i < labels->count(); ++i) {
        labelBytes +=
            std::string(static_cast<engine::TtfLabel*>(labels->objectAtIndex(i))->getString()).size();
    }
    if (labelBytes > elementBytes || elementBytes - labelBytes > newlines) std::abort();
    const engine::Size box = layer->getContentSize();
    if (!std::isfinite(box.width) || !std::isfinite(box.height) || box.width < 0 || box.height < 0)
        std::abort();

    layer->setTextColor(engine::Color3(255, 0, 0));
    layer->setText("<cff0000>done</c>");
    engine::PoolManager::drainMainPool();
    return 0;
}
