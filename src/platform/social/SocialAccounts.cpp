/*
 * Turns the YAML text of test accounts into a checked list that is then only read. Load reads the
 * file and hands its text to Parse, which reads all accounts first, then links friends by id, and
 * last looks for unknown sections. The helpers throw BadData with a line number; Parse catches it
 * and YAML's own exceptions, so callers get either a complete object or nullopt with an error
 * text.
 */
#include "platform/social/SocialAccounts.h"

#include "protocol/SocialToken.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tartlet {
namespace {

constexpr std::string_view kPictureFolder = "avatars/";
constexpr std::size_t kMaxPictureBytes = 64;

struct BadData {
    std::string what;
};

std::string At(const YAML::Node& node) {
    return fmt::format("line {}", node.Mark().line + 1);
}

// A missing key and a null value count the same: an error if required, otherwise an empty string.
// A required text that is present but empty passes, so callers check for that themselves.
std::string Text(const YAML::Node& map, const char* key, bool required) {
    const YAML::Node value = map[key];
    if (!value || value.IsNull()) {
        // The map's line is given, as a missing value has none.
        if (required) throw BadData{fmt::format("{}: '{}' is missing", At(map), key)};
        return {};
    }
    if (!value.IsScalar()) throw BadData{fmt::format("{}: '{}' must be a text", At(value), key)};
    std::string text = value.Scalar();
    // Counts bytes, not letters: at two bytes each in UTF-8, 100 accented letters fill the 200.
    if (text.size() > SocialAccounts::kMaxNameBytes) throw BadData{fmt::format("{}: '{}' is too long", At(value), key)};
    return text;
}

SocialAccount ReadAccount(const YAML::Node& node) {
    if (!node.IsMap()) throw BadData{fmt::format("{}: an account must be a map", At(node))};
    // Without this check, a misspelt last_name would load silently as an empty one.
    for (const auto& member : node) {
        const std::string key = member.first.Scalar();
        if (key != "id" && key != "first_name" && key != "last_name" && key != "picture") {
            throw BadData{fmt::format("{}: unknown field '{}'", At(member.first), key)};
        }
    }
    SocialAccount account;
    account.id = Text(node, "id", true);
    account.firstName = Text(node, "first_name", true);
    account.lastName = Text(node, "last_name", false);
    account.picture = Text(node, "picture", true);
    if (!SocialToken::IsSocialId(account.id))
        throw BadData{fmt::format("{}: '{}' is no social id", At(node), account.id)};
    if (account.firstName.empty()) throw BadData{fmt::format("{}: the first name is empty", At(node))};
    if (!SocialAccounts::IsPictureName(account.picture)) {
        throw BadData{fmt::format("{}: picture '{}' is not avatars/<name>", At(node), account.picture)};
    }
    return account;
}

}  // namespace

bool SocialAccounts::IsPictureName(std::string_view picture) {
    if (!picture.starts_with(kPictureFolder)) return false;
    const std::string_view name = picture.substr(kPictureFolder.size());
    // The limit is for the name alone, so the whole text may have 8 + 64 = 72 bytes. "avatars/ada"
    // passes; "avatars/Ada", "avatars/a.png" and "avatars/a/b" do not, so a name cannot lead out
    // of the folder.
    return !name.empty() && name.size() <= kMaxPictureBytes && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<SocialAccounts> SocialAccounts::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{} cannot be read", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto accounts = Parse(text.str(), error);
    if (!accounts) error = fmt::format("{}: {}", file.filename().string(), error);
    return accounts;
}

std::optional<SocialAccounts> SocialAccounts::Parse(std::string_view yaml, std::string& error) {
    SocialAccounts result;
    try {
        const YAML::Node root = YAML::Load(std::string(yaml));
        // Empty text loads as a null node and is refused here too.
        if (!root.IsMap()) throw BadData{"the file must be a map of 'accounts' and 'friendships'"};
        const YAML::Node accounts = root["accounts"];
        if (!accounts || !accounts.IsSequence()) throw BadData{"'accounts' must be a list"};
        if (accounts.size() > kMaxAccounts) throw BadData{"too many accounts"};
        for (const YAML::Node& node : accounts) {
            SocialAccount account = ReadAccount(node);
            // Find scans the list, so a full file of 1000 accounts costs at most 499,500
            // comparisons here.
            if (result.Find(account.id)) throw BadData{fmt::format("{}: id {} is repeated", At(node), account.id)};
            result.accounts_.push_back(std::move(account));
        }
        const YAML::Node friendships = root["friendships"];
        if (friendships && !friendships.IsSequence()) throw BadData{"'friendships' must be a list"};
        // The section may be left out, which loops over an empty list; the key with no value is
        // null and was refused above.
        for (const YAML::Node& pair : friendships ? friendships : YAML::Node(YAML::NodeType::Sequence)) {
            if (!pair.IsSequence() || pair.size() != 2 || !pair[0].IsScalar() || !pair[1].IsScalar()) {
                throw BadData{fmt::format("{}: a friendship is a list of two ids", At(pair))};
            }
            const std::string a = pair[0].Scalar(), b = pair[1].Scalar();
            // Known ids only: FriendsOf relies on it to return no null pointers.
            if (!result.Find(a) || !result.Find(b) || a == b) {
                throw BadData{fmt::format("{}: friendship of unknown or equal ids {} and {}", At(pair), a, b)};
            }
            for (auto& account : result.accounts_) {
                // For the pair 100001 and 100002, the first account gains 100002 and the second
                // 100001. Repeating the pair, in either order, adds nothing.
                const std::string& other = account.id == a ? b : a;
                if ((account.id == a || account.id == b) &&
                    std::find(account.friends.begin(), account.friends.end(), other) == account.friends.end()) {
                    account.friends.push_back(other);
                }
            }
        }
        // Catches a misspelt "friendships", which would otherwise load as accounts without
        // friends.
        for (const auto& member : root) {
            const std::string key = member.first.Scalar();
            if (key != "accounts" && key != "friendships") {
                throw BadData{fmt::format("{}: unknown section '{}'", At(member.first), key)};
            }
        }
    } catch (const BadData& bad) {
        error = bad.what;
        return std::nullopt;
    } catch (const YAML::Exception& bad) {
        error = bad.what();
        return std::nullopt;
    }
    return result;
}

// The pointer leads into accounts_, so it is valid only while this object lives and is not
// assigned to. An unknown id gives null.
const SocialAccount* SocialAccounts::Find(std::string_view id) const {
    auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const SocialAccount& a) { return a.id == id; });
    return it == accounts_.end() ? nullptr : &*it;
}

// An unknown id gives an empty list, the same as an account without friends.
std::vector<const SocialAccount*> SocialAccounts::FriendsOf(std::string_view id) const {
    std::vector<const SocialAccount*> friends;
    if (const SocialAccount* account = Find(id)) {
        for (const std::string& other : account->friends) friends.push_back(Find(other));
    }
    return friends;
}

}  // namespace tartlet
