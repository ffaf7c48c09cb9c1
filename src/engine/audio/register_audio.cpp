/*
 * Registers the AudioSource component type with the component registry under the name
 * "AudioSource".
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/object/registry.h"

namespace ink {

void RegisterAudioComponents() { ComponentRegistry::Instance().Register<AudioSource>("AudioSource"); }

}  // namespace ink
