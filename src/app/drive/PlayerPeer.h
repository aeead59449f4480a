#pragma once
// Further players: each is a second game in its own child process, a tartlet-drive started in
// player mode with its own data folder and the app settings this driver has so far (so a private
// server started before points both games at it). The two speak one line at a time over a pair of
// pipes. While player 1 runs commands, every step of this driver asks the child for one step and
// its clock jumps follow; `player 2` routes the following script lines to the child, which then
// reports each of its steps and jumps back so that this driver steps (and its server follows) in
// lockstep. A failure in the child fails the run with the child's message.
//
// The `player N` command (PlayerPeer.cpp) makes the peer; DriveMain.cpp calls RunAsPlayer in the child.

#include "app/drive/Driver.h"

#include <sys/types.h>
#include <cstdio>
#include <optional>
#include <string>

namespace tartlet::drive {

class PlayerPeer : public DrivePeer {
public:
    /// Starts player `number`'s game in a child process on the same clock. Throws DriveError.
    PlayerPeer(Driver& driver, int number);
    ~PlayerPeer() override;

    static std::string NameOf(int number) { return "player " + std::to_string(number); }
    std::string name() const override { return NameOf(number_); }
    void AfterStep(float seconds) override;
    void JumpClock(double seconds) override;
    void Check() override;

    /// Runs one script line in this player's game; steps of the child step this driver too.
    void Run(const ScriptLine& line);

private:
    void Send(const std::string& message);
    std::string Receive();
    /// Sends and waits for "ok"; a "fail" answer is kept for Check.
    void Ask(const std::string& message);

    Driver& driver_;
    int number_;
    pid_t child_ = -1;
    std::FILE* toChild_ = nullptr;
    std::FILE* fromChild_ = nullptr;
    bool running_ = false;  // a routed line is running: the child leads the steps
    std::optional<std::string> failure_;
};

/// The child's side: reads requests on standard input and answers on `replyFd`; returns the exit code.
int RunAsPlayer(DriveOptions options, int replyFd);

}  // namespace tartlet::drive
