#pragma once

namespace inkfront {

// The mission components: briefing, countdown and the mission families.
void RegisterMissionComponents();

}  // namespace inkfront
