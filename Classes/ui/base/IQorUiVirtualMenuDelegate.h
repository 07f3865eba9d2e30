// What a radio-mode virtual menu tells its owner: the selection moved to an
// item, or a touch began on the item already selected.
#pragma once

namespace engine {
class MenuItem;
}

class IQorUiVirtualMenuDelegate {
  public:
    virtual void selectChange(engine::MenuItem* item) = 0;
    virtual void selectSame(engine::MenuItem* item) = 0;
};
