// One saved value with its key, as a store hands out all of its values (to be exported, kept
// aside or moved to another store) and takes a whole set back.
#pragma once

#include <string>

namespace ob {

struct PreferenceValue {
    enum class Type : unsigned char { Integer, Real, Text };

    std::string key;
    Type type = Type::Integer;
    int integer = 0;
    float real = 0;
    std::string text;

    bool operator==(const PreferenceValue&) const = default;
};

} // namespace ob
