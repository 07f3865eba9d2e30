// The image file the texture cache's loader uses in place of a missing texture file.
#pragma once

#include <string>

void qorSetDefaultTexturesFile(const std::string& file);
