#pragma once
// One log for the whole game. Tests attach a capture sink and assert the texts the game must log.
#include <functional>
#include <string>
#include <vector>

namespace lumette {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;
    static void Debug(const std::string& text) { Write(LogLevel::Debug, text); }
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Standard error echo; apps turn it down, tests keep the log quiet unless it fails.
    static void SetEchoLevel(LogLevel level);
};

// Collects every entry while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(const std::string& text) const;      // an entry exactly equal to text
    bool ContainsPart(const std::string& part) const;  // an entry with part inside it
    int Count(const std::string& text) const;
    std::vector<std::string> Texts(LogLevel atLeast = LogLevel::Debug) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int token_;
};

}  // namespace lumette
