// The keys a progress file may hold: the game's fixed keys and those of its planets, each with
// the one type the game saves it with.
#pragma once

#include "platform/prefs/ProgressFile.h"

namespace ob::app {

ProgressFile::KeyTypes progressKeyTypes();

} // namespace ob::app
