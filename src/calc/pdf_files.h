// Saving the PDF documents the command line writes, whole or not at all: a
// file named on the command line is replaced only once the new one is
// written whole; a file made for a batch line is new, and an existing file
// of that name is never overwritten.
#pragma once

#include <string>
#include <string_view>

namespace kestravo::calc {

// "" on success, else why.
std::string saveFileWhole(const std::string& path, std::string_view bytes);
std::string saveNewFile(const std::string& path, std::string_view bytes);

// "0003-T50-2.pdf": the batch line number and the part.
std::string batchFileName(int line, const std::string& part);

}  // namespace kestravo::calc
