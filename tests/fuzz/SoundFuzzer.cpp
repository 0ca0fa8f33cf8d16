// Reads a sound as the game reads a clip: whole, as a short effect is, and piece by piece, as a tune that loops is.
// Its limits (scripts/fuzz) make a file that takes more memory or time than a clip may a finding.
#include "platform/desktop/SoundFile.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Resources.h"

#include <fstream>

namespace {

/// The length of the longest clip that is decoded whole.
constexpr double KEPT_SECONDS = 4;
const std::string NAME = "Sounds/Fuzzed.ogg";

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

/// Freed memory held back to catch its later use would count towards the limit of memory, which is tight here.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const TemporaryFolder resources;
    static const bool made = [] {
        std::filesystem::create_directories(resources.Path() / "Sounds");
        Resources::SetFolders({resources.Path()});
        return true;
    }();
    (void)made;
    // Not synced: nothing outlives the run.
    std::ofstream(resources.Path() / NAME, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    ReadWhole();
    ReadAsStream();
    return 0;
}
