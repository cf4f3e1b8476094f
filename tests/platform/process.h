/*
 * Runs a shell command as a child process and collects its exit status and output. The constructor
 * forks, `ended` polls without blocking and keeps the result, and the waiting methods and the
 * destructor build on `ended`.
 */
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "machine.h"

namespace platform {

/// A command line, run in an empty folder. It is ended with this object at the latest.
class Process {
 public:
  explicit Process(const std::string& command) {
    // `exec` puts the command in the shell's place, so a signal sent to `id` reaches the command
    // itself.
    const std::string script = "cd '" + folder.path.string() + "' && exec " + command + " >output 2>&1";
    id = fork();
    if (id != 0) return;
    // Has the kernel end the child if the test dies first; the setting outlasts `execl`.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    // Reached only if `execl` fails. `_exit` skips the exit handlers and stream buffers copied
    // from the parent.
    _exit(127);
  }
  ~Process() {
    if (ended()) return;
    kill(id, SIGTERM);
    if (!eventually([this] { return ended(); })) kill(id, SIGKILL);
  }

  bool ended() {
    // `waitpid` reports an ended child just once, hence the stored status. An exit with 3 gives 3,
    // death by a signal gives -1.
    if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return status.has_value();
  }

  std::optional<int> waitForStatus() {
    eventually([this] { return ended(); });
    return status;
  }

  std::vector<std::string> lines() const {
    std::ifstream output(folder.path / "output");
    std::vector<std::string> all;
    for (std::string line; std::getline(output, line);) all.push_back(line);
    return all;
  }

 private:
  ScratchFolder folder;
  pid_t id;
  std::optional<int> status;
};

}  // namespace platform
