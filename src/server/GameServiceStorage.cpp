// Storage: one JSON object a key per owner, written by path operations and read by its owner only.
#include "protocol/Limits.h"
#include "server/GameServiceImpl.h"

namespace tartlet::server {
namespace {

constexpr std::size_t kMaxKeyPartBytes = 128;
constexpr int kOwnerOnly = 1;

// StorageWrite and StorageRead both build their key here, so a record is looked up under the same
// three parts it was written with.
protocol::StorageKey ReadKey(const Json& payload) {
    return {TextField(payload, "bucket", kMaxKeyPartBytes), TextField(payload, "collection", kMaxKeyPartBytes),
            TextField(payload, "key", kMaxKeyPartBytes)};
}

// A path is "/" and a member name taken literally (no escapes, no nesting).
std::string MemberOf(const std::string& path) {
    // "/" alone is refused because its name would be empty. "/a/b" passes and names the single
    // member "a/b".
    if (path.size() < 2 || path[0] != '/') throw ServiceError{ErrorCode::BadRequest, "path must be / and a name"};
    return path.substr(1);
}

}  // namespace

// Loads the stored object, applies the operations to that copy in memory and writes the whole
// object back. A throw before the final exec leaves the row as it was. The service runs on one
// thread, so no other request comes between the read and the write.
Json GameServiceImpl::StorageWrite(Request& request) {
    const protocol::StorageKey key = ReadKey(request.payload);
    const auto& opsJson = request.payload.at("ops");
    if (!opsJson.is_array()) throw ServiceError{ErrorCode::BadRequest, "ops must be a list"};
    if (opsJson.size() > protocol::kMaxStorageOps) throw ServiceError{ErrorCode::TooLarge, "too many operations"};

    auto& read =
        db_.Prepare("SELECT value, version FROM storage WHERE owner = ? AND bucket = ? AND collection = ? AND key = ?");
    read.bind(1, request.UserId());
    read.bind(2, key.bucket);
    read.bind(3, key.collection);
    read.bind(4, key.key);
    Json value = Json::object();
    std::int64_t version = 0;
    // Without a row, value stays an empty object and version stays 0, so the first write stores
    // version 1.
    if (read.executeStep()) {
        // With exceptions turned off, text that does not parse comes back as a discarded value.
        // The next line turns that, and anything else that is no object, into an empty object,
        // because the member access below needs one.
        value = Json::parse(read.getColumn(0).getString(), nullptr, false);
        if (!value.is_object()) value = Json::object();
        version = read.getColumn(1).getInt64();
    }

    // All operations apply or none: a bad one refuses the whole update before anything is written.
    for (const auto& opJson : opsJson) {
        protocol::StorageOp op;
        try {
            op = opJson.get<protocol::StorageOp>();
        } catch (const std::invalid_argument&) {
            throw ServiceError{ErrorCode::BadRequest, "operations are init or replace"};
        }
        std::string member = MemberOf(op.path);
        if (op.value.size() > protocol::kMaxStorageValueBytes)
            throw ServiceError{ErrorCode::TooLarge, "value too large"};
        // The value is parsed before the Init test, so bad JSON refuses the update even where Init
        // would have skipped it.
        Json parsed = Json::parse(op.value, nullptr, false);
        if (parsed.is_discarded()) throw ServiceError{ErrorCode::BadRequest, "value is no JSON"};
        // Operations apply in list order, and Init sees members set earlier in the same list. From
        // {"a":1}, init /a with 5 and then replace /b with 2 gives {"a":1,"b":2}.
        if (op.kind == protocol::StorageOpKind::Init && value.contains(member)) continue;
        value[member] = std::move(parsed);
    }
    // The replace handler substitutes invalid UTF-8, where the default handler would throw.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Values that each fit the bound can exceed it together, so the finished record is measured as
    // well.
    if (text.size() > protocol::kMaxStorageValueBytes) throw ServiceError{ErrorCode::TooLarge, "record too large"};

    ++version;
    auto& write = db_.Prepare(
        "INSERT INTO storage(owner, bucket, collection, key, value, version) VALUES(?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(owner, bucket, collection, key) DO UPDATE SET value = excluded.value, version = excluded.version");
    write.bind(1, request.UserId());
    write.bind(2, key.bucket);
    write.bind(3, key.collection);
    write.bind(4, key.key);
    write.bind(5, text);
    write.bind(6, version);
    write.exec();
    Json ack = protocol::StorageAck{key, std::to_string(version)};
    return Json{{"acks", Json::array({ack})}};
}

Json GameServiceImpl::StorageRead(Request& request) {
    const protocol::StorageKey key = ReadKey(request.payload);
    std::string owner = OptionalText(request.payload, "owner", kMaxKeyPartBytes);
    if (owner.empty()) owner = request.UserId();
    if (owner != request.UserId()) throw ServiceError{ErrorCode::Forbidden, "records are readable by their owner only"};
    auto& read =
        db_.Prepare("SELECT value, version FROM storage WHERE owner = ? AND bucket = ? AND collection = ? AND key = ?");
    read.bind(1, owner);
    read.bind(2, key.bucket);
    read.bind(3, key.collection);
    read.bind(4, key.key);
    // A missing record gives an empty list, not an error.
    Json objects = Json::array();
    if (read.executeStep()) {
        objects.push_back(protocol::StorageObject{key, owner, read.getColumn(0).getString(),
                                                  std::to_string(read.getColumn(1).getInt64()), kOwnerOnly,
                                                  kOwnerOnly});
    }
    return Json{{"objects", objects}};
}

}  // namespace tartlet::server
