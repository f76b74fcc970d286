#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// What the field codes of a desktop entry's command line stand for.
struct ExecFields {
  // What the program is to open: nothing for an app, the address for a link.
  std::vector<std::string> addresses;
  std::string icon;
  // The app's name as the user reads it.
  std::string name;
  std::string entryFile;
};

// The program and its arguments that an entry's Exec line names, read after the key file's own escapes.
// Blanks part the arguments; double quotes keep one whole, and inside them a backslash escapes `"`, `` ` ``,
// `$` and itself. Single quotes and a backslash outside quotes keep their text as a shell would, since
// entries in use rely on that. The quoting is undone before the field codes are replaced: `%%` is a `%`
// inside quotes as outside, and any other field code inside quotes stays as written. So that what a link
// brings never becomes part of a quoted script, a field code may not share a word with quoted or escaped
// text (`"open "%u`), nor stand in the program's word. Nothing for a malformed line: an open quote, a lone
// backslash, an unknown field code, one glued to quoted text, one in the program's word, one that stands for
// several arguments inside another, or no program.
std::optional<std::vector<std::string>> ExpandExecLine(std::string_view line, const ExecFields& fields);

}  // namespace orvanta
