#pragma once

#include "platform/pixels.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Hands each option's value to its reader. Answers false if `--help` is among the arguments. An unknown option or a
/// missing value is a FatalError.
bool readOptions(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::function<void(const std::string&)>>& readers);

/// Reads "1280x720"; anything else, and a size that no screen has, is a FatalError.
PixelSize parseScreenSize(const std::string& text);
