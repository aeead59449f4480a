#pragma once
// A driver script as lines of tokens. One command a line; `#` starts a comment outside quotes;
// a double-quoted token may hold spaces, `\"` and `\\`. The reader keeps each line's number so
// that a failure names it, and keeps whether a token was quoted, because `tap Play` names an
// object while `tap "Play"` names a label. The driver (Driver.cpp) runs the lines in order; the
// commands (Commands.cpp) read their arguments from the tokens.

#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet::drive {

/// A failed command, condition or script line; the driver adds the script and line.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An engine fault: it fails the run whatever the command (even `fails`).
class FaultError : public DriveError {
public:
    using DriveError::DriveError;
};

/// A line that cannot be read as tokens.
class SyntaxError : public DriveError {
public:
    SyntaxError(int line, const std::string& what) : DriveError(what), line(line) {}
    int line;
};

struct Token {
    std::string text;
    bool quoted = false;

    bool Is(std::string_view word) const { return !quoted && text == word; }
};

struct ScriptLine {
    int number = 0;  // from 1
    std::string source;
    std::vector<Token> tokens;  // the command word first; never empty

    const std::string& command() const { return tokens.front().text; }
    std::span<const Token> arguments() const { return std::span(tokens).subspan(1); }
};

/// The lines that hold a command; blank and comment lines are left out. A line with an
/// unterminated quote, or that starts with a quoted token, throws SyntaxError.
std::vector<ScriptLine> ParseScript(std::string_view text);
/// One line's tokens (empty for a blank or comment line).
std::vector<Token> Tokenize(std::string_view line);

// Readers of argument forms, shared by the commands; each throws DriveError with the reason.
float ReadSeconds(const Token& token);                   // "2", "0.5", "90s", "5m", "2h", "1d"
std::optional<glm::vec2> ReadPoint(const Token& token);  // "120,300" window pixels, else none
std::optional<glm::ivec2> ReadCell(const Token& token);  // "3,4" board column,row, else none
void ExpectCount(std::span<const Token> arguments, std::size_t least, std::size_t most, std::string_view usage);
float ReadNumber(const Token& token, std::string_view usage);  // "3", "0.25"; else "usage: ..."

}  // namespace tartlet::drive
