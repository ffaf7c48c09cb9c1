#pragma once
// Item pictures in the menus. Item looks are vector sprites drawn at world scale (a rifle is about a
// unit long, a grenade a tenth of one), so a picture's natural size on the canvas is its sprite's
// size at a scale per kind of item, which draws small items larger; wide pictures are then drawn
// smaller, and no picture grows past the frame it sits in.
#include <string>

namespace ink {
class Image;
}

namespace inkfront {

inline constexpr float kWeaponPixelsPerUnit = 450;
inline constexpr float kClothPixelsPerUnit = 900;
inline constexpr float kConsumablePixelsPerUnit = 2000;

// Shows `sprite` in `image` at its natural size (`pixelsPerUnit`), scaled (x and y) by the factor
// of its width divided by `divisor` (MenuManager::return_factor_size_image), and shrunk further if it would overflow the rectangle of the
// image's parent. False, leaving the image empty, when the sprite cannot be loaded.
bool ShowItemPicture(ink::Image& image, const std::string& sprite, float divisor, float pixelsPerUnit);

}  // namespace inkfront
