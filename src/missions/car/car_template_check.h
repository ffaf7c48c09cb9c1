#pragma once
// What `inkfront validate` reads from an enemy car template without making it: that it is a car
// of the chase, and how its rider is tagged (the boss's rider must be tagged "bossCar", or its
// death never wins the chase).
#include <string>

namespace inkfront {

struct CarTemplateCheck {
  std::string problem;   // "" when the template is a car of the chase with a rider
  std::string riderTag;  // the tag of the first creature its spawner makes
};

CarTemplateCheck CheckCarTemplate(const std::string& templatePath);

}  // namespace inkfront
