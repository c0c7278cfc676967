// The persistent preference store the game reads and writes: a flat map from keys to typed values.
// Every read names the default returned while the key holds no value of the type asked for.
#pragma once

#include "platform/prefs/PreferenceValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace ob {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // A value written is visible to the next read at once; a value stored under another type
    // than the one read yields the default.
    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    // Room for a key the game may write later, made now (at a scene load) so that its first write
    // allocates nothing; the key holds no value until it is written.
    virtual void reserveKey(std::string_view key) = 0;

    // Every key that holds a value, sorted by key: the progress to export or keep aside.
    virtual std::vector<PreferenceValue> values() const = 0;
    // Every value is replaced by `values` (keys not among them go), at once for reads and
    // durably with the next commit, all of it or nothing (an imported progress).
    virtual void replaceValues(const std::vector<PreferenceValue>& values) = 0;

    // End of a frame: the writes of this frame become durable, all of them or none.
    virtual void commitFrame() = 0;
    // A quiet moment (scene change, window to the background, quit): pending writes are made
    // durable and slower housekeeping that must never stall play may run.
    virtual void checkpoint() = 0;

protected:
    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = default;
    PreferenceStore& operator=(const PreferenceStore&) = default;
};

} // namespace ob
