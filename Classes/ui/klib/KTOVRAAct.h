// The dialogs' opening, closing and switching animations. Each runs on a node;
// with `remove` the node takes itself from its parent when it is done. A null
// node (or either node of a swap) starts nothing.
#pragma once

namespace engine {
class Node;
}

namespace KTOVRA {

// The standard forms: the fade forms.
void RunActOfDlgIn(engine::Node* node);
void RunActOfDlgOut(engine::Node* node, bool remove);
void RunActOfDlgSwap(engine::Node* incoming, engine::Node* outgoing, bool remove);

// From 1.1 down to 1 while fading in over 0.1 s; out the other way.
void RunActOfDlgFadeIn(engine::Node* node);
void RunActOfDlgFadeOut(engine::Node* node, bool remove);
// The outgoing node fades out while the incoming one waits 0.1 s and comes in.
void RunActOfDlgFadeSwap(engine::Node* incoming, engine::Node* outgoing, bool remove);

// Opening from and closing to a line 8 pixels high.
void RunActOfDlgTvOn(engine::Node* node);
void RunActOfDlgTvOff(engine::Node* node, bool remove);

// Unfolding from and folding to a flat line, 0.2 s each.
void RunActOfDlgFlatIn(engine::Node* node);
void RunActOfDlgFlatOut(engine::Node* node, bool remove);
void RunActOfDlgFlatSwap(engine::Node* incoming, engine::Node* outgoing, bool remove);

}  // namespace KTOVRA
