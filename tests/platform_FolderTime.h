#pragma once

#include <filesystem>

// Sets the moment of change of a file or a folder. MinGW's std::filesystem::last_write_time sets it
// for files only; Windows opens a folder for it otherwise.
void setModifiedTime(const std::filesystem::path& path, std::filesystem::file_time_type moment);
// The same, one hour ago.
void makeAnHourOld(const std::filesystem::path& path);
