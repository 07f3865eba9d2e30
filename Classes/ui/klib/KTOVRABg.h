// The shared background frames of the K screens: tab page, titled page,
// framed box and note. Each is a plain node as large as its main picture;
// null when a picture or label cannot be made.
#pragma once

namespace engine {
class Node;
}

namespace KTOVRA {

engine::Node* createCommonBgForTab();
// A null title leaves the title out.
engine::Node* createCommonBgForTitle(const char* title);
engine::Node* createCommonBgForBox(const char* title);
engine::Node* createCommonBgForNote(const char* title);

}  // namespace KTOVRA
