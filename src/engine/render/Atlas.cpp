/*
 * Reads a text index of atlas pages and sprites into two lists, refusing it whole at the first bad
 * line. Load fetches the text and hands it to Parse, which splits each line into fields and passes
 * them to ReadPage or ReadSprite. Pages must be declared before the sprites that use them, because
 * a sprite is checked against the pages read so far. Once all lines are in, the sprites are sorted
 * by name, and Find depends on that order. The Format functions write lines in the field order the
 * readers expect.
 */
#include "engine/render/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tartlet {
namespace {

constexpr std::string_view kPageKeyword = "@page";
// Both counts include the first field, the keyword or the sprite's name.
constexpr size_t kPageFields = 5;
constexpr size_t kSpriteFields = 12;

// The fields are views into the line, so they last only as long as the text behind it. Runs of
// blanks act as one separator, which means names and file names cannot contain blanks.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        // Trailing blanks leave end equal to at; the check keeps them from adding an empty field.
        if (end > at) fields.push_back(line.substr(at, end - at));
        at = end;
    }
    return fields;
}

template <typename T>
bool ReadNumber(std::string_view field, T& value) {
    const char* end = field.data() + field.size();
    auto [stop, status] = std::from_chars(field.data(), end, value);
    // The whole field must be used up: "12px" stops at "p" and is refused, as is a number too
    // large for T.
    return status == std::errc() && stop == end;
}

/// Reads the fields of one sprite line; returns an empty string or the reason it is bad.
std::string ReadSprite(const std::vector<std::string_view>& fields, const std::vector<AtlasPage>& pages,
                       SpriteInfo& sprite) {
    // Checked first because the fixed indexes below rely on all twelve fields being there.
    if (fields.size() != kSpriteFields)
        return fmt::format("a sprite line needs {} fields, this one has {}", kSpriteFields, fields.size());
    sprite.name = fields[0];
    int* integers[] = {&sprite.page, &sprite.x, &sprite.y, &sprite.width, &sprite.height};
    for (size_t i = 0; i < std::size(integers); ++i)
        if (!ReadNumber(fields[1 + i], *integers[i])) return fmt::format("'{}' is not a whole number", fields[1 + i]);
    // from_chars accepts "inf" and "nan" as floats, so finiteness needs its own test.
    if (!ReadNumber(fields[6], sprite.pivotX) || !ReadNumber(fields[7], sprite.pivotY) ||
        !std::isfinite(sprite.pivotX) || !std::isfinite(sprite.pivotY))
        return "the pivot is not two numbers";
    int* borders[] = {&sprite.borderLeft, &sprite.borderRight, &sprite.borderTop, &sprite.borderBottom};
    for (size_t i = 0; i < std::size(borders); ++i)
        if (!ReadNumber(fields[8 + i], *borders[i]) || *borders[i] < 0)
            return fmt::format("border '{}' is not a whole number of pixels", fields[8 + i]);

    if (sprite.page < 0 || static_cast<size_t>(sprite.page) >= pages.size())
        return fmt::format("page {} was not declared", sprite.page);
    const AtlasPage& page = pages[static_cast<size_t>(sprite.page)];
    if (sprite.width <= 0 || sprite.height <= 0) return "the sprite has no area";
    // Subtracting from the page size, with both sizes known to be positive, cannot overflow as x +
    // width could. On a page 100 wide, a sprite 30 wide fits at x = 70 but not at 71.
    if (sprite.x < 0 || sprite.y < 0 || sprite.x > page.width - sprite.width || sprite.y > page.height - sprite.height)
        return fmt::format("the sprite lies outside its {}x{} page", page.width, page.height);
    if (sprite.borderLeft + sprite.borderRight > sprite.width || sprite.borderTop + sprite.borderBottom > sprite.height)
        return "the borders are wider than the sprite";
    return {};
}

std::string ReadPage(const std::vector<std::string_view>& fields, size_t expectedIndex, AtlasPage& page) {
    if (fields.size() != kPageFields)
        return fmt::format("a page line needs {} fields, this one has {}", kPageFields, fields.size());
    size_t index = 0;
    // Sprites refer to pages by position in the list, so the written number has to agree with that
    // position.
    if (!ReadNumber(fields[1], index) || index != expectedIndex)
        return fmt::format("pages must be numbered in order; expected {}", expectedIndex);
    page.file = fields[2];
    // A page lives beside its index; a name with a folder in it would point somewhere else.
    if (page.file.find('/') != std::string::npos || page.file == "." || page.file == "..")
        return fmt::format("page file '{}' is not a plain file name", page.file);
    if (!ReadNumber(fields[3], page.width) || !ReadNumber(fields[4], page.height) || page.width <= 0 ||
        page.height <= 0)
        return "the page size is not two positive whole numbers";
    return {};
}

}  // namespace

bool Atlas::Load(const std::filesystem::path& indexFile, std::string& error) {
    std::ifstream in(indexFile, std::ios::binary);
    if (!in) {
        // Also on this path the previous atlas must go, so that a failed load never leaves old
        // sprites behind.
        Clear();
        error = fmt::format("{}: cannot open the atlas index", indexFile.string());
        return false;
    }
    std::ostringstream text;
    // The file is opened in binary, so carriage returns may arrive here; Parse strips them.
    text << in.rdbuf();
    return Parse(text.str(), indexFile.string(), indexFile.parent_path(), error);
}

bool Atlas::Parse(std::string_view text, std::string_view origin, const std::filesystem::path& folder,
                  std::string& error) {
    // Whatever the outcome, the old content is dropped, so pointers from an earlier Find are no
    // longer valid after this.
    Clear();
    int lineNumber = 0;
    // Entries are appended before they are checked, so a failure has to clear the lists to remove
    // the half-read one.
    auto fail = [&](std::string_view reason) {
        Clear();
        error = fmt::format("{}:{}: {}", origin, lineNumber, reason);
        return false;
    };
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break is taken whole, and the text then becomes empty to end
        // the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fields = SplitFields(line);
        // Skipped lines have already been counted, so line numbers in errors match the file. A
        // sprite whose name starts with '#' would be skipped as a comment.
        if (fields.empty() || fields[0].starts_with('#')) continue;

        std::string reason;
        if (fields[0] == kPageKeyword) {
            reason = ReadPage(fields, pages_.size(), pages_.emplace_back());
        } else {
            reason = ReadSprite(fields, pages_, sprites_.emplace_back());
        }
        if (!reason.empty()) return fail(reason);
    }
    // Sorting puts equal names side by side for the duplicate check and sets up the binary search
    // in Find.
    std::sort(sprites_.begin(), sprites_.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    auto twin = std::adjacent_find(sprites_.begin(), sprites_.end(),
                                   [](const auto& a, const auto& b) { return a.name == b.name; });
    if (twin != sprites_.end()) {
        // The message is built before Clear because twin points into sprites_. It gives no line
        // number, as the counter already stands at the last line.
        error = fmt::format("{}: sprite '{}' is listed twice", origin, twin->name);
        Clear();
        return false;
    }
    folder_ = folder;
    return true;
}

const SpriteInfo* Atlas::Find(std::string_view name) const {
    // Finds the first name not less than the key, which is either the match or the place where it
    // would be; hence the equality test after it. The pointer returned lasts until the next Load
    // or Parse.
    auto it = std::lower_bound(sprites_.begin(), sprites_.end(), name,
                               [](const SpriteInfo& sprite, std::string_view key) { return sprite.name < key; });
    return it != sprites_.end() && it->name == name ? &*it : nullptr;
}

std::vector<std::filesystem::path> Atlas::PageFiles() const {
    std::vector<std::filesystem::path> files;
    // The order matches pages_, so a sprite's page number also indexes this result.
    for (const AtlasPage& page : pages_) files.push_back(folder_ / page.file);
    return files;
}

std::string Atlas::FormatPage(int index, const AtlasPage& page) {
    return fmt::format("{} {} {} {} {}", kPageKeyword, index, page.file, page.width, page.height);
}

std::string Atlas::FormatSprite(const SpriteInfo& s) {
    // The order must stay in step with the indexes in ReadSprite. By default fmt prints a float
    // with the fewest digits that read back to the same value, so pivots survive the round trip.
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", s.name, s.page, s.x, s.y, s.width, s.height, s.pivotX,
                       s.pivotY, s.borderLeft, s.borderRight, s.borderTop, s.borderBottom);
}

void Atlas::Clear() {
    pages_.clear();
    sprites_.clear();
    folder_.clear();
}

}  // namespace tartlet
