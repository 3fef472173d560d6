/*
 * Runs Redis commands over one blocking hiredis connection, opened by the first command and kept
 * for the next. run connects through ensure, sends the arguments and has convert copy the reply
 * into a RedisValue; a lost connection is dropped, so the following run opens a new one.
 */
#include "server/directory/RedisLink.h"

#include <hiredis/hiredis.h>

#include <sys/time.h>

namespace triada::server {

RedisLink::RedisLink(std::string host, uint16_t port, int timeoutMs)
    : host_(std::move(host)), port_(port), timeoutMs_(timeoutMs) {}

RedisLink::~RedisLink() {
    drop();
}

void RedisLink::drop() {
    if (ctx_) redisFree(ctx_);
    ctx_ = nullptr;
}

bool RedisLink::ensure(std::string& error) {
    if (ctx_) return true;
    // Splits milliseconds into seconds and microseconds: 1500 gives 1 and 500000.
    timeval tv{timeoutMs_ / 1000, (timeoutMs_ % 1000) * 1000};
    redisContext* c = redisConnectWithTimeout(host_.c_str(), port_, tv);
    if (!c || c->err) {
        error = "redis at " + address() + ": " + (c ? c->errstr : "out of memory");
        if (c) redisFree(c);
        return false;
    }
    // The connect timeout covers only connecting; this puts the same limit on each command's reads
    // and writes.
    redisSetTimeout(c, tv);
    ctx_ = c;
    return true;
}

RedisValue RedisLink::run(const std::vector<std::string>& args) {
    std::string error;
    if (!ensure(error)) return {RedisValue::Kind::Error, 0, error, {}};
    std::vector<const char*> argv;
    std::vector<size_t> lens;
    for (const std::string& a : args) {
        // These pointers borrow from args; the lengths let a value hold spaces or zero bytes and
        // stay one argument.
        argv.push_back(a.data());
        lens.push_back(a.size());
    }
    auto* reply = static_cast<redisReply*>(
        redisCommandArgv(ctx_, static_cast<int>(argv.size()), argv.data(), lens.data()));
    if (!reply) {
        // The connection is broken (or timed out); the next command reconnects.
        RedisValue v{RedisValue::Kind::Error, 0, "redis at " + address() + ": " + ctx_->errstr, {}};
        // Comes after the message is copied, because errstr lives in the context freed here.
        drop();
        return v;
    }
    RedisValue v = convert(reply);
    freeReplyObject(reply);
    return v;
}

RedisValue RedisLink::convert(const redisReply* r) {
    RedisValue v;
    switch (r->type) {
    case REDIS_REPLY_INTEGER:
        v.kind = RedisValue::Kind::Integer;
        v.integer = r->integer;
        break;
    case REDIS_REPLY_STRING:
    case REDIS_REPLY_STATUS:
        v.kind = RedisValue::Kind::String;
        v.text.assign(r->str, r->len);
        break;
    case REDIS_REPLY_ERROR:
        v.kind = RedisValue::Kind::Error;
        v.text.assign(r->str, r->len);
        break;
    case REDIS_REPLY_ARRAY:
        v.kind = RedisValue::Kind::Array;
        for (size_t i = 0; i < r->elements; ++i) v.items.push_back(convert(r->element[i]));
        break;
    // A nil reply lands here and keeps the kind a new RedisValue starts with.
    default:
        break;
    }
    return v;
}

} // namespace triada::server
