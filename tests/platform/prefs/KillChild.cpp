// The program the kill test starts and kills: it plays kills as fast as it can, each frame
// writing the kill count and the fraction derived from it, committing, and then reporting the
// committed count on its standard output.
#include "platform/prefs/SqlitePreferenceStore.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PREFERENCE_FILE\n", argv[0]);
        return 2;
    }
    auto store = ob::SqlitePreferenceStore::open(argv[1]);
    if (!store->writesToFile()) return 3;
    int count = store->getInt("planetgreen", 0);
    for (;;) {
        ++count;
        store->setInt("planetgreen", count);
        store->setFloat("planetgreenpercent", static_cast<float>(count) / 1000.f);
        store->commitFrame();
        if (!store->writesToFile()) return 4;
        if (write(STDOUT_FILENO, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return 5;
    }
}
