#pragma once
// Links on a Linux desktop: the address goes to `xdg-open` as its one argument, started directly
// (no shell, so nothing in the address is ever read as a command) and not waited for. Finished
// openers are reaped at the next Open and when this object goes. Tests name another program.

#include "platform/Links.h"

#include <string>
#include <vector>

#include <sys/types.h>

namespace tartlet {

class XdgLinks : public Links {
public:
    explicit XdgLinks(std::string program = "xdg-open");
    ~XdgLinks() override;

    bool Open(std::string_view url) override;

private:
    void ReapFinished();

    std::string program;
    std::vector<pid_t> running;
};

}  // namespace tartlet
