// Fixture for the role cards, the bag's role strip, the more-attributes popup
// and the training panel: the mercenary fixture's scene, loopback game
// server, fresh role and pictures, the role figure of its job, mercenaries
// read from records with their attributes given by place, the tutorials put
// back to idle, and the shared popup taken back hidden at its start.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/sptMap/qorAppAni.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/guide/GuideTables.h"
#include "ui/role/xpRoleGengDuoShuXing.h"
#include "ui/yongbing/YongBingFixture.h"

namespace rolecardtest {

// A layer under the screens' touch layers that counts the touches it is offered.
class TouchWitness : public qorUiTouchLayer {
  public:
    static TouchWitness* create() {
        auto* witness = new TouchWitness();
        witness->init();
        witness->setTouchEnabled(true, true);
        witness->autorelease();
        return witness;
    }
    bool touchBegan(engine::Touch* touch) override {
        (void)touch;
        ++m_nBegan;
        return true;
    }
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, -100, false);
    }
    int m_nBegan = 0;
};

class RoleCardFixture : public yongbingtest::YongBingFixture {
  protected:
    void SetUp() override {
        YongBingFixture::SetUp();
        guidetest::idle();
        guidetest::loadFixtureTables();
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(true);
        resetPopup();
        xpShareData::shareXpShareData()->setMerScrollTag(-1);
        role()->setIwcoFullPath(qorAppAni::getRoleAni(0));
    }
    void TearDown() override {
        resetPopup();
        xpShareData::shareXpShareData()->setMerScrollTag(-1);
        guidetest::idle();
        YongBingFixture::TearDown();
    }
    // The shared popup off any strip, hidden, at its start and fully opaque.
    static void resetPopup() {
        xpRoleGengDuoShuXing* popup = popupNode();
        popup->stopAllActions();
        if (popup->getParent() != nullptr) popup->removeFromParentAndCleanup(true);
        if (popup->isShown()) {
            popup->setAction();
            popup->stopAllActions();
        }
        popup->setPosition(0, 0);
        popup->setOpacity(255);
    }
    static xpRoleGengDuoShuXing* popupNode() {
        return xpShareData::shareXpShareData()->getGengDuoShuXingNode();
    }

    // The mercenary's 26 record ints from values by place (place 0 the power,
    // 22 to 25 strength, constitution, agility, wisdom); the others 1000 + place.
    // The record carries places 23 to 25 in the order 25, 23, 24.
    static std::vector<int> wireValues(const std::map<int, int>& places) {
        std::vector<int> byPlace(26);
        for (int n = 0; n < 26; ++n) byPlace[n] = 1000 + n;
        for (const auto& place : places) byPlace[place.first] = place.second;
        std::vector<int> wire = byPlace;
        wire[23] = byPlace[25];
        wire[24] = byPlace[23];
        wire[25] = byPlace[24];
        return wire;
    }
    xpYongBingDes* mercenary(int id, const std::string& name, const std::map<int, int>& places = {}) {
        records::MercenaryRecord record;
        record.id = id;
        record.name = name;
        record.values = wireValues(places);
        return addMercenary(record);
    }
};

}  // namespace rolecardtest
