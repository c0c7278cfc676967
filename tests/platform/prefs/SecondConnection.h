// A second, independent SQLite connection to a preference file: what another process would
// see on disk, and a way to plant values or hold locks the store must cope with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace ob::test {

class SecondConnection {
public:
    explicit SecondConnection(const std::filesystem::path& file);
    ~SecondConnection();
    SecondConnection(const SecondConnection&) = delete;
    SecondConnection& operator=(const SecondConnection&) = delete;

    // The result code of running `sql` to its end.
    int execute(const char* sql);
    // The first column of the first row of `sql` as text; empty when there is no row.
    std::string text(const char* sql);

    struct Stored {
        int type = 0; // an SQLITE_* type; 0 when the key is absent
        long long integer = 0;
        double real = 0;
        std::string text;
    };
    Stored read(std::string_view key);

private:
    sqlite3* database_ = nullptr;
};

} // namespace ob::test
