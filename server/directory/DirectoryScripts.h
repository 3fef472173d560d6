#pragma once

// The directory's Lua scripts: each runs atomically inside Redis. Keys:
//   triada:servers        sorted set of server ids, scored by when their heartbeat runs out
//   triada:server:<id>    "host port players rooms" of a live server, expiring with its heartbeat
//   triada:open:<id>      hash of that server's open rooms: name -> free places
//   triada:room:<hex>     the id of the server holding the room named by <hex> (the name in hex)
// Times come from Redis's own clock, so servers' clocks need not agree.
namespace triada::server::scripts {

// KEYS: servers, server info, open hash, then one room key per room. ARGV: id, ttl, info, then
// name and free places per room. Returns the names another server took meanwhile.
inline constexpr const char* kHeartbeat = R"(
local id, ttl = ARGV[1], tonumber(ARGV[2])
local now = tonumber(redis.call('TIME')[1])
redis.call('ZADD', KEYS[1], now + ttl, id)
redis.call('SET', KEYS[2], ARGV[3], 'EX', ttl)
redis.call('DEL', KEYS[3])
local lost = {}
for i = 4, #KEYS do
  local name, free = ARGV[2 + (i - 3) * 2], tonumber(ARGV[3 + (i - 3) * 2])
  local owner = redis.call('GET', KEYS[i])
  if owner == false or owner == id then
    redis.call('SET', KEYS[i], id, 'EX', ttl)
    if free > 0 then redis.call('HSET', KEYS[3], name, free) end
  else
    table.insert(lost, name)
  end
end
redis.call('EXPIRE', KEYS[3], ttl)
return lost
)";

// KEYS: room key, open hash. ARGV: id, name. Frees the name only when this server holds it.
inline constexpr const char* kRelease = R"(
redis.call('HDEL', KEYS[2], ARGV[2])
if redis.call('GET', KEYS[1]) == ARGV[1] then return redis.call('DEL', KEYS[1]) end
return 0
)";

// KEYS: servers. ARGV: id of the asking server ('' for none), the most rooms to return.
// Drops servers whose heartbeat ran out; returns pairs of server info and open room name.
inline constexpr const char* kOpenRooms = R"(
local now = tonumber(redis.call('TIME')[1])
redis.call('ZREMRANGEBYSCORE', KEYS[1], '-inf', '(' .. now)
local out, most = {}, tonumber(ARGV[2]) * 2
for _, id in ipairs(redis.call('ZRANGE', KEYS[1], 0, -1)) do
  local info = redis.call('GET', 'triada:server:' .. id)
  if id ~= ARGV[1] and info then
    for _, name in ipairs(redis.call('HKEYS', 'triada:open:' .. id)) do
      table.insert(out, info)
      table.insert(out, name)
      if #out >= most then return out end
    end
  end
end
return out
)";

// KEYS: servers. Returns the info of every live server.
inline constexpr const char* kLiveServers = R"(
local now = tonumber(redis.call('TIME')[1])
redis.call('ZREMRANGEBYSCORE', KEYS[1], '-inf', '(' .. now)
local out = {}
for _, id in ipairs(redis.call('ZRANGE', KEYS[1], 0, -1)) do
  local info = redis.call('GET', 'triada:server:' .. id)
  if info then table.insert(out, info) end
end
return out
)";

// KEYS: servers, server info, open hash. ARGV: id, then the names of its rooms. A server
// stopping cleanly leaves nothing behind.
inline constexpr const char* kWithdraw = R"(
redis.call('ZREM', KEYS[1], ARGV[1])
redis.call('DEL', KEYS[2], KEYS[3])
for i = 4, #KEYS do
  if redis.call('GET', KEYS[i]) == ARGV[1] then redis.call('DEL', KEYS[i]) end
end
return 0
)";

} // namespace triada::server::scripts
