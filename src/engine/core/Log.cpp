/*
 * Drops lines below the minimum level and passes the rest to the installed sink or, without one,
 * to stderr; the per-level functions all go through write().
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace ob {

namespace {
// Built on first use, so static initialisers elsewhere can already log.
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
} // namespace

std::string_view Log::levelName(LogLevel level) {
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

void Log::write(LogLevel level, std::string_view text) {
    // Relies on LogLevel being declared from least to most severe.
    if (level < minimumLevel()) return;
    if (sink()) {
        sink()(level, text);
        return;
    }
    // A string_view need not end in a zero byte, so lengths are passed explicitly.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(levelName(level).size()), levelName(level).data(),
                 static_cast<int>(text.size()), text.data());
}

void Log::debug(std::string_view text) {
    write(LogLevel::Debug, text);
}
void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

Log::Sink Log::setSink(Sink s) {
    // The caller can hand this back to setSink() to restore it.
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void Log::setMinimumLevel(LogLevel level) {
    minimumLevel() = level;
}

} // namespace ob
