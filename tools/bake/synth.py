"""Synthesised layers: tones, cartoon voices and filtered noise."""

import functools
import itertools
import math
import random

import samples
from samples import RATE

TABLE_SIZE = 2048
HIGHEST_HARMONIC_HERTZ = 7000
RELEASE_SECONDS = 0.008
NOISE_DAMPING = 0.6


def vowel(*formants):
    def strength(number, hertz):
        resonance = sum(1 / (1 + ((hertz - formant) / (60 + formant / 10)) ** 2) for formant in formants)
        return (0.12 + resonance) / number

    return strength


# The strength of a harmonic, from its number and its frequency.
TONES = {
    "sine": lambda number, hertz: number == 1,
    "hollow": lambda number, hertz: number % 2 / number**1.5,
    "buzz": lambda number, hertz: 1 / number / (1 + (hertz / 2500) ** 2),
    "ah": vowel(800, 1250, 2800),
    "eh": vowel(560, 1900, 2700),
    "ee": vowel(320, 2400, 3100),
    "oh": vowel(480, 850),
    "oo": vowel(330, 750),
}
SOURCES = {"noise", *TONES}


def render(layer):
    noise = random.Random(0)
    mix = []
    for note in layer.notes:
        length = samples.count(note.length)
        pitches = pitch_curve(note.keys, length, layer.options)
        wave = band_noise(pitches, noise) if layer.source == "noise" else tone(layer.source, max(note.keys), pitches)
        shaped = [sample * gain for sample, gain in zip(wave, envelope(length, layer.options))]
        samples.add(mix, samples.faded_out(shaped, samples.count(RELEASE_SECONDS)), samples.count(note.start))
    return mix


def frequency(key):
    return 440 * 2 ** ((key - 69) / 12)


def pitch_curve(keys, length, options):
    """The frequency at each sample, in cycles per sample."""
    wobble = math.tau * options.rate / RATE
    return [
        frequency(samples.glide(keys, index / length) + options.vibrato * math.sin(wobble * index)) / RATE
        for index in range(length)
    ]


def envelope(length, options):
    attack = min(samples.count(options.attack), length)
    wobble = math.pi * options.rate / RATE
    for index in range(length):
        gain = index / attack if index < attack else ((length - index) / (length - attack)) ** options.decay
        yield gain * (1 - options.tremolo * math.sin(wobble * index) ** 2)


@functools.cache
def wave_table(source, key):
    hertz = frequency(key)
    numbers = range(1, max(1, int(HIGHEST_HARMONIC_HERTZ / hertz)) + 1)
    harmonics = [(number, strength) for number in numbers if (strength := TONES[source](number, number * hertz))]
    table = [
        sum(strength * math.sin(math.tau * number * index / TABLE_SIZE) for number, strength in harmonics)
        for index in range(TABLE_SIZE)
    ]
    return samples.scaled(table, 1 / samples.rms(table))


def tone(source, highest_key, pitches):
    table = wave_table(source, round(highest_key))
    return [table[int(phase * TABLE_SIZE) % TABLE_SIZE] for phase in itertools.accumulate(pitches)]


def band_noise(pitches, noise):
    """White noise through a band-pass filter that follows the pitch, with its hiss above the band rolled off."""
    low = band = smooth = 0.0
    for pitch in pitches:
        # The filter is only stable for a tuning below about 1.4.
        tuning = min(1.2, 2 * math.sin(math.pi * pitch))
        low += tuning * band
        band += tuning * (noise.random() - 0.5 - low - NOISE_DAMPING * band)
        smooth += min(1, tuning) * (band - smooth)
        yield smooth / math.sqrt(tuning)
