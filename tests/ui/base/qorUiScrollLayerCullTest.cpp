#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "WidgetDrawFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Texture.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQClipLayer.h"
#include "ui/base/qorUiScrollLayer.h"

using widgettest::Probe;

namespace {

// A fill of a probe class, w wide and 200 high at x.
template <typename P>
P* fillAt(const engine::Color4& colour, float x, float w) {
    P* p = new P();
    p->initWithColor(colour, w, 200);
    p->setPosition(x, 0);
    p->autorelease();
    return p;
}

// A fill that cannot tell where it draws.
class UnboundedProbe : public Probe {
  public:
    static UnboundedProbe* create(float x, float w) {
        return fillAt<UnboundedProbe>(engine::Color4(0, 0, 255, 255), x, w);
    }
    bool getDrawnBox(engine::Rect* box) const override {
        (void)box;
        return false;
    }
};

// The draws of the last frame whose quad begins at that world x.
int drawsFrom(float x) {
    int n = 0;
    for (const engine::DrawRecord& draw : engine::Renderer::instance().drawLog()) {
        float left = draw.quadPositions[0].x;
        for (const engine::Point& p : draw.quadPositions) left = std::min(left, p.x);
        if (draw.vertexCount > 0 && left == x) ++n;
    }
    return n;
}

// The draws of the last frame that sampled the texture.
int drawsWithTexture(const engine::Texture* texture) {
    int n = 0;
    for (const engine::DrawRecord& draw : engine::Renderer::instance().drawLog()) {
        if (texture != nullptr && draw.texture == texture->getName()) ++n;
    }
    return n;
}

// A fill that counts how often it is asked for its box.
class CountingProbe : public Probe {
  public:
    static CountingProbe* create(float x, float w) {
        return fillAt<CountingProbe>(engine::Color4(0, 255, 0, 255), x, w);
    }
    bool getDrawnBox(engine::Rect* box) const override {
        ++m_nAsked;
        return Probe::getDrawnBox(box);
    }
    mutable int m_nAsked = 0;
};

}  // namespace

class qorUiScrollLayerCullTest : public widgettest::WidgetDrawFixture {
  protected:
    // The layer of the cases: at world (100, 100), clipping to 300 x 200.
    static qorUiScrollLayer* clippingLayer() {
        qorUiScrollLayer* layer = qorUiScrollLayer::create();
        layer->setPosition(100, 100);
        layer->setClipContentSize(engine::Size(300, 200));
        return layer;
    }
};

// A sideways layer at world (100, 100) clipping to 300 x 200 with three 300-point pages laid side
// by side; each case moves or wraps them, then one frame is drawn and the draws of each page counted.
TEST_F(qorUiScrollLayerCullTest, APageWhollyOutsideTheClipIssuesNoDrawAndOnePartlyInsideDoes) {
    struct Case {
        const char* name;
        float offset;    // moved sideways after the layout
        bool outerClip;  // inside a clip layer of world (100, 100, 150, 200)
        bool clipOff;    // the layer's clipping switched off
        int draws[3];    // of pages 0, 1, 2
    };
    const Case cases[] = {
        {"at rest", 0, false, false, {1, 0, 0}},
        {"mid-slide: two pages partly inside", -150, false, false, {1, 1, 0}},
        {"one point of the next page inside", -1, false, false, {1, 1, 0}},
        {"the next page in place", -300, false, false, {0, 1, 0}},
        {"inside an enclosing clip that leaves out the second page", -100, true, false, {1, 0, 0}},
        {"clipping off: every page", 0, false, true, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qorUiScrollLayer* layer = clippingLayer();
        std::vector<Probe*> pages;
        for (int i = 0; i < 3; ++i) {
            pages.push_back(Probe::create(kGreen, 300.0f * i, 0, 300, 200));
            layer->addChild(pages.back(), 0, i);
        }
        layer->setScrollType(1);
        layer->autoCalContentSize();
        layer->setChildOffset(engine::Point(c.offset, 0));
        layer->setEnableClip(!c.clipOff);
        engine::Node* holder = layer;
        if (c.outerClip) {
            CQClipLayer* clip = CQClipLayer::create();
            clip->setPosition(100, 100);
            clip->setClipContentSize(engine::Size(150, 200));
            layer->setPosition(0, 0);
            clip->addChild(layer);
            holder = clip;
        }
        scene()->addChild(holder);
        frames(1);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawsFrom(100 + 300.0f * i + c.offset), c.draws[i]);
            EXPECT_EQ(static_cast<int>(pages[i]->m_vSeen.size()), c.draws[i]);
        }
        holder->removeFromParent();
    }
}

// Pages whose own box lies outside the clip but whose drawing does not: each is drawn.
TEST_F(qorUiScrollLayerCullTest, WhatAPageHoldsOrHowItIsTransformedKeepsItDrawn) {
    struct Case {
        const char* name;
        int kind;  // 0 a child overhanging into the clip, 1 a scaled page, 2 a rotated page, 3 a fill
                   // that cannot tell its box, 4 the overhanging child under a clip of the page's
        bool drawn;
    };
    const Case cases[] = {
        {"a child overhanging into the clip", 0, true},
        {"a page scaled into the clip", 1, true},
        {"a page turned into the clip", 2, true},
        {"a fill that cannot tell its box", 3, true},
        {"the page's own clip keeps the overhanging child out", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qorUiScrollLayer* layer = clippingLayer();
        // The page's own place is beyond the clip's right edge (x 350 on the layer).
        engine::Node* page = engine::Node::create();
        page->setPosition(350, 0);
        Probe* fill = nullptr;
        switch (c.kind) {
            case 0:
                fill = Probe::create(kGreen, -100, 0, 80, 200);  // layer x 250 to 330
                break;
            case 1:
                page->setPosition(0, 0);
                page->setScale(0.5f);
                fill = Probe::create(kGreen, 400, 0, 100, 200);  // layer x 200 to 250
                break;
            case 2:
                page->setRotation(180);  // about its origin: layer x 250 to 350, below the origin
                page->setPositionY(200);
                fill = Probe::create(kGreen, 0, 0, 100, 200);
                break;
            case 3:
                fill = UnboundedProbe::create(100, 100);  // layer x 450 to 550
                break;
            default:
                fill = Probe::create(kGreen, -100, 0, 80, 200);
                break;
        }
        if (c.kind == 4) {
            CQClipLayer* clip = CQClipLayer::create();  // layer x 350 to 400
            clip->setClipContentSize(engine::Size(50, 200));
            clip->addChild(fill);
            page->addChild(clip);
        } else {
            page->addChild(fill);
        }
        layer->addChild(page, 0, 0);
        scene()->addChild(layer);
        frames(1);
        EXPECT_EQ(fill->m_vSeen.empty(), !c.drawn);
        if (c.kind == 0) {
            // The overhanging part shows, the scissor keeps the rest out.
            EXPECT_EQ(countColour(kGreen), 50 * 200);
        }
        layer->removeFromParent();
    }
}

// A container under a clip visits only the children that reach into it, the clip within the
// enclosing one; with no clip in force it visits all.
TEST_F(qorUiScrollLayerCullTest, ACullNodeVisitsOnlyTheChildrenInsideTheClipInForce) {
    for (bool clipped : {true, false}) {
        SCOPED_TRACE(clipped);
        CQClipLayer* clip = CQClipLayer::create();
        clip->setPosition(100, 100);
        clip->setClipContentSize(engine::Size(100, 100));
        clip->setEnableClip(clipped);
        qorUiCullNode* container = qorUiCullNode::create();
        container->setPosition(0, 50);
        std::vector<Probe*> rows;
        for (int i = 0; i < 3; ++i) {  // container y 0, 40 and 80: world y 150, 190 and 230
            rows.push_back(Probe::create(kGreen, 0, 40.0f * i, 100, 40));
            container->addChild(rows.back());
        }
        clip->addChild(container);
        scene()->addChild(clip);
        frames(1);
        EXPECT_EQ(rows[0]->m_vSeen.size(), 1u);
        EXPECT_EQ(rows[1]->m_vSeen.size(), 1u);  // y 190 to 230: partly inside 100 to 200
        EXPECT_EQ(rows[2]->m_vSeen.size(), clipped ? 0u : 1u);
        clip->removeFromParent();
    }
}

// Once a page's extent is known, a page wholly inside the clip is drawn and one that only reaches
// the clip's edge is left out, neither walked for what is under it; a page across the edge is.
TEST_F(qorUiScrollLayerCullTest, APageWhollyInsideOrOnlyTouchingTheEdgeIsNotWalked) {
    struct Case {
        const char* name;
        float pageX;  // on the layer, whose clip runs from x 0 to 300
        bool walked;
        bool drawn;
    };
    const Case cases[] = {
        {"wholly inside", 20, false, true},
        {"touching the right edge", 300, false, false},
        {"ending at the left edge", -200, false, false},
        {"across the right edge", 250, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qorUiScrollLayer* layer = clippingLayer();
        engine::Node* page = engine::Node::create();
        page->setPosition(c.pageX, 0);
        CountingProbe* first = CountingProbe::create(0, 100);
        CountingProbe* second = CountingProbe::create(100, 100);
        page->addChild(first);
        page->addChild(second);
        layer->addChild(page, 0, 0);
        scene()->addChild(layer);
        frames(1);
        first->m_nAsked = 0;
        second->m_nAsked = 0;
        first->m_vSeen.clear();
        frames(1);
        EXPECT_EQ(first->m_nAsked + second->m_nAsked > 0, c.walked);
        EXPECT_EQ(!first->m_vSeen.empty(), c.drawn);
        layer->removeFromParent();
    }
}

// A page left out in one frame is drawn in the next once a change under it reaches into the clip:
// what was known of the page's extent from the earlier frame is not trusted past the change.
TEST_F(qorUiScrollLayerCullTest, AChangeUnderALeftOutPageThatReachesIntoTheClipHasItDrawn) {
    struct Scene {
        engine::Node* page = nullptr;
        engine::Node* holder = nullptr;  // under the page
        Probe* fill = nullptr;           // under the holder, at page x 100 (layer x 450): outside
        engine::TtfLabel* label = nullptr;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool labelDrawn;  // else the fill is the one to be drawn
    };
    const Case cases[] = {
        {"the fill moved in", [](Scene& s) { s.fill->setPosition(-100, 0); }, false},
        {"the holder moved in", [](Scene& s) { s.holder->setPosition(-200, 0); }, false},
        {"the fill scaled out to the left",
         [](Scene& s) {
             s.fill->setPosition(-400, 0);  // layer x -50 to 30 once 80 wide: before, 40 wide, to -10
             s.fill->setContentSize(engine::Size(40, 200));
             s.fill->setScaleX(2);
         },
         false},
        {"the fill grown in",
         [](Scene& s) {
             s.fill->setPosition(-400, 0);
             s.fill->setContentSize(engine::Size(40, 200));   // layer x -50 to -10
             s.fill->setContentSize(engine::Size(100, 200));  // to 50
         },
         false},
        {"a fill added inside",
         [](Scene& s) {
             s.fill->removeFromParent();
             s.fill = Probe::create(engine::Color4(0, 255, 0, 255), -100, 0, 80, 200);
             s.holder->addChild(s.fill);
         },
         false},
        {"the fill moved in while its holder was hidden, then shown",
         [this](Scene& s) {
             s.holder->setVisible(false);
             frames(1);
             s.fill->setPosition(-100, 0);
             frames(1);
             EXPECT_TRUE(s.fill->m_vSeen.empty());
             s.holder->setVisible(true);
         },
         false},
        {"the label's text grown", [](Scene& s) { s.label->setString(std::string(60, 'W').c_str()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qorUiScrollLayer* layer = clippingLayer();
        Scene parts;
        parts.page = engine::Node::create();
        parts.page->setPosition(350, 0);
        parts.holder = engine::Node::create();
        parts.page->addChild(parts.holder);
        parts.fill = Probe::create(kGreen, 100, 0, 80, 200);
        parts.holder->addChild(parts.fill);
        // Its left edge at layer x -200, ending well before the clip while the text is short.
        parts.label = engine::TtfLabel::create("W", qorUtil::getFontNameChinese(), 20);
        parts.label->setAnchorPoint(engine::Point(0, 0));
        parts.label->setPosition(-550, 50);
        parts.page->addChild(parts.label);
        layer->addChild(parts.page, 0, 0);
        scene()->addChild(layer);
        frames(2);
        EXPECT_TRUE(parts.fill->m_vSeen.empty());
        EXPECT_EQ(drawsWithTexture(parts.label->getTexture()), 0);
        c.change(parts);
        frames(1);
        if (c.labelDrawn) {
            EXPECT_GT(parts.label->getContentSize().width, 200.0f);
            EXPECT_EQ(drawsWithTexture(parts.label->getTexture()), 1);
        } else {
            EXPECT_FALSE(parts.fill->m_vSeen.empty());
        }
        layer->removeFromParent();
    }
}
