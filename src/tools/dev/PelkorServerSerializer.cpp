// Writing and reading the PHP serialize text format.
#include "tools/dev/PelkorServerSerializer.h"

#include "engine/Log.h"
#include "engine/data/Readers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

// Converts between PhpValue trees and PHP serialize text with two recursive walks. Serialize runs
// Write, which appends to one string and notes in `hashes` the containers it has entered;
// Unserialize runs Read, which moves one shared position through the text and hands the first
// failure's reason back up. Both sides must agree on how a text's length is counted, so
// Utf16Length and BytesForUnits have to change together. `XMLSafe` is read on both paths, and
// `hashes` holds entries only while a Serialize call runs. The self-checks at the end drive these
// same two entry points.
void PelkorServerSerializer::Describe(tartlet::Schema<PelkorServerSerializer>& schema) {
    schema.Field("XMLSafe", &PelkorServerSerializer::XMLSafe);
    schema.Operation("TestSerialize", &PelkorServerSerializer::RunTestSerialize);
    schema.Operation("TestUnserialize", &PelkorServerSerializer::RunTestUnserialize);
    schema.Operation("TestComplex", &PelkorServerSerializer::RunTestComplex);
}
TARTLET_COMPONENT(PelkorServerSerializer)

const PhpList* PhpValue::list() const {
    const auto* held = as<std::shared_ptr<PhpList>>();
    return held ? held->get() : nullptr;
}

// Gives a borrowed pointer that stays valid only while some shared owner keeps the table. It is
// null for every other kind, which is how callers tell a table from a list.
const PhpTable* PhpValue::table() const {
    const auto* held = as<std::shared_ptr<PhpTable>>();
    return held ? held->get() : nullptr;
}

// The kinds are compared first, so the integer 1 and the double 1.0 differ. Containers are then
// compared by contents, because comparing the variants directly would compare the shared pointers
// by address and call two equal lists different. A container that holds itself would recurse
// without end here.
bool operator==(const PhpValue& a, const PhpValue& b) {
    if (a.value.index() != b.value.index()) return false;
    if (const PhpList* list = a.list()) return *list == *b.list();
    if (const PhpTable* table = a.table()) return *table == *b.table();
    return a.value == b.value;
}

namespace {

/// The number of 16-bit units of UTF-8 text: a four-byte sequence is two.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) add nothing, so each character counts once, at its lead
        // byte. A two-byte "é" gives 1, and a four-byte emoji gives 2 because UTF-16 needs a
        // surrogate pair for it.
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The bytes of `text` from `start` that make `units` 16-bit units; none when the text ends first,
/// the count splits a character or the bytes are no whole UTF-8 characters. A stray continuation
/// byte or a lead without its continuations would be counted otherwise by Utf16Length, and the
/// text written back would claim a length that no longer reads.
std::optional<std::size_t> BytesForUnits(std::string_view text, std::size_t start, std::size_t units) {
    std::size_t pos = start;
    while (units > 0) {
        if (pos >= text.size()) return std::nullopt;
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (IsContinuation(text[pos])) return std::nullopt;
        // The lead byte alone gives the sequence length: below 0x80 one byte, from 0xF0 four, from
        // 0xE0 three, otherwise two.
        const std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::size_t weight = lead >= 0xF0 ? 2 : 1;
        // Checked before the subtraction below, since `units` is unsigned and would wrap. With 1
        // unit left and a four-byte character next, the weight 2 exceeds 1 and the read fails
        // instead of cutting the character in half.
        if (weight > units || pos + bytes > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < bytes; ++k)
            if (!IsContinuation(text[pos + k])) return std::nullopt;
        pos += bytes;
        units -= weight;
    }
    return pos - start;
}

// The search resumes behind the inserted text. That matters when `to` contains `from`, as in LF to
// CR LF: starting again at the same place would find the new LF forever. `from` must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// The text between `pos` and the next `end`, moving past it; none when `end` never comes.
std::optional<std::string_view> Until(std::string_view text, std::size_t& pos, char end) {
    const std::size_t at = text.find(end, pos);
    // `pos` is left where it was when the end character is missing, so the logged position points
    // at the start of the unfinished part.
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view part = text.substr(pos, at - pos);
    pos = at + 1;
    return part;
}

// Accepts the digits only when all of them are used and the value fits T. "12x", an empty text and
// "2147483648" as a 32-bit integer give none, and so does "-1" for an unsigned length or count.
template <typename T>
std::optional<T> Number(std::string_view digits) {
    T value{};
    auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || last != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

// Moves past `c` only on a match; on a mismatch or at the end of the text the position stays.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string PelkorServerSerializer::Serialize(const PhpValue& value) {
    std::string out;
    hashes.clear();
    Write(value, out);
    // Identities are plain addresses. Left in place, they could match a new container that was
    // later allocated at the same address, and it would be written as "N;".
    hashes.clear();
    return out;
}

void PelkorServerSerializer::Write(const PhpValue& value, std::string& out) {
    if (value.isNull()) {
        out += "N;";
    } else if (const auto* text = value.as<std::string>()) {
        // CR LF must be replaced before the lone CR; the other way round "\r\n" would become two
        // LFs. "a\r\nb" turns into "a\nb", and the length written is that of the converted text, 3
        // rather than 4.
        std::string safe = XMLSafe ? ReplaceAll(ReplaceAll(*text, "\r\n", "\n"), "\r", "\n") : *text;
        out += fmt::format("s:{}:\"{}\";", Utf16Length(safe), safe);
    } else if (const auto* flag = value.as<bool>()) {
        out += *flag ? "b:1;" : "b:0;";
    } else if (const auto* whole = value.as<std::int32_t>()) {
        out += fmt::format("i:{};", *whole);
    } else if (const auto* number = value.as<double>()) {
        out += fmt::format("d:{};", *number);
    } else {
        // A container met again in this call is cut off, by identity (equal contents are written).
        const void* identity = value.list() ? static_cast<const void*>(value.list()) : value.table();
        if (!identity) return;
        if (std::ranges::find(hashes, identity) != hashes.end()) {
            out += "N;";
            return;
        }
        // Noted before the items are written, so that a container met inside itself is already
        // known. The entry stays until Serialize ends, so a container shared by two siblings is
        // written in full the first time and as "N;" the second.
        hashes.push_back(identity);
        if (const PhpList* list = value.list()) {
            out += fmt::format("a:{}:{{", list->size());
            for (std::size_t i = 0; i < list->size(); ++i) {
                // A list has no keys of its own, so the position is written as one. A list holding
                // just 7 becomes "a:1:{i:0;i:7;}", which Read recognises as a list again.
                out += fmt::format("i:{};", i);
                Write((*list)[i], out);
            }
        } else {
            out += fmt::format("a:{}:{{", value.table()->size());
            for (const auto& [key, item] : *value.table()) {
                Write(key, out);
                Write(item, out);
            }
        }
        out += "}";
    }
}

// Only the value at the start is read; text behind it is neither checked nor reported. `error` is
// written on failure alone, so a caller should judge by the returned value and not by the string.
std::optional<PhpValue> PelkorServerSerializer::Unserialize(std::string_view text, std::string* error) {
    std::size_t pos = 0;
    std::string reason;
    std::optional<PhpValue> value = Read(text, pos, 0, reason);
    if (!value) {
        tartlet::Log::Warning("PelkorServerSerializer - {} at {}", reason, pos);
        if (error) *error = reason;
    }
    return value;
}

// Reads one value at `pos` and leaves `pos` just behind it. The list case calls it again for each
// key and item with `depth` one higher. On failure `error` holds the reason and `pos` stays near
// the trouble for the log.
std::optional<PhpValue> PelkorServerSerializer::Read(std::string_view text, std::size_t& pos, int depth,
                                                     std::string& error) {
    // Past the end, an empty table: what the tools read from nothing.
    if (pos >= text.size()) return PhpValue(std::make_shared<PhpTable>());
    // Reached only with a character to look at. The list loop tests for the end before each nested
    // read, so the empty table above can come only from an empty input.
    const char kind = text[pos];
    auto fail = [&error](std::string why) -> std::optional<PhpValue> {
        error = std::move(why);
        return std::nullopt;
    };
    switch (kind) {
    case 'N':
        if (text.substr(pos, 2) != "N;") return fail("a null without ';'");
        pos += 2;
        return PhpValue();
    case 'b': {
        // The size test comes before the two direct index reads. Any character other than '1' in
        // the value's place reads as false.
        if (text.substr(pos, 2) != "b:" || pos + 4 > text.size() || text[pos + 3] != ';') return fail("a broken bool");
        const bool flag = text[pos + 2] == '1';
        pos += 4;
        return PhpValue(flag);
    }
    case 'i':
    case 'd': {
        pos += 1;
        if (!Expect(text, pos, ':')) return fail("a number without ':'");
        auto digits = Until(text, pos, ';');
        if (!digits) return fail("a number without ';'");
        if (kind == 'i') {
            auto whole = Number<std::int32_t>(*digits);
            if (!whole) return fail(fmt::format("'{}' is no 32-bit integer", *digits));
            return PhpValue(*whole);
        }
        // Number must consume all the digits, so a decimal comma, as in "1,5", is refused.
        auto number = Number<double>(*digits);
        if (!number) return fail(fmt::format("'{}' is no number", *digits));
        return PhpValue(*number);
    }
    case 's': {
        pos += 1;
        if (!Expect(text, pos, ':')) return fail("a text without ':'");
        auto digits = Until(text, pos, ':');
        auto units = digits ? Number<std::size_t>(*digits) : std::nullopt;
        if (!units) return fail("a text without its length");
        if (!Expect(text, pos, '"')) return fail("a text without its opening quote");
        // The length decides where the text ends, so quotes inside need no escaping: s:3:"a"b";
        // takes the three characters a"b and then finds the closing quote.
        auto bytes = BytesForUnits(text, pos, *units);
        if (!bytes) return fail(fmt::format("a text of length {} runs past the end or is no UTF-8", *units));
        std::string read(text.substr(pos, *bytes));
        pos += *bytes;
        // Catches a length that is too small. In s:4:"hello"; four units end after "hell", and the
        // next character is 'o' instead of the quote.
        if (!Expect(text, pos, '"') || !Expect(text, pos, ';')) return fail("a text of the wrong length");
        // Done after the length check, because the length counts the text as it travels, with LF
        // alone.
        if (XMLSafe) read = ReplaceAll(read, "\n", "\r\n");
        return PhpValue(std::move(read));
    }
    case 'a': {
        // The outermost list has depth 0, so 64 nested levels are read and the 65th fails. This
        // bounds the recursion, and with it the stack, for any input.
        if (depth >= kMaxDepth) return fail("lists nested too deep");
        pos += 1;
        if (!Expect(text, pos, ':')) return fail("a list without ':'");
        auto digits = Until(text, pos, ':');
        auto count = digits ? Number<std::size_t>(*digits) : std::nullopt;
        if (!count) return fail("a list without its count");
        if (!Expect(text, pos, '{')) return fail("a list without '{'");
        // A pair takes at least four characters ("N;N;"): a larger count cannot be in the text.
        if (*count > (text.size() - pos) / 4) return fail(fmt::format("a list of {} runs past the end", *count));
        auto table = std::make_shared<PhpTable>();
        auto list = std::make_shared<PhpList>();
        // Both forms are filled side by side, as the kind is known only at the last pair. Keys 0,
        // 1, 2 in that order give a list; a text key, a gap or another order gives a table.
        // "a:0:{}" has no key to break the order and comes back as an empty list.
        bool inOrder = true;
        for (std::size_t i = 0; i < *count; ++i) {
            // Fewer pairs than counted: other kinds would read the brace as empty texts.
            if (pos >= text.size() || text[pos] == '}') return fail("a list ends early");
            auto key = Read(text, pos, depth + 1, error);
            // The nested read has already set `error`, so it is passed up unchanged.
            if (!key) return std::nullopt;
            if (pos >= text.size() || text[pos] == '}') return fail("a list ends early");
            auto item = Read(text, pos, depth + 1, error);
            if (!item) return std::nullopt;
            const auto* index = key->as<std::int32_t>();
            inOrder = inOrder && index && static_cast<std::size_t>(*index) == i;
            // The item is copied here because the table takes the original on the next line;
            // `index` also points into `key`, so both must be used before the moves.
            if (inOrder) list->push_back(*item);
            table->emplace_back(std::move(*key), std::move(*item));
        }
        if (!Expect(text, pos, '}')) return fail("a list without '}'");
        // Write puts no ';' after the brace, but a text that has one is read as well.
        if (pos < text.size() && text[pos] == ';') ++pos;
        if (inOrder) return PhpValue(std::move(list));
        return PhpValue(std::move(table));
    }
    default:
        // Any other kind reads as the empty text, as the tools read it; the position stays.
        return PhpValue(std::string());
    }
}

// ---- self-checks

std::string PelkorServerSerializer::TestSerialize() {
    std::string failed;
    if (Serialize(false) != "b:0;") failed += "serialize bool failed, ";
    if (Serialize(std::int32_t{1}) != "i:1;") failed += "serialize int failed, ";
    if (Serialize(3.14159) != "d:3.14159;") failed += "serialize double failed, ";
    if (Serialize("hello world") != "s:11:\"hello world\";") failed += "serialize string failed, ";
    auto table = std::make_shared<PhpTable>();
    table->emplace_back(std::int32_t{0}, "zero");
    if (Serialize(table) != "a:1:{i:0;s:4:\"zero\";}") failed += "serialize array failed, ";
    if (!failed.empty()) tartlet::Log::Error("PelkorServerSerializer - {}", failed);
    return failed;
}

std::string PelkorServerSerializer::TestUnserialize() {
    std::optional<PhpValue> read = Unserialize("s:11:\"hello world\";");
    std::string failed = read && *read == PhpValue("hello world") ? "" : "unserialize failed";
    if (!failed.empty()) tartlet::Log::Error("PelkorServerSerializer - {}", failed);
    return failed;
}

// The table holds itself under "self", which covers the loop cut: that item must be written as
// "N;". The text key also makes the result a table and not a list. Since the loop is removed
// before the comparison, only the first three pairs are compared, and the fourth is covered by the
// text and the size.
std::string PelkorServerSerializer::TestComplex() {
    auto table = std::make_shared<PhpTable>();
    table->emplace_back(std::int32_t{0}, false);
    table->emplace_back(std::int32_t{1}, 1.5);
    table->emplace_back(std::int32_t{2}, "two");
    table->emplace_back("self", table);
    const std::string text = Serialize(table);
    std::optional<PhpValue> read = Unserialize(text);
    table->pop_back();  // the loop would keep the table alive
    const PhpTable* back = read ? read->table() : nullptr;
    const bool ok = text == "a:4:{i:0;b:0;i:1;d:1.5;i:2;s:3:\"two\";s:4:\"self\";N;}" && back && back->size() == 4 &&
                    PhpTable(back->begin(), back->begin() + 3) == *table;
    std::string failed = ok ? "" : "serialize complex failed, ";
    if (!failed.empty()) tartlet::Log::Error("PelkorServerSerializer - {}", failed);
    return failed;
}
