#pragma once

#include <cstddef>
#include <string_view>

namespace korvadel {

// Of the bytes that wait in the input, how many the console will use as keys before it may stop
// reading: up to and including the first line end (CR, LF, or CR LF when its LF has come too)
// or break byte (Ctrl+C), or all of them when they hold neither, being part of a line that is
// still to end.
std::size_t KeysTheConsoleTakes(std::string_view waiting);

// Of the bytes that wait, starting a character, how many come before the first byte of `stops`
// (control characters: whatever came before it, a control byte is a character of its own), or
// all of them but a UTF-8 sequence that they end inside of, whose rest is still to come. The
// decoder ends idle after them, having given no character of `stops`.
std::size_t BytesBeforeStop(std::string_view waiting, std::u32string_view stops);

}  // namespace korvadel
