#pragma once
// NamedField<T>: a value with a label. The label is for people reading the data; code looks values
// up by position, never by title.
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace inkfront {

template <class T>
  requires std::same_as<T, std::int32_t> || std::same_as<T, float>
struct NamedField {
  NamedField(std::string title, T value) : TitleField(std::move(title)), Value(value) {}

  std::string TitleField;
  T Value;
};

}  // namespace inkfront
