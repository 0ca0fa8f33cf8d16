"""Measuring and shaping sound, held as lists of samples between -1 and 1."""

import itertools
import operator
from array import array

RATE = 44100


def count(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def rms(samples):
    return (sum(map(operator.mul, samples, samples)) / max(1, len(samples))) ** 0.5


def loudness(samples):
    """The RMS of the loudest tenth of a second, which is about how the ear judges a short sound."""
    block, blocks = count(0.01), 10
    powers = [rms(samples[start : start + block]) ** 2 for start in range(0, len(samples), block)]
    return (max((sum(powers[first : first + blocks]) for first in range(len(powers))), default=0) / blocks) ** 0.5


def scaled(samples, factor):
    return [sample * factor for sample in samples]


def add(mix, samples, start=0):
    """Adds `samples` into `mix`, which grows as needed."""
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(operator.add, mix[start:end], samples)


def trimmed(samples, decibels):
    """Without the end that stays this far below the peak."""
    floor = peak(samples) * amplitude(decibels)
    quiet = sum(1 for _ in itertools.takewhile(lambda sample: abs(sample) <= floor, reversed(samples)))
    return list(samples[: len(samples) - quiet])


def faded_out(samples, length):
    length = min(length, len(samples))
    start = len(samples) - length
    return list(samples[:start]) + [sample * (1 - index / length) for index, sample in enumerate(samples[start:], 1)]


def glide(points, progress):
    """The value at `progress`, from 0 to 1, of a line through evenly spaced points."""
    position = progress * (len(points) - 1)
    index = int(position)
    following = points[min(index + 1, len(points) - 1)]
    return points[index] + (following - points[index]) * (position - index)


def to_bytes(samples):
    return array("f", samples).tobytes()


def from_bytes(data):
    return array("f", data)
