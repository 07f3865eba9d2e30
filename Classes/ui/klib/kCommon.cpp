/*
 * Creates the shared popups and puts them on stage: the menu and the dialog on the game's shared
 * root layer, the toasts on the parent given by the caller. A popup that cannot be created is
 * skipped.
 */
#include "ui/klib/kCommon.h"

#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/kComPlayerInfoMenu.h"
#include "ui/klib/kPropertyChangedToast.h"

const char* const kCommon::kToastLineImage = "ui/kuang/ui_kuang25.png";

kComPlayerInfoMenu* kCommon::createPlayerInfoMenu(int playerId, const std::string& name, engine::Point* at) {
    kComPlayerInfoMenu* menu = kComPlayerInfoMenu::create(playerId, name);
    if (menu == nullptr) return nullptr;
    // Without a point or a root layer the menu is returned with no parent; create left it
    // autoreleased, so the caller has to add or retain it.
    if (at != nullptr) {
        if (qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer()) {
            root->addChild(menu, kPopupZ);
            menu->setPosition(*at);
        }
    }
    return menu;
}

void kCommon::popupPropertyChangedToast(std::vector<std::string>* texts, engine::Node* parent,
                                        std::vector<float>* delays) {
    if (texts == nullptr || parent == nullptr) return;
    if (delays != nullptr && delays->size() != texts->size()) return;
    const float lineHeight = KTOVRA::getImageSize(kToastLineImage).height;
    const engine::Size& size = parent->getContentSize();
    float y = static_cast<float>(static_cast<int>(size.height / 2));
    for (size_t i = 0; i < texts->size(); ++i) {
        kPropertyChangedToast* toast = kPropertyChangedToast::create((*texts)[i].c_str());
        // A skipped text takes no line, so the next one moves up into its place.
        if (toast == nullptr) continue;
        // Set before addChild, because the toast reads its delay in onEnter.
        if (delays != nullptr) toast->setDelay((*delays)[i]);
        parent->addChild(toast);
        toast->setPosition(size.width / 2, y);
        // Cut to whole units: a parent 640 high and lines of 40 give 320, 280, 240.
        y = static_cast<float>(static_cast<int>(y - lineHeight));
    }
}

void kCommon::popupBuyFatigueDlg(const kComFatigueDlg::ResultCallback& callback) {
    if (kComFatigueDlg::mIsPopuped) return;
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root == nullptr) return;
    // Creating the dialog already sends the price request, so the checks for an open dialog and a
    // root layer come first.
    kComFatigueDlg* dialog = kComFatigueDlg::create();
    if (dialog == nullptr) return;
    dialog->setTarget(callback);
    const engine::Size& size = root->getContentSize();
    dialog->setPosition(size.width / 2, size.height / 2);
    root->addChild(dialog);
}
