#pragma once
// The social stand-in's graph: the answers to the GET paths the game asks, built from the test
// accounts for the logged-in one.
//
//   /me?fields=id                       {"id"}
//   /me                                 {"id", "first_name", "last_name", "picture": {"data": {"url"}}}
//   /me/friends                         {"data": [the same, one per friend]}
//
// `fields` (a comma list; "picture.width(128).height(128)" counts as "picture", "name" is first
// and last name) picks and orders the members; without it come the four above. `limit` caps the
// friends. Any other path is an error, as is a path longer than kMaxPathBytes.

#include "platform/social/SocialAccounts.h"
#include "platform/social/SocialNetwork.h"

#include <functional>
#include <string_view>

namespace tartlet {

class SocialGraph {
public:
    static constexpr std::size_t kMaxPathBytes = 2048;

    /// `pictureUrl` turns an account's picture name into the address the answer carries.
    static SocialGraphReply Answer(std::string_view path, const SocialAccounts& accounts, const SocialAccount& me,
                                   const std::function<std::string(const SocialAccount&)>& pictureUrl);
};

}  // namespace tartlet
