#!/usr/bin/env python3
"""make_sound.py RECIPE OUTPUT: synthesises a short sound as a SMAF file with one ADPCM track.

A recipe has one tone a line, and # for comments:

    START_MS LENGTH_MS FROM_HZ TO_HZ LEVEL

A tone glides between the two pitches and dies away over its length. The levels of tones that overlap add up,
and 1 is full scale.
"""

import binascii
import math
import struct
import sys

RATE = 22050
MONO_ADPCM_22050 = 0x13
TICK_MS, TICK_CODE = 4, 2
ATTACK_MS = 0.7
STEP_GROWTH = (230, 230, 230, 230, 307, 409, 512, 614)
LEAST_STEP, GREATEST_STEP = 127, 24576


def read_tones(path):
    tones = []
    with open(path, encoding="utf-8") as recipe:
        for number, line in enumerate(recipe, 1):
            words = line.partition("#")[0].split()
            if not words:
                continue
            try:
                start, length, from_hz, to_hz, level = map(float, words)
            except ValueError:
                sys.exit(f"{path}:{number}: expected START_MS LENGTH_MS FROM_HZ TO_HZ LEVEL")
            tones.append((start, length, from_hz, to_hz, level))
    return tones or sys.exit(f"{path}: there is no tone")


def to_samples(milliseconds):
    return round(milliseconds * RATE / 1000)


def synthesise(tones):
    samples = [0.0] * max(to_samples(start) + to_samples(length) for start, length, *_ in tones)
    for start, length, from_hz, to_hz, level in tones:
        phase = 0.0
        for i in range(to_samples(length)):
            share = i / to_samples(length)
            phase += math.tau * (from_hz + (to_hz - from_hz) * share) / RATE
            envelope = min(i / to_samples(ATTACK_MS), 1) * math.exp(-4 * share) * (1 - share)
            samples[to_samples(start) + i] += level * envelope * math.sin(phase)
    return [round(32767 * max(-1, min(sample, 1))) for sample in samples]


def encode_adpcm(samples):
    codes, value, step = [], 0, LEAST_STEP
    for sample in samples + [0] * (len(samples) % 2):
        size = min(abs(sample - value) * 4 // step, 7)
        change = step * (2 * size + 1) // 8
        codes.append(size + 8 if sample < value else size)
        value = max(-32768, min(value - change if sample < value else value + change, 32767))
        step = max(LEAST_STEP, min(step * STEP_GROWTH[size] // 256, GREATEST_STEP))
    return bytes(low | high << 4 for low, high in zip(codes[::2], codes[1::2]))


def chunk(tag, body):
    return tag + struct.pack(">I", len(body)) + body


def duration(ticks):
    return bytes([ticks] if ticks < 128 else [0x80 | (ticks - 128) >> 7, (ticks - 128) & 0x7F])


def smaf(samples):
    length = duration(math.ceil(len(samples) * 1000 / RATE / TICK_MS))
    # Play wave 1 at once, wait until it is over, end.
    sequence = b"\x00\x01" + length + length + b"\xff\x00" + bytes(4)
    header = bytes([0, 0, MONO_ADPCM_22050, 0, TICK_CODE, TICK_CODE])
    track = header + chunk(b"Atsq", sequence) + chunk(b"Awa\x01", encode_adpcm(samples))
    # The file's size counts the checksum that ends it.
    data = chunk(b"MMMD", chunk(b"CNTI", bytes([0, 1, 1, 0, 0])) + chunk(b"ATR\x00", track) + bytes(2))[:-2]
    return data + struct.pack(">H", binascii.crc_hqx(data, 0xFFFF) ^ 0xFFFF)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sound = smaf(synthesise(read_tones(sys.argv[1])))
    with open(sys.argv[2], "wb") as output:
        output.write(sound)
