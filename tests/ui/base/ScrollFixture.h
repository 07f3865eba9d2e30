// Fixture for the scroll layer and scroll bar tests: a scroll layer on the
// scene at (100, 100) with rows or pages of flat colour, and touches injected
// in scene points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Surface.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiScrollLayer.h"

namespace widgettest {

// Notes every page the layer reports, with whether the page then covered the clip centre.
class PageLog : public engine::Object {
  public:
    void onPage(int tag) {
        m_vPages.push_back(tag);
        bool covers = false;
        if (m_pLayer != nullptr) {
            engine::Node* page = m_pLayer->getChildByTag(tag);
            const engine::Rect& clip = m_pLayer->getClipRect();
            covers = page != nullptr &&
                     page->boundingBox().containsPoint(engine::Point(clip.getMidX(), clip.getMidY()));
        }
        m_vCovered.push_back(covers);
    }
    qorUiScrollLayer* m_pLayer = nullptr;
    std::vector<int> m_vPages;
    std::vector<bool> m_vCovered;
};

class ScrollFixture : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        m_pPages = new PageLog();
    }
    void TearDown() override {
        m_pPages->release();
        NoticeFixture::TearDown();
    }

    // count children of w x h stacked along the axis from the leading edge,
    // tagged 0, 1, 2 ..., in a clip of clipW x clipH at (0, 0).
    qorUiScrollLayer* makeLayer(int count, float w, float h, float clipW, float clipH, int axis = 0,
                                int style = 0, bool paging = false) {
        qorUiScrollLayer* layer = qorUiScrollLayer::create();
        layer->setAnchorPoint(engine::Point(0, 0));
        layer->setTouchEnabled(true, false);
        layer->setPosition(100, 100);
        layer->setClipPosition(engine::Point(0, 0));
        layer->setClipContentSize(engine::Size(clipW, clipH));
        if (paging) {
            m_pPages->m_pLayer = layer;
            layer->setMagnetOperate(m_pPages, &PageLog::onPage, true);
        }
        for (int i = 0; i < count; ++i) {
            engine::ColorLayer* child =
                engine::ColorLayer::create(engine::Color4(40 + 15 * i, 80, 160, 255), w, h);
            child->setPosition(axis == 0 ? engine::Point(0, -h * i) : engine::Point(w * i, 0));
            layer->addChild(child, 0, i);
        }
        layer->setScrollType(axis);
        layer->setScrollStyle(style);
        layer->autoCalContentSize();
        scene()->addChild(layer);
        m_pLayer = layer;
        m_pPages->m_vPages.clear();
        m_pPages->m_vCovered.clear();
        return layer;
    }
    engine::Node* child(int tag) const { return m_pLayer->getChildByTag(tag); }
    float childY(int tag) const { return child(tag)->getPositionY(); }
    float childX(int tag) const { return child(tag)->getPositionX(); }

    // Touches in scene points (y up).
    static void begin(float x, float y, int id = 1) { engine::Surface::getInstance()->handleTouchesBegin(id, x, 640 - y); }
    static void move(float x, float y, int id = 1) { engine::Surface::getInstance()->handleTouchesMove(id, x, 640 - y); }
    static void end(float x, float y, int id = 1) { engine::Surface::getInstance()->handleTouchesEnd(id, x, 640 - y); }

    // A drag from (x, y) by (dx, dy) in steps of at most 10 points a frame, held
    // still 10 frames (so it leaves no fling) and lifted.
    void slowDrag(float x, float y, float dx, float dy) {
        begin(x, y);
        frames(1);
        float length = std::max(std::fabs(dx), std::fabs(dy));
        int steps = static_cast<int>(std::ceil(length / 10));
        for (int i = 1; i <= steps; ++i) {
            move(x + dx * i / steps, y + dy * i / steps);
            frames(1);
        }
        frames(10);
        end(x + dx, y + dy);
    }

    qorUiScrollLayer* m_pLayer = nullptr;
    PageLog* m_pPages = nullptr;
};

}  // namespace widgettest
