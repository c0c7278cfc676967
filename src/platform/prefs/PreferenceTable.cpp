// The typed key-value map shared by the memory and SQLite stores.
#include "platform/prefs/PreferenceTable.h"

#include <algorithm>

namespace ob {

namespace {
// The game has a few dozen keys; reserving for them keeps the first frames free of rehashing.
constexpr std::size_t kExpectedKeys = 64;
} // namespace

// Room for 64 keys before the map rehashes; a key is listed as pending at most once, so that list
// needs no more slots than the map has entries.
PreferenceTable::PreferenceTable() {
    values_.reserve(kExpectedKeys);
    pending_.reserve(kExpectedKeys);
}

// Looks the key up without building a std::string, which works because KeyHash and std::equal_to<>
// are both transparent. A key that is only reserved, or was cleared, is in the map but not held
// and counts as absent here.
const PreferenceTable::Value* PreferenceTable::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->second.held ? nullptr : &it->second;
}

PreferenceTable::Value* PreferenceTable::find(std::string_view key) {
    auto it = values_.find(key);
    return it == values_.end() || !it->second.held ? nullptr : &it->second;
}

int PreferenceTable::getInt(std::string_view key, int defaultValue) const {
    const Value* value = find(key);
    return value && value->type == Type::Integer ? value->integer : defaultValue;
}

float PreferenceTable::getFloat(std::string_view key, float defaultValue) const {
    const Value* value = find(key);
    return value && value->type == Type::Real ? value->real : defaultValue;
}

std::string PreferenceTable::getString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = find(key);
    return value && value->type == Type::Text ? value->text : std::string(defaultValue);
}

// Finds or creates the entry and marks it held, so the caller must set type and value at once. The
// reference may be kept, since unordered_map does not move its elements on a rehash.
PreferenceTable::Entry& PreferenceTable::entry(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second.held = true;
    return *it;
}

void PreferenceTable::reserveKey(std::string_view key) {
    if (values_.find(key) == values_.end()) values_.emplace(std::string(key), Value{});
}

// Counted entry by entry, since the map's own size would include reserved and cleared keys.
std::size_t PreferenceTable::size() const {
    return static_cast<std::size_t>(
        std::count_if(values_.begin(), values_.end(), [](const Entry& e) { return e.second.held; }));
}

PreferenceTable::Value& PreferenceTable::write(std::string_view key, Type type) {
    Entry& e = entry(key);
    Value& value = e.second;
    value.type = type;
    // The flag keeps a key from being listed twice: three writes before a commit leave one pointer
    // in pending_, and it leads to the last value.
    if (!value.pending) {
        value.pending = true;
        pending_.push_back(&e);
    }
    return value;
}

// Flags are written again at every occasion (each enemy that wakes); only a change reaches the file.
void PreferenceTable::setInt(std::string_view key, int value) {
    // The type is compared too, so an integer 1 over a real 1 is a write. A reserved key is not
    // found, so its first write of 0 is recorded although its integer is 0 already.
    if (const Value* old = find(key); old && old->type == Type::Integer && old->integer == value) return;
    write(key, Type::Integer).integer = value;
}

void PreferenceTable::setFloat(std::string_view key, float value) {
    if (const Value* old = find(key); old && old->type == Type::Real && old->real == value) return;
    write(key, Type::Real).real = value;
}

void PreferenceTable::setString(std::string_view key, std::string_view value) {
    if (const Value* old = find(key); old && old->type == Type::Text && old->text == value) return;
    write(key, Type::Text).text.assign(value);
}

void PreferenceTable::loadInt(std::string_view key, int value) {
    Value& v = entry(key).second;
    v.type = Type::Integer;
    v.integer = value;
}

void PreferenceTable::loadFloat(std::string_view key, float value) {
    Value& v = entry(key).second;
    v.type = Type::Real;
    v.real = value;
}

void PreferenceTable::loadString(std::string_view key, std::string_view value) {
    Value& v = entry(key).second;
    v.type = Type::Text;
    v.text.assign(value);
}

void PreferenceTable::clearPending() {
    for (Entry* e : pending_)
        e->second.pending = false;
    pending_.clear();
    replaced_ = false;
}

void PreferenceTable::markAllPending() {
    for (Entry& e : values_)
        if (e.second.held && !e.second.pending) {
            e.second.pending = true;
            pending_.push_back(&e);
        }
}

// Entries are unmarked, not erased, so pointers to them stay valid and their text buffers can be
// reused.
void PreferenceTable::clear() {
    pending_.clear();
    for (Entry& e : values_) {
        e.second.held = false;
        e.second.pending = false;
    }
}

std::vector<PreferenceValue> PreferenceTable::values() const {
    std::vector<PreferenceValue> all;
    for (const Entry& e : values_) {
        if (!e.second.held) continue;
        const Value& v = e.second;
        // A Value keeps the fields of its earlier types, so only the one its type names is copied:
        // a key set to 7 and then to "a" comes out with integer 0 and text "a".
        all.push_back({e.first, v.type, v.type == Type::Integer ? v.integer : 0,
                       v.type == Type::Real ? v.real : 0, v.type == Type::Text ? v.text : std::string()});
    }
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return all;
}

// Clearing first drops the keys not in `values`; the loaders set values without marking them, and
// markAllPending then lists each key once. If a key comes twice, the later value wins.
void PreferenceTable::replace(const std::vector<PreferenceValue>& values) {
    clear();
    for (const PreferenceValue& value : values) {
        switch (value.type) {
        case Type::Integer:
            loadInt(value.key, value.integer);
            break;
        case Type::Real:
            loadFloat(value.key, value.real);
            break;
        case Type::Text:
            loadString(value.key, value.text);
            break;
        }
    }
    markAllPending();
    replaced_ = true;
}

} // namespace ob
