/*
 * Copies earlier values into a store, sorting each into one of three counts: wrong key or type,
 * already held, or written. The three counts add up to the number of earlier values.
 */
#include "platform/prefs/PreferenceCarryOver.h"

#include "platform/prefs/PreferenceStore.h"

#include <algorithm>

namespace ob {

PreferenceCarryOver::Counts PreferenceCarryOver::carry(const std::vector<PreferenceValue>& earlier,
                                                       PreferenceStore& into,
                                                       const ProgressFile::KeyTypes& types) {
    // Taken once before any write, so the values written below do not count as held: a key that
    // came twice would be written twice, the later value staying.
    const std::vector<PreferenceValue> held = into.values();
    // The binary search needs values() to be in ascending key order; in any other order a held key
    // could be missed and overwritten.
    const auto holds = [&held](const std::string& key) {
        const auto at = std::lower_bound(
            held.begin(), held.end(), key,
            [](const PreferenceValue& value, const std::string& k) { return value.key < k; });
        return at != held.end() && at->key == key;
    };
    Counts counts;
    for (const PreferenceValue& value : earlier) {
        if (types(value.key) != value.type) {
            ++counts.skipped;
        } else if (holds(value.key)) {
            ++counts.kept;
        } else {
            ++counts.carried;
            switch (value.type) {
            case PreferenceValue::Type::Integer:
                into.setInt(value.key, value.integer);
                break;
            case PreferenceValue::Type::Real:
                into.setFloat(value.key, value.real);
                break;
            case PreferenceValue::Type::Text:
                into.setString(value.key, value.text);
                break;
            }
        }
    }
    return counts;
}

} // namespace ob
