/*
 * Keeps copies of the font path and the text, null becoming empty, and makes a new label per call.
 */
#include "ui/system/qorFntBtSpriteCreate.h"

#include "engine/label/BitmapFontLabel.h"

qorFntBtSpriteCreate::qorFntBtSpriteCreate(const char* fontFile, const char* text)
    : m_strFontFile(fontFile != nullptr ? fontFile : ""), m_strText(text != nullptr ? text : "") {}

engine::Node* qorFntBtSpriteCreate::createSurTTFNode() {
    return engine::BitmapFontLabel::create(m_strText.c_str(), m_strFontFile);
}
