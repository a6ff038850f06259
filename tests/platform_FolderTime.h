#pragma once

#include <filesystem>

// Sets the moment of change of a file or a folder to one hour ago. MinGW's
// std::filesystem::last_write_time sets it for files only; Windows opens a folder for it otherwise.
void makeAnHourOld(const std::filesystem::path& path);
