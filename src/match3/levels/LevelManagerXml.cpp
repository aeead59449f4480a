// Reading and writing the catalogue document. Records are written in the order of their fields,
// attributes before child elements. Reading starts every record from its defaults, so a missing
// attribute or element keeps its default; unknown attributes and elements are passed over.
#include "match3/levels/LevelManager.h"

#include "engine/Log.h"

#include <pugixml.hpp>

#include <array>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string>

namespace {

using LevelData = LevelManager::LevelData;
using tartlet::DateTime;

// The position of a name is the numeric value of its FactoryType, and both Reader::Factory and
// WriteLevel rely on that. Keep the order equal to the enum and the spelling unchanged, or
// factories in existing documents read as another type or not at all.
constexpr std::array<std::string_view, 7> kFactoryTypeNames = {
    "None", "Airplane", "VerticalBomb", "Super", "CoockieAirplane", "Coockie", "VerticalBombAirplane",
};

// Returns a view into the same characters, so it holds no longer than the text passed in. The
// casts to unsigned char are needed because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Takes a whole number with blanks around it and an optional plus, so " +7 " gives 7. Text after
// the number, an empty text or a value outside Int gives false. As `value` may have been written
// even then, Reader::Int passes a local variable.
template <typename Int>
bool ParseInt(std::string_view text, Int& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) {
            return false;
        }
    }
    return true;
}

// ---- dates: xs:dateTime, "yyyy-MM-ddTHH:mm:ss[.fraction][Z|+hh:mm|-hh:mm]"; the time may be missing.

bool TakeDigits(std::string_view& text, int count, int& value) {
    // Takes exactly `count` digits off the front, so "2024-05" with a count of 4 gives 2024 and
    // leaves "-05". On failure `text` has not moved, but `value` may hold a part of the number;
    // ParseDate gives up in that case.
    if (static_cast<int>(text.size()) < count) return false;
    value = 0;
    for (int k = 0; k < count; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
        value = value * 10 + (text[k] - '0');
    }
    text.remove_prefix(count);
    return true;
}

// Moves on only when the character matches, so a failed call costs nothing. ParseDate uses it both
// for characters that must be there and for optional ones such as 'T', '.' and the zone's colon.
bool TakeChar(std::string_view& text, char wanted) {
    if (text.empty() || text.front() != wanted) return false;
    text.remove_prefix(1);
    return true;
}

// Reads from left to right, each step taking its part off the front of `text`, and gives no date
// as soon as a required part is missing. A zone is converted into UTC, so
// "2024-05-01T12:00:00+02:00" becomes 10:00 with kind Utc.
std::optional<DateTime> ParseDate(std::string_view text) {
    text = Trim(text);
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!TakeDigits(text, 4, year) || !TakeChar(text, '-') || !TakeDigits(text, 2, month) || !TakeChar(text, '-') ||
        !TakeDigits(text, 2, day)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    std::int64_t fraction = 0;
    // Without a 'T' the time stays at midnight, and a zone may still follow the bare date.
    if (TakeChar(text, 'T')) {
        if (!TakeDigits(text, 2, hour) || !TakeChar(text, ':') || !TakeDigits(text, 2, minute) ||
            !TakeChar(text, ':') || !TakeDigits(text, 2, second) || hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
        if (TakeChar(text, '.')) {
            // Ticks are 100 ns: seven digits count, more are dropped.
            std::int64_t scale = DateTime::kTicksPerSecond;
            bool any = false;
            while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
                // Each digit is worth a tenth of the one before: ".25" adds 2 x 1,000,000 and 5 x
                // 100,000, which is 2,500,000 ticks. After the seventh digit the scale falls to 0,
                // so further digits are taken off the text but add nothing.
                scale /= 10;
                fraction += (text.front() - '0') * scale;
                text.remove_prefix(1);
                any = true;
            }
            // A point must be followed by at least one digit: "12:00:00." is no date.
            if (!any) return std::nullopt;
        }
    }
    // A text without a zone stays Unspecified and its clock time is kept as written.
    DateTime::Kind kind = DateTime::Kind::Unspecified;
    int offsetMinutes = 0;
    if (TakeChar(text, 'Z')) {
        kind = DateTime::Kind::Utc;
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        int sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        int zoneHours, zoneMinutes = 0;
        if (!TakeDigits(text, 2, zoneHours)) return std::nullopt;
        // The result is ignored on purpose: "+02:00", "+0200" and "+02" mean the same offset.
        TakeChar(text, ':');
        if (!text.empty() && !TakeDigits(text, 2, zoneMinutes)) return std::nullopt;
        // The sign covers hours and minutes together: "-03:30" is -210 minutes, not -180 + 30.
        offsetMinutes = sign * (zoneHours * 60 + zoneMinutes);
        kind = DateTime::Kind::Utc;
    }
    // Anything left over, such as a second zone or a stray word, makes the whole text unusable.
    if (!text.empty()) return std::nullopt;
    // In whole ticks: a double of seconds since year 1 would lose the fraction.
    const std::int64_t zoneTicks = static_cast<std::int64_t>(offsetMinutes) * 60 * DateTime::kTicksPerSecond;
    DateTime date = DateTime::FromParts(year, month, day, hour, minute, second, kind);
    // Local time is UTC plus the offset, so the offset is subtracted. With -210 minutes this adds
    // three and a half hours.
    return DateTime(date.ticks() + fraction - zoneTicks, kind);
}

// The counterpart of ParseDate: whole seconds, then the fraction if there is one, then "Z" for a
// UTC date. A date read with another zone was converted on reading and is therefore written in
// UTC.
std::string DateText(const DateTime& date) {
    std::string text = date.ToText("yyyy-MM-ddTHH:mm:ss");
    std::int64_t fraction = date.ticks() % DateTime::kTicksPerSecond;
    if (fraction != 0) {
        // Padding to seven digits keeps each digit's place: 50,000 ticks give "0050000", then
        // "005", and without it the text would say half a second. The loop below ends because a
        // fraction other than 0 has a digit that is not '0'.
        std::string digits = fmt::format("{:07}", fraction);
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    // A date of another kind gets no zone mark, and ParseDate reads such a text as Unspecified.
    if (date.kind() == DateTime::Kind::Utc) text += "Z";
    return text;
}

// ---- reading

/// Reads attributes and elements with the record's defaults, logging what cannot be read.
class Reader {
public:
    // `where` names the record in the warnings and is owned here, since ReadLevel's callers pass a
    // freshly formatted text.
    explicit Reader(std::string where) : where_(std::move(where)) {}

    // Reads into a local first, because a text such as "12a" would leave 12 behind although it is
    // refused. The caller's value changes only after a complete read.
    template <typename Number>
    void Int(const pugi::xml_node& node, const char* name, Number& value) const {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return;
        Number read{};
        if (ParseInt(attribute.value(), read)) {
            value = read;
        } else {
            Bad(name, attribute.value());
        }
    }

    // Accepts "true" and "false" in any case, and 1 and 0; another text is logged and the value
    // stays.
    void Bool(const pugi::xml_node& node, const char* name, bool& value) const {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return;
        std::string_view text = Trim(attribute.value());
        if (EqualsNoCase(text, "true") || text == "1") {
            value = true;
        } else if (EqualsNoCase(text, "false") || text == "0") {
            value = false;
        } else {
            Bad(name, text);
        }
    }

    // An attribute that is present but empty does replace the default: starsScore="" leaves no
    // thresholds. The text is taken as it stands, without trimming.
    void Text(const pugi::xml_node& node, const char* name, std::string& value) const {
        if (pugi::xml_attribute attribute = node.attribute(name)) value = attribute.value();
    }

    // Trimmed, unlike attribute text, so that line breaks and indentation around a list in the
    // document do not become part of it. An empty element sets an empty text; only a missing one
    // keeps the default.
    void ElementText(const pugi::xml_node& node, const char* name, std::string& value) const {
        if (pugi::xml_node child = node.child(name)) value = Trim(child.text().get());
    }

    void Date(const pugi::xml_node& node, const char* name, DateTime& value) const {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return;
        if (auto date = ParseDate(attribute.value())) {
            value = *date;
        } else {
            Bad(name, attribute.value());
        }
    }

    // Tries the names first, with exact case, then a number: "VerticalBomb" and "2" both give
    // FactoryType::VerticalBomb. A number outside the name table is refused, so the cast cannot
    // produce a value the enum does not name.
    void Factory(const pugi::xml_node& node, FactoryType& value) const {
        pugi::xml_attribute attribute = node.attribute("type");
        if (!attribute) return;
        std::string_view text = Trim(attribute.value());
        for (std::size_t k = 0; k < kFactoryTypeNames.size(); ++k) {
            if (text == kFactoryTypeNames[k]) {
                value = static_cast<FactoryType>(k);
                return;
            }
        }
        int number = 0;
        if (ParseInt(text, number) && number >= 0 && number < static_cast<int>(kFactoryTypeNames.size())) {
            value = static_cast<FactoryType>(number);
            return;
        }
        Bad("type", text);
    }

private:
    void Bad(std::string_view name, std::string_view text) const {
        tartlet::Log::Warning("LevelManager - {}: {} '{}' cannot be read; the default stays", where_, name, text);
    }

    std::string where_;
};

// Appends one record per matching child, in document order. A missing list element gives a null
// node in pugixml, whose children are an empty range, so the list stays empty. An item with an
// unreadable attribute is still added with its default; a portal without a readable itr keeps -1,
// which CheckLevel then removes.
template <typename Record, typename ReadOne>
void ReadList(const pugi::xml_node& level, const char* listName, const char* itemName, std::vector<Record>& out,
              ReadOne readOne) {
    for (pugi::xml_node item : level.child(listName).children(itemName)) {
        Record record;
        readOne(item, record);
        out.push_back(std::move(record));
    }
}

// Expects a freshly constructed level: what the node lacks is left alone, and the lists are
// appended to, not cleared. It judges only whether a value can be read; whether it fits the board
// is decided in CheckLevel. The names must match those in WriteLevel, or a value is lost between
// saving and loading.
void ReadLevel(const pugi::xml_node& node, LevelData& level, const Reader& read) {
    read.Int(node, "index", level.index);
    read.Int(node, "levelVer", level.levelVer);
    read.Date(node, "levelVerDate", level.levelVerDate);
    read.Text(node, "typesChance", level.typesChance);
    read.Text(node, "starsScore", level.starsScore);
    read.Bool(node, "isBattle", level.isBattle);
    read.Bool(node, "isHard", level.isHard);
    read.Bool(node, "isShowChocolate", level.isShowChocolate);
    for (std::size_t k = 0; k < level.jewelSprite.size(); ++k) {
        // The attributes are jewelSprite0 to jewelSprite6, one per array position. The temporary
        // string lives until the call ends, so its c_str() can be passed on.
        read.Int(node, ("jewelSprite" + std::to_string(k)).c_str(), level.jewelSprite[k]);
    }
    // Without this element the level keeps the 9 x 9 default board with empty lists.
    if (pugi::xml_node field = node.child("field")) {
        read.Int(field, "rows", level.field.rows);
        read.Int(field, "cols", level.field.cols);
        read.ElementText(field, "types", level.field.types);
        read.ElementText(field, "flags", level.field.flags);
        read.ElementText(field, "bonuses", level.field.bonuses);
        read.ElementText(field, "wind", level.field.wind);
        read.ElementText(field, "enterPoints", level.field.enterPoints);
    }
    // Requirements and rewards share this reader because both are StatData and differ only in
    // their element names.
    auto stat = [&](const pugi::xml_node& item, LevelManager::StatData& record) {
        read.Text(item, "stat", record.stat);
        read.Int(item, "count", record.count);
    };
    ReadList(node, "requirements", "requirement", level.requirements, stat);
    ReadList(node, "steps", "step", level.steps, [&](const pugi::xml_node& item, LevelManager::StepData& record) {
        read.Int(item, "step", record.step);
        read.Int(item, "itrStart", record.itrStart);
        read.Int(item, "itrEnd", record.itrEnd);
        read.Int(item, "itrNew", record.itrNew);
    });
    ReadList(
        node, "displays", "display", level.displays,
        [&](const pugi::xml_node& item, LevelManager::DisplayData& record) { read.Int(item, "pivot", record.pivot); });
    ReadList(node, "rewards", "reward", level.rewards, stat);
    ReadList(node, "portalEnters", "portalEnter", level.enters,
             [&](const pugi::xml_node& item, LevelManager::PortalEnter& record) {
                 read.Int(item, "itr", record.itr);
                 read.Int(item, "id", record.id);
             });
    ReadList(node, "portalExits", "portalExit", level.exits,
             [&](const pugi::xml_node& item, LevelManager::PortalExit& record) {
                 read.Int(item, "itr", record.itr);
                 read.Int(item, "id", record.id);
             });
    // "facories" is the element name of the document format and must stay as spelled, here and in
    // WriteLevel; with another spelling the factories of existing catalogues would be passed over
    // without a warning.
    ReadList(node, "facories", "factory", level.factories,
             [&](const pugi::xml_node& item, LevelManager::Factory& record) {
                 read.Int(item, "itr", record.itr);
                 read.Int(item, "chance", record.chance);
                 read.Factory(item, record.type);
             });
    if (pugi::xml_node special = node.child("special")) {
        read.Int(special, "chance", level.special.chance);
        read.ElementText(special, "indexes", level.special.indexes);
    }
    if (pugi::xml_node bee = node.child("bee")) {
        read.Int(bee, "max", level.bee.max);
        read.Int(bee, "min", level.bee.min);
    }
    if (pugi::xml_node jd = node.child("jd")) {
        read.Int(jd, "min", level.jd.min);
        read.Int(jd, "max", level.jd.max);
        read.Int(jd, "num", level.jd.num);
    }
}

// ---- writing

const char* BoolText(bool value) {
    return value ? "true" : "false";
}

// Writes every value, defaults included, so a saved level does not change its meaning if a default
// in the code changes later. A new field needs a line here and one in ReadLevel. The node is
// passed by value because a pugixml node is only a handle to the document's data.
void WriteLevel(pugi::xml_node node, const LevelData& level) {
    node.append_attribute("index") = level.index;
    node.append_attribute("levelVer") = level.levelVer;
    node.append_attribute("levelVerDate") = DateText(level.levelVerDate).c_str();
    node.append_attribute("typesChance") = level.typesChance.c_str();
    node.append_attribute("starsScore") = level.starsScore.c_str();
    node.append_attribute("isBattle") = BoolText(level.isBattle);
    node.append_attribute("isHard") = BoolText(level.isHard);
    node.append_attribute("isShowChocolate") = BoolText(level.isShowChocolate);
    for (std::size_t k = 0; k < level.jewelSprite.size(); ++k) {
        node.append_attribute(("jewelSprite" + std::to_string(k)).c_str()) = level.jewelSprite[k];
    }

    pugi::xml_node field = node.append_child("field");
    field.append_attribute("rows") = level.field.rows;
    field.append_attribute("cols") = level.field.cols;
    // Assigning to text() creates the element's text content; pugixml escapes special characters
    // when it saves.
    field.append_child("types").text() = level.field.types.c_str();
    field.append_child("flags").text() = level.field.flags.c_str();
    field.append_child("bonuses").text() = level.field.bonuses.c_str();
    field.append_child("wind").text() = level.field.wind.c_str();
    field.append_child("enterPoints").text() = level.field.enterPoints.c_str();

    auto writeStats = [](pugi::xml_node list, const char* itemName, const std::vector<LevelManager::StatData>& stats) {
        for (const auto& stat : stats) {
            pugi::xml_node item = list.append_child(itemName);
            item.append_attribute("stat") = stat.stat.c_str();
            item.append_attribute("count") = stat.count;
        }
    };
    // The list element is appended before the loop runs, so an empty list still leaves its empty
    // element in the document.
    writeStats(node.append_child("requirements"), "requirement", level.requirements);
    pugi::xml_node steps = node.append_child("steps");
    for (const auto& step : level.steps) {
        pugi::xml_node item = steps.append_child("step");
        item.append_attribute("step") = step.step;
        item.append_attribute("itrStart") = step.itrStart;
        item.append_attribute("itrEnd") = step.itrEnd;
        item.append_attribute("itrNew") = step.itrNew;
    }
    pugi::xml_node displays = node.append_child("displays");
    for (const auto& display : level.displays)
        displays.append_child("display").append_attribute("pivot") = display.pivot;
    writeStats(node.append_child("rewards"), "reward", level.rewards);
    pugi::xml_node enters = node.append_child("portalEnters");
    for (const auto& enter : level.enters) {
        pugi::xml_node item = enters.append_child("portalEnter");
        item.append_attribute("itr") = enter.itr;
        item.append_attribute("id") = enter.id;
    }
    pugi::xml_node exits = node.append_child("portalExits");
    for (const auto& exit : level.exits) {
        pugi::xml_node item = exits.append_child("portalExit");
        item.append_attribute("itr") = exit.itr;
        item.append_attribute("id") = exit.id;
    }
    pugi::xml_node factories = node.append_child("facories");
    for (const auto& factory : level.factories) {
        pugi::xml_node item = factories.append_child("factory");
        item.append_attribute("itr") = factory.itr;
        item.append_attribute("chance") = factory.chance;
        // A negative value turns into a very large one when cast to size_t, so the single
        // comparison below covers both ends of the table. data() can serve as a C string only
        // because the views cover whole string literals.
        auto type = static_cast<std::size_t>(factory.type);
        item.append_attribute("type") = type < kFactoryTypeNames.size() ? kFactoryTypeNames[type].data() : "None";
    }
    pugi::xml_node special = node.append_child("special");
    special.append_attribute("chance") = level.special.chance;
    special.append_child("indexes").text() = level.special.indexes.c_str();
    pugi::xml_node bee = node.append_child("bee");
    bee.append_attribute("max") = level.bee.max;
    bee.append_attribute("min") = level.bee.min;
    pugi::xml_node jd = node.append_child("jd");
    jd.append_attribute("min") = level.jd.min;
    jd.append_attribute("max") = level.jd.max;
    jd.append_attribute("num") = level.jd.num;
}

}  // namespace

// Builds the catalogue in a local and moves it to `out` at the very end, so on false `out` is
// unchanged and `error` holds the reason. Values are read but not checked against the board here;
// that is CheckLevel's part.
bool LevelManager::Parse(std::string_view text, RootData& out, std::string& error) {
    pugi::xml_document document;
    // load_buffer works on its own copy, so `text` needs no closing zero and is not modified. The
    // nodes used below belong to `document` and hold only as long as it does.
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = fmt::format("{} at offset {}", parsed.description(), parsed.offset);
        return false;
    }
    pugi::xml_node root = document.child("xml");
    if (!root) {
        error = "the document has no root element 'xml'";
        return false;
    }
    RootData read;
    Reader rootReader("catalogue");
    // The version is taken over without a comparison; a document that lacks it gets "1.0.0" from
    // RootData.
    rootReader.Text(root, "version", read.version);
    int chapterNumber = 0;
    // A root without chapters is no error: the loop does not run and the result is an empty
    // catalogue with true.
    for (pugi::xml_node chapterNode : root.child("chapters").children("chapter")) {
        // The reference is used only until the next emplace_back, which may move the vector's
        // elements. The same holds for `level` below.
        Chapter& chapter = read.chapters.emplace_back();
        int levelNumber = 0;
        for (pugi::xml_node levelNode : chapterNode.child("level_data").children("level")) {
            LevelData& level = chapter.levels.emplace_back();
            // The numbers in the log are positions counted from 0, not the level's own index
            // attribute, so a level with a wrong or missing index can still be found.
            ReadLevel(levelNode, level, Reader(fmt::format("chapter {} level {}", chapterNumber, levelNumber)));
            ++levelNumber;
        }
        ++chapterNumber;
    }
    out = std::move(read);
    return true;
}

// The version written is the one in `root`; kVersion is not applied here, so the caller has to set
// it first.
std::string LevelManager::Write(const RootData& root) {
    pugi::xml_document document;
    // The declaration has to be the document's first node. pugixml adds one by itself only when
    // there is none, and that one would not name the encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node rootNode = document.append_child("xml");
    rootNode.append_attribute("version") = root.version.c_str();
    pugi::xml_node chapters = rootNode.append_child("chapters");
    for (const Chapter& chapter : root.chapters) {
        // A chapter without levels is written too, so the chapters after it keep their numbers
        // when the document is read again.
        pugi::xml_node levels = chapters.append_child("chapter").append_child("level_data");
        for (const LevelData& level : chapter.levels) WriteLevel(levels.append_child("level"), level);
    }
    std::ostringstream text;
    // The encoding attribute above is only text; this argument is what makes the output UTF-8, so
    // the two must agree.
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}
