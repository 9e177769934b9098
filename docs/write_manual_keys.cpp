// Writes a manual as it is installed: the hand-written page with its KEYS section filled in from
// the console's key labels, as --help's keys are, so that no page keeps a copy of them.
//   write_manual_keys PAGE OUT   (PAGE holds the marker line where the section's text goes)
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "key_labels.h"

namespace {
using korvadel::KeyDevices;
using korvadel::KeyLabel;

constexpr std::string_view kMarker =
    R"(.\" Written here at build time from the console's key labels: docs/write_manual_keys.cpp)";

// The keys of one device, or of several, with what the manual says of them beyond their rows.
struct KeyGroup {
  KeyDevices devices;
  const char* heading;
  const char* before = nullptr;
  const char* after = nullptr;
};

// The rows' order is the labels'; the last group holds no row, only what every device does.
constexpr KeyGroup kGroups[] = {
    {.devices = {.window = true, .terminal = true},
     .heading = "In the window and in the terminal",
     .before = "The keys mean the same in both."},
    {.devices = {.window = true}, .heading = "In the window also"},
    {.devices = {.terminal = true},
     .heading = "In the terminal also",
     .after =
         "When the terminal has a row below the 80 x 25 screen, that row says how to close and "
         "how to scroll; without one, a break shows it over the screen's last row for a few "
         "seconds, or until the next key. After a stop the program cannot see (SIGSTOP), fg "
         "takes the terminal again in the program's modes and draws it anew. When the program "
         "ends, however it ends, the final screen's rows stay on the terminal's normal "
         "screen, to read and scroll back to."},
    {.devices = {.stream = true},
     .heading = "In the stream",
     .before = "Keys are the bytes of standard input, read only while the program waits for one, "
               "so nothing after its last line is consumed.",
     .after = "Each row the cursor leaves is written with a line end, in UTF-8. Output that cannot "
              "be written, and input that cannot be read (other than its end; a datagram socket "
              "cannot be read as a stream of bytes and is refused at once), end the program with "
              "74 and a one-line reason on standard error."},
    {.devices = {}, .heading = "In every device", .before = korvadel::kSignalMeanings},
};

// The text as roff prints it: every hyphen the ASCII one, as the pages write them.
std::string Escaped(std::string_view text) {
  std::string roff;
  for (const char c : text) {
    if (c == '-') {
      roff += "\\-";
    } else if (c == '\\') {
      roff += "\\e";
    } else {
      roff += c;
    }
  }
  return roff;
}

// A line of text, never read as a request however it starts.
std::string Line(std::string roff) {
  if (!roff.empty() && (roff.front() == '.' || roff.front() == '\'')) roff.insert(0, "\\&");
  return roff + "\n";
}

std::string Bold(std::string_view text) { return "\\fB" + Escaped(text) + "\\fR"; }

// The length of the chord or shell command that `text` starts with, 0 when it starts with none.
std::size_t BoldLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && (std::isalnum(static_cast<unsigned char>(text[length])) ||
                                  text[length] == '+' || text[length] == '=')) {
    ++length;
  }
  const std::string_view word = text.substr(0, length);
  const bool bold = word.starts_with("Ctrl+") || word.starts_with("Alt+") ||
                    word.starts_with("Shift+") || word == "fg";
  return bold ? length : 0;
}

// `text` with the chords it names and the shell's command in bold, as the pages set them.
std::string Prose(std::string_view text) {
  std::string roff;
  for (std::size_t i = 0; i < text.size();) {
    const bool wordStarts = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(';
    const std::size_t bold = wordStarts ? BoldLength(text.substr(i)) : 0;
    roff += bold > 0 ? Bold(text.substr(i, bold)) : Escaped(text.substr(i, 1));
    i += std::max<std::size_t>(bold, 1);
  }
  return roff;
}

std::string Capitalised(std::string_view text) {
  std::string capital(text);
  if (!capital.empty()) capital.front() = static_cast<char>(std::toupper(capital.front()));
  return capital;
}

// A row's keys, each in bold, joined by their commas and "or" in roman.
std::string KeysHeading(std::string_view keys) {
  const std::string text = Capitalised(keys);
  std::string roff;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(", ", start);
    const std::size_t orWord = text.find(" or ", start);
    const std::size_t end = std::min(comma, orWord);
    if (end == std::string::npos) break;
    roff +=
        Bold(std::string_view(text).substr(start, end - start)) + (end == comma ? ", " : " or ");
    start = end + (end == comma ? 2 : 4);
  }
  return roff + Bold(std::string_view(text).substr(start));
}

std::string RowText(const KeyLabel& row) {
  std::string text = Capitalised(row.does);
  if (row.detail != nullptr) text += row.detail;
  return ".TP\n" + Line(KeysHeading(row.keys)) + Line(Prose(text + "."));
}

// The section's text, or empty when a label holds for devices that no group names.
std::string KeysSection() {
  std::string roff;
  std::size_t rows = 0;
  for (const KeyGroup& group : kGroups) {
    roff += std::string(".SS ") + group.heading + "\n";
    if (group.before != nullptr) roff += Line(Prose(group.before));
    for (const KeyLabel& row : korvadel::KeyLabels()) {
      if (row.devices != group.devices) continue;
      roff += RowText(row);
      ++rows;
    }
    if (group.after != nullptr) roff += ".PP\n" + Line(Prose(group.after));
  }
  if (rows != korvadel::KeyLabels().size()) return {};
  return roff;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_manual_keys PAGE OUT\n";
    return 2;
  }
  const std::string section = KeysSection();
  if (section.empty()) {
    std::cerr << "write_manual_keys: a key label holds for devices that no KEYS group names\n";
    return 1;
  }
  std::ifstream page(argv[1]);
  if (!page) {
    std::cerr << "write_manual_keys: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream manual;
  int markers = 0;
  for (std::string line; std::getline(page, line);) {
    if (line == kMarker) {
      manual << section;
      ++markers;
    } else {
      manual << line << "\n";
    }
  }
  if (markers != 1) {
    std::cerr << "write_manual_keys: " << argv[1] << " holds " << markers
              << " lines where the keys go, not one: " << kMarker << "\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  out << manual.str();
  out.close();
  if (!out) {
    std::cerr << "write_manual_keys: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
