// The detail and writing panel of a mail tab. So far only its mode: 0 shows
// one mail (or an empty reading panel), 1 an empty form for a new mail.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpMailContentNode : public qorUiTouchLayer {
  public:
    static xpMailContentNode* create();

    // The mode, and the shown mail forgotten.
    virtual void setContentToNull(int mode);
    int getMode() const { return m_nMode; }
    // True once setContentToNull emptied the panel and no mail was shown since.
    bool isEmpty() const { return m_bEmpty; }

  private:
    xpMailContentNode() = default;

    int m_nMode = 0;
    bool m_bEmpty = false;
};
