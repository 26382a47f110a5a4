/*
 * Stands in for a disk folder with one sorted map from full path to bytes, and goes through the
 * steps of a disk write so that callers meet the same failures. One mutex guards the map, the
 * capacity and the read-only flag. It is not recursive, so UsedLocked takes no lock and expects
 * its caller to hold it. WriteAtomic lets go of it around each call of the fault hook.
 */
#include "engine/core/MemoryFolder.h"

#include <cerrno>
#include <cstring>

namespace lumette {

void MemoryFolder::SetCapacity(size_t bytes) {
    std::lock_guard lock(m_);
    capacity_ = bytes;
}

void MemoryFolder::SetReadOnly(bool readOnly) {
    std::lock_guard lock(m_);
    readOnly_ = readOnly;
}

size_t MemoryFolder::UsedLocked() const {
    size_t used = 0;
    for (const auto& [path, bytes] : files_) used += bytes.size();
    return used;
}

size_t MemoryFolder::BytesUsed() const {
    std::lock_guard lock(m_);
    return UsedLocked();
}

void MemoryFolder::Clear() {
    std::lock_guard lock(m_);
    files_.clear();
}

bool MemoryFolder::IsFile(const std::string& path) {
    std::lock_guard lock(m_);
    return files_.count(path) != 0;
}

std::optional<std::string> MemoryFolder::Read(const std::string& path, std::string&) {
    std::lock_guard lock(m_);
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryFolder::WriteAtomic(const std::string& dir, const std::string& name, std::string_view bytes,
                               const FaultHook& fault, std::string& why) {
    {
        std::lock_guard lock(m_);
        if (readOnly_) {
            why = std::string("cannot create the temporary file: ") + std::strerror(EROFS);
            return false;
        }
        // As on a disk, the new bytes need room while the old file still holds its own.
        if (UsedLocked() + bytes.size() > capacity_) {
            // With a capacity of 100 and a 60-byte file in place, rewriting that file with 50
            // bytes fails, since 60 + 50 exceeds 100.
            why = std::string("write failed: ") + std::strerror(ENOSPC);
            return false;
        }
    }
    // The hook is called unlocked: it may wait for the test that set it.
    if (fault && !fault("temp-written")) {
        why = "interrupted after the temporary file";
        return false;
    }
    const std::string path = dir + "/" + name;
    {
        std::lock_guard lock(m_);
        auto old = files_.find(path);
        // Inserting into a map leaves its iterators valid, so old still points at the current
        // bytes while the backup entry is made.
        if (old != files_.end()) files_[dir + "/" + Storage::BackupName(name)] = old->second;
    }
    if (fault && !fault("before-rename")) {
        why = "interrupted before the rename";
        return false;
    }
    std::lock_guard lock(m_);
    files_[path] = std::string(bytes);
    return true;
}

bool MemoryFolder::Remove(const std::string& path) {
    std::lock_guard lock(m_);
    if (readOnly_) return false;
    return files_.erase(path) != 0;
}

std::vector<std::string> MemoryFolder::List(const std::string& dir) {
    std::lock_guard lock(m_);
    const std::string prefix = dir + "/";
    std::vector<std::string> names;
    // Sorted keys keep one prefix together, so the walk stops at the first mismatch. For "data",
    // "data/a" gives "a" and "data/sub/b" is skipped.
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos)
            names.push_back(it->first.substr(prefix.size()));
    return names;
}

bool MemoryFolder::Rename(const std::string& from, const std::string& to, std::string& why) {
    std::lock_guard lock(m_);
    auto it = files_.find(from);
    if (readOnly_ || it == files_.end()) {
        why = std::strerror(readOnly_ ? EROFS : ENOENT);
        return false;
    }
    // The bytes are moved out first because erase destroys the entry holding them.
    std::string bytes = std::move(it->second);
    files_.erase(it);
    files_[to] = std::move(bytes);
    return true;
}

}  // namespace lumette
