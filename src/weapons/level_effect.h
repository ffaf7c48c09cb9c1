#pragma once
// The battle's effect template by id, or an empty reference (logged) when there is no level or
// the catalogue lacks the id: a missing effect never stops a shot or a blast.
#include <string>

#include "engine/object/fields.h"

namespace inkfront {

ink::TemplateRef LevelEffect(const std::string& id);

}  // namespace inkfront
