// The queued decoder of tile images: requests name an image of the image
// pack and a target callback; a per-frame step reads and decodes at most the
// process capacity of them in arrival order and calls each target back with
// the decoded object (an engine image, kind 0, or a PVR texture loaded into
// the texture the request named, kind 1). Everything runs on the main thread.
#pragma once

#include <string>

#include "engine/base/Object.h"

// Called as (decoded object, kind); the object is released after the call.
typedef void (engine::Object::*SEL_AsyncDecodeFunc)(engine::Object*, int);

template <typename T>
SEL_AsyncDecodeFunc asyncdecode_selector(void (T::*fn)(engine::Object*, int)) {
    return static_cast<SEL_AsyncDecodeFunc>(fn);
}

class qorAsyncDecodePng : public engine::Object {
  public:
    static qorAsyncDecodePng* sharedAsyncDecodePng();
    // Releases the instance; waiting requests are dropped (their targets released).
    static void purgeSharedAsyncDecodePng();

    // Requests per frame; -1 decodes every waiting request inside addImageAsync.
    virtual int getProcessCapacity() const { return m_nProcessCapacity; }
    virtual void setProcessCapacity(int capacity) { m_nProcessCapacity = capacity; }

    // Queues a request; the target is retained until its delivery.
    void addImageAsync(const std::string& fileName, engine::Object* target, SEL_AsyncDecodeFunc callback,
                       unsigned int userValue);
    // The per-frame step, scheduled while requests are pending.
    void addImageAsyncCallBack(float dt);

    // Requests not yet decoded.
    static int getDecodeQueueCount();
    // Requests accepted and not yet delivered or dropped.
    static int getPendingCount();
    static void setSleepTime(int ms);
    static int getSleepTime();
    bool isStepScheduled() const;

    qorAsyncDecodePng(const qorAsyncDecodePng&) = delete;
    qorAsyncDecodePng& operator=(const qorAsyncDecodePng&) = delete;

  private:
    qorAsyncDecodePng();
    ~qorAsyncDecodePng() override;

    void scheduleStep();
    void unscheduleStep();

    int m_nProcessCapacity;
};
