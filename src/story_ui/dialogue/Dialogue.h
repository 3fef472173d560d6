#pragma once

#include "platform/core/FieldCodec.h"

#include <string>
#include <vector>

namespace triada {

// The lines of one conversation, set on a DialogueTrigger in the scene: {"sentences": [...]}.
struct Dialogue {
    std::vector<std::string> sentences;
};

template <> struct FieldCodec<Dialogue> {
    static std::string kind() { return "dialogue"; }
    static void load(const Json& j, Dialogue& v, LoadScope& s, const char* name) {
        if (!j.is_object() || !j.contains("sentences") || j.size() != 1)
            s.fail("expected {\"sentences\": [...]}, got " + j.dump());
        FieldCodec<std::vector<std::string>>::load(j["sentences"], v.sentences, s, name);
    }
    static Json dump(const Dialogue& v) {
        return Json{{"sentences", FieldCodec<std::vector<std::string>>::dump(v.sentences)}};
    }
};

} // namespace triada
