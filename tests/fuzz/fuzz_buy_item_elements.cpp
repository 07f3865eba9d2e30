// Feeds arbitrary item messages to the buy-item dialog's element handling:
// the new items and count changes it reads itself and the kinds it hands to
// the processor's element table. Every callback is handed an item, and no
// more callbacks come than entries could fit in the bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/base/xpBuyItemBox.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Caller : public engine::Object {
  public:
    void onItem(TOVRA::GameItem* item) {
        check(item != nullptr);
        ++calls;
    }
    size_t calls = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16)) {
        return 0;
    }
    // The elements: a length byte, then that many bytes (cut at the end of the input).
    const int count = data[0] % 8;
    DynArray<DynArray<signed char> > elements(count);
    size_t at = 1;
    for (int i = 0; i < count; ++i) {
        size_t length = at < size ? data[at++] : 0;
        if (length > size - at) length = size - at;
        elements[i] = DynArray<signed char>(static_cast<int>(length));
        if (length > 0) std::memcpy(elements[i].getPtr(), data + at, length);
        at += length;
    }
    engine::PoolScope pool;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_pBagItems->removeAllObjects();
    role->m_pBankItems->removeAllObjects();
    Caller* caller = new Caller();
    xpBuyItemBox* box = xpBuyItemBox::createBuyItemBox(1, caller, buyitem_selector(&Caller::onItem));
    check(box != nullptr);
    OPERATION_GetItem message;
    message.setItems(elements);
    box->getItemResult(&message);
    // An entry takes at least nine bytes.
    check(caller->calls <= size / 9 + 1);
    for (engine::Object* object : *role->m_pBagItems) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(object);
    }
    for (engine::Object* object : *role->m_pBankItems) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(object);
    }
    role->m_pBagItems->removeAllObjects();
    role->m_pBankItems->removeAllObjects();
    caller->release();
    return 0;
}
