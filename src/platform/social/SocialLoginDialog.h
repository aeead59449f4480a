#pragma once
// The social stand-in's login dialog. The stand-in has no screens: it asks the game, through a
// small hook the game installs, to let the player pick one of the test accounts. The hook gets the
// prompt and an answer, and answers once, whenever the player is done: accept with an account's
// id, cancel, or fail with an error text. Only the first answer counts; an answer destroyed
// unanswered (the dialog went away with its screen) cancels. Without a hook the stand-in accepts
// its default account at once, as tests and headless runs want.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tartlet {

struct SocialLoginChoice {
    std::string id;
    std::string name;  // first and last name
    std::string picture;
};

struct SocialLoginPrompt {
    std::vector<std::string> permissions;
    std::vector<SocialLoginChoice> accounts;
};

struct SocialLoginReply {
    enum class Kind { Accept, Cancel, Fail };
    Kind kind = Kind::Cancel;
    std::string value;  // the account's id, or the error text
};

class SocialLoginAnswer {
public:
    explicit SocialLoginAnswer(std::function<void(SocialLoginReply)> sink);

    void Accept(std::string accountId) const { Answer({SocialLoginReply::Kind::Accept, std::move(accountId)}); }
    void Cancel() const { Answer({SocialLoginReply::Kind::Cancel, {}}); }
    void Fail(std::string error) const { Answer({SocialLoginReply::Kind::Fail, std::move(error)}); }
    bool answered() const;

private:
    void Answer(SocialLoginReply reply) const;

    struct State;
    std::shared_ptr<State> state_;
};

using SocialLoginDialog = std::function<void(const SocialLoginPrompt&, SocialLoginAnswer)>;

}  // namespace tartlet
