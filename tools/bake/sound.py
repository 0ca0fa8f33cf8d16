"""Bakes the sound effects and the music. docs/sound.md describes the sources."""

import tempfile
from pathlib import Path

import files
import midi
import recipes
import samples
import synth
from cache import code_digest, digest
from files import BakeError
from samples import RATE, amplitude

# Levels are decibels below full scale.
EFFECT_LOUDNESS = -16
MUSIC_RMS = -20
PEAK_LIMIT = -2.5
CLIPPING = -0.1
SILENCE = -45

TAIL_BELOW_PEAK = -42
FADE_SECONDS = 0.03
REVERB_SECONDS = 0.8
VORBIS_QUALITY = 5


def bake(folder, cache):
    """The clips and their index, as a map from output name to cached file."""
    code = code_digest("sound", "synth", "midi", "samples")
    clips = {}
    for score in files.find(folder, "*.abc"):
        clips[f"Music/{score.stem}"] = cache.request(digest(code, score), ".ogg", write_tune, score)
    for path in files.find(folder, "*.sfx"):
        for recipe in recipes.read(path):
            name, subject = f"Sounds/Game/{recipe.name}", f"{path}: {recipe.name}"
            if name in clips:
                raise BakeError(f"{subject}: there is another recipe of this name")
            clips[name] = cache.request(digest(code, recipe), ".ogg", write_effect, recipe, subject)
    cache.wait()

    index = [{"name": name, "file": f"{name}.ogg", "length": ogg_seconds(clip)} for name, clip in sorted(clips.items())]
    return {f"{name}.ogg": clip for name, clip in clips.items()} | {"sounds.json": cache.store_json({"clips": index})}


def write_effect(target, recipe, subject):
    mix = []
    for layer in recipe.layers:
        sound = synth.render(layer) if layer.source in synth.SOURCES else midi.render(layer, subject)
        loudness = samples.loudness(sound)
        if loudness == 0:
            raise BakeError(f"{subject}: the {layer.source} layer is silent")
        samples.add(mix, samples.scaled(sound, amplitude(layer.options.gain) / loudness))
    if not mix:
        raise BakeError(f"{subject}: the clip is silent")

    mix = samples.trimmed(with_room(mix, recipe.options.room, subject), TAIL_BELOW_PEAK)
    if length := samples.count(recipe.options.length):
        mix = (mix + [0.0] * length)[:length]
    mix = samples.faded_out(mix, max(samples.count(FADE_SECONDS), len(mix) // 20))
    encode(target, levelled(mix, samples.loudness(mix), EFFECT_LOUDNESS + recipe.options.level, subject), 1, subject)


def with_room(mix, room, subject):
    """Adds reverberation, and drops the rumble that small speakers cannot play."""
    effects = ["highpass", 60]
    if room:
        effects += ["pad", 0, REVERB_SECONDS, "reverb", room, 50, 60, 0, 0, -3]
    with_headroom = samples.scaled(mix, 0.25 / samples.peak(mix))
    return samples.from_bytes(
        files.run(["sox", *raw_stream(1), *raw_stream(1), *effects], subject, samples.to_bytes(with_headroom))
    )


def write_tune(target, score):
    song = compile_score(score)
    stereo = midi.play(song, score, reverb=True)
    end = 2 * samples.count(midi.loop_seconds(song))
    # What rings on after the last bar is laid over the first, as it would sound if the band played on.
    loop = list(stereo[:end]) + [0.0] * (end - len(stereo))
    samples.add(loop, samples.faded_out(stereo[end : 2 * end], samples.count(FADE_SECONDS)))
    encode(target, levelled(loop, samples.rms(loop), MUSIC_RMS, score), 2, score)


def compile_score(score):
    with tempfile.TemporaryDirectory() as folder:
        song = Path(folder, "song.mid")
        report = files.run(["abc2midi", score, "-o", song], score).decode(errors="replace")
        # abc2midi guesses its way past mistakes, such as a bar of the wrong length, and still reports success.
        for line in report.splitlines():
            if line.startswith(("Error", "Warning")):
                raise BakeError(f"{score}: {line}")
        if not song.exists():
            raise BakeError(f"{score}: holds no tune")
        return song.read_bytes()


def levelled(sound, measured, decibels, subject):
    """Scaled so that its `measured` level becomes `decibels`, or as near to that as its peak allows."""
    if measured < 1e-5:
        raise BakeError(f"{subject}: the clip is silent")
    return samples.scaled(sound, min(amplitude(decibels) / measured, amplitude(PEAK_LIMIT) / samples.peak(sound)))


def encode(target, sound, channels, subject):
    """Writes Ogg Vorbis and checks what a decoder makes of it, since compression moves the peaks."""
    files.run(["sox", "-R", *raw_stream(channels), "-C", VORBIS_QUALITY, target], subject, samples.to_bytes(sound))
    decoded = samples.from_bytes(files.run(["sox", target, *raw_stream(channels)], subject))
    if samples.peak(decoded) > amplitude(CLIPPING):
        raise BakeError(f"{subject}: the clip clips")
    if samples.peak(decoded) < amplitude(SILENCE):
        raise BakeError(f"{subject}: the clip is silent")


def raw_stream(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def ogg_seconds(path):
    """The last page of an Ogg Vorbis file holds the number of samples up to its end."""
    data = path.read_bytes()
    position = data.rindex(b"OggS\x00") + 6
    return round(int.from_bytes(data[position : position + 8], "little") / RATE, 3)
