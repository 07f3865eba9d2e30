// The shared background frames of the K screens: tab page, titled page,
// framed box and note. Each is a plain node as large as its main picture;
// null when a picture or label cannot be made.
#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace KTOVRA {

engine::Node* createCommonBgForTab();
// A null title leaves the title out.
engine::Node* createCommonBgForTitle(const char* title);
engine::Node* createCommonBgForBox(const char* title);
engine::Node* createCommonBgForNote(const char* title);

// The window of the tabbed feature screens (the mail box, the forging screen) added to the
// holder: the nine-slice backdrop with its four ornaments along the top under the frame
// picture, the holder taking the frame's size. The frame picture, or an empty sprite in its
// place when it does not load.
engine::Sprite* addTabWindowFrame(engine::Node* holder);

}  // namespace KTOVRA
