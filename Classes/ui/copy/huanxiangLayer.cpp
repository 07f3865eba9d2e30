#include "ui/copy/huanxiangLayer.h"

int huanxiangLayer::s_nBackToEndCount = 0;
int huanxiangLayer::s_nBackToChoseCopyCount = 0;

void huanxiangLayer::backToEnd() {
    ++s_nBackToEndCount;
}

void huanxiangLayer::backToChoseCopy() {
    ++s_nBackToChoseCopyCount;
}
