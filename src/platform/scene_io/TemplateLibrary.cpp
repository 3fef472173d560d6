#include "platform/scene_io/TemplateLibrary.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene_io/ObjectFileLoader.h"
#include "platform/scene_io/SceneLoader.h"

namespace triada {

namespace {
struct LoadingBracket {
    World& w;
    explicit LoadingBracket(World& world) : w(world) { w.beginLoading(); }
    ~LoadingBracket() { w.endLoading(); }
};
} // namespace

Template TemplateLibrary::get(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return Template(name, it->second->builder);

    auto entry = std::make_shared<Entry>();
    entry->file = dir_ + "/" + name + ".json";
    entry->def = SceneLoader::readJsonFile(entry->file);
    if (!entry->def.is_object()) throw SceneDataError(entry->file + ": a template is one object definition");
    TemplateLibrary* self = this;
    Entry* raw = entry.get();
    entry->builder = std::make_shared<const Template::Builder>([self, raw](Engine& e, Vec3 pos, Quat rot) -> GameObject& {
        LoadingBracket bracket(e.world());
        ObjectFileLoader loader(e, *self, raw->file);
        GameObject& root = loader.build(raw->def);
        root.transform().setLocalPosition(pos);
        root.transform().setLocalRotation(rot);
        loader.resolve();
        return root;
    });
    entries_[name] = entry;

    // Check the template once now, so a mistake shows when the scene that names it loads
    // rather than at the first shot. The trial copy never wakes and is removed at once.
    try {
        LoadingBracket bracket(engine_.world());
        GameObject& trial = (*entry->builder)(engine_, Vec3(0), Quat(1, 0, 0, 0));
        engine_.world().requestRemoval(trial);
        engine_.world().flushRemovals();
    } catch (...) {
        entries_.erase(name);
        throw;
    }
    return Template(name, entry->builder);
}

} // namespace triada
