/*
 * Gives a dialog its starting pose and then runs one timed action on it, put together from
 * scaling, fading, waiting and self-removal. The standard forms pass straight on to the fade
 * forms, and a swap starts the closing form on the old node and a delayed opening on the new one.
 * Nothing is kept between calls: the node itself carries its scale, its opacity and the running
 * action. The opening forms end at an absolute scale of 1, so a different scale the node had
 * before is lost.
 */
#include "ui/klib/KTOVRAAct.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Delay.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"
#include "ui/klib/KSpineJson.h"

namespace KTOVRA {

namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kFadeScale = 1.1f;
constexpr float kFlatTime = 0.2f;
constexpr float kTvLine = 8.0f;

// The node's colour side with cascading opacity on, or null for a plain node.
engine::Tintable* cascading(engine::Node* node) {
    engine::Tintable* tint = dynamic_cast<engine::Tintable*>(node);
    // Cascading makes the dialog's children fade along with it.
    if (tint != nullptr) tint->setCascadeOpacityEnabled(true);
    return tint;
}

// Scaling to `scale` with, for a colour-capable node, the fade alongside.
engine::FiniteTimeAction* scaleAndFade(engine::Node* node, float scale, bool fadeIn) {
    engine::FiniteTimeAction* scaling = engine::ScaleTo::create(kFadeTime, scale);
    // A node without a colour side cannot take a fade, so it gets the scaling alone.
    if (dynamic_cast<engine::Tintable*>(node) == nullptr) return scaling;
    engine::FiniteTimeAction* fade = fadeIn ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(kFadeTime))
                                            : engine::FadeOut::create(kFadeTime);
    return engine::Spawn::create(scaling, fade);
}

// Callers put the result last in a sequence; null stands for no removal step.
engine::FiniteTimeAction* removal(bool remove) {
    return remove ? engine::RemoveSelf::create() : nullptr;
}

void run(engine::Node* node, engine::FiniteTimeAction* action) {
    if (action == nullptr) {
        k_gt_InsertBreakpoint(-1);
        return;
    }
    node->runAction(action);
}

// Height of the TV line as a y scale; a node without height keeps its scale.
float tvLine(engine::Node* node) {
    float h = node->getContentSize().height;
    // A dialog 540 high gives 8 / 540, about 0.015; the test also avoids dividing by zero.
    return h > 0 ? kTvLine / h : 1.0f;
}

}  // namespace

void RunActOfDlgIn(engine::Node* node) {
    RunActOfDlgFadeIn(node);
}

void RunActOfDlgOut(engine::Node* node, bool remove) {
    RunActOfDlgFadeOut(node, remove);
}

void RunActOfDlgSwap(engine::Node* incoming, engine::Node* outgoing, bool remove) {
    RunActOfDlgFadeSwap(incoming, outgoing, remove);
}

void RunActOfDlgFadeIn(engine::Node* node) {
    if (node == nullptr) return;
    node->setScale(kFadeScale);
    if (engine::Tintable* tint = cascading(node)) tint->setOpacity(0);
    run(node, scaleAndFade(node, 1.0f, true));
}

void RunActOfDlgFadeOut(engine::Node* node, bool remove) {
    if (node == nullptr) return;
    cascading(node);
    run(node, engine::Sequence::create(scaleAndFade(node, kFadeScale, false), removal(remove)));
}

void RunActOfDlgFadeSwap(engine::Node* incoming, engine::Node* outgoing, bool remove) {
    if (incoming == nullptr || outgoing == nullptr) return;
    RunActOfDlgFadeOut(outgoing, remove);
    // Scale 0 hides even a node that cannot fade while it waits. The zero-time ScaleTo then jumps
    // it to 1.1, where the usual opening begins, so the whole swap takes 0.1 + 0.1 = 0.2 s.
    incoming->setScale(0);
    if (engine::Tintable* tint = cascading(incoming)) tint->setOpacity(0);
    run(incoming, engine::Sequence::create(engine::Delay::create(kFadeTime), engine::ScaleTo::create(0, kFadeScale),
                                           scaleAndFade(incoming, 1.0f, true)));
}

void RunActOfDlgTvOn(engine::Node* node) {
    if (node == nullptr) return;
    const float line = tvLine(node);
    // Starts three times as wide as normal, narrows to full width in 0.1 s and then grows to full
    // height in 0.2 s.
    node->setScaleX(3);
    node->setScaleY(line);
    run(node, engine::Sequence::create(engine::ScaleTo::create(0.1f, 1, line), engine::ScaleTo::create(0.2f, 1, 1)));
}

void RunActOfDlgTvOff(engine::Node* node, bool remove) {
    if (node == nullptr) return;
    const float line = tvLine(node);
    // No pose is set first: the closing starts from whatever scale the node has now.
    run(node, engine::Sequence::create(engine::ScaleTo::create(0.1f, 1, line), engine::ScaleTo::create(0.2f, 3, line),
                                       removal(remove)));
}

void RunActOfDlgFlatIn(engine::Node* node) {
    if (node == nullptr) return;
    node->setScaleY(0);
    run(node, engine::ScaleTo::create(kFlatTime, 1, 1));
}

void RunActOfDlgFlatOut(engine::Node* node, bool remove) {
    if (node == nullptr) return;
    run(node, engine::Sequence::create(engine::ScaleTo::create(kFlatTime, 1, 0), removal(remove)));
}

void RunActOfDlgFlatSwap(engine::Node* incoming, engine::Node* outgoing, bool remove) {
    if (incoming == nullptr || outgoing == nullptr) return;
    incoming->setScaleY(0);
    // Folding takes the first 0.2 s and unfolding the next 0.2 s; both halves and the delay share
    // kFlatTime, so they stay in step.
    RunActOfDlgFlatOut(outgoing, remove);
    run(incoming,
        engine::Sequence::create(engine::Delay::create(kFlatTime), engine::ScaleTo::create(kFlatTime, 1, 1)));
}

}  // namespace KTOVRA
