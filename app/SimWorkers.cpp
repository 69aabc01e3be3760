#include "app/SimWorkers.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <vector>

namespace tumbleberry {
namespace {

// A result travels as its job number, its length and its bytes.
struct Header {
  int32_t index;
  uint64_t length;
};

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Shared by the parent and every worker: the next job to take, and what each
// worker is playing (-1 between jobs), so that a worker that dies is named
// with the job it left.
class JobBoard {
 public:
  explicit JobBoard(int workers) : size_(sizeof(std::atomic<int>) * static_cast<size_t>(workers + 1)) {
    void* p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    slots_ = static_cast<std::atomic<int>*>(p);
    new (&slots_[0]) std::atomic<int>(0);
    for (int k = 1; k <= workers; ++k) new (&slots_[k]) std::atomic<int>(-1);
  }
  ~JobBoard() {
    if (slots_) munmap(slots_, size_);
  }
  JobBoard(const JobBoard&) = delete;
  JobBoard& operator=(const JobBoard&) = delete;

  bool ok() const { return slots_ != nullptr; }
  int Take() { return slots_[0].fetch_add(1); }
  void SetPlaying(int worker, int job) { slots_[worker + 1].store(job); }
  int playing(int worker) const { return slots_[worker + 1].load(); }

 private:
  size_t size_;
  std::atomic<int>* slots_ = nullptr;
};
static_assert(std::atomic<int>::is_always_lock_free, "the job board is shared between processes");

// Takes the next job until none is left: a worker that draws long matches
// plays fewer of them, so all end at about the same time.
[[noreturn]] void WorkerMain(int fd, int worker, int count, JobBoard& board,
                             const std::function<std::string(int)>& job) {
  int status = 0;
  try {
    for (int i = board.Take(); i < count && status == 0; i = board.Take()) {
      board.SetPlaying(worker, i);
      std::string result = job(i);
      Header h{i, result.size()};
      if (!WriteAll(fd, &h, sizeof h) || !WriteAll(fd, result.data(), result.size())) status = 2;
      if (status == 0) board.SetPlaying(worker, -1);
    }
  } catch (...) {
    status = 3;
  }
  close(fd);
  // Straight out: the parent's buffers and exit handlers are the parent's.
  _exit(status);
}

std::string Describe(int status) {
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    return "was killed by signal " + std::to_string(sig) + " (" + strsignal(sig) + ")";
  }
  if (WIFEXITED(status)) return "stopped with exit status " + std::to_string(WEXITSTATUS(status));
  return "stopped";
}

// What one worker sent so far, and whether its pipe is still open.
struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string buffer;
};

// Takes every whole result off the front of the worker's buffer.
void TakeResults(Worker& w, std::map<int, std::string>& arrived) {
  size_t at = 0;
  while (w.buffer.size() - at >= sizeof(Header)) {
    Header h;
    std::memcpy(&h, w.buffer.data() + at, sizeof h);
    if (w.buffer.size() - at - sizeof h < h.length) break;
    arrived[h.index] = w.buffer.substr(at + sizeof h, h.length);
    at += sizeof h + h.length;
  }
  w.buffer.erase(0, at);
}

}  // namespace

bool SimWorkers::Run(int workers, int count, const std::function<std::string(int)>& job,
                     const std::function<void(int, const std::string&)>& deliver, std::string& error) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  JobBoard board(workers);
  if (!board.ok()) {
    error = std::string("cannot share the job list with the workers: ") + std::strerror(errno);
    return false;
  }
  std::vector<Worker> pool(static_cast<size_t>(workers));
  std::vector<int> writeEnds;
  for (int k = 0; k < workers; ++k) {
    int fds[2];
    if (pipe(fds) != 0) {
      error = std::string("cannot start the workers: ") + std::strerror(errno);
      for (Worker& w : pool)
        if (w.fd >= 0) close(w.fd);
      for (int fd : writeEnds) close(fd);
      return false;
    }
    pool[static_cast<size_t>(k)].fd = fds[0];
    writeEnds.push_back(fds[1]);
  }
  for (int k = 0; k < workers; ++k) {
    pid_t pid = fork();
    if (pid == 0) {
      // Only its own pipe stays open, so the parent sees each pipe end with its worker.
      for (Worker& w : pool) close(w.fd);
      for (int j = 0; j < workers; ++j)
        if (j != k) close(writeEnds[static_cast<size_t>(j)]);
      WorkerMain(writeEnds[static_cast<size_t>(k)], k, count, board, job);
    }
    if (pid < 0 && error.empty()) error = "cannot start worker " + std::to_string(k + 1) + ": " + std::strerror(errno);
    pool[static_cast<size_t>(k)].pid = pid;
  }
  for (int fd : writeEnds) close(fd);

  std::map<int, std::string> arrived;
  int next = 0;
  std::vector<char> chunk(1 << 16);
  while (true) {
    std::vector<pollfd> open;
    for (Worker& w : pool)
      if (w.fd >= 0) open.push_back({w.fd, POLLIN, 0});
    if (open.empty()) break;
    if (poll(open.data(), open.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (const pollfd& p : open) {
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      for (Worker& w : pool) {
        if (w.fd != p.fd) continue;
        ssize_t n = read(w.fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          close(w.fd);
          w.fd = -1;
          continue;
        }
        w.buffer.append(chunk.data(), static_cast<size_t>(n));
        TakeResults(w, arrived);
      }
    }
    for (auto it = arrived.find(next); it != arrived.end(); it = arrived.find(next)) {
      deliver(next, it->second);
      arrived.erase(it);
      ++next;
    }
  }

  for (int k = 0; k < workers; ++k) {
    Worker& w = pool[static_cast<size_t>(k)];
    if (w.pid <= 0) continue;
    int status = 0;
    while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const int left = board.playing(k);
    if ((clean && left < 0) || !error.empty()) continue;
    error = "worker " + std::to_string(k + 1) + " of " + std::to_string(workers) + " " +
            (clean ? "stopped early" : Describe(status)) +
            (left >= 0 ? " with match " + std::to_string(left) + " unplayed" : "");
  }
  if (error.empty() && next != count) error = "the workers sent " + std::to_string(next) + " of " + std::to_string(count) + " matches";
  return error.empty();
}

}  // namespace tumbleberry
