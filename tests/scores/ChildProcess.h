// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvera::test {

// A forked child that runs a function and reports a text through a pipe.
class Child {
public:
    // Starts `body` in a child process; its return value is the report.
    explicit Child(const std::function<std::string()>& body) {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string report = body();
            std::size_t done = 0;
            while (done < report.size()) {
                const ssize_t wrote = write(fds[1], report.data() + done, report.size() - done);
                if (wrote <= 0) {
                    _exit(3);
                }
                done += static_cast<std::size_t>(wrote);
            }
            _exit(0);
        }
        close(fds[1]);
        out = fds[0];
    }
    ~Child() {
        Kill();
        if (out >= 0) {
            close(out);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Reads the report until the child closes its end or `limit` passes; false on the time limit.
    bool Read(std::chrono::milliseconds limit, std::size_t until = std::string::npos) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        char buffer[4096];
        while (out >= 0 && report.size() < until) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd wait{out, POLLIN, 0};
            if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            const ssize_t got = read(out, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            report.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }
    // Waits for the child's end after its report; true when it exited with 0.
    bool Finished() {
        int status = 0;
        const bool ok = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                        WEXITSTATUS(status) == 0;
        pid = -1;
        return ok;
    }
    void Kill() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

    std::string report;

private:
    pid_t pid = -1;
    int out = -1;
};

} // namespace kalvera::test
