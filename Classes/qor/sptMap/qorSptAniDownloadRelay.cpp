#include "qor/sptMap/qorSptAniDownloadRelay.h"

qorSptAniDownloadRelay* qorSptAniDownloadRelay::create(engine::Object* owner, SEL_SptAniDownLoadFunc selector) {
    auto* relay = new qorSptAniDownloadRelay(owner, selector);
    relay->autorelease();
    return relay;
}

void qorSptAniDownloadRelay::onDownloaded(int userData) {
    engine::Object* owner = m_pOwner;
    if (owner == nullptr || m_pSelector == nullptr) return;
    retain();  // the owner may let go of its relay in the call
    (owner->*m_pSelector)(userData);
    release();
}
