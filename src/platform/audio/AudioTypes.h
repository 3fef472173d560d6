#pragma once

namespace triada {

class TypeRegistry;

// Registers AudioSource (fields "clip", "volume", "loop", "playOnAwake"; operations "Play",
// "Pause", "UnPause", "Stop").
void registerAudioTypes(TypeRegistry& registry);

} // namespace triada
