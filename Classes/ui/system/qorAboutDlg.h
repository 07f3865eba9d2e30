// The about dialog: the lines of "ui/setting/about.json" in a scroll layer,
// the version line completed with the running version, and an OK button.
// Opened over the settings dialog, as its child; builds itself when it enters.
#pragma once

#include <string>
#include <vector>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Object;
}

class qorUiScrollLayer;

class qorAboutDlg : public qorUiTouchLayer {
  public:
    static constexpr const char* kFile = "ui/setting/about.json";

    // Not initialised: the dialog builds itself when it enters.
    static qorAboutDlg* create();

    // Touches claimed, the dialog built once.
    void onEnter() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    void onClickDownOK(engine::Object* sender);

    // The lines of an about file, label then text, in file order; the
    // version label takes the version given. None without the file or its "info" array.
    static std::vector<std::string> readLines(const char* path, const std::string& version);
    qorUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }

  private:
    qorAboutDlg() = default;
    void build();

    qorUiScrollLayer* m_pScrollLayer = nullptr;  // a child
    bool m_bBuilt = false;
};
