/*
 * Builds a screen around the window's centre with two scroll layers whose pages all come from the
 * same cell grid builder. Both scroll layers report to one callback, which writes the reported
 * number into a label. The button works the other way: its click advances a counter, and that
 * counter drives the horizontal scroll layer and the button's own text. The scroll layers are
 * built before the tag label, so the callback has to cope with a label that is still null.
 */
#include "ui/legacy/TestNewScrollLayer.h"

#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiScrollLayer.h"

namespace {

const char* const kCell = "ui/test/beibao_bg05.png";
constexpr int kColumns = 5;
constexpr int kRows = 4;

std::string numbered(const char* prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

}  // namespace

TestNewScrollLayer* TestNewScrollLayer::create() {
    return qorNewInitedLayer<TestNewScrollLayer>();
}

bool TestNewScrollLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    engine::Sprite* bg = engine::Sprite::create("ui/server/server_bg.png");
    // An empty sprite stands in for a missing picture, because the content size is read from it
    // below to place the button and the tag label.
    if (bg == nullptr) bg = engine::Sprite::create();
    addChild(bg);
    m_pHScroll = createHScrollLayer();
    addChild(m_pHScroll);
    addChild(createVScrollLayer());
    const engine::Size win = qorUtil::getWinSize();
    // With the layer's origin at the middle of the window, children use offsets from the centre: a
    // y of -win.height / 2 + 60 lies 60 above the bottom edge.
    setPosition(engine::Point(win.width / 2, win.height / 2));

    const float w = bg->getContentSize().width;
    m_pButtonLabel = engine::TtfLabel::create(numbered("Click ", m_nCounter).c_str(), qorUtil::getFontNameChinese(), 24);
    m_pButton = engine::MenuItemLabel::create(m_pButtonLabel,
                                              engine::ObjectCallback(this, &TestNewScrollLayer::onClick_Menu));
    engine::Menu* menu = engine::Menu::createWithItem(m_pButton);
    menu->setPosition(engine::Point(w / 2 - 60, -win.height / 2 + 60));
    addChild(menu);
    m_pTagLabel = engine::TtfLabel::create("tag ", qorUtil::getFontNameChinese(), 24);
    m_pTagLabel->setPosition(engine::Point(w / 2 - 180, -win.height / 2 + 60));
    addChild(m_pTagLabel);
    return true;
}

// Lays the cells out from the lower left with a gap of 5 around each. With cells 100 wide, column
// 1 starts at x 110 and five columns make a layer 530 wide. The tags are products and so not
// unique: column 1, row 2 and column 2, row 1 both get 2, and the whole first row and first column
// get 0.
engine::Layer* TestNewScrollLayer::createPackages(int columns, int rows) {
    engine::Layer* layer = engine::Layer::create();
    engine::Size cell;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            engine::Sprite* sprite = engine::Sprite::create(kCell);
            if (sprite == nullptr) sprite = engine::Sprite::create();
            cell = sprite->getContentSize();
            sprite->setAnchorPoint(engine::Point(0, 0));
            sprite->setPosition(engine::Point((cell.width + 5) * column + 5, (cell.height + 5) * row + 5));
            sprite->setTag(column * row);
            layer->addChild(sprite);
        }
    }
    layer->setContentSize(engine::Size((cell.width + 5) * columns + 5, (cell.height + 5) * rows + 5));
    return layer;
}

qorUiScrollLayer* TestNewScrollLayer::createHScrollLayer() {
    qorUiScrollLayer* scroll = qorUiScrollLayer::create();
    scroll->setAnchorPoint(engine::Point(0, 0));
    scroll->setPosition(engine::Point(-19, -176));
    scroll->setTouchEnabled(true, false);
    for (int i = 0; i < kPages; ++i) {
        engine::Layer* page = createPackages(kColumns, kRows);
        // Pages stand edge to edge: at a width of 530, page 2 starts at x 1060.
        page->setPosition(engine::Point(i * page->getContentSize().width, 0));
        page->setTag(i);
        // The clip area is taken from the first page, so it is exactly one page large; the pages
        // are all built with the same grid.
        if (i == 0) {
            scroll->setClipPosition(engine::Point(0, 0));
            scroll->setClipContentSize(page->getContentSize());
        }
        scroll->addChild(page);
    }
    scroll->setMagnetOperate(this, &TestNewScrollLayer::onTagChange, true);
    scroll->setScrollType(1);
    scroll->autoCalContentSize();
    return scroll;
}

qorUiScrollLayer* TestNewScrollLayer::createVScrollLayer() {
    qorUiScrollLayer* scroll = qorUiScrollLayer::create();
    scroll->setAnchorPoint(engine::Point(0, 0));
    scroll->setPosition(engine::Point(-500, -176));
    scroll->setTouchEnabled(true, false);
    for (int i = 0; i <= kPages; ++i) {
        engine::Layer* page = createPackages(kColumns, kRows);
        // Later pages go downwards from the first: at a height of 425, page 2 sits at y -850.
        page->setPosition(engine::Point(0, -i * page->getContentSize().height));
        if (i == 0) {
            scroll->setClipPosition(engine::Point(0, 0));
            scroll->setClipContentSize(page->getContentSize());
        }
        scroll->addChild(page);
    }
    scroll->setMagnetOperate(this, &TestNewScrollLayer::onTagChange, true);
    scroll->setScrollType(0);
    scroll->autoCalContentSize();
    return scroll;
}

void TestNewScrollLayer::onClick_Menu(engine::Object* /*sender*/) {
    // Wraps after the last page: 3 becomes 4, then 4 becomes 0. The scroll target and the button
    // text both use the new value.
    m_nCounter = (m_nCounter + 1) % kPages;
    m_pHScroll->scrollToPage(m_nCounter);
    m_pButtonLabel->setString(numbered("Click ", m_nCounter).c_str());
}

void TestNewScrollLayer::onTagChange(int tag) {
    // The scroll layers report their first page while they are built.
    if (m_pTagLabel == nullptr) return;
    // Both scroll layers end up here, so the label shows whichever reported last.
    m_pTagLabel->setString(numbered("Tag ", tag).c_str());
}

void TestNewScrollLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, true);
}
