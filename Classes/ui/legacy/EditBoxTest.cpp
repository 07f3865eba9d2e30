/*
 * Builds a form of three edit boxes in the constructor and serves as the delegate of those boxes.
 * The begin, end and change events go to the legacylog helpers, while returned compares the box
 * with the stored pointers to choose the label's text. A box that could not be made leaves its
 * pointer null, and the remaining setup works around it.
 */
#include "ui/legacy/EditBoxTest.h"

#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/legacy/TestOtherLayer.h"

EditBoxTest* EditBoxTest::create() {
    return qorNewBuiltLayer<EditBoxTest>();
}

EditBoxTest::EditBoxTest() {
    // There is no init override here, so the constructor runs the base init itself, before it adds
    // children.
    engine::Layer::init();
    const engine::Point origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    m_pReturnLabel = engine::TtfLabel::create("No edit control return!", qorUtil::getFontNameChinese(), 30);
    m_pReturnLabel->setPosition(engine::Point(origin.x + visible.width / 2, origin.y + visible.height - 50));
    addChild(m_pReturnLabel);

    engine::MenuItemLabel* back = engine::MenuItemLabel::create(
        engine::TtfLabel::create("Back", qorUtil::getFontNameChinese(), 30), engine::ObjectCallback(this, &EditBoxTest::toExtensionsMainLayer));
    // The layer stands 10 right of the window's origin: the item keeps clear of the window's right edge.
    back->setPosition(engine::Point(origin.x + visible.width - 70, origin.y + 25));
    engine::Menu* menu = engine::Menu::createWithItem(back);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);

    const engine::Size size(visible.width - 100, 60);
    // A row holds the address of the member to fill, so one loop can create the boxes and store
    // them. heightShare is a fraction of the visible height: with 640 visible, the boxes stand
    // 480, 320 and 160 above the origin.
    const struct {
        const char* background;
        const char* placeholder;
        float heightShare;
        engine::EditBox** box;
    } boxes[] = {
        {"extensions/green_edit.png", "Name:", 0.75f, &m_pName},
        {"extensions/orange_edit.png", "Password:", 0.5f, &m_pPassword},
        {"extensions/yellow_edit.png", "Email:", 0.25f, &m_pEmail},
    };
    for (const auto& entry : boxes) {
        engine::NineSliceSprite* background = engine::NineSliceSprite::create(entry.background);
        engine::EditBox* box = background != nullptr ? engine::EditBox::create(size, background) : nullptr;
        // Skipping keeps the member null and lets the other boxes be built, hence the null tests
        // after the loop.
        if (box == nullptr) continue;
        box->setPosition(engine::Point(origin.x + visible.width / 2, origin.y + visible.height * entry.heightShare));
        box->setPlaceHolder(entry.placeholder);
        box->setDelegate(this);
        addChild(box);
        *entry.box = box;
    }
    if (m_pName != nullptr) m_pName->setMaxLength(8);
    if (m_pPassword != nullptr) {
        m_pPassword->setMaxLength(6);
        m_pPassword->setInputFlag(engine::EditBox::kInputFlagPassword);
    }
    if (m_pEmail != nullptr) m_pEmail->setInputMode(engine::EditBox::kInputModeEmailAddress);
    // Shifts the whole form at once. With a visible width of 960 and origin 0, the back item at x
    // 890 in the layer appears at 900.
    setPosition(engine::Point(10, 20));
}

void EditBoxTest::editingDidBegin(engine::EditBox* box) {
    legacylog::editBoxBegan(box);
}

void EditBoxTest::editingDidEnd(engine::EditBox* box) {
    legacylog::editBoxEnded(box);
}

void EditBoxTest::textChanged(engine::EditBox* box, const std::string& text) {
    legacylog::editBoxTextChanged(box, text);
}

void EditBoxTest::returned(engine::EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<void*>(box));
    // Boxes are told apart by address, and an unknown one leaves the label as it was.
    if (box == m_pName) {
        m_pReturnLabel->setString("Name EditBox return !");
    } else if (box == m_pPassword) {
        m_pReturnLabel->setString("Password EditBox return !");
    } else if (box == m_pEmail) {
        m_pReturnLabel->setString("Email EditBox return !");
    }
}
