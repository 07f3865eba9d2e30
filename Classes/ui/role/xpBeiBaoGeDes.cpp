#include "ui/role/xpBeiBaoGeDes.h"

#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "gameunit/GameItem.h"
#include "qor/base/qorNetResMgr.h"

xpBeiBaoGeDes* xpBeiBaoGeDes::create(const char* background) {
    xpBeiBaoGeDes* cell = new xpBeiBaoGeDes();
    if (background == nullptr || !cell->initWithFile(background)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

xpBeiBaoGeDes::~xpBeiBaoGeDes() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pItem != nullptr) m_pItem->release();
}

void xpBeiBaoGeDes::setGeZiToOwn(TOVRA::GameItem* item, bool showCount) {
    if (m_pItemSprite != nullptr) {
        m_pItemSprite->removeFromParent();
        m_pItemSprite = nullptr;
    }
    if (item != nullptr) item->retain();
    if (m_pItem != nullptr) m_pItem->release();
    m_pItem = item;
    if (item == nullptr) return;
    m_pItemSprite = item->getItemNode(showCount);
    const engine::Size size = getContentSize();
    m_pItemSprite->setPosition(size.width / 2, size.height / 2);
    addChild(m_pItemSprite);
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    resources->cancleCallBack(this);
    if (!item->getResReady() && item->m_nIconId != -1) {
        resources->upDateRes_register(qorNetResMgr::getIconPathById(item->m_nIconId), this,
                                      rescallfunc_selector(&xpBeiBaoGeDes::downloadRes_itemIcon_CB),
                                      item->m_nIconId, 0);
    }
}

void xpBeiBaoGeDes::downloadRes_itemIcon_CB(const char* fullPath, const char* path, int iconId) {
    (void)path;
    if (fullPath == nullptr || m_pItemSprite == nullptr || m_pItem == nullptr || m_pItem->m_nIconId != iconId) return;
    engine::Texture* texture = engine::Textures::getInstance().addImage(fullPath);
    if (texture == nullptr) return;
    m_pItemSprite->setTexture(texture);
    const engine::Size& size = texture->getContentSize();
    m_pItemSprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}
