// The default menu-item hook: the click sound on an activation that ran a callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorAudio.h"
#include "ui/base/qorComMenuItemDelegate.h"

namespace {

// Counts how often the item's callback ran, apart from whether a sound was played.
class Target : public engine::Object {
  public:
    void onClick(engine::Object*) { ++m_nCalls; }
    int m_nCalls = 0;
};

// Counts log entries that match this text exactly, so another sound or a looped play of the same
// one does not add to the result.
int clicks() {
    const auto& log = engine::AudioEngine::getInstance()->callLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "playEffect(sound/yinxiao1.mp3, false)"));
}

}  // namespace

TEST(qorComMenuItemDelegate, OneClickPerActivationThatRanACallback) {
    enum Setup { Plain, Disabled, NoCallback, BuiltBeforeDefault, EffectsOff, Silenced };
    struct Case {
        const char* what;
        Setup setup;
        int clicks;
        int callbacks;
    };
    const Case cases[] = {
        {"enabled with a callback", Plain, 1, 1},
        {"disabled", Disabled, 0, 0},
        {"without a callback", NoCallback, 0, 0},
        {"built before the default was installed", BuiltBeforeDefault, 0, 1},
        {"sound effects off", EffectsOff, 0, 1},
        {"its delegate set to null", Silenced, 0, 1},
    };
    qorComMenuItemDelegate* shared = qorComMenuItemDelegate::sharedComMenuItemDelegate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PoolScope pool;
        // clicks() counts over the whole log, so entries left by an earlier case would be added to
        // this one.
        qorAudio::sharedEngine()->end();
        engine::AudioEngine::getInstance()->reset();
        Target target;
        engine::ObjectCallback callback(&target, &Target::onClick);
        // An item takes the default delegate when it is built. Clearing the default here and
        // restoring it after create() leaves this item without one, which the check on
        // getQorMenuItemDelegate() confirms. The first case builds its item with no such call
        // before it, so it relies on the default being installed by then.
        if (c.setup == BuiltBeforeDefault) qorSetDefaultMenuItemDelegate(nullptr);
        engine::MenuItem* item = engine::MenuItemSprite::create(
            nullptr, nullptr, nullptr, c.setup == NoCallback ? engine::ObjectCallback() : callback);
        qorSetDefaultMenuItemDelegate(shared);
        if (c.setup == Disabled) item->setEnabled(false);
        if (c.setup == EffectsOff) qorAudio::setEffectOpen(false);
        if (c.setup == Silenced) setQorMenuItemDelegate(item, nullptr);
        EXPECT_EQ(getQorMenuItemDelegate(item),
                  c.setup == BuiltBeforeDefault || c.setup == Silenced ? nullptr : shared);
        // The whole tap is played through, so the expected count of one also rules out a second
        // click from selected() or unselected().
        item->selected();
        item->unselected();
        item->activate();
        EXPECT_EQ(clicks(), c.clicks);
        EXPECT_EQ(target.m_nCalls, c.callbacks);
        qorAudio::sharedEngine()->end();
    }
    // Both the game's global and the engine's own default must name the same delegate after the
    // loop.
    EXPECT_EQ(g_pQorMenuItemDelegate, shared);
    EXPECT_EQ(engine::MenuItem::getDefaultDelegate(), shared);
}
