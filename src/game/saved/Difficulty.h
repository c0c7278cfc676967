// The difficulty the player chooses on the splash, saved under "dificulty" as its number.
#pragma once

namespace ob::game {

// An edited file may hold a number that is none of these: it loads as it is (the waves then wait
// as on Easy, and the enemies keep their defaults).
enum class Difficulty { Easy = 0, Hard = 1, Legendary = 2 };

} // namespace ob::game
