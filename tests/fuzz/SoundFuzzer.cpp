// Reads a sound as the game reads a clip: whole, as a short effect is, and piece by piece, as a tune that loops is.
// An input that takes more than 256 MB at once or 3 s (the limits in scripts/fuzz, and the sum below) is a finding.
#include "platform/desktop/SoundFile.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Resources.h"

#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

namespace {

/// The length of the longest clip that is decoded whole.
constexpr double KEPT_SECONDS = 4;
const std::string NAME = "Sounds/Fuzzed.ogg";

/// What the input being read holds of the heap. The fuzzer's own limit sees one allocation at a time, and the one of
/// its whole process also sees what the decoder leaks (below), which adds up over a long run.
std::atomic<int64_t> held{0};
constexpr int64_t MOST_HELD = int64_t{256} << 20;

void OnTake(const volatile void* /*memory*/, size_t size) {
    if ((held += static_cast<int64_t>(size)) <= MOST_HELD) return;
    constexpr std::string_view FINDING = "==sound== the input holds over 256 MB of the heap\n";
    (void)!write(STDERR_FILENO, FINDING.data(), FINDING.size());
    std::abort();
}

void OnGiveBack(const volatile void* memory) {
    if (memory != nullptr)
        held -= static_cast<int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(memory)));
}

void ReadWhole() {
    try {
        SoundFile(NAME, SoundFile::Find(NAME), KEPT_SECONDS).ReadRest();
    } catch (const SoundFile::Fault&) {
    }
}

/// To its end, then on into a loop, which seeks back to the start.
void ReadAsStream() {
    try {
        SoundFile stream(NAME, SoundFile::Find(NAME));
        while (!stream.Read(SoundFile::FRAMES_PER_PIECE, false).empty()) {
        }
        for (int piece = 0; piece < 3; ++piece) stream.Read(SoundFile::FRAMES_PER_PIECE, true);
    } catch (const SoundFile::Fault&) {
    }
}

} // namespace

/// The Ogg reader of libsndfile keeps a few kilobytes of a file that it refuses after its first header. The game tries
/// such a file once, so that is no finding of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Freed memory held back to catch its later use would count towards the limit of memory.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const TemporaryFolder resources;
    static const bool made = [] {
        std::filesystem::create_directories(resources.Path() / "Sounds");
        Resources::SetFolders({resources.Path()});
        return __sanitizer_install_malloc_and_free_hooks(OnTake, OnGiveBack) != 0;
    }();
    if (!made) std::abort();
    // Not synced: nothing outlives the run.
    std::ofstream(resources.Path() / NAME, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    held = 0;
    ReadWhole();
    ReadAsStream();
    return 0;
}
