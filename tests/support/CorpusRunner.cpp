// Without libFuzzer (GCC builds): runs the fuzz entry point once per file of the corpus
// directories (or files) named on the command line, so the target still builds and can
// replay crashes.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize);

namespace {

void RunFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> vecBytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(vecBytes.data(), vecBytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  size_t nRuns = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) {
          RunFile(entry.path());
          ++nRuns;
        }
      }
    } else {
      RunFile(path);
      ++nRuns;
    }
  }
  std::printf("ran %zu inputs\n", nRuns);
  return 0;
}
