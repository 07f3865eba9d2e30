#include "ui/yongbing/xpYongBingKaPai.h"

#include "qor/base/qorGameMgr.h"

xpYongBingKaPai* xpYongBingKaPai::create() {
    xpYongBingKaPai* card = qorNewInitedLayer<xpYongBingKaPai>();
    if (card != nullptr) card->setContentSize(engine::Size(kWidth, kHeight));
    return card;
}
