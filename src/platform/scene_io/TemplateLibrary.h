#pragma once

#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace triada {

class Engine;

// Object templates read from `<dir>/<Name>.json`. A template is parsed and checked the first
// time a scene names it; each instantiation builds fresh objects from the parsed data.
class TemplateLibrary {
public:
    TemplateLibrary(Engine& engine, std::string dir) : engine_(engine), dir_(std::move(dir)) {}

    // Throws SceneDataError for a missing or malformed template.
    Template get(const std::string& name);
    const std::string& dir() const { return dir_; }

private:
    struct Entry {
        Json def;
        std::string file;
        std::shared_ptr<const Template::Builder> builder;
    };
    Engine& engine_;
    std::string dir_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
};

} // namespace triada
