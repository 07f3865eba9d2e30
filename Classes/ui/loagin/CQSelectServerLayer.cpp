/*
 * Fills the layer with one radio button per entry of a packaged list and turns a press into stored
 * server addresses. init() loads the list and retains it, because onSelected() needs the entries
 * again long after the file was read. The link between the two is the button's tag, which is the
 * entry's index in the list. A press copies the entry's addresses into the shared login data first
 * and only then swaps this layer for the next page.
 */
#include "ui/loagin/CQSelectServerLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/menu/Menu.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprite/Sprite.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQMenuItemRadio.h"
#include "ui/klib/KTOVRA.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQHttpLoadServerList.h"

namespace {

const char kNormalImage[] = "ui/gongyong/ui_g28_01.png";
const char kSelectedImage[] = "ui/gongyong/ui_g28_02.png";

// The entry's text under the key; null when absent or not a text.
const engine::String* textOf(engine::Dictionary* entry, const char* key) {
    return entry != nullptr ? dynamic_cast<const engine::String*>(entry->objectForKey(key)) : nullptr;
}

}  // namespace

CQSelectServerLayer* CQSelectServerLayer::create() {
    CQSelectServerLayer* layer = qorNewInitedLayer<CQSelectServerLayer>();
    if (layer != nullptr) layer->setTouchEnabled(true, false);
    return layer;
}

CQSelectServerLayer::~CQSelectServerLayer() {
    setLoadServerList(nullptr);
    if (m_pServerList != nullptr) m_pServerList->release();
}

// The new loader is retained before the old one is released, so a release that destroys the old
// object cannot take the new one with it. Passing null just drops the held loader, which is how
// the destructor uses it.
void CQSelectServerLayer::setLoadServerList(CQHttpLoadServerList* loader) {
    if (loader == m_pLoadServerList) return;
    if (loader != nullptr) loader->retain();
    if (m_pLoadServerList != nullptr) m_pLoadServerList->release();
    m_pLoadServerList = loader;
}

bool CQSelectServerLayer::init() {
    if (!qorUiTouchLayer::init()) {
        return false;
    }
    const engine::Size size = getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    engine::Sprite* background = KTOVRA::createDefaultBgSprite();
    if (background != nullptr) {
        background->setPosition(centre);
        addChild(background);
    }
    addChild(engine::ColorLayer::create(engine::Color4(255, 255, 255, 128), size.width, size.height));

    const char* path = WUtil::GetAllFilePath(kListFile);
    engine::Dictionary* file =
        path != nullptr ? engine::Dictionary::createWithContentsOfFile(path) : nullptr;
    // The cast also covers a "ServerList" of another type: it becomes null like a missing one, and
    // init() fails before any button exists.
    engine::Array* list = file != nullptr ? dynamic_cast<engine::Array*>(file->objectForKey("ServerList")) : nullptr;
    if (list == nullptr) {
        return false;
    }
    list->retain();
    m_pServerList = list;

    engine::Menu* menu = engine::Menu::create();
    for (unsigned int i = 0; i < list->count(); ++i) {
        // An entry without a name still gets a button, with an empty label. If a button can't be
        // created, its index is skipped rather than reused: with entries 0, 1 and 2 and no button
        // for 1, the tags are 0 and 2 and still match the list.
        const engine::String* name = textOf(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i)), "name");
        engine::MenuItem* item = createSelectServerMenuItem(name != nullptr ? name->getCString() : "");
        if (item != nullptr) menu->addChild(item, 0, static_cast<int>(i));
    }
    menu->alignItemsVerticallyWithPadding(kItemSpacing);
    menu->setPosition(centre);
    addChild(menu);
    return true;
}

engine::MenuItem* CQSelectServerLayer::createSelectServerMenuItem(const char* name) {
    return CQMenuItemRadio::create(kNormalImage, kSelectedImage, name, this, &CQSelectServerLayer::onSelected);
}

void CQSelectServerLayer::onSelected(engine::Object* button) {
    engine::Node* item = dynamic_cast<engine::Node*>(button);
    if (m_pServerList != nullptr && m_pServerList->count() > 0 && item != nullptr && item->getTag() >= 0 &&
        static_cast<unsigned int>(item->getTag()) < m_pServerList->count()) {
        engine::Dictionary* entry =
            dynamic_cast<engine::Dictionary*>(m_pServerList->objectAtIndex(static_cast<unsigned int>(item->getTag())));
        CQDataGlobal* login = CQDataGlobal::sharedData();
        // An address is replaced only when the entry has it as a text; otherwise the login data
        // keeps its earlier value.
        if (const engine::String* dns = textOf(entry, "dns")) login->setGameDns(dns->getString());
        if (const engine::String* area = textOf(entry, "areaserver")) login->setGameAreaServer(area->getString());
    }
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer("CQSelectServerLayer", false);
    manager->pushLayer("CQFPLayer", 0, false);
}
