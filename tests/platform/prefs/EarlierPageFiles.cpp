// Makes the files that the page's earlier store left in the browser's storage, for the browser
// test: the data folder of a store in WAL mode copied while the store was open, as the page
// copied it after each change. The values given first are folded into the database by a
// checkpoint; the last of them are in the WAL alone.
//   prefs_earlier_page_files FOLDER int:KEY=NUMBER real:KEY=NUMBER text:KEY=TEXT ...
#include "platform/prefs/SqlitePreferenceStore.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

bool write(ob::PreferenceStore& store, std::string_view argument) {
    const std::size_t colon = argument.find(':');
    const std::size_t equals = argument.find('=');
    if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon) return false;
    const std::string_view type = argument.substr(0, colon);
    const std::string key(argument.substr(colon + 1, equals - colon - 1));
    const std::string value(argument.substr(equals + 1));
    char* end = nullptr;
    if (type == "int") {
        store.setInt(key, static_cast<int>(std::strtol(value.c_str(), &end, 10)));
    } else if (type == "real") {
        store.setFloat(key, std::strtof(value.c_str(), &end));
    } else if (type == "text") {
        store.setString(key, value);
        return true;
    } else {
        return false;
    }
    return !value.empty() && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER int:KEY=NUMBER real:KEY=NUMBER text:KEY=TEXT ...\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = argv[1];
    const fs::path running = folder / "running";
    fs::create_directories(running);
    const fs::path file = running / "preferences.db";
    {
        auto store = ob::SqlitePreferenceStore::open(file);
        if (!store->writesToFile()) return 3;
        const int count = argc - 2;
        for (int i = 0; i < count; ++i) {
            if (!write(*store, argv[i + 2])) {
                std::fprintf(stderr, "%s: cannot read \"%s\" (TYPE:KEY=VALUE)\n", argv[0], argv[i + 2]);
                return 2;
            }
            if (i == (count - 1) / 2) store->checkpoint();
        }
        store->commitFrame();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path from = file.string() + suffix;
            if (fs::exists(from))
                fs::copy_file(from, folder / from.filename(), fs::copy_options::overwrite_existing);
        }
    }
    fs::remove_all(running);
    return 0;
}
