// The help-text pool: the help paragraphs of every feature, read once from
// "ui/worldmap/marknotify.json", whose object "帮助信息" maps each feature key
// to an array of colour-tag strings (UTF-8).
#pragma once

#include <string>

#include "lib/brewlib/DynArray.h"

namespace engine {
namespace json {
struct Node;
}
}  // namespace engine

class xpMarkNotifyJsonPool {
  public:
    // Read on the first call; kept for the life of the process.
    static xpMarkNotifyJsonPool* sharedMarkNotifyJsonPool();
    // Tests: drops the shared pool; the next sharedMarkNotifyJsonPool() reads the file again.
    static void resetShared();
    // A pool over another resource (the shared one reads kFile).
    explicit xpMarkNotifyJsonPool(const char* resourceName);
    ~xpMarkNotifyJsonPool();

    // A new list of the paragraphs under key, in file order. Empty (never
    // null) when the file or the key is missing or the value is not an array;
    // elements that are not strings are left out.
    DynArray<std::string> getHelpString(const std::string& key) const;

    xpMarkNotifyJsonPool(const xpMarkNotifyJsonPool&) = delete;
    xpMarkNotifyJsonPool& operator=(const xpMarkNotifyJsonPool&) = delete;

    static constexpr const char* kFile = "ui/worldmap/marknotify.json";

  private:
    engine::json::Node* m_pDocument = nullptr;  // owned
    engine::json::Node* m_pHelp = nullptr;      // inside the document
};
