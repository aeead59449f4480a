#pragma once
// The social stand-in's test accounts as data: people with first and last names, a picture and
// their friends, read from a YAML file that the game ships (assets/data/social/accounts.yaml):
//
//   accounts:
//     - {id: "100001", first_name: Ada, last_name: Baker, picture: avatars/ada}
//   friendships:
//     - ["100001", "100002"]
//
// A picture is a sprite name below the art folder's avatars/; the stand-in serves its PNG. A
// friendship goes both ways. The loader is strict: an unknown id in a friendship, a repeated id, a
// bad id or picture name, or a missing name refuses the whole file with its line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct SocialAccount {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string picture;  // "avatars/<name>"
    std::vector<std::string> friends;
};

class SocialAccounts {
public:
    static constexpr std::size_t kMaxNameBytes = 200;
    static constexpr std::size_t kMaxAccounts = 1000;

    static std::optional<SocialAccounts> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<SocialAccounts> Parse(std::string_view yaml, std::string& error);

    /// "avatars/" and then 1 to 64 of [a-z0-9_-].
    static bool IsPictureName(std::string_view picture);

    const std::vector<SocialAccount>& all() const { return accounts_; }
    const SocialAccount* Find(std::string_view id) const;
    /// The friends of `id` in the order of the file's friendships.
    std::vector<const SocialAccount*> FriendsOf(std::string_view id) const;

private:
    std::vector<SocialAccount> accounts_;
};

}  // namespace tartlet
