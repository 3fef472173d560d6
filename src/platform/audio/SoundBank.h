#pragma once

#include "platform/audio/AudioClip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace triada {

// Every clip the game can name. The sounds are synthesised in code from small recipe tables
// the first time the bank is asked for, so no sound files ship with the game.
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
    std::map<std::string, AudioClip, std::less<>> clips_;
};

} // namespace triada
