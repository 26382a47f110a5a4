#pragma once
// When to copy the browser's in-memory file system back to its database. A sync is asynchronous; a save
// made while one runs must not start a second (the two would race) nor be lost, so it waits for the first
// to finish and one more sync then carries every save made meanwhile.
namespace lumette::web {

class SyncQueue {
public:
    // A file was written: true if a sync should start now.
    bool Request() {
        if (running_) {
            pending_ = true;
            return false;
        }
        running_ = true;
        return true;
    }
    // The running sync finished: true if another should start now for the saves made during it.
    // A failed sync is tried again with the next one, so a failure also starts one when saves wait.
    bool Finished(bool ok) {
        if (!ok) ++failures_;
        running_ = pending_;
        pending_ = false;
        return running_;
    }
    bool running() const { return running_; }
    bool pending() const { return pending_; }
    int failures() const { return failures_; }

private:
    bool running_ = false;
    bool pending_ = false;
    int failures_ = 0;
};

}  // namespace lumette::web
