// The game's access point to the preference store: static calls that forward to the current
// store, so components need no reference to it.
#pragma once

#include <string>
#include <string_view>

namespace ob {

class PreferenceStore;

class Preferences {
public:
    // Not owned; it must outlive its use here. Null returns to the built-in memory store.
    static void setStore(PreferenceStore* store);
    // The store set last, or a memory store kept for the run when none was set.
    static PreferenceStore& store();

    static int getInt(std::string_view key, int defaultValue);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key, float defaultValue);
    static void setFloat(std::string_view key, float value);
    static std::string getString(std::string_view key, std::string_view defaultValue);
    static void setString(std::string_view key, std::string_view value);
    // See PreferenceStore::reserveKey.
    static void reserveKey(std::string_view key);

private:
    static inline PreferenceStore* store_ = nullptr;
};

} // namespace ob
