// Where the game's data (sounds, music, fonts) is read from: the first folder that exists of the
// override ($OB_ASSET_DIR), the build tree the program runs in, <prefix>/share/<name> beside an
// installed program (../share/<name> from its bin/ folder), and the folder it was built to be
// installed in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ob {

struct AssetSearch {
    std::string override; // $OB_ASSET_DIR; empty when unset
    std::filesystem::path executable; // the running program's file; empty when unknown
    std::filesystem::path besideProgram; // relative to the program's folder: ../share/<name>
    std::filesystem::path installed; // absolute, fixed when the program was built
};

struct AssetLocation {
    std::filesystem::path folder; // the one found, or the last place looked when none exists
    bool found = false;
    std::vector<std::filesystem::path> searched; // every place looked, in order

    // The build tree is the nearest folder above the program holding CMake's cache; its data is
    // that folder's assets/.
    static AssetLocation find(const AssetSearch& search);
    // This program's search: its environment, its own file and the folders it was built with.
    static AssetSearch forThisProgram();
};

} // namespace ob
