// Runs a piece of a test as an ordinary user: in a child process that drops
// to the user "nobody" when the tests run as root (as they do on build
// machines), so that folder permissions hold as they do for a user at a
// desktop. The child reports failures on standard error and through its
// exit status.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace platformtest {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 77;

struct ChildOutcome {
    bool ran = false;     // false: no ordinary user could be had (reason says why)
    int failures = 0;     // what the body returned
    std::string reason;
};

// body returns the number of failed checks (0: all held). Only code that
// needs no other thread may run in it: the child has just the one.
inline ChildOutcome AsOrdinaryUser(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return {false, 0, "fork failed"};
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(kCannotDrop);
        }
        const int failures = body();
        std::fflush(nullptr);
        ::_exit(failures > 0 && failures < kCannotDrop ? failures : (failures == 0 ? 0 : 1));
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return {false, 0, "waitpid failed"};
    if (WIFSIGNALED(status)) return {true, 1, "the child ended by signal " + std::to_string(WTERMSIG(status))};
    if (WEXITSTATUS(status) == kCannotDrop) return {false, 0, "this machine does not let root become nobody"};
    return {true, WEXITSTATUS(status), {}};
}

// A check inside the child: prints what failed and counts it.
inline int ChildCheck(bool held, const char* what) {
    if (held) return 0;
    std::fprintf(stderr, "failed in the child: %s\n", what);
    return 1;
}

}  // namespace platformtest
