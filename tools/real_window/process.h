#pragma once

#include "platform/files.h"
#include "play/scratch_folder.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace pellivant {

/// Waits for something in another process, long enough for a busy machine.
inline bool eventually(const std::function<bool()>& holds) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 40s; steady_clock::now() < deadline;) {
        if (holds())
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

/// A shell command that runs beside the test, and does not outlive it.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = "exec " + command + " >'" + (scratch_.path() / "output").string() + "' 2>&1";
        id_ = fork();
        if (id_ < 0)
            throw std::runtime_error("cannot start " + command);
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        signal(SIGKILL);
        wait();
    }

    void signal(int number) const {
        if (!status_)
            kill(id_, number);
    }

    /// Its exit code; -1 if it does not end, or is killed.
    int wait() {
        eventually([this] {
            if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return status_.has_value();
        });
        return status_.value_or(-1);
    }

    /// Whether it has ended, one way or another.
    bool ended() const { return status_.has_value(); }
    /// A command that `exec`s its program has the program's.
    pid_t id() const { return id_; }

    std::string output() const { return readFile(scratch_.path() / "output").value_or(""); }

private:
    ScratchFolder scratch_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

} // namespace pellivant
