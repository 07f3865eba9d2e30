/*
 * Requests wait in a process-wide queue that addImageAsync fills and the scheduled step empties.
 * Each step decodes a batch first, then moves the results to a local list, calls the targets back
 * and finishes the requests. The pending count covers a request from its acceptance until
 * finishRequest, and it decides when the step is unscheduled. Purging takes the same queue apart
 * without calling any target.
 */
#include "qor/sptMap/qorAsyncDecodePng.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/texture/Image.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorTexturePvr.h"

namespace {

// Owned by the request queue first, then by a result or the step's list of failures, until
// finishRequest deletes it.
struct _AsyncStruct {
    std::string fileName;
    engine::Object* target = nullptr;
    SEL_AsyncDecodeFunc callback = nullptr;
    int kind = 0;
    unsigned int userValue = 0;
};

// A decoded object waiting for delivery. It holds the reference made by the decoder, which the
// step or the purge must release.
struct _ImageInfo {
    _AsyncStruct* request = nullptr;
    engine::Object* object = nullptr;
};

// The queue state, shared by every instance; the mutexes, the condition
// variable, the quit flag and the sleep time serve no thread of this process.
struct QueueState {
    std::deque<_AsyncStruct*> requests;
    std::deque<_ImageInfo*> results;
    int pending = 0;
    std::mutex requestMutex;
    std::mutex resultMutex;
    std::mutex sleepMutex;
    std::condition_variable sleepCondition;
    bool quit = false;
    int sleepTime = 0;
};

// Allocated once and never deleted, so the queue still exists for a call made while static objects
// are being destroyed.
QueueState& queue() {
    static QueueState* s_state = new QueueState();
    return *s_state;
}

qorAsyncDecodePng* s_pShared = nullptr;

// One request finished, delivered or dropped.
void finishRequest(_AsyncStruct* request) {
    // Balances the retain in addImageAsync. The target may be destroyed here, so it must not be
    // used afterwards.
    if (request->target != nullptr) {
        request->target->release();
    }
    delete request;
    --queue().pending;
}

// The decoded object of a request, or null.
engine::Object* decode(_AsyncStruct* request) {
    DynArray<signed char> bytes = qorPngResPool::sharedPngResPool()->getFileData(request->fileName);
    if (bytes.isNull() || bytes.length() <= 0 || bytes.getPtr() == nullptr) {
        return nullptr;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.getPtr());
    const size_t length = static_cast<size_t>(bytes.length());
    // The content decides the decoder, not the file name. The length test comes first so that the
    // comparison stays within the data.
    if (length >= 4 && std::memcmp(data, "CCZ!", 4) == 0) {
        qorTexturePvr* pvr = new qorTexturePvr(request->userValue);
        if (!pvr->initWithData(data, length)) {
            pvr->release();
            return nullptr;
        }
        // Tells the callback which type it receives: 1 for the texture object here, 0 for the
        // image below. The caller takes over the object's first reference in both cases.
        request->kind = 1;
        return pvr;
    }
    engine::Image* image = new engine::Image();
    if (!image->initWithImageData(data, length, engine::Image::Format::Png)) {
        image->release();
        return nullptr;
    }
    request->kind = 0;
    return image;
}

}  // namespace

qorAsyncDecodePng* qorAsyncDecodePng::sharedAsyncDecodePng() {
    if (s_pShared == nullptr) {
        s_pShared = new qorAsyncDecodePng();
    }
    return s_pShared;
}

void qorAsyncDecodePng::purgeSharedAsyncDecodePng() {
    if (s_pShared == nullptr) {
        return;
    }
    // The step is taken off the scheduler before the instance is released, so no later frame runs
    // it for this instance.
    s_pShared->unscheduleStep();
    QueueState& state = queue();
    while (!state.requests.empty()) {
        finishRequest(state.requests.front());
        state.requests.pop_front();
    }
    {
        std::lock_guard<std::mutex> lock(state.resultMutex);
        for (_ImageInfo* info : state.results) {
            // These objects were decoded but not delivered, so their reference is given up here
            // without a callback.
            info->object->release();
            finishRequest(info->request);
            delete info;
        }
        state.results.clear();
    }
    state.pending = 0;
    // The shared pointer is cleared before the release, so the old instance can no longer be
    // fetched while it is being destroyed.
    qorAsyncDecodePng* shared = s_pShared;
    s_pShared = nullptr;
    shared->release();
}

qorAsyncDecodePng::qorAsyncDecodePng() : m_nProcessCapacity(4) {}

qorAsyncDecodePng::~qorAsyncDecodePng() {
    QueueState& state = queue();
    std::lock_guard<std::mutex> lock(state.sleepMutex);
    state.quit = true;
    state.sleepCondition.notify_all();
}

bool qorAsyncDecodePng::isStepScheduled() const {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    return scheduler != nullptr &&
           scheduler->isScheduled(engine::FloatCallback(const_cast<qorAsyncDecodePng*>(this),
                                                        &qorAsyncDecodePng::addImageAsyncCallBack));
}

void qorAsyncDecodePng::scheduleStep() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler != nullptr && !isStepScheduled()) {
        scheduler->schedule(engine::FloatCallback(this, &qorAsyncDecodePng::addImageAsyncCallBack), 0.0f, false);
    }
}

void qorAsyncDecodePng::unscheduleStep() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler != nullptr) {
        scheduler->unschedule(engine::FloatCallback(this, &qorAsyncDecodePng::addImageAsyncCallBack));
    }
}

void qorAsyncDecodePng::addImageAsync(const std::string& fileName, engine::Object* target,
                                      SEL_AsyncDecodeFunc callback, unsigned int userValue) {
    QueueState& state = queue();
    state.quit = false;
    // Also after the director dropped its scheduled functions.
    scheduleStep();
    ++state.pending;
    if (target != nullptr) {
        target->retain();
    }
    _AsyncStruct* request = new _AsyncStruct();
    request->fileName = fileName;
    request->target = target;
    request->callback = callback;
    request->userValue = userValue;
    state.requests.push_back(request);
    state.sleepCondition.notify_one();
    // In this mode the request is decoded and its callback runs before addImageAsync returns, so
    // the target must be ready for it when it makes the call.
    if (m_nProcessCapacity == -1) {
        addImageAsyncCallBack(0);
    }
}

void qorAsyncDecodePng::addImageAsyncCallBack(float) {
    QueueState& state = queue();
    if (state.requests.empty()) {
        // With no request waiting, something can still be pending when this is called from inside
        // a delivery callback; the step then stays scheduled.
        if (state.pending <= 0) {
            unscheduleStep();
        }
        return;
    }
    // A capacity of 0, or a negative one other than -1, takes nothing, and the requests keep
    // waiting. With ten requests and a capacity of 4, three steps take 4, 4 and 2.
    const size_t n = m_nProcessCapacity == -1 ? state.requests.size()
                                              : static_cast<size_t>(m_nProcessCapacity > 0 ? m_nProcessCapacity : 0);
    // A request that cannot be decoded gets no callback. It is only finished, after the
    // deliveries, which releases its target.
    std::deque<_AsyncStruct*> failed;
    for (size_t taken = 0; taken < n && !state.requests.empty(); ++taken) {
        _AsyncStruct* request = state.requests.front();
        state.requests.pop_front();
        engine::Object* object = decode(request);
        if (object == nullptr) {
            engine::log("qorAsyncDecodePng: no image for %s", request->fileName.c_str());
            failed.push_back(request);
            continue;
        }
        _ImageInfo* info = new _ImageInfo();
        info->request = request;
        info->object = object;
        std::lock_guard<std::mutex> lock(state.resultMutex);
        state.results.push_back(info);
    }
    // The results are swapped out so that the callbacks run without the lock. A callback may queue
    // another image, and with capacity -1 that enters this function again and locks the same
    // mutex, which is not recursive.
    std::deque<_ImageInfo*> local;
    {
        std::lock_guard<std::mutex> lock(state.resultMutex);
        local.swap(state.results);
    }
    for (_ImageInfo* info : local) {
        _AsyncStruct* request = info->request;
        if (request->target != nullptr && request->callback != nullptr) {
            (request->target->*request->callback)(info->object, request->kind);
        }
        // The queue's reference ends right after the callback, so a target that wants to keep the
        // object must retain it during the call.
        info->object->release();
        finishRequest(request);
        delete info;
    }
    for (_AsyncStruct* request : failed) {
        finishRequest(request);
    }
    // A callback that queued a new image has raised the count again, and the step then stays
    // scheduled for it.
    if (state.pending <= 0) {
        state.pending = 0;
        unscheduleStep();
    }
}

int qorAsyncDecodePng::getDecodeQueueCount() {
    return static_cast<int>(queue().requests.size());
}

int qorAsyncDecodePng::getPendingCount() {
    return queue().pending;
}

void qorAsyncDecodePng::setSleepTime(int ms) {
    queue().sleepTime = ms;
}

int qorAsyncDecodePng::getSleepTime() {
    return queue().sleepTime;
}
