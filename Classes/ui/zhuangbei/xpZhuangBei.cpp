#include "ui/zhuangbei/xpZhuangBei.h"

xpZhuangBei* xpZhuangBei::create() {
    xpZhuangBei* layer = new xpZhuangBei();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void xpZhuangBei::OpenTargetPanel(int tab, int catalogueId) {
    m_nOpenedTab = tab;
    m_nOpenedCatalogueId = catalogueId;
}
