/*
 * Loads a JSON document once and answers lookups from the parsed tree. The constructor finds the
 * help object inside the document, and getHelpString walks the array under a key and copies its
 * strings out. The returned lists hold their own strings, so they do not depend on the tree.
 */
#include "ui/base/xpMarkNotifyJsonPool.h"

#include <memory>
#include <vector>

#include "engine/platform/Json.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"

namespace {

std::unique_ptr<xpMarkNotifyJsonPool>& sharedPool() {
    static std::unique_ptr<xpMarkNotifyJsonPool> s_pPool;
    return s_pPool;
}

}  // namespace

xpMarkNotifyJsonPool* xpMarkNotifyJsonPool::sharedMarkNotifyJsonPool() {
    std::unique_ptr<xpMarkNotifyJsonPool>& pool = sharedPool();
    if (pool == nullptr) pool = std::make_unique<xpMarkNotifyJsonPool>(kFile);
    return pool.get();
}

void xpMarkNotifyJsonPool::resetShared() {
    sharedPool().reset();
}

xpMarkNotifyJsonPool::xpMarkNotifyJsonPool(const char* resourceName) {
    const char* path = WUtil::GetAllFilePath(resourceName);
    // Any step that fails here leaves m_pHelp null, which getHelpString treats as having no text.
    if (path == nullptr) return;
    m_pDocument = qorUtil::createJson(path);
    if (m_pDocument == nullptr) return;
    engine::json::Node* help = engine::json::getObjectItem(m_pDocument, qorUtil::atu_rtBuf("帮助信息"));
    if (help != nullptr && help->type == engine::json::TypeObject) m_pHelp = help;
}

xpMarkNotifyJsonPool::~xpMarkNotifyJsonPool() {
    // Freeing the document frees the help object too, so m_pHelp is not freed separately.
    if (m_pDocument != nullptr) engine::json::free(m_pDocument);
}

DynArray<std::string> xpMarkNotifyJsonPool::getHelpString(const std::string& key) const {
    std::vector<std::string> texts;
    engine::json::Node* list =
        m_pHelp != nullptr ? engine::json::getObjectItem(m_pHelp, key.c_str()) : nullptr;
    if (list != nullptr && list->type == engine::json::TypeArray) {
        for (engine::json::Node* item = list->child; item != nullptr; item = item->next) {
            if (item->type == engine::json::TypeString && item->valuestring != nullptr)
                texts.push_back(item->valuestring);
        }
    }
    // The strings are collected first because the list is made with its final size. An array of
    // "a", 5, "b" gives size 2, with "b" at index 1 and no gap for the number.
    DynArray<std::string> lines(static_cast<int>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i) lines[static_cast<int>(i)] = texts[i];
    return lines;
}
