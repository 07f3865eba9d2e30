/*
 * Stacks three children in drawing order: the optional background, the label that shows the text,
 * then the platform edit box that takes the typing. Each textChanged callback copies the typed
 * text into the label, and getInputString reads it back from there, not from the edit box. The
 * label and the edit box may fail to be created, so the code here checks both for null before
 * using them.
 */
#include "ui/base/qorEditbox.h"

#include "engine/label/TtfLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorUtil.h"

qorEditbox* qorEditbox::create(const engine::Size& size, engine::NineSliceSprite* background,
                               engine::NineSliceSprite* background2, engine::NineSliceSprite* background3) {
    (void)background2;
    (void)background3;
    qorEditbox* box = new qorEditbox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    if (background != nullptr) {
        background->setPreferredSize(size);
        background->setAnchorPoint(engine::Point(0, 0));
        box->addChild(background);
    }
    box->m_pLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 32, size,
                                             engine::TextAlignment::Left, engine::VerticalTextAlignment::Center);
    if (box->m_pLabel != nullptr) {
        // Retained besides being a child, so the pointer stays valid until the destructor even if
        // the child is removed.
        box->m_pLabel->retain();
        box->addChild(box->m_pLabel);
    }
    box->m_pEditBox = engine::EditBox::create(size, engine::NineSliceSprite::create("ui/common/qorblank.png"));
    if (box->m_pEditBox != nullptr) {
        box->m_pEditBox->retain();
        box->m_pEditBox->setAnchorPoint(engine::Point(0, 0));
        box->m_pEditBox->setDelegate(box);
        box->addChild(box->m_pEditBox);
    }
    box->autorelease();
    return box;
}

qorEditbox::~qorEditbox() {
    if (m_pEditBox != nullptr) {
        // Unhooked before the release: an edit box still held elsewhere would otherwise call back
        // into a destroyed object.
        m_pEditBox->setDelegate(nullptr);
        m_pEditBox->release();
    }
    if (m_pLabel != nullptr) m_pLabel->release();
}

void qorEditbox::textChanged(engine::EditBox* box, const std::string& text) {
    (void)box;
    if (m_pLabel != nullptr) m_pLabel->setString(text.c_str());
}

void qorEditbox::returned(engine::EditBox* box) {
    (void)box;
}

std::string qorEditbox::getInputString() const {
    return m_pLabel != nullptr ? std::string(m_pLabel->getString()) : std::string();
}
