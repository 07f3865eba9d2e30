// Openers of the popups several screens share: the player action menu, a
// column of property toasts and the buy-fatigue dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "ui/klib/kComFatigueDlg.h"

namespace engine {
class Node;
}
class kComPlayerInfoMenu;

class kCommon {
  public:
    static constexpr int kPopupZ = 5;
    static const char* const kToastLineImage;

    // Null for a negative id or a failed creation; with a point the menu is
    // added to the shared root layer at z 5, centred on it.
    static kComPlayerInfoMenu* createPlayerInfoMenu(int playerId, const std::string& name, engine::Point* at);
    // One toast per text in a column from the parent's centre down; nothing
    // for a null list or parent, or delays whose count differs from the texts'.
    static void popupPropertyChangedToast(std::vector<std::string>* texts, engine::Node* parent,
                                          std::vector<float>* delays);
    // Nothing while a fatigue dialog is shown; else one centred on the shared root layer.
    static void popupBuyFatigueDlg(const kComFatigueDlg::ResultCallback& callback);
};
