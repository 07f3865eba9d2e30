// The caption maker of a button: a bitmap-font label of its caption.
#pragma once

#include <string>

#include "ui/base/CQCommonClass.h"

class qorFntBtSpriteCreate : public ICQCommonSurTTFCreate {
  public:
    qorFntBtSpriteCreate(const char* caption, const char* fontFile);

    // A new label each call; null when the font does not load.
    engine::Node* createSurTTFNode() override;

  private:
    std::string m_strCaption;
    std::string m_strFontFile;
};
