// A button widget of a widget-tree layout made into a menu item with the
// common button look.
#pragma once

#include "engine/base/Callback.h"

namespace engine {
class MenuItem;
}
class KSpineJson;

namespace KTOVRA {

// The "normalData" picture for every state, the "text" caption in the bitmap
// font beside a "disabledData" picture in a "fnt_font" folder or else in the
// Chinese font ("fontSize", 16; the text colour keys); without a picture a
// label item; null for a widget without options or with neither picture nor
// caption. The widget's common options are applied to the item.
engine::MenuItem* createButtonForKCCLayout(const KSpineJson& widget, const engine::ObjectCallback& callback);

}  // namespace KTOVRA
