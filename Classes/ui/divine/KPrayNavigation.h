// The ways between the prayer screens (and the divination screens):
// closing one back to the heads-up layer, switching to another screen with
// the shared data held, going back to the temple choice, and the rankings'
// two buttons.
#pragma once

#include "engine/base/Callback.h"
#include "qor/base/qorGameMgr.h"

namespace engine {
class MenuItemSprite;
class Node;
}  // namespace engine

namespace praynav {

// A button of one picture for both states, anchored at its centre, its touch
// area doubled (the close and back buttons); null when the picture does not load.
engine::MenuItemSprite* imageButton(const char* file, const engine::ObjectCallback& callback);

// A menu at (0, 0) of the frame with the close button at (width - 39,
// height - 36) and the back button at (59, height - 35), their touch areas
// doubled; false when a picture cannot be made. The close button goes to exit.
bool addExitAndBack(engine::Node* frame, const engine::ObjectCallback& onExit, const engine::ObjectCallback& onBack,
                    engine::MenuItemSprite** exit);
// Closes the screen and shows the heads-up layer again.
void exitTo(const char* screen);
// Opens the next screen, then closes this one; the shared data of the Data
// class (KSharedData) is held through the switch.
template <typename Data>
void switchHolding(const char* screen, const char* next) {
    if (Data* data = Data::getShared()) data->holdThroughSwitch();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayer(next, 0, true);
    manager->popLayer(screen, true);
}
// Opens the other prayer screen, then closes this one; the prayer data is held
// through the switch.
void switchTo(const char* screen, const char* next);
// switchTo the temple choice screen.
void backToEntry(const char* screen);

// The heads-up layer kept hidden by the divination and prayer screens. A
// screen holds it while on the stage (hideHud when it hides it, keepHud when
// it finds it hidden and relies on that) and lets go whenever it leaves the
// stage, however it is closed: on the next frame the layer shows again unless
// another screen then holds it or an open screen hides it by its relation.
// The flag is the screen's own: whether it holds now.
void hideHud(bool& holds);
void keepHud(bool& holds);
void releaseHud(bool& holds);

}  // namespace praynav
