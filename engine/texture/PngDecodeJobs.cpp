#include "engine/texture/PngDecodeJobs.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>
#include <utility>

#include "engine/base/Threads.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {

// Set when the workers have gone at exit: a texture made after that is decoded at its first use.
std::atomic<bool> s_bWorkersGone{false};

// The workers and their queue. A job leaves the queue when a worker takes it; one the main
// thread finished or cancelled meanwhile is passed over.
class Workers {
  public:
    explicit Workers(int count) : m_nCount(count) {}

    ~Workers() {
        s_bWorkersGone.store(true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
            m_dJobs.clear();
        }
        m_wake.notify_all();
        for (std::thread& thread : m_vThreads) thread.join();
    }

    // Queues the job; false when there is no worker to take it (none could be started): the
    // main thread decodes it at its first use.
    bool add(std::shared_ptr<PngDecodeJobs::Job> job, void (*run)(PngDecodeJobs::Job&)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // One more worker while some are missing and every one is busy.
            if (int(m_vThreads.size()) < m_nCount && m_nIdle == 0) {
                std::thread worker;
                if (startThread(&worker, [this, run] { loop(run); })) m_vThreads.push_back(std::move(worker));
            }
            if (m_vThreads.empty()) return false;
            m_dJobs.push_back(std::move(job));
        }
        m_wake.notify_one();
        return true;
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

  private:
    void loop(void (*run)(PngDecodeJobs::Job&)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            ++m_nIdle;
            m_wake.wait(lock, [this] { return m_bStop || !m_dJobs.empty(); });
            --m_nIdle;
            if (m_bStop) return;
            std::shared_ptr<PngDecodeJobs::Job> job = std::move(m_dJobs.front());
            m_dJobs.pop_front();
            lock.unlock();
            run(*job);
            job.reset();
            lock.lock();
        }
    }

    const int m_nCount;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<PngDecodeJobs::Job>> m_dJobs;
    std::vector<std::thread> m_vThreads;
    int m_nIdle = 0;
    bool m_bStop = false;
};

Workers& workers() {
    // Joined at exit; a job outlives them (its state is its own).
    static Workers s_workers(PngDecodeJobs::workerCount());
    return s_workers;
}

}  // namespace

PngDecodeJobs::Job::Job(std::shared_ptr<const std::vector<unsigned char>> png, int width, int height,
                        std::vector<unsigned char> buffer)
    : m_pPng(std::move(png)), m_nWidth(width), m_nHeight(height), m_vPixels(std::move(buffer)) {}

bool PngDecodeJobs::Job::decode(std::vector<unsigned char>* rgba) const {
    PngFile::Decoded decoded;
    decoded.rgba = std::move(*rgba);
    const bool ok = m_pPng && PngFile::decode(m_pPng->data(), m_pPng->size(), &decoded, true) &&
                    decoded.width == m_nWidth && decoded.height == m_nHeight;
    *rgba = std::move(decoded.rgba);
    return ok;
}

void PngDecodeJobs::decodeOnWorker(Job& job) {
    std::vector<unsigned char> pixels;
    {
        std::lock_guard<std::mutex> lock(job.m_mutex);
        if (job.m_eState != Job::State::Waiting) return;
        job.m_eState = Job::State::Running;
        pixels = std::move(job.m_vPixels);
    }
    const bool ok = job.decode(&pixels);
    {
        std::lock_guard<std::mutex> lock(job.m_mutex);
        if (job.m_eState == Job::State::Cancelled) return;  // the pixels go with this call
        job.m_bDecoded = ok;
        job.m_vPixels = std::move(pixels);
        job.m_eState = Job::State::Done;
    }
    job.m_done.notify_all();
}

std::shared_ptr<PngDecodeJobs::Job> PngDecodeJobs::start(std::shared_ptr<const std::vector<unsigned char>> png,
                                                         int width, int height, std::vector<unsigned char> buffer) {
    auto job = std::make_shared<Job>(std::move(png), width, height, std::move(buffer));
    // After the workers have gone at exit, and without any, the job waits for its first use.
    if (!s_bWorkersGone.load()) workers().add(job, decodeOnWorker);
    return job;
}

bool PngDecodeJobs::finish(Job& job, std::vector<unsigned char>* rgba) {
    std::unique_lock<std::mutex> lock(job.m_mutex);
    if (job.m_eState == Job::State::Waiting) {
        // No worker has begun it: decoded here rather than waited for.
        job.m_eState = Job::State::Running;
        std::vector<unsigned char> pixels = std::move(job.m_vPixels);
        lock.unlock();
        const bool ok = job.decode(&pixels);
        lock.lock();
        job.m_eState = Job::State::Taken;
        *rgba = std::move(pixels);
        return ok;
    }
    job.m_done.wait(lock, [&job] { return job.m_eState != Job::State::Running; });
    if (job.m_eState != Job::State::Done) return false;
    job.m_eState = Job::State::Taken;
    *rgba = std::move(job.m_vPixels);
    return job.m_bDecoded;
}

void PngDecodeJobs::cancel(Job& job) {
    std::vector<unsigned char> pixels;  // freed after the lock
    std::lock_guard<std::mutex> lock(job.m_mutex);
    if (job.m_eState == Job::State::Taken) return;
    // A decode under way sees this when it ends and drops its pixels.
    job.m_eState = Job::State::Cancelled;
    pixels.swap(job.m_vPixels);
}

int PngDecodeJobs::workerCount() {
    const int threads = int(std::thread::hardware_concurrency());
    return std::clamp(threads - 1, 1, 3);
}

}  // namespace engine
