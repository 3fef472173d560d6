#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

namespace triada::server {

// A Redis reply reduced to what the directory reads: strings, integers, arrays of them.
struct RedisValue {
    enum class Kind { Nil, Integer, String, Array, Error };
    Kind kind = Kind::Nil;
    long long integer = 0;
    std::string text;               // a string, a status or an error
    std::vector<RedisValue> items;  // an array
};

// One blocking connection to Redis with short timeouts, so a server whose directory is gone
// keeps serving its rooms. Commands go as argument vectors: no value is ever spliced into a
// command's text.
class RedisLink {
public:
    RedisLink(std::string host, uint16_t port, int timeoutMs = 250);
    ~RedisLink();
    RedisLink(const RedisLink&) = delete;
    RedisLink& operator=(const RedisLink&) = delete;

    // Sends the command, connecting first when needed; a Kind::Error value when Redis cannot
    // be reached or refuses it.
    RedisValue run(const std::vector<std::string>& args);
    bool connected() const { return ctx_ != nullptr; }
    std::string address() const { return host_ + ":" + std::to_string(port_); }

private:
    bool ensure(std::string& error);
    void drop();
    static RedisValue convert(const redisReply* r);

    std::string host_;
    uint16_t port_;
    int timeoutMs_;
    redisContext* ctx_ = nullptr;
};

} // namespace triada::server
