#pragma once

#include "platform/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace triada {

class Engine;

// The JSON state dump of a run: the active scene, the frame count, every object with its
// name, tag, active flag, position and registered fields, and the save store's keys.
// `fields` holds "Type" or "Type.field" filters; empty means every field.
Json dumpState(Engine& engine, const std::vector<std::string>& fields);

// The filters of `fields` that name no registered type or no field of it, each with the reason:
// such a filter would silently leave its part out of the dump.
std::vector<std::string> unknownDumpFields(const TypeRegistry& types, const std::vector<std::string>& fields);

} // namespace triada
