/*
 * Collects named jobs that write files below one output folder, then runs them on a pool of
 * threads. Each job turns a relative path into a real one through the file helper, and the writers
 * throw when they detect a failure. The run loop catches that and stores it under the job's name,
 * so one bad job does not stop the others. Final jobs wait until every ordinary job has ended. The
 * free functions start external programs and check that a result file exists.
 */
#include "tools/assetgen/pack.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace gen {

// The error code is dropped here: if the folder cannot be made, opening the file in it fails and
// the caller reports that.
std::string Pack::file(const std::string& rel) const {
  const fs::path p = fs::path(out_) / rel;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  return p.string();
}

void Pack::png(const std::string& rel, const Canvas& c) const {
  if (!c.writePng(file(rel))) throw std::runtime_error("cannot write " + rel);
}

void Pack::json(const std::string& rel, const nlohmann::json& j) const { text(rel, j.dump(1) + "\n"); }

void Pack::text(const std::string& rel, const std::string& content) const {
  const std::string f = file(rel);
  std::ofstream out(f, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + rel);
}

void Pack::copy(const std::string& from, const std::string& rel) const {
  std::error_code ec;
  fs::copy_file(from, file(rel), fs::copy_options::overwrite_existing, ec);
  if (ec) throw std::runtime_error("cannot copy " + from + " to " + rel + ": " + ec.message());
}

void Pack::add(std::string name, std::function<void()> job) {
  jobs_.emplace_back(std::move(name), std::move(job));
}

void Pack::addFinal(std::string name, std::function<void()> job) {
  finals_.emplace_back(std::move(name), std::move(job));
}

void Pack::fail(const std::string& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  errors_.push_back(message);
}

void Pack::run(unsigned threads) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (;;) {
      // Each index is handed out once, so no job runs twice. With 3 jobs and 2 threads, the
      // workers share 0, 1 and 2, then draw 3 and 4 and stop. Jobs must not call add, as the list
      // is read here without a lock.
      const std::size_t i = next.fetch_add(1);
      if (i >= jobs_.size()) return;
      try {
        jobs_[i].second();
      } catch (const std::exception& e) {
        fail(jobs_[i].first + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  jobs_.clear();
  if (!finals_.empty()) {
    // The list was just cleared, so the swap leaves no finals behind and the nested run ends the
    // recursion. Finals run even if earlier jobs failed.
    jobs_.swap(finals_);
    run(threads);
  }
}

namespace {

// The programs run with a fixed environment, so that nothing in the caller's (a locale, SOX_OPTS,
// ESPEAK_DATA_PATH, the sanitizer or display variables of a test run) can change what they write.
const std::vector<std::string>& childEnvironment() {
  static const std::vector<std::string> env = [] {
    std::vector<std::string> e{"LC_ALL=C.UTF-8", "TZ=UTC"};
    if (const char* path = std::getenv("PATH")) e.push_back(std::string("PATH=") + path);
    return e;
  }();
  return env;
}

}  // namespace

int runProgram(const std::vector<std::string>& argv) {
  // These pointers borrow from argv, which must hold at least the program name and outlive the
  // spawn call.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (const auto& v : childEnvironment()) env.push_back(const_cast<char*>(v.c_str()));
  env.push_back(nullptr);
  // The child's output is not part of the build log.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait, so it is retried; otherwise the child would be left
    // unreaped.
    if (errno != EINTR) return -1;
  }
  // A child killed by a signal has no exit code and gives -1, like a failed start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void requireWritten(const std::string& file, const std::string& program) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size == 0) throw std::runtime_error(program + " wrote nothing for " + file);
}

}  // namespace gen
