#pragma once

#include "platform/audio/AudioClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace triada {

struct ClipRecipe;

// Every clip the game can name. The sounds are synthesised in code from small recipe tables,
// each the first time it is asked for and then kept for the run, so no sound files ship with
// the game and a level load pays only for sounds it has not used yet.
class SoundBank {
public:
    static const SoundBank& builtIn();

    // Nullptr for a name the bank does not have.
    const AudioClip* find(std::string_view name) const;
    std::vector<std::string> names() const;
    // "jump, shot, ..." for error messages.
    std::string namesList() const;

private:
    SoundBank();
    struct Slot {
        std::function<AudioClip()> make;
        std::unique_ptr<AudioClip> clip; // made on first find
    };
    mutable std::map<std::string, Slot, std::less<>> clips_;
};

} // namespace triada
