#pragma once

#include <memory>

class AudioOutput;

/// The default audio device, or null, for a silent game, when there is none.
std::shared_ptr<AudioOutput> OpenSpeakers();
