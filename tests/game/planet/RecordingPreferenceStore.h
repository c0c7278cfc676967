// A memory preference store that also keeps every write in order, so a test can check which keys
// a step wrote, with which values and in which sequence.
#pragma once

#include "platform/prefs/MemoryPreferenceStore.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ob::test {

class RecordingPreferenceStore : public MemoryPreferenceStore {
public:
    struct Write {
        std::string key;
        double number = 0; // integers and floats convert to double exactly
        std::string text;
        friend bool operator==(const Write&, const Write&) = default;
        friend void PrintTo(const Write& w, std::ostream* out) {
            *out << w.key << '=' << (w.text.empty() ? std::to_string(w.number) : w.text);
        }
    };

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    const std::vector<Write>& writes() const { return writes_; }
    // The writes made since the last call, so a test can look at one step at a time.
    std::vector<Write> takeWrites();
    int countWrites(std::string_view key) const;

private:
    std::vector<Write> writes_;
    std::size_t taken_ = 0;
};

} // namespace ob::test
