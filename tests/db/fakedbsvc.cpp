// A stand-in for the service tool that misbehaves as FAKE_DBSVC_MODE says, after writing the start
// of the output file the real tool would write (argument 2 of backup and restore):
//   crash  dies by SIGSEGV          hang   never ends
//   mute   exits 0 without "OK"     fail   reports a failure of the restore step
//   invalid  reports that the restored database failed its validation
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char* argv[]) {
  const char* mode = std::getenv("FAKE_DBSVC_MODE");
  if (!mode) return 64;
  if (argc >= 4) {
    if (FILE* f = std::fopen(argv[3], "wb")) {
      static const char page[4096] = {1};
      std::fwrite(page, 1, sizeof page, f);
      std::fclose(f);
    }
  }
  std::puts("L gbak: restoring part of something");
  std::fflush(stdout);
  if (std::strcmp(mode, "crash") == 0) {
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
  }
  if (std::strcmp(mode, "hang") == 0) std::this_thread::sleep_for(std::chrono::hours(1));
  if (std::strcmp(mode, "fail") == 0) {
    std::puts("E gbak: ERROR: invented failure\nK restore\nFAIL");
    return 2;
  }
  if (std::strcmp(mode, "invalid") == 0) {
    std::puts("E Summary of validation errors\nK validate\nFAIL");
    return 2;
  }
  return 0;
}
