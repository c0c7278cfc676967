// The typed key-value map behind every preference store, with the list of keys written since
// the last commit so that a commit touches only what changed.
#pragma once

#include "platform/prefs/PreferenceValue.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ob {

class PreferenceTable {
public:
    using Type = PreferenceValue::Type;

    struct Value {
        Type type = Type::Integer;
        int integer = 0;
        float real = 0;
        // Kept when the type changes, so a key rewritten every frame reuses its buffer.
        std::string text;
        bool pending = false;
        // False for a key that has room made for it but holds no value yet.
        bool held = false;
    };
    using Entry = std::pair<const std::string, Value>;

    PreferenceTable();

    int getInt(std::string_view key, int defaultValue) const;
    float getFloat(std::string_view key, float defaultValue) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;

    // Writes mark the key pending until clearPending(); a write of the value the key already
    // holds changes nothing and is not pending.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Values read back from a file: stored as they are, not pending.
    void loadInt(std::string_view key, int value);
    void loadFloat(std::string_view key, float value);
    void loadString(std::string_view key, std::string_view value);

    // Makes room for a key that may be written later, so that its first write, often in the
    // middle of play (a first-time flag), allocates nothing. Until then it holds no value: reads
    // give their default and nothing of it is pending or written to a file.
    void reserveKey(std::string_view key);

    // Keys written since the last clearPending(), each once, in the order first written.
    const std::vector<Entry*>& pending() const { return pending_; }
    void clearPending();
    // Every key pending, as when all values must be written to a new file.
    void markAllPending();

    // Every key that holds a value, sorted by key.
    std::vector<PreferenceValue> values() const;
    // Every value goes and these take their place, all pending; replaced() stays true until
    // clearPending(), so that a store first removes what it holds.
    void replace(const std::vector<PreferenceValue>& values);
    bool replaced() const { return replaced_; }

    // Keys that hold a value.
    std::size_t size() const;
    // Every value goes; the room made for keys stays.
    void clear();

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    Entry& entry(std::string_view key);
    Value& write(std::string_view key, Type type);

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    std::vector<Entry*> pending_;
    bool replaced_ = false;
};

} // namespace ob
