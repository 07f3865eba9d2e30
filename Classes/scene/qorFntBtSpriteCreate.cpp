/*
 * Keeps copies of a caption and a font file name, with null stored as empty, and makes a label
 * from them on request.
 */
#include "scene/qorFntBtSpriteCreate.h"

#include "engine/label/BitmapFontLabel.h"

qorFntBtSpriteCreate::qorFntBtSpriteCreate(const char* caption, const char* fontFile)
    : m_strCaption(caption != nullptr ? caption : ""), m_strFontFile(fontFile != nullptr ? fontFile : "") {}

engine::Node* qorFntBtSpriteCreate::createSurTTFNode() {
    return engine::BitmapFontLabel::create(m_strCaption.c_str(), m_strFontFile);
}
