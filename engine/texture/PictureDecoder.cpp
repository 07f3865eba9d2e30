/*
 * Runs picture jobs on one worker thread, with all shared state under a single mutex. A job moves
 * from m_dJobs through the busy state to m_vFinished, where takeFinished collects it; dropWaiting
 * and settle move waiting jobs there directly, undecoded. The worker gives up the lock while it
 * decodes, so the other methods can go on meanwhile.
 */
#include "engine/texture/PictureDecoder.h"

#include <utility>

#include "engine/base/Threads.h"
#include "engine/render/PngFile.h"

namespace engine {

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_bStop = true;
        m_dJobs.clear();
    }
    m_wake.notify_all();
    // Waiting jobs are discarded, but a picture already being decoded is finished before join
    // returns.
    if (m_thread.joinable()) m_thread.join();
}

void PictureDecoder::add(const std::string& fullPath, Reader reader, uint64_t batch) {
    Job job{fullPath, std::move(reader), batch};
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The thread starts while the lock is held, so run cannot look at the queue until the job
        // is in it. The job is moved only on success and stays whole for the fallback below.
        if (m_thread.joinable() || startThread(&m_thread, [this] { run(); })) {
            m_dJobs.push_back(std::move(job));
            queued = true;
        }
    }
    if (queued) {
        m_wake.notify_one();
        return;
    }
    // No thread could be started: decoded here, on the calling thread.
    Picture picture = decodeJob(job);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vFinished.push_back(std::move(picture));
}

PictureDecoder::Picture PictureDecoder::decodeJob(const Job& job) {
    Picture picture;
    // Path and batch are filled in first, so a failed picture can still be matched to its request.
    picture.path = job.path;
    picture.batch = job.batch;
    std::vector<unsigned char> bytes;
    PngFile::Decoded decoded;
    if (job.reader && job.reader(job.path, &bytes) && PngFile::decode(bytes.data(), bytes.size(), &decoded, true)) {
        picture.decoded = true;
        picture.width = decoded.width;
        picture.height = decoded.height;
        picture.hasAlpha = decoded.hasAlpha;
        picture.rgba = std::move(decoded.rgba);
    }
    return picture;
}

std::vector<PictureDecoder::Picture> PictureDecoder::takeFinished() {
    std::vector<Picture> finished;
    std::lock_guard<std::mutex> lock(m_mutex);
    finished.swap(m_vFinished);
    return finished;
}

void PictureDecoder::dropWaiting() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Job& job : m_dJobs) {
        Picture picture;
        picture.path = std::move(job.path);
        picture.batch = job.batch;
        m_vFinished.push_back(std::move(picture));
    }
    m_dJobs.clear();
    // While a picture is being decoded, run gives this signal itself at the end.
    if (!m_bBusy) m_idle.notify_all();
}

bool PictureDecoder::settle(const std::string& fullPath) {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (auto it = m_dJobs.begin(); it != m_dJobs.end(); ++it) {
        if (it->path != fullPath) continue;
        Picture picture;
        picture.path = std::move(it->path);
        picture.batch = it->batch;
        m_vFinished.push_back(std::move(picture));
        m_dJobs.erase(it);
        if (m_dJobs.empty() && !m_bBusy) m_idle.notify_all();
        return false;
    }
    if (!(m_bBusy && m_sBusyPath == fullPath)) {
        for (const Picture& picture : m_vFinished) {
            if (picture.path == fullPath) return picture.decoded;
        }
        return false;
    }
    m_idle.wait(lock, [this, &fullPath] { return !(m_bBusy && m_sBusyPath == fullPath); });
    // True means only that decoding has ended; whether it succeeded is in the decoded flag of the
    // finished picture.
    return true;
}

void PictureDecoder::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_dJobs.empty() && !m_bBusy; });
}

size_t PictureDecoder::outstanding() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A job changes state within one hold of the lock, so it is counted exactly once here.
    return m_dJobs.size() + (m_bBusy ? 1 : 0) + m_vFinished.size();
}

void PictureDecoder::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStop || !m_dJobs.empty(); });
        if (m_bStop) return;
        Job job = std::move(m_dJobs.front());
        m_dJobs.pop_front();
        m_bBusy = true;
        m_sBusyPath = job.path;
        lock.unlock();
        Picture picture = decodeJob(job);
        lock.lock();
        m_vFinished.push_back(std::move(picture));
        m_bBusy = false;
        m_sBusyPath.clear();
        // Sent after every picture, not just when the queue is empty, because settle waits for a
        // single path.
        m_idle.notify_all();
    }
}

}  // namespace engine
