// One pool of the designer's list: a tag, the template copied to fill it, and its starting size.
#pragma once

#include <string>

namespace ob {
class Template;
}

namespace ob::game {

struct Pool {
    std::string tag;
    const Template* prefab = nullptr;
    int size = 1; // copies made at creation, 0 or more; a busy pool grows by one copy at a time
};

} // namespace ob::game
