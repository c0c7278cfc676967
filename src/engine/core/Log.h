// Debug, info, warning and error lines: to stderr by default, and to any sink a test or tool
// installs. Debug lines are dropped unless asked for (the game's --verbose).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ob {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view text);
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Replaces the sink; an empty sink restores stderr. Returns the previous sink.
    static Sink setSink(Sink sink);
    // Lines below this level are dropped before they reach the sink (Info by default).
    static void setMinimumLevel(LogLevel level);

    static std::string_view levelName(LogLevel level);
};

} // namespace ob
