#!/usr/bin/env python3
"""Writes the game's small sound clips: short tones and chirps, 16-bit mono
WAV at 22050 Hz. Run it from anywhere; it writes beside itself. The same run
always writes the same bytes."""
import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def tone(parts, volume=0.5):
    """parts: (frequency Hz, seconds) pieces, each with a short fade in and out."""
    samples = []
    for freq, seconds in parts:
        count = int(RATE * seconds)
        fade = max(1, min(count // 4, int(RATE * 0.01)))
        for i in range(count):
            envelope = min(1.0, i / fade, (count - 1 - i) / fade)
            samples.append(volume * envelope * math.sin(2 * math.pi * freq * i / RATE))
    return samples


def write(name, samples):
    with wave.open(os.path.join(HERE, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


CLIPS = {
    "click.wav": [(1200, 0.08)],
    "ui_click.wav": [(1600, 0.04)],
    "typing.wav": [(2400, 0.03)],
    "popup.wav": [(660, 0.05), (990, 0.10)],
    "task.wav": [(523, 0.10), (659, 0.10), (784, 0.10)],
    "correct.wav": [(784, 0.08), (1047, 0.16)],
    "wrong.wav": [(220, 0.15), (180, 0.15)],
    "win.wav": [(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.19)],
    "lose.wav": [(392, 0.2), (330, 0.2), (262, 0.2)],
}

if __name__ == "__main__":
    for name, parts in CLIPS.items():
        write(name, tone(parts))
