#include "ui/klib/KCCB.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Node.h"

namespace KCCB {

engine::Node* createNodeWithCCBIFile(const std::string& root, const std::string& file) {
    std::string path = root;
    if (!path.empty() && path.back() != '/') path += '/';
    path += file;
    if (file.empty() || !engine::Files::getInstance().isFileExist(path)) {
        engine::log("KCCB: the effect file %s does not load", path.c_str());
        return nullptr;
    }
    return engine::Node::create();
}

}  // namespace KCCB
