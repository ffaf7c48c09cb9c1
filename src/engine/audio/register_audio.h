#pragma once

namespace ink {

void RegisterAudioComponents();

}  // namespace ink
