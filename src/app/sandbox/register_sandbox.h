#pragma once

namespace inkfront {

void RegisterSandboxComponents();

}  // namespace inkfront
