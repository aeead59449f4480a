#include "platform/social/SocialGraph.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string>
#include <vector>

namespace tartlet {
namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string> kDefaultFields = {"id", "first_name", "last_name", "picture"};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return decoded;
}

/// "id,picture.width(128).height(128),friends{id}" -> id, picture, friends.
std::vector<std::string> FieldNames(std::string_view list) {
    std::vector<std::string> names;
    int depth = 0;
    std::string current;
    bool inName = true;
    auto finish = [&] {
        if (!current.empty()) names.push_back(current);
        current.clear();
        inName = true;
    };
    for (char c : list) {
        if (c == '(' || c == '{') ++depth;
        if (c == ')' || c == '}') --depth;
        if (depth == 0 && c == ',') {
            finish();
            continue;
        }
        if (c == '.' || c == '(' || c == '{') inName = false;
        if (inName && depth == 0 && c != ' ') current.push_back(c);
    }
    finish();
    return names;
}

Json Person(const SocialAccount& account, const std::vector<std::string>& fields,
            const std::function<std::string(const SocialAccount&)>& pictureUrl) {
    Json person = Json::object();
    for (const std::string& field : fields) {
        if (field == "id") person["id"] = account.id;
        if (field == "first_name") person["first_name"] = account.firstName;
        if (field == "last_name") person["last_name"] = account.lastName;
        if (field == "name") {
            person["name"] = account.lastName.empty() ? account.firstName : account.firstName + " " + account.lastName;
        }
        if (field == "picture") person["picture"] = Json{{"data", Json{{"url", pictureUrl(account)}}}};
    }
    return person;
}

SocialGraphReply Error(std::string text) {
    return {std::move(text), {}};
}

}  // namespace

SocialGraphReply SocialGraph::Answer(std::string_view path, const SocialAccounts& accounts, const SocialAccount& me,
                                     const std::function<std::string(const SocialAccount&)>& pictureUrl) {
    if (path.size() > kMaxPathBytes) return Error("the graph path is too long");
    const std::size_t question = path.find('?');
    std::string_view route = path.substr(0, question);
    const std::string_view query = question == std::string_view::npos ? std::string_view() : path.substr(question + 1);
    if (route.starts_with('/')) route.remove_prefix(1);
    if (route.ends_with('/')) route.remove_suffix(1);

    std::vector<std::string> fields = kDefaultFields;
    std::size_t limit = accounts.all().size();
    for (std::string_view rest = query; !rest.empty();) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const std::size_t equals = pair.find('=');
        const std::string key = Decode(pair.substr(0, equals));
        const std::string value = equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1));
        if (key == "fields") fields = FieldNames(value);
        if (key == "limit") {
            std::size_t parsed = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (error != std::errc() || end != value.data() + value.size()) return Error("limit must be a number");
            limit = parsed;
        }
    }

    Json answer;
    if (route == "me") {
        answer = Person(me, fields, pictureUrl);
    } else if (route == "me/friends") {
        Json data = Json::array();
        for (const SocialAccount* other : accounts.FriendsOf(me.id)) {
            if (data.size() >= limit) break;
            data.push_back(Person(*other, fields, pictureUrl));
        }
        answer = Json{{"data", std::move(data)}};
    } else {
        return Error("unknown graph path '" + std::string(route.substr(0, 64)) + "'");
    }
    return {{}, answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace tartlet
