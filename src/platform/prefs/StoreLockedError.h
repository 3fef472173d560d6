#pragma once

#include <stdexcept>
#include <string>

namespace triada {

// Another running instance holds the store; opening it too would risk corrupting it.
class StoreLockedError : public std::runtime_error {
public:
    explicit StoreLockedError(const std::string& storePath);
    const std::string& storePath() const { return storePath_; }

private:
    std::string storePath_;
};

} // namespace triada
