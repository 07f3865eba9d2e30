// What an animation download calls back in place of its owner. The download
// keeps its target until it ends (the description, then the parts), so an
// owner that holds the player would never be freed while it waits; the owner
// gives the download this relay instead and forgets it when it goes or stops
// waiting, and the download's answer then reaches nobody.
#pragma once

#include "engine/base/Object.h"
#include "qor/sptMap/qorSptAniDownLoad.h"

class qorSptAniDownloadRelay : public engine::Object {
  public:
    // Autoreleased; the owner is not retained.
    template <typename T>
    static qorSptAniDownloadRelay* create(T* owner, void (T::*fn)(int)) {
        return create(owner, sptanidownloadfunc_selector(fn));
    }
    static qorSptAniDownloadRelay* create(engine::Object* owner, SEL_SptAniDownLoadFunc selector);

    // No answer reaches the owner from now on.
    void forget() { m_pOwner = nullptr; }
    // Passes the answer on while the owner is remembered.
    void onDownloaded(int userData);

    // The selector to give the download with this relay as its target.
    static SEL_SptAniDownLoadFunc selector() { return sptanidownloadfunc_selector(&qorSptAniDownloadRelay::onDownloaded); }

  private:
    qorSptAniDownloadRelay(engine::Object* owner, SEL_SptAniDownLoadFunc selector)
        : m_pOwner(owner), m_pSelector(selector) {}

    engine::Object* m_pOwner;  // not retained; cleared by forget
    SEL_SptAniDownLoadFunc m_pSelector;
};
