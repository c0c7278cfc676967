// The looks the picture test keeps: for each, the game's start (scene, seed, difficulty,
// language, saved data, whether the autoplayer plays), the keys pressed, and the moment drawn.
#pragma once

#include "game/saved/Difficulty.h"
#include "pictures/PictureDriver.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ob::test {

// Every member has a default, so that a case names only what it changes.
struct PictureCase {
    std::string name{}; // of the test and of its reference file
    std::string shows{}; // what the picture shows, as a reviewer should find it
    std::string momentText{};
    std::string scene{}; // empty: the splash, where the game starts
    std::uint64_t seed = 1;
    bool autoplay = false;
    std::optional<game::Difficulty> difficulty{}; // the autoplayer's choice on the splash
    std::string language = "en";
    // Writes the saved keys the run starts from into the (empty) store; none when unset.
    std::function<void()> savedData{};
    PictureScript script{};
    double limit = 60; // simulated seconds within which the moment must come
    bool weighTint = false;
};

inline void PrintTo(const PictureCase& look, std::ostream* out) {
    *out << look.name;
}

const std::vector<PictureCase>& pictureCases();

} // namespace ob::test
