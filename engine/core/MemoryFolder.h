#pragma once
// A data folder held in memory, put in the disk's place with Storage::SetBackend. Tests and the fuzzer
// use it: loads cost no disk, and the folder can be made full or read-only on cue, failing as a real
// one does (the same messages), so that what the game does about it can be watched.
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Storage.h"

namespace lumette {

class MemoryFolder : public StorageBackend {
public:
    // Writes fail as on a full disk once the files would hold more than this many bytes in all.
    void SetCapacity(size_t bytes);
    // Nothing can be written, moved or removed, as in a folder mounted read-only.
    void SetReadOnly(bool readOnly);
    size_t BytesUsed() const;
    // Every file gone, the capacity and read-only state as they were.
    void Clear();

    void MakeFolder(const std::string&) override {}
    bool IsFile(const std::string& path) override;
    bool Exists(const std::string& path) override { return IsFile(path); }
    std::optional<std::string> Read(const std::string& path, std::string& why) override;
    bool WriteAtomic(const std::string& dir, const std::string& name, std::string_view bytes,
                     const FaultHook& fault, std::string& why) override;
    bool Remove(const std::string& path) override;
    std::vector<std::string> List(const std::string& dir) override;
    bool Rename(const std::string& from, const std::string& to, std::string& why) override;

private:
    size_t UsedLocked() const;

    mutable std::mutex m_;
    std::map<std::string, std::string> files_;
    size_t capacity_ = SIZE_MAX;
    bool readOnly_ = false;
};

}  // namespace lumette
