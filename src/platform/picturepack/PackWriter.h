#pragma once

// The picture pack: a 32-bit little-endian count, then for each picture its
// name as an archive string, its byte count (32-bit little-endian) and the
// PNG file's bytes, nothing after the last. The pack text is the
// uncompressed tag buffer of those bytes ("09999999" and base64).

#include <string>
#include <utility>
#include <vector>

using PackFile = std::pair<std::string, std::vector<unsigned char>>;

std::vector<unsigned char> WritePackBytes(const std::vector<PackFile>& files);
std::string MakePackText(const std::vector<unsigned char>& bytes);
// The generated C++ source that holds the pack text in pieces of at most
// nPieceLength characters.
std::string MakePackSource(const std::string& strPackText, size_t nPieceLength);
