"""Plays notes and scores on the General MIDI soundfont."""

import math
import struct
import tempfile
from pathlib import Path

import files
import samples
from files import BakeError

SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

# fmt: off
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibes": 11, "marimba": 12, "xylophone": 13, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "trombone": 57, "tuba": 58, "mutedtrumpet": 59,
    "brass": 61, "bassoon": 70, "clarinet": 71, "flute": 73, "ocarina": 79, "kalimba": 108, "steeldrum": 114,
    "woodblock": 115, "drums": 0,
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "tom": 45, "crash": 49, "tambourine": 54, "splash": 55,
    "bongo": 60, "conga": 63, "shaker": 70, "claves": 75, "triangle": 81,
}
# fmt: on

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PRESSURE, BEND, META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xE0, 0xFF
TEMPO, TIME_SIGNATURE, END_OF_TRACK = 0x51, 0x58, 0x2F
DRUM_CHANNEL = 9
TICKS_PER_SECOND = 1000
BEND_SEMITONES = 24
BEND_STEP_SECONDS = 0.005
VELOCITY = 100


def play(song, subject, reverb):
    """The interleaved stereo samples of a MIDI file's bytes, with the ring of its last notes."""
    if not SOUNDFONT.is_file():
        raise BakeError(f"{SOUNDFONT}: missing; install timgm6mb-soundfont")
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "song.mid"), Path(folder, "song.raw")
        source.write_bytes(song)
        settings = ["-niq", "-f", "/dev/null", "-C", 0, "-R", int(reverb), "-r", samples.RATE]
        files.run(["fluidsynth", *settings, "-T", "raw", "-O", "float", "-F", target, SOUNDFONT, source], subject)
        return samples.from_bytes(target.read_bytes())


def render(layer, subject):
    """The mono samples of a recipe's layer."""
    stereo = play(song_of(layer), subject, reverb=False)
    return samples.trimmed([left + right for left, right in zip(stereo[::2], stereo[1::2])], -60)


def song_of(layer):
    channel = DRUM_CHANNEL if layer.source == "drums" else 0
    events = [(0, [PROGRAM | channel, INSTRUMENTS[layer.source]])]
    set_bend_range = [(101, 0), (100, 0), (6, BEND_SEMITONES)]
    events += [(0, [CONTROL | channel, *change]) for change in set_bend_range]
    for note in layer.notes:
        key = round(note.keys[0])
        events += [(time, [BEND | channel, bend & 127, bend >> 7]) for time, bend in bends(note, key, layer.options)]
        events.append((note.start, [NOTE_ON | channel, key, VELOCITY]))
        events.append((note.start + note.length, [NOTE_OFF | channel, key, 0]))

    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        track += encode_number(tick - now) + bytes(message)
        now = tick
    track += bytes([0, META, END_OF_TRACK, 0])
    ticks_per_beat = TICKS_PER_SECOND // 2  # A song without a tempo plays two beats a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def bends(note, key, options):
    moving = len(note.keys) > 1 or options.vibrato
    steps = max(1, int(note.length / BEND_STEP_SECONDS)) if moving else 1
    for step in range(steps):
        time = step * BEND_STEP_SECONDS
        pitch = samples.glide(note.keys, step / steps) + options.vibrato * math.sin(math.tau * options.rate * time)
        yield note.start + time, min(16383, max(0, round(8192 * (1 + (pitch - key) / BEND_SEMITONES))))


def encode_number(value):
    groups = [value & 127]
    while value := value >> 7:
        groups.insert(0, value & 127 | 128)
    return bytes(groups)


def decode_number(data, position):
    value = 0
    while data[position] & 128:
        value = (value | data[position] & 127) << 7
        position += 1
    return value | data[position], position + 1


def read_events(song):
    """The tick, status and data of each event that abc2midi wrote. A meta event's status is (META, its kind)."""
    position = 14
    while position < len(song):
        end = position + 8 + int.from_bytes(song[position + 4 : position + 8], "big")
        position += 8
        tick = 0
        while position < end:
            delay, position = decode_number(song, position)
            tick += delay
            status = song[position]
            if status == META:
                status = (META, song[position + 1])
                size, position = decode_number(song, position + 2)
            else:
                status &= 0xF0
                size, position = 1 if status in (PROGRAM, PRESSURE) else 2, position + 1
            yield tick, status, song[position : position + size]
            position += size


def loop_seconds(song):
    """The time to the end of the last bar in which a note starts, for a song of one tempo and metre."""
    ticks_per_beat = int.from_bytes(song[12:14], "big")
    beat_seconds, beats_per_bar, last_start = 0.5, 4, 0
    for tick, status, data in read_events(song):
        if status == NOTE_ON and data[1]:
            last_start = max(last_start, tick)
        elif status == (META, TEMPO):
            beat_seconds = int.from_bytes(data, "big") / 1e6
        elif status == (META, TIME_SIGNATURE):
            beats_per_bar = data[0] * 4 / 2 ** data[1]
    return (last_start // (ticks_per_beat * beats_per_bar) + 1) * beats_per_bar * beat_seconds
