// A preference store that keeps its values for the run only: the store of tests, and the
// fallback when no file can be used.
#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTable.h"

namespace ob {

class MemoryPreferenceStore : public PreferenceStore {
  public:
    MemoryPreferenceStore() = default;

    int getInt(std::string_view key, int defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    float getFloat(std::string_view key, float defaultValue) const override;
    void setFloat(std::string_view key, float value) override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    void setString(std::string_view key, std::string_view value) override;
    void reserveKey(std::string_view key) override;
    std::vector<PreferenceValue> values() const override { return table_.values(); }
    void replaceValues(const std::vector<PreferenceValue>& values) override {
        table_.replace(values);
        table_.clearPending();
    }

    // Nothing to make durable.
    void commitFrame() override {}
    void checkpoint() override {}

    // Forgets every value, as a fresh installation would read.
    void clear() { table_.clear(); }

  private:
    PreferenceTable table_;
};

} // namespace ob
