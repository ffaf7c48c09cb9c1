#pragma once
// Item pictures in the menus. Item looks are vector sprites drawn in world units (a rifle is about
// 0.7 long), so a picture's natural size on the canvas is its sprite's size at kPixelsPerUnit;
// wide pictures are then drawn smaller so that every picture fits a card.
#include <string>

namespace ink {
class Image;
}

namespace inkfront {

inline constexpr float kPixelsPerUnit = 1000;

// Scale for a picture `rect1` reference pixels wide: up to 400 gives 0.7, up to 600 0.6, up to 800
// 0.5, up to 1200 0.4, wider 0.3.
float return_factor_size_image(float rect1);

// Shows `sprite` in `image` at its natural size, scaled (x and y) by the factor of its width
// divided by `divisor`. False, leaving the image empty, when the sprite cannot be loaded.
bool ShowItemPicture(ink::Image& image, const std::string& sprite, float divisor);

}  // namespace inkfront
