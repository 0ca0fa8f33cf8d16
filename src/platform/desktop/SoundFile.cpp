#include "platform/desktop/SoundFile.h"

#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

SoundFile::SoundFile(const std::string& name) {
    if (const auto path = Resources::FindFile(name)) file.reset(sf_open(path->c_str(), SFM_READ, &info));
    if (!file || info.channels > 2) throw std::runtime_error(fmt::format("{} is missing or no sound", name));
}

bool SoundFile::Fill(ALuint buffer, sf_count_t frames, bool loop) {
    std::vector<short> samples(frames * info.channels);
    sf_count_t read = sf_readf_short(file.get(), samples.data(), frames);
    if (loop && read < frames && sf_seek(file.get(), 0, SEEK_SET) == 0) {
        read += sf_readf_short(file.get(), &samples[read * info.channels], frames - read);
    }
    if (read <= 0) return false;
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(read * info.channels * sizeof(short)), info.samplerate);
    return true;
}
