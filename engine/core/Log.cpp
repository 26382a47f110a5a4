/*
 * Writes each entry to standard error if its level reaches the echo threshold, then passes it to
 * the sinks in the order they were added. The sinks and the threshold sit in one static state.
 * LogCapture is itself a sink: it registers when built, stores what it is sent and unregisters
 * when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace lumette {

namespace {
struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Tokens only count up and are not reused, so an old token cannot remove a newer sink.
    int next = 1;
    LogLevel echo = LogLevel::Warning;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    // Relies on LogLevel being declared from mildest to gravest. With the threshold at Warning,
    // Info is not printed but still reaches the sinks.
    if (level >= s.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    LogEntry entry{level, text};
    // A sink may remove itself while being called.
    auto sinks = s.sinks;
    // A sink added during this loop first hears the next entry.
    for (auto& [token, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    s.sinks.emplace_back(s.next, std::move(sink));
    return s.next++;
}

void Log::RemoveSink(int token) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [&](auto& p) { return p.first == token; }),
                sinks.end());
}

void Log::SetEchoLevel(LogLevel level) {
    State().echo = level;
}

// The sink holds this pointer, so a capture must stay at its address while registered.
LogCapture::LogCapture() : token_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() {
    Log::RemoveSink(token_);
}

bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}

bool LogCapture::ContainsPart(const std::string& part) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; }));
}

std::vector<std::string> LogCapture::Texts(LogLevel atLeast) const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level >= atLeast) out.push_back(e.text);
    return out;
}

}  // namespace lumette
