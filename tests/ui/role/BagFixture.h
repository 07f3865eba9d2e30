// Fixture for the item cells, the bag and warehouse grids and the item
// details popup: the shell's scene and root layer on a manual clock with the
// loopback game server connected (KNetPopupFixture), the download manager
// settled against the loopback resource server with a temporary cache, a
// fresh role before and after each test, items read from records, touches
// injected through the surface in design points, and pictures of the frame
// (saved when WIDGET_PICTURE_DIR is set).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Surface.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorNetResMgr.h"
#include "support/records/GameRecords.h"
#include "support/records/RoleModel.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/klib/KResDownloads.h"

namespace bagtest {

class BagFixture : public klibtest::KNetPopupFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        records::clearRoleModel();
        m_pHeld = engine::Array::create();
        m_pHeld->retain();
        // A guide left running would keep the pages from scrolling.
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        if (guide->isGuideing()) guide->guideEndByUnForcibly(true);
        m_tDownloads.start();
    }
    void TearDown() override {
        // The root keeps its own layers (the error display, the message processor) for the next test.
        root()->popAllNoProtectChildren();
        records::clearRoleModel();
        if (m_pHeld != nullptr) {
            for (engine::Object* held : *m_pHeld) qorNetResMgr::sharedResMgr()->cancleCallBack(held);
            m_pHeld->release();
            m_pHeld = nullptr;
        }
        m_tDownloads.stop();
        KNetPopupFixture::TearDown();
    }

    // ---- downloads ----
    void deliverDownloads() { m_tDownloads.deliver(); }
    void serveIcon(int id, const std::string& fixturePicture) { m_tDownloads.serveIcon(id, fixturePicture); }
    std::string cachePath(const std::string& name) const { return m_tDownloads.cachePath(name); }

    // ---- items ----
    // An item read from its record (held until the test ends); its icon is asked for.
    TOVRA::GameItem* item(const records::ItemRecord& record) {
        records::RecordStream in(record.rows());
        TOVRA::GameItem* read = TOVRA::GameItem::create();
        EXPECT_TRUE(read->load(in.get()));
        return keep(read);
    }
    template <typename T>
    T* keep(T* object) {
        m_pHeld->addObject(object);
        return object;
    }
    static records::ItemRecord stack(int makeId, int count, int iconId = 1000) {
        records::ItemRecord record;
        record.makeId = makeId;
        record.itemId = 5000 + makeId;
        record.count = count;
        record.iconId = iconId;
        return record;
    }
    // A piece of equipment read from its record (held until the test ends).
    TOVRA::Equipment* equipment(const records::EquipmentRecord& record) {
        records::RecordStream in(record.rows());
        TOVRA::Equipment* read = TOVRA::Equipment::create();
        EXPECT_TRUE(read->load(in.get()));
        return keep(read);
    }
    static TOVRA::Role* role() { return TOVRA::Role::shareRole(); }
    // The role's bag, replaced by these items.
    static void fillBag(const std::vector<TOVRA::GameItem*>& items) {
        engine::Array* bag = engine::Array::create();
        for (TOVRA::GameItem* entry : items) bag->addObject(entry);
        role()->setBagItemList(bag);
    }

    // ---- touches, in design points (y up) ----
    static void press(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesBegin(id, x, 640 - y);
    }
    static void move(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesMove(id, x, 640 - y);
    }
    static void release(float x, float y, int id = 1) {
        engine::Surface::getInstance()->handleTouchesEnd(id, x, 640 - y);
    }

    // ---- looking ----
    // Every TTF and bitmap-font label text below the node, depth first.
    static void labelTexts(engine::Node* node, std::vector<std::string>& out) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
            if (auto* caption = dynamic_cast<engine::BitmapFontLabel*>(child)) out.push_back(caption->getString());
            labelTexts(child, out);
        }
    }
    static bool showsText(engine::Node* node, const std::string& text) {
        std::vector<std::string> texts;
        labelTexts(node, texts);
        for (const std::string& shown : texts) {
            if (shown == text) return true;
        }
        return false;
    }
    // The TTF labels below the node that show exactly the text.
    static std::vector<engine::TtfLabel*> labelsOf(engine::Node* node, const std::string& text) {
        std::vector<engine::TtfLabel*> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) {
                if (text == label->getString()) found.push_back(label);
            }
            for (engine::TtfLabel* inner : labelsOf(child, text)) found.push_back(inner);
        }
        return found;
    }

    engine::Array* m_pHeld = nullptr;  // retained
    klibtest::KResDownloads m_tDownloads{[this] { frames(1); }};
};

}  // namespace bagtest
