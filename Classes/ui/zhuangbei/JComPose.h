// The compose page of the forging screen (tab 3) and the item-change applier
// the forging screens share. So far the page is an empty layer; the applier
// is whole.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class OPERATION_GetItem;

class JComPose : public qorUiTouchLayer {
  public:
    // An empty page, autoreleased; null when the layer's init fails.
    static JComPose* create();

    // Applies the item message to the role, element by element in the order
    // they came: attributes (1), new bag items (2), removals (3), counts (4),
    // the role's and a mercenary's changed worn equipment (12, 33), items
    // sent again (13) and mercenary attributes (30) with the model's own
    // appliers; every other kind through the message processor's table (the
    // bank (6), worn equipment (10) and texts (127); other kinds change
    // nothing), so a message the caller consumes is applied whole and once.
    // An element with no bytes is skipped; a message from a battle (flag 1)
    // changes nothing. It redraws no widget.
    static void receiveOPERATION_GetItem(OPERATION_GetItem* message);

  private:
    JComPose() = default;
};
