/*
 * Shows one button whose tap sets a flag that update acts on later. Rebuilding there, not in the
 * callback, avoids removing the button while its own tap is being handled.
 */
#include "ui/legacy/SearchTaskBtn.h"

#include "qor/base/qorGameMgr.h"
#include "ui/base/qorUiButton.h"

namespace {

const char* const kImage = "mainscene/ui/taskPath.png";
const engine::Point kPosition(894, 579);

}  // namespace

SearchTaskBtn* SearchTaskBtn::create() {
    return qorNewInitedLayer<SearchTaskBtn>();
}

bool SearchTaskBtn::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    return buildButton();
}

bool SearchTaskBtn::buildButton() {
    m_pButton = qorUiButton::create(kImage, kImage, nullptr,
                                    engine::ObjectCallback(this, &SearchTaskBtn::menuSearchCallback));
    if (m_pButton == nullptr) return false;
    m_pButton->setPosition(kPosition);
    addChild(m_pButton);
    return true;
}

void SearchTaskBtn::menuSearchCallback(engine::Object* /*sender*/) {
    // This is a toggle, so a second tap before the next update withdraws the request.
    m_bRebuild = !m_bRebuild;
}

void SearchTaskBtn::update(float /*dt*/) {
    if (!m_bRebuild) return;
    removeAllChildrenWithCleanup(true);
    m_pButton = nullptr;
    // If this fails, getButton returns null and no retry follows.
    buildButton();
    m_bRebuild = false;
}
