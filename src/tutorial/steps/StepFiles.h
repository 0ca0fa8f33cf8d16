#pragma once

#include "tutorial/steps/Steps.h"

#include <memory>
#include <string>
#include <vector>

/// The tutorial of level 7 is the files Tutorials/7/1.json, 2.json and so on, one step each, named by "$type".
namespace StepFiles {

std::vector<std::string> Paths(int levelNumber);
/// Throws, naming the file, when a step cannot be read or does not fit the level.
std::vector<std::shared_ptr<ITutorialStep>> Load(int levelNumber, const Level& level);

} // namespace StepFiles
