#pragma once
// Names of enumeration values, declared once per enumeration and used wherever a value is turned
// into text or read back (scene files, catalogues, the save file, translation keys).
//
//   template <> struct ink::EnumTraits<WeaponType> {
//     static constexpr std::array<std::pair<WeaponType, std::string_view>, 2> values{{
//         {WeaponType::Pistol, "Pistol"}, {WeaponType::Rifle, "Rifle"}}};
//   };
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ink {

template <class E>
struct EnumTraits;  // specialise with a `values` array of (value, name) pairs

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::values; };

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumTraits<E>::values)
    if (v == value) return name;
  return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumTraits<E>::values)
    if (n == name) return v;
  return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(long long number) {
  for (const auto& [v, n] : EnumTraits<E>::values)
    if (static_cast<long long>(v) == number) return v;
  return std::nullopt;
}

}  // namespace ink
