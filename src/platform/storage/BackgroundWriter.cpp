/*
 * Passes file writes from callers to one worker thread through a map that holds at most one
 * waiting job per path. Each job gets a rising id, and the worker records the id and result of its
 * last write per path, which is how writeNow() knows that its turn has come. One mutex guards the
 * shared state and is released while text is produced, written or logged.
 */
#include "platform/storage/BackgroundWriter.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

BackgroundWriter& BackgroundWriter::shared() {
    static BackgroundWriter writer;
    return writer;
}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

unsigned long long BackgroundWriter::enqueue(const std::string& path, Producer produce, bool quiet) {
    std::lock_guard lock(mutex_);
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    const unsigned long long id = nextId_++;
    pending_[path] = Job{std::move(produce), id, quiet};  // replaces an older text not written yet
    wake_.notify_one();
    return id;
}

void BackgroundWriter::post(const std::string& path, Producer produce) { enqueue(path, std::move(produce), false); }

void BackgroundWriter::post(const std::string& path, std::string contents) {
    // The lambda gives its text away, so it works for one call; run() calls each producer once.
    enqueue(path, [text = std::move(contents)]() mutable { return std::move(text); }, false);
}

bool BackgroundWriter::writeNow(const std::string& path, std::string contents, std::string& error) {
    const unsigned long long id =
        enqueue(path, [text = std::move(contents)]() mutable { return std::move(text); }, true);
    std::unique_lock lock(mutex_);
    // At least, not equal: if a post with id 8 replaces this job 7 before it is written, outcome 8
    // ends the wait and its result is returned. Never call this from a producer, since the worker
    // would wait for itself.
    done_.wait(lock, [&] { return outcomes_[path].id >= id; });
    const Outcome& outcome = outcomes_[path];
    if (!outcome.ok) error = outcome.error;
    return outcome.ok;
}

void BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    // A job being written has already left pending_, so busyPath_ must be checked as well.
    done_.wait(lock, [&] { return pending_.empty() && busyPath_.empty(); });
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !pending_.empty(); });
        if (pending_.empty()) return;  // stopping, and nothing left to write
        // Jobs are taken in path order, not in order of arrival.
        auto first = pending_.begin();
        const std::string path = first->first;
        Job job = std::move(first->second);
        pending_.erase(first);
        busyPath_ = path;
        lock.unlock();

        std::string error;
        const bool ok = writeFileAtomically(path, job.produce(), error);

        lock.lock();
        busyPath_.clear();
        Outcome& outcome = outcomes_[path];
        outcome.id = job.id;
        outcome.ok = ok;
        outcome.error = error;
        std::string toLog;
        // A success forgets the last logged error, so the same failure is logged again if it
        // returns later.
        if (ok) outcome.lastLogged.clear();
        else if (!job.quiet && outcome.lastLogged != error) toLog = outcome.lastLogged = error;
        done_.notify_all();
        if (!toLog.empty()) {
            lock.unlock();
            Log::error("could not write " + path + ": " + toLog);
            lock.lock();
        }
    }
}

}  // namespace engine
