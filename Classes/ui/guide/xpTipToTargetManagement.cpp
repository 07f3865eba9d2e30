/*
 * Owns the one marker prompt: the first call creates it and gives it the size of its picture, and
 * the node getter returns it only while show is on, null also when its creation failed.
 */
#include "ui/guide/xpTipToTargetManagement.h"

#include "ui/guide/xpTipTo.h"
#include "ui/klib/KTOVRA.h"

xpTipToTargetManagement* xpTipToTargetManagement::sharexpTipToTargetManagement() {
    static xpTipToTargetManagement s_manager;
    return &s_manager;
}

xpTipToTargetManagement::xpTipToTargetManagement() : m_pTargetTipTo(xpTipTo::create()) {
    if (m_pTargetTipTo == nullptr) return;
    m_pTargetTipTo->setType(xpTipTo::kMarkerType);
    m_pTargetTipTo->retain();
    m_pTargetTipTo->setContentSize(KTOVRA::getImageSize("ui/main/n_gongneng32.png"));
}

engine::Node* xpTipToTargetManagement::getTargetTipToNode() const {
    return m_cShow != 0 ? m_pTargetTipTo : nullptr;
}
