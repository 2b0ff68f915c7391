"""Sound effects synthesised from sines, noise and envelopes, and the
character's spoken lines from espeak-ng; all encoded as mono Ogg Vorbis by
oggenc with fixed settings and a fixed stream serial, so the same input
gives the same bytes."""
import subprocess
import tempfile
import wave

import numpy as np

RATE = 22050

# speech name → (line, mood); mood drives the face in the animations
LINES = {
    "01Tumlet_sm": ("Cough! Well, that was unexpected.", "dazed"),
    "02Tumlet": ("Brilliant! Simply brilliant!", "joy"),
    "03Tumlet": ("Hmm. No more moves.", "worry"),
    "03Tumlet_sm": ("My beautiful lab!", "dazed"),
    "04Tumlet": ("Excellent reaction!", "joy"),
    "05Tumlet": ("Oh dear, oh dear.", "worry"),
    "06Tumlet": ("Eureka! Level complete!", "joy"),
    "07Tumlet": ("Unstable! Handle with care!", "surprise"),
    "08Tumlet": ("Ooh, a bonus atom!", "surprise"),
    "09Tumlet": ("Fascinating!", "joy"),
    "10Tumlet": ("Nice.", "happy"),
    "11Tumlet": ("Hurry! Time is almost up!", "worry"),
    "12Tumlet": ("Good one!", "happy"),
    "13Tumlet": ("Careful, it's charged!", "surprise"),
    "14Tumlet": ("No, no. That won't bond.", "worry"),
    "15Tumlet": ("Try another pair.", "happy"),
    "16Tumlet_sm": ("Note to self: less plutonium.", "dazed"),
}
VOICE = ["-v", "en-gb-x-rp+Andy", "-p", "72", "-s", "165", "-a", "160", "-g", "2"]


def t_axis(dur):
    return np.arange(int(dur * RATE)) / RATE


def env(t, attack, decay, dur=None):
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    d = np.exp(-np.maximum(t - attack, 0) / decay)
    return a * d


def tone(freq, t, phase=0.0):
    if np.ndim(freq) == 0:
        return np.sin(2 * np.pi * freq * t + phase)
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE + phase)


def noise(n, seed):
    return np.random.default_rng(seed).uniform(-1, 1, n)


def lowpass(x, cutoff):
    a = np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1 - a) * v + a * acc
        y[i] = acc
    return y


def fade_out(x, ms=15):
    n = min(len(x), int(RATE * ms / 1000))
    x[-n:] *= np.linspace(1, 0, n)
    return x


def place(total, parts):
    out = np.zeros(int(total * RATE))
    for start, sig in parts:
        s = int(start * RATE)
        n = min(len(sig), len(out) - s)
        out[s:s + n] += sig[:n]
    return out


def bubble(f0, dur, seed=0):
    t = t_axis(dur)
    f = f0 * (1 + 1.6 * t / dur)
    return tone(f, t) * env(t, 0.003, dur / 3)


def effects():
    fx = {}
    t = t_axis(0.14)
    fx["beep"] = 0.6 * (tone(1320, t) + 0.25 * tone(2640, t)) * env(t, 0.004, 0.06)
    rng = np.random.default_rng(3)
    parts = [(rng.uniform(0, 1.05), 0.5 * bubble(rng.uniform(180, 420), rng.uniform(0.05, 0.11))) for _ in range(26)]
    fx["boil1"] = place(1.2, parts) + 0.05 * lowpass(noise(int(1.2 * RATE), 4), 500)
    parts = [(rng.uniform(0, 0.7), 0.5 * bubble(rng.uniform(260, 600), rng.uniform(0.04, 0.08))) for _ in range(16)]
    fx["boil2"] = place(0.8, parts)
    notes = [523.25, 659.25, 783.99, 1046.5, 1318.5]
    fx["bonusForm"] = place(0.8, [(i * 0.07, 0.45 * (tone(f, t_axis(0.3)) + 0.3 * tone(2 * f, t_axis(0.3))) * env(t_axis(0.3), 0.005, 0.09))
                                  for i, f in enumerate(notes)])
    t = t_axis(0.9)
    sweep = 0.35 * lowpass(noise(len(t), 5), 2500) * env(t, 0.2, 0.2)
    chime = sum(0.3 * tone(f, t) * env(t, 0.002, 0.35) for f in (1046.5, 1568, 2093))
    fx["bonusUse"] = sweep + chime
    t = t_axis(0.05)
    fx["click1"] = 0.8 * tone(1800, t) * env(t, 0.001, 0.008) + 0.3 * noise(len(t), 6) * env(t, 0.0005, 0.004)
    fx["click2"] = 0.8 * tone(1200, t) * env(t, 0.001, 0.008) + 0.3 * noise(len(t), 7) * env(t, 0.0005, 0.004)
    fx["combo"] = place(0.6, [(i * 0.09, 0.5 * tone(f, t_axis(0.25)) * env(t_axis(0.25), 0.004, 0.08)) for i, f in enumerate((659.25, 830.6, 987.8, 1318.5))])
    melody = [(0.0, 523.25, 0.14), (0.15, 659.25, 0.14), (0.3, 783.99, 0.14), (0.45, 1046.5, 0.5), (0.45, 659.25, 0.5), (0.45, 783.99, 0.5)]
    fx["endLevel"] = place(1.3, [(s, 0.35 * (tone(f, t_axis(d + 0.4)) + 0.35 * tone(2 * f, t_axis(d + 0.4)) + 0.15 * tone(3 * f, t_axis(d + 0.4)))
                                  * env(t_axis(d + 0.4), 0.01, d)) for s, f, d in melody])
    t = t_axis(2.2)
    boom = lowpass(noise(len(t), 8), 900) * env(t, 0.005, 0.5) * 2.2
    thump = tone(55 * np.exp(-t * 1.5), t) * env(t, 0.005, 0.35)
    crackle = noise(len(t), 9) * (np.random.default_rng(10).uniform(0, 1, len(t)) > 0.995) * env(t, 0.05, 0.6)
    fx["explode"] = boom + 0.9 * thump + 0.5 * crackle
    fx["hintSnd"] = place(0.5, [(0, 0.4 * tone(1568, t_axis(0.3)) * env(t_axis(0.3), 0.003, 0.1)),
                                (0.12, 0.4 * tone(2093, t_axis(0.3)) * env(t_axis(0.3), 0.003, 0.12))])
    t = t_axis(1.3)
    f = 110 + 330 * (t / 1.3) ** 1.5
    fx["hum"] = 0.3 * (tone(f, t) + 0.5 * tone(2 * f, t) + 0.25 * tone(3 * f, t)) * np.minimum(1, t / 0.1) * np.minimum(1, (1.3 - t) / 0.2)
    t = t_axis(0.16)
    fx["marble"] = sum(0.35 * tone(f, t) * env(t, 0.001, 0.03) for f in (2450, 3720, 5100)) + 0.2 * noise(len(t), 11) * env(t, 0.0005, 0.005)
    fx["outOfMoves"] = place(1.2, [(i * 0.28, 0.4 * tone(f * (1 - 0.08 * t_axis(0.35) / 0.35), t_axis(0.35)) * env(t_axis(0.35), 0.02, 0.2))
                                   for i, f in enumerate((392, 370, 349.2, 311.1))])
    for i, f0 in enumerate((380, 520, 700)):
        t = t_axis(0.12)
        fx["pop%d" % (i + 1)] = 0.8 * tone(f0 * (1 + 3 * t / 0.12), t) * env(t, 0.002, 0.025) + 0.25 * noise(len(t), 20 + i) * env(t, 0.0005, 0.004)
    t = t_axis(0.3)
    fx["quickBuzz"] = 0.35 * np.sign(tone(110, t)) * env(t, 0.005, 0.15)
    t = t_axis(0.7)
    zap = np.sign(tone(90 + 900 * t, t)) * 0.2 + 0.3 * noise(len(t), 30) * (np.abs(tone(37, t)) > 0.7)
    fx["unstableForm"] = zap * env(t, 0.02, 0.25)
    t = t_axis(1.0)
    fx["unstableUse"] = (0.3 * np.sign(tone(1400 - 1200 * t, t)) * env(t, 0.002, 0.12)
                         + 1.2 * lowpass(noise(len(t), 31), 1200) * env(t, 0.01, 0.3)
                         + 0.6 * tone(70 * np.exp(-t * 2), t) * env(t, 0.005, 0.25))
    return fx


def speech(text):
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        subprocess.run(["espeak-ng", *VOICE, "-w", tmp.name, text], check=True, stdout=subprocess.DEVNULL)
        with wave.open(tmp.name) as w:
            rate, data = w.getframerate(), np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16)
    x = data.astype(np.float64) / 32768.0
    if rate != RATE:
        n = int(len(x) * RATE / rate)
        x = np.interp(np.arange(n) * rate / RATE, np.arange(len(x)), x)
    # trim leading and trailing silence
    idx = np.nonzero(np.abs(x) > 0.01)[0]
    if len(idx):
        x = x[max(0, idx[0] - 200): idx[-1] + 800]
    # a touch of brightness: a faint octave-up ring
    return x


def normalise(x, peak=0.85):
    m = np.max(np.abs(x)) if len(x) else 0
    return x * (peak / m) if m > 0 else x


def encode_ogg(x, serial):
    pcm = (np.clip(x, -1, 1) * 32767).astype("<i2").tobytes()
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = f"{tmp}/in.wav", f"{tmp}/out.ogg"
        with wave.open(src, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm)
        subprocess.run(["oggenc", "-Q", "-q", "1", "--serial", str(serial), "-o", dst, src], check=True)
        with open(dst, "rb") as f:
            return f.read()


def lip_envelope(x, fps=24):
    """Loudness of each displayed frame of a line, 0 to 1."""
    n = int(np.ceil(len(x) / RATE * fps))
    hop = RATE / fps
    out = []
    for i in range(n):
        seg = x[int(i * hop): int((i + 1) * hop)]
        out.append(float(np.sqrt(np.mean(seg ** 2))) if len(seg) else 0.0)
    m = max(out) if out else 1
    return [v / m for v in out]


def write_all(out_dir):
    """Writes every sound; gives the loudness envelope of each line."""
    serial = 1000
    for name, sig in effects().items():
        serial += 1
        with open(f"{out_dir}/{name}.ogg", "wb") as f:
            f.write(encode_ogg(fade_out(normalise(sig)), serial))
    envelopes = {}
    for name, (text, _mood) in LINES.items():
        serial += 1
        x = fade_out(normalise(speech(text)))
        envelopes[name] = lip_envelope(x)
        with open(f"{out_dir}/{name}_sound.ogg", "wb") as f:
            f.write(encode_ogg(x, serial))
    return envelopes


def write_system_sounds(out_dir):
    """The application's click and success sounds, as WAV files for the
    game base's library."""
    files = {}
    t = t_axis(0.06)
    click = 0.7 * tone(1500, t) * env(t, 0.001, 0.01) + 0.2 * noise(len(t), 40) * env(t, 0.0005, 0.003)
    notes = [(0.0, 783.99), (0.09, 1046.5), (0.18, 1318.5)]
    success = place(0.7, [(s, 0.4 * (tone(f, t_axis(0.4)) + 0.3 * tone(2 * f, t_axis(0.4))) * env(t_axis(0.4), 0.004, 0.12))
                          for s, f in notes])
    for name, sig in (("AudioGeneralClick", click), ("AudioSuccess", success)):
        pcm = (np.clip(fade_out(normalise(sig, 0.7)), -1, 1) * 32767).astype("<i2").tobytes()
        path = f"{out_dir}/{name}.wav"
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm)
        files[name] = path
    return files
