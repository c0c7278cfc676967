// Art kept by a family's cache for the program's life: nothing reads its vertices or pixels back
// once built, so the window's backend may let the CPU copy go after uploading it.
#pragma once

#include <memory>

namespace ob::art {

template <class Art> std::shared_ptr<Art> madeOnce(std::shared_ptr<Art> art) {
    if (art) art->allowReleaseAfterUpload();
    return art;
}

} // namespace ob::art
