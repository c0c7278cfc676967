// The values of an earlier store come in only where the store holds nothing, and only for the
// keys the game saves with the type it saves them with.
#include "platform/prefs/PreferenceCarryOver.h"

#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace ob {
namespace {

using Type = PreferenceValue::Type;

PreferenceValue integer(const char* key, int value) {
    return {key, Type::Integer, value, 0, ""};
}
PreferenceValue real(const char* key, float value) {
    return {key, Type::Real, 0, value, ""};
}
PreferenceValue text(const char* key, const char* value) {
    return {key, Type::Text, 0, 0, value};
}

std::optional<Type> typeOf(std::string_view key) {
    if (key == "planetgreen" || key == "dificulty" || key == "firstBomb") return Type::Integer;
    if (key == "planetgreenpercent") return Type::Real;
    if (key == "planetToLoad") return Type::Text;
    return std::nullopt;
}

TEST(PreferenceCarryOverTest, CarriesWhatTheStoreLacksAndKeepsWhatItHolds) {
    MemoryPreferenceStore store;
    store.setInt("planetgreen", 2);
    store.setInt("firstBomb", 1);
    const std::vector<PreferenceValue> earlier{
        integer("planetgreen", 40), // held: the store's own stays
        real("planetgreenpercent", 0.8f), // carried
        text("planetToLoad", "planetblue"), // carried
        integer("firstBomb", 0), // held
        text("dificulty", "2"), // a key the game saves, not as text
        integer("somebodyElsesKey", 5), // no key of the game's
    };

    const PreferenceCarryOver::Counts counts = PreferenceCarryOver::carry(earlier, store, typeOf);
    EXPECT_EQ(counts.carried, 2);
    EXPECT_EQ(counts.kept, 2);
    EXPECT_EQ(counts.skipped, 2);
    EXPECT_EQ(store.values(),
              (std::vector<PreferenceValue>{integer("firstBomb", 1), text("planetToLoad", "planetblue"),
                                            integer("planetgreen", 2), real("planetgreenpercent", 0.8f)}));
}

TEST(PreferenceCarryOverTest, AnEmptyStoreTakesEveryKnownValue) {
    MemoryPreferenceStore store;
    const std::vector<PreferenceValue> earlier{integer("dificulty", 2), integer("planetgreen", 7),
                                               real("planetgreenpercent", 0.35f)};
    const PreferenceCarryOver::Counts counts = PreferenceCarryOver::carry(earlier, store, typeOf);
    EXPECT_EQ(counts.carried, 3);
    EXPECT_EQ(counts.kept + counts.skipped, 0);
    EXPECT_EQ(store.values(), earlier);
}

} // namespace
} // namespace ob
