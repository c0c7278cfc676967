/*
 * Moves the store's values out as progress text and back in. An import first parses and checks the
 * whole text, then passes the current values, in the same text form, to the derived class's
 * keepAside, and only after that replaces the store's values, commits them and runs the replaced
 * callback. If either of the first two steps fails, it returns before the store is touched.
 */
#include "platform/prefs/ProgressTransfer.h"

#include "engine/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <ctime>

namespace ob {

ProgressTransfer::ProgressTransfer(PreferenceStore& store, ProgressFile::KeyTypes types)
    : store_(store), types_(std::move(types)) {}

ProgressTransfer::~ProgressTransfer() {
    // Another service may have been registered since; only this object's own registration is
    // withdrawn.
    if (service_ == this) service_ = nullptr;
}

std::string ProgressTransfer::fileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) == 0) return "orbital-bloom-progress.txt";
    return std::string("orbital-bloom-progress-") + stamp + ".txt";
}

std::string ProgressTransfer::exportText() const {
    return ProgressFile::write(store_.values());
}

ProgressTransfer::Result ProgressTransfer::importText(std::string_view text, std::string_view source) {
    const ProgressFile::Reading reading = ProgressFile::read(text, types_);
    if (!reading.ok()) {
        Log::warning("The progress file \"" + std::string(source) + "\" was not imported: " + reading.error +
                     ". Nothing was changed; export the progress again from the game and import that file.");
        return {Outcome::Rejected, reading.error};
    }
    // Filled by keepAside either way: the place of the copy on success, the reason on failure.
    std::string where;
    if (!keepAside(exportText(), where)) {
        Log::warning("The progress file \"" + std::string(source) +
                     "\" was not imported: the current progress "
                     "could not be kept aside first (" +
                     where + "). Nothing was changed.");
        return {Outcome::Failed, where};
    }
    store_.replaceValues(reading.values);
    store_.commitFrame();
    Log::info("Imported the progress of \"" + std::string(source) + "\" (" +
              std::to_string(reading.values.size()) + " values); the progress it replaced is kept in " +
              where + ".");
    if (replaced_) replaced_();
    return {Outcome::Imported, where};
}

} // namespace ob
