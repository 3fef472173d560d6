#pragma once

#include <optional>
#include <string>
#include <vector>

// Direct SQLite access to a store file, bypassing the store: what is really on disk.
namespace raw_store {

// Runs SQL on the file (creating it if needed); throws with the SQLite message on failure.
void exec(const std::string& path, const std::string& sql);
// Rows of a query as text, one string per row with columns joined by '|'.
std::vector<std::string> query(const std::string& path, const std::string& sql);
// The stored text of one key's value, or nothing when the key is not in the file.
std::optional<std::string> value(const std::string& path, const std::string& key);

} // namespace raw_store
