#include "ui/loagin/CQStartPageUtil.h"

#include "qor/base/qorNetResMgr.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataGlobal.h"

namespace CQStartPage {

qorUiProgessBar* createBar(float backgroundLength, float barLength) {
    qorUiProgessBar* bar = qorUiProgessBar::create();
    if (bar == nullptr || !bar->initWith("ui/loading/ui_loading03_282x27.png", backgroundLength,
                                         "ui/loading/ui_loading01_280x25.png", barLength, engine::Point(1, 0))) {
        return nullptr;
    }
    bar->setIsAutoRun(true);
    bar->setPercent(0);
    return bar;
}

void takeAreaServerFromDns() {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    if (login->getAppInfo()->isReleaseVersion() || login->getGameAreaServer().empty()) {
        login->setGameAreaServer(qorNetResMgr::sharedResMgr()->getGameHttpAddr());
    }
}

}  // namespace CQStartPage
