// The caption maker of the bitmap-font buttons: a label of its text in its font.
#pragma once

#include <string>

#include "ui/base/CQCommonClass.h"

class qorFntBtSpriteCreate : public ICQCommonSurTTFCreate {
  public:
    qorFntBtSpriteCreate(const char* fontFile, const char* text);
    engine::Node* createSurTTFNode() override;

  private:
    std::string m_strFontFile;
    std::string m_strText;
};
