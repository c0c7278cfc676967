// A preference store whose values live in a PreferenceTable: the typed reads, writes and copies
// every store shares; a store adds only how the table reaches its medium.
#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTable.h"

namespace ob {

class TablePreferenceStore : public PreferenceStore {
public:
    int getInt(std::string_view key, int defaultValue) const override {
        return table_.getInt(key, defaultValue);
    }
    void setInt(std::string_view key, int value) override { table_.setInt(key, value); }
    float getFloat(std::string_view key, float defaultValue) const override {
        return table_.getFloat(key, defaultValue);
    }
    void setFloat(std::string_view key, float value) override { table_.setFloat(key, value); }
    std::string getString(std::string_view key, std::string_view defaultValue) const override {
        return table_.getString(key, defaultValue);
    }
    void setString(std::string_view key, std::string_view value) override { table_.setString(key, value); }
    void reserveKey(std::string_view key) override { table_.reserveKey(key); }
    std::vector<PreferenceValue> values() const override { return table_.values(); }
    void replaceValues(const std::vector<PreferenceValue>& values) override { table_.replace(values); }

protected:
    TablePreferenceStore() = default;

    PreferenceTable table_;
};

} // namespace ob
