// The register panel of the older account flow. So far only what the login
// screen uses: its owner and the back-button flag.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class CRegisterListener;

class CQAccountRegister : public qorUiTouchLayer {
  public:
    // hideBack 0 shows the back button; touches claimed.
    static CQAccountRegister* create(CRegisterListener* listener, int hideBack);
    CRegisterListener* getListener() const { return m_pListener; }
    int getHideBack() const { return m_nHideBack; }

  private:
    CQAccountRegister(CRegisterListener* listener, int hideBack) : m_pListener(listener), m_nHideBack(hideBack) {}
    CRegisterListener* m_pListener;  // not retained
    int m_nHideBack;
};
