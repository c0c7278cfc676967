// Reads written files back through the decoder and prints what a listener cannot check by ear:
// length, peak, loudness, DC offset, invalid samples and the stored title.
#pragma once

#include <string>

namespace ob::synth {

class AssetReport {
public:
    // Prints one line for the file; false when it cannot be read or fails a check.
    static bool print(const std::string& path);
};

} // namespace ob::synth
