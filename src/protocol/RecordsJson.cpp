/*
 * Turns protocol records into JSON and back, and builds and reads the text frames that carry them.
 * The JSON library picks to_json and from_json by argument type, so a record nested in another
 * converts through its own functions. The Encode functions all end in Dump. Incoming text goes
 * through DecodeFrame, which parses it, has NumbersFit check the numbers and only then converts
 * fields; the payload stays JSON for the receiver to convert.
 */
#include "protocol/RecordsJson.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace tartlet::protocol {
namespace {

// Encoding never throws on bad UTF-8 from a client: invalid bytes are replaced.
std::string Dump(const Json& json) {
    // The -1 keeps the text on one line; with the default error handler, dump would throw on
    // invalid UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Missing and null both give the fallback, and so does a json that is not an object, since find
// then returns end(). A value of the wrong type still throws Json::type_error, so callers must be
// ready for that.
template <typename T>
T Field(const Json& json, const char* name, T fallback) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return fallback;
    return it->get<T>();
}

}  // namespace

// The group's fields and State share one flat object, unlike GroupMember, which nests its user
// under "user". The group must be assigned first, as the assignment replaces the whole json.
void to_json(Json& json, const UserGroup& value) {
    json = value.group;
    json["State"] = static_cast<int>(value.State);
}
void from_json(const Json& json, UserGroup& value) {
    value.group = json.get<Group>();
    // 2 is GroupState::Member, the struct's own default.
    value.State = static_cast<GroupState>(Field<int>(json, "State", 2));
}

void to_json(Json& json, const GroupMember& value) {
    json = Json{{"user", value.user}, {"State", static_cast<int>(value.State)}};
}
void from_json(const Json& json, GroupMember& value) {
    value.user = Field<User>(json, "user", {});
    value.State = static_cast<GroupState>(Field<int>(json, "State", 2));
}

void to_json(Json& json, const PresenceEvent& value) {
    json = Json{{"topic", value.Topic}, {"joins", value.joins}, {"leaves", value.leaves}};
}
void from_json(const Json& json, PresenceEvent& value) {
    value.Topic = Field<std::string>(json, "topic", "");
    value.joins = Field<std::vector<Presence>>(json, "joins", {});
    value.leaves = Field<std::vector<Presence>>(json, "leaves", {});
}

void to_json(Json& json, const ChatChannel& value) {
    json = Json{{"id", value.Id}, {"presences", value.presences}};
}
void from_json(const Json& json, ChatChannel& value) {
    value.Id = Field<std::string>(json, "id", "");
    value.presences = Field<std::vector<Presence>>(json, "presences", {});
}

void to_json(Json& json, const ChatAck& value) {
    json = Json{{"MessageId", value.MessageId}, {"Topic", value.Topic}, {"CreatedAt", value.CreatedAt}};
}
void from_json(const Json& json, ChatAck& value) {
    value.MessageId = Field<std::string>(json, "MessageId", "");
    value.Topic = Field<std::string>(json, "Topic", "");
    value.CreatedAt = Field<std::int64_t>(json, "CreatedAt", 0);
}

void to_json(Json& json, const StorageOp& value) {
    json = Json{
        {"op", value.kind == StorageOpKind::Init ? "init" : "replace"}, {"path", value.path}, {"value", value.value}};
}
// All three fields are required: at() throws a Json exception when one is missing. An unknown op
// throws std::invalid_argument instead, which is not a Json::exception.
void from_json(const Json& json, StorageOp& value) {
    const auto op = json.at("op").get<std::string>();
    if (op == "init") {
        value.kind = StorageOpKind::Init;
    } else if (op == "replace") {
        value.kind = StorageOpKind::Replace;
    } else {
        throw std::invalid_argument("unknown storage operation");
    }
    value.path = json.at("path").get<std::string>();
    value.value = json.at("value").get<std::string>();
}

void to_json(Json& json, const BoardQuery& value) {
    json = Json{{"board", value.board}, {"limit", value.limit}};
    // The presence of "owners" carries the flag: an empty list is still written and reads back as
    // a filter that matches nobody, while no key, or null, means no filter.
    if (value.filterOwners) json["owners"] = value.owners;
    if (!value.language.empty()) json["language"] = value.language;
    if (!value.aroundOwner.empty()) json["around_owner"] = value.aroundOwner;
}
void from_json(const Json& json, BoardQuery& value) {
    value.board = json.at("board").get<std::string>();
    value.limit = Field<int>(json, "limit", 0);
    auto owners = json.find("owners");
    value.filterOwners = owners != json.end() && !owners->is_null();
    if (value.filterOwners) value.owners = owners->get<std::vector<std::string>>();
    value.language = Field<std::string>(json, "language", "");
    value.aroundOwner = Field<std::string>(json, "around_owner", "");
}

void to_json(Json& json, const GroupListQuery& value) {
    json = Json{{"ascending", value.ascending}, {"count", value.maxCount}, {"limit", value.limit}};
}
// The fallbacks repeat the struct's defaults, so {} decodes to ascending, 50 and 30; change both
// together.
void from_json(const Json& json, GroupListQuery& value) {
    value.ascending = Field<bool>(json, "ascending", true);
    value.maxCount = Field<int>(json, "count", kMaxGroupMembers);
    value.limit = Field<int>(json, "limit", 30);
}

void to_json(Json& json, const Error& value) {
    json = Json{{"code", static_cast<int>(value.code)},
                {"name", std::string(ErrorCodeName(value.code))},
                {"message", value.message}};
}
void from_json(const Json& json, Error& value) {
    // A missing code counts as 1, Internal, and so does an unlisted number such as 99. The "name"
    // field is not read back; it follows from the code.
    value.code = ErrorCodeFromInt(Field<std::int64_t>(json, "code", 1));
    value.message = Field<std::string>(json, "message", "");
}

std::string EncodeRequest(std::uint64_t id, std::string_view type, const Json& payload) {
    return Dump(Json{{"id", id}, {"type", type}, {"payload", payload}});
}

std::string EncodeReply(std::uint64_t id, const Json& payload) {
    return Dump(Json{{"id", id}, {"payload", payload}});
}

std::string EncodeFailure(std::uint64_t id, const Error& error) {
    return Dump(Json{{"id", id}, {"error", error}});
}

std::string EncodePush(std::string_view type, const Json& payload) {
    return Dump(Json{{"push", type}, {"payload", payload}});
}

// Converting a floating-point number to an int that cannot hold it is undefined behaviour, so such
// numbers are refused before any field is read. The range is -2147483648 up to, but not including,
// 2147483648: 2147483647.5 passes and truncates to 2147483647, while 1e10 fails. Integers are not
// tested here.
bool NumbersFit(const Json& json) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = -kLow;
    // A walk of its own, not a recursion: a frame of 1 MiB can nest far deeper than the stack.
    std::vector<const Json*> open{&json};
    while (!open.empty()) {
        // Refers to the JSON node itself, not to the vector's slot, so it survives the pop and the
        // pushes below.
        const Json& node = *open.back();
        open.pop_back();
        if (node.is_number_float()) {
            const double number = node.get<double>();
            // Written as a negated "in range" test so that NaN would fail as well.
            if (!(number >= kLow && number < kHigh)) return false;
        } else if (node.is_structured()) {
            for (const Json& item : node) open.push_back(&item);
        }
    }
    return true;
}

// The keys decide the kind, in this order: "push", then "type", then "error", otherwise a reply.
// So {"id": 7, "payload": {}} is a reply to request 7, and a frame with both "push" and "id" is a
// push whose id is not read. Bad text or a mistyped field gives nullopt, not an exception.
std::optional<Frame> DecodeFrame(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !NumbersFit(json)) return std::nullopt;
    try {
        Frame frame;
        if (auto push = json.find("push"); push != json.end()) {
            frame.kind = Frame::Kind::Push;
            frame.type = push->get<std::string>();
        } else {
            auto id = json.find("id");
            // Refuses a missing id as well as -1, 1.5 and "7"; the parser stores non-negative
            // integers as unsigned.
            if (id == json.end() || !id->is_number_unsigned()) return std::nullopt;
            frame.id = id->get<std::uint64_t>();
            if (auto type = json.find("type"); type != json.end()) {
                frame.kind = Frame::Kind::Request;
                frame.type = type->get<std::string>();
            } else if (auto error = json.find("error"); error != json.end()) {
                frame.kind = Frame::Kind::Failure;
                frame.error = error->get<Error>();
            } else {
                frame.kind = Frame::Kind::Reply;
            }
        }
        if (auto payload = json.find("payload"); payload != json.end()) {
            // A payload may be absent, but one that is present must be an object; even null
            // refuses the frame.
            if (!payload->is_object()) return std::nullopt;
            frame.payload = std::move(*payload);
        }
        return frame;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace tartlet::protocol
