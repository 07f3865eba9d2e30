#include "ui/zhuangbei/JComPose.h"

#include "OPERATION.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/xpCommon.h"

namespace {

// The kinds the forging screens apply with the model's own appliers.
struct AppliedKind {
    signed char kind;
    void (*apply)(DynArray<signed char>& element);
};

const AppliedKind kAppliedKinds[] = {
    {1, &xpCommon::getProperty},           {2, &xpCommon::getItem},
    {3, &xpCommon::removeItem},            {4, &xpCommon::getItemUpdate},
    {12, &xpCommon::getEquipmentChg},      {13, &xpCommon::resetItem},
    {30, &xpCommon::getMercenaryproperty}, {33, &xpCommon::getMerenaryEquipmentChg},
};

constexpr signed char kFromBattle = 1;

}  // namespace

JComPose* JComPose::create() {
    JComPose* page = new JComPose();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

void JComPose::receiveOPERATION_GetItem(OPERATION_GetItem* message) {
    if (message == nullptr || message->getFromBattle() == kFromBattle) return;
    // A copy of the list: it shares the message's elements.
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char> element = elements[i];
        if (element.length() <= 0) continue;
        bool applied = false;
        for (const AppliedKind& entry : kAppliedKinds) {
            if (entry.kind != element[0]) continue;
            entry.apply(element);
            applied = true;
            break;
        }
        if (!applied) CQProtocolProcessor::applyItemElement(element);
    }
}
