// Fixture for the activity screens: the bag fixture's scene, loopback game
// server, settled downloads, touches and label lookups, with the real
// creators of the screens under test put in place of the shell fixture's test
// screens, and the heads-up layer's and the shared flags' state reset.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/base/qorScreenRegistry.h"
#include "scene/CQFuncMenuLayer.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/role/BagFixture.h"

namespace activitytest {

class ActivityFixture : public bagtest::BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        resetShared();
    }
    void TearDown() override {
        resetShared();
        BagFixture::TearDown();
    }
    static void resetShared() {
        xpShareData* share = xpShareData::shareXpShareData();
        for (int tag : {xpShareData::kGoalIcon, xpShareData::kDailyIcon, xpShareData::kSevenDayIcon}) {
            share->setTargetTimes(tag, 0);
        }
        share->setBeiBaoState(0);
        CQFuncMenuLayer::setResetMenuItem(false);
    }

    // The registry's creator of the screen replaces the shell fixture's test screen.
    void useRealScreen(const char* name) {
        for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
            if (std::string(screen.name) == name)
                manager()->getLayerInfo(name)->setCreateLayerFunc(screen.create);
        }
    }
    void useScreen(const char* name, SEL_CreateLayerFunc create) {
        manager()->getLayerInfo(name)->setCreateLayerFunc(create);
    }
    // Opens the screen as the heads-up menu does and steps the tick that makes it.
    template <typename T>
    T* openScreen(const char* name) {
        manager()->pushLayer(name, 0, false);
        frames(1);
        return dynamic_cast<T*>(manager()->getLayer(name));
    }
    bool isOpen(const char* name) const { return manager()->getLayer(name) != nullptr; }
    // Pushes the message from the game server and steps frames until the test's
    // condition holds.
    bool pushAndWait(AbstractData& message, const std::function<bool()>& done) {
        if (!m_tServer.push(0, peer::GameTestReply::of(message))) return false;
        return framesUntil(done);
    }

    // Requests that wait for their reply hold the busy spinner, which takes
    // every touch: frames until every reply is in.
    static int spinnerHolds() {
        ErrShowLayer* layer = NotifyManager::shareNotifyManager()->getErrShowLayer();
        uiCircleLoading* spinner = layer != nullptr ? layer->getCircleLoading() : nullptr;
        return spinner != nullptr ? spinner->getRefTimes() : 0;
    }
    bool repliesIn() {
        net()->sendNetData();
        return framesUntil([] { return spinnerHolds() == 0; });
    }

    // The sprite shows the picture of that file.
    static bool shows(engine::Node* node, const std::string& file) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite != nullptr && sprite->getTexture() != nullptr &&
               sprite->getTexture() == engine::Textures::getInstance().textureForKey(file);
    }
    // The nodes of that class among the direct children.
    template <typename T>
    static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> out;
        if (node == nullptr) return out;
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
        }
        return out;
    }
    void shoot(const std::string& name) {
        director()->setRenderingEnabled(true);
        snapshot(name);
        director()->setRenderingEnabled(false);
    }
};

}  // namespace activitytest
