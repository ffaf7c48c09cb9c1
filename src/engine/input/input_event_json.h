#pragma once
// Input events as JSON, for recording a run's input and playing it back: keys, mouse motion and
// buttons, fingers, controller buttons, axes and devices, and the window notices that change a
// run (focus, minimise). Other events have no JSON form.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

union SDL_Event;

namespace ink {

std::optional<nlohmann::json> EventToJson(const SDL_Event& e);
// The event a JSON form describes; nothing, with `error` saying what is wrong, for a bad form.
std::optional<SDL_Event> EventFromJson(const nlohmann::json& j, std::string& error);

}  // namespace ink
