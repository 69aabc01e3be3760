// Small chiptune renderer for the game's content pipeline (not part of the game).
//
// Reads a note list (one "n key=value ..." line per note) from a text file and
// writes a 16-bit stereo WAV. In loop mode every sample lands at its index
// modulo the loop length, so release tails and echoes wrap into the start and
// the file loops without a seam.
//
// Build: g++ -std=c++17 -O2 -o chipsynth chipsynth.cpp
// Usage: chipsynth notes.txt out.wav

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A key left out of a note line keeps the default given here. The -1 in f2 and duty2 marks a value
// not given, which parseNote replaces with the start value, so renderNote can glide without a
// special case.
struct Note {
    std::string kind = "pulse";  // pulse, tri, saw, sine, noise
    double t = 0, d = 0.1;       // start and held length, seconds
    double f = 440, f2 = -1;     // frequency at start and end (Hz); noise: clock rate
    // Pan runs from -1, left only, to 1, right only.
    double v = 0.5, pan = 0;
    double duty = 0.5, duty2 = -1;
    double a = 0.002, dc = 0.05, s = 0.7, r = 0.03;  // ADSR (seconds, level)
    double vib = 0, vr = 5.5, vdelay = 0.18;          // vibrato depth (semitones), rate (Hz)
    int shortNoise = 0;                               // metallic 93-step noise
    double echo = 0;                                  // send level to the echo bus
    double crush = 0;                                 // 0 = off, else bits kept
};

struct Song {
    int rate = 44100;
    long length = 0;  // samples; 0 = from the notes
    bool loop = false;
    double echoDelay = 0.25, echoFeedback = 0.35, echoMix = 0.0;
    double lowpass = 0;  // one-pole cut-off (Hz), 0 = off
    double gain = 1.0;
    std::vector<Note> notes;
};

// Gives the loudness of a note at a time since its start: a straight rise to 1, a straight fall to
// the sustain level, then a straight release from note-off. With the defaults, 0.027 s is halfway
// through the decay, so the level is 1 - 0.3 * 0.5 = 0.85. The 1e-6 floors allow stages of zero
// length.
double envelope(const Note& n, double time) {
    if (time < 0) return 0;
    double level;
    if (time < n.a) {
        level = time / std::max(n.a, 1e-6);
    } else if (time < n.a + n.dc) {
        double k = (time - n.a) / std::max(n.dc, 1e-6);
        level = 1.0 + (n.s - 1.0) * k;
    } else {
        level = n.s;
    }
    // Note-off may come before attack or decay has ended. A note held 0.001 s with an attack of
    // 0.002 s releases from 0.5; starting from the sustain level would make a jump, heard as a
    // click.
    if (time >= n.d) {
        // Release starts from the level reached at note-off.
        double atOff = n.d < n.a ? n.d / std::max(n.a, 1e-6)
                     : n.d < n.a + n.dc ? 1.0 + (n.s - 1.0) * (n.d - n.a) / std::max(n.dc, 1e-6)
                     : n.s;
        double k = (time - n.d) / std::max(n.r, 1e-6);
        level = k >= 1 ? 0 : atOff * (1 - k);
    }
    return level;
}

bool parseNote(const std::string& line, Note& n) {
    std::istringstream in(line);
    std::string tok;
    in >> tok;
    while (in >> tok) {
        auto eq = tok.find('=');
        if (eq == std::string::npos) return false;
        std::string key = tok.substr(0, eq);
        std::string val = tok.substr(eq + 1);
        // The kind is text, so it is taken before the number conversion. For the other keys stod
        // throws when the value is not a number, and readSong catches that.
        if (key == "kind") { n.kind = val; continue; }
        double x = std::stod(val);
        if (key == "t") n.t = x;
        else if (key == "d") n.d = x;
        else if (key == "f") n.f = x;
        else if (key == "f2") n.f2 = x;
        else if (key == "v") n.v = x;
        else if (key == "pan") n.pan = x;
        else if (key == "duty") n.duty = x;
        else if (key == "duty2") n.duty2 = x;
        else if (key == "a") n.a = x;
        else if (key == "dc") n.dc = x;
        else if (key == "s") n.s = x;
        else if (key == "r") n.r = x;
        else if (key == "vib") n.vib = x;
        else if (key == "vr") n.vr = x;
        else if (key == "vdelay") n.vdelay = x;
        else if (key == "short") n.shortNoise = static_cast<int>(x);
        else if (key == "echo") n.echo = x;
        else if (key == "crush") n.crush = x;
        else return false;
    }
    // Filled in after the whole line is read, because f and duty may stand after other keys.
    if (n.f2 < 0) n.f2 = n.f;
    if (n.duty2 < 0) n.duty2 = n.duty;
    return true;
}

// Settings and notes may come in any order, since rendering starts only after the whole file is
// read; a setting given twice keeps the last value.
bool readSong(const char* path, Song& song) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "chipsynth: cannot open " << path << "\n";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream head(line);
        std::string cmd;
        head >> cmd;
        // Bad notes, bad numbers and unknown commands all arrive as exceptions, so one handler can
        // report the line and stop.
        try {
            if (cmd == "n") {
                Note n;
                if (!parseNote(line, n)) throw std::invalid_argument("bad note");
                song.notes.push_back(n);
            } else if (cmd == "rate") head >> song.rate;
            else if (cmd == "length") head >> song.length;
            else if (cmd == "loop") { int x; head >> x; song.loop = x != 0; }
            else if (cmd == "echo") head >> song.echoDelay >> song.echoFeedback >> song.echoMix;
            else if (cmd == "lowpass") head >> song.lowpass;
            else if (cmd == "gain") head >> song.gain;
            else throw std::invalid_argument("unknown command");
        } catch (const std::exception&) {
            std::cerr << "chipsynth: " << path << ":" << lineNo << ": cannot read \"" << line << "\"\n";
            return false;
        }
    }
    return true;
}

// One note into the stereo bus (and the echo send), wrapping in loop mode.
void renderNote(const Note& n, const Song& song, std::vector<float>& left, std::vector<float>& right,
                std::vector<float>& send) {
    const double sr = song.rate;
    const long len = static_cast<long>(left.size());
    const long start = std::lround(n.t * sr);
    const long total = static_cast<long>((n.d + n.r) * sr) + 1;
    // Equal-power panning: the squares of the two gains always add up to v squared, so a voice
    // keeps its loudness across the stereo field. In the centre each side gets about 0.71 of v.
    const double gl = n.v * std::sqrt(0.5 * (1 - n.pan));
    const double gr = n.v * std::sqrt(0.5 * (1 + n.pan));
    double phase = 0;
    // The register must not start at 0, because its feedback would then stay 0 for good.
    uint32_t lfsr = 1;
    double noiseAcc = 0;
    double noiseOut = 1;
    for (long i = 0; i < total; ++i) {
        double time = i / sr;
        double env = envelope(n, time);
        // The glide ends with the held part; through the release k stays 1 and the pitch rests at
        // f2.
        double k = std::min(1.0, time / std::max(n.d, 1e-6));
        // The glide is even in pitch, not in Hz: from 440 to 880 the halfway point is about 622,
        // half an octave up.
        double freq = n.f * std::pow(n.f2 / n.f, k);
        if (n.vib > 0 && time > n.vdelay) {
            // The vibrato fades in over 0.2 s after its delay, so the pitch does not jump when it
            // sets in. Dividing by 12 turns semitones into octaves.
            double depth = n.vib * std::min(1.0, (time - n.vdelay) / 0.2);
            freq *= std::pow(2.0, depth * std::sin(2 * kPi * n.vr * time) / 12.0);
        }
        double sample = 0;
        if (n.kind == "noise") {
            noiseAcc += freq / sr;
            // A loop, since a clock rate above the sample rate steps the register more than once
            // per sample.
            while (noiseAcc >= 1) {
                noiseAcc -= 1;
                // The new bit enters at position 14, which makes a 15-bit register. Tap 1 runs
                // 32767 steps before repeating and sounds like hiss; tap 6 gives the short
                // pattern, heard as a rough tone.
                uint32_t tap = n.shortNoise ? 6 : 1;
                uint32_t bit = (lfsr ^ (lfsr >> tap)) & 1u;
                lfsr = (lfsr >> 1) | (bit << 14);
                noiseOut = (lfsr & 1u) ? 1.0 : -1.0;
            }
            sample = noiseOut;
        } else {
            // The phase is added up sample by sample, not computed from the time, so glides and
            // vibrato change the pitch without breaking the wave.
            phase += freq / sr;
            phase -= std::floor(phase);
            if (n.kind == "pulse") {
                double duty = n.duty + (n.duty2 - n.duty) * k;
                sample = phase < duty ? 1.0 : -1.0;
            } else if (n.kind == "tri") {
                // The stepped 4-bit triangle gives the bass its buzz.
                double tri = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
                sample = std::round(tri * 7.5) / 7.5;
            } else if (n.kind == "saw") {
                sample = 2 * phase - 1;
            } else {
                sample = std::sin(2 * kPi * phase);
            }
        }
        if (n.crush > 0) {
            // Keeping 4 bits gives 8 steps on each side of zero, so 0.3 becomes 2 / 8 = 0.25. This
            // comes before the envelope, so fades stay smooth.
            double steps = std::pow(2.0, n.crush - 1);
            sample = std::round(sample * steps) / steps;
        }
        sample *= env;
        long at = start + i;
        // A note that outlasts the loop goes round and adds to itself; without a loop, whatever
        // passes the end is cut off.
        if (song.loop) {
            at %= len;
        } else if (at >= len) {
            break;
        }
        left[at] += static_cast<float>(sample * gl);
        right[at] += static_cast<float>(sample * gr);
        // The send is mono: it takes the note's volume but not its pan.
        if (n.echo > 0) send[at] += static_cast<float>(sample * n.v * n.echo);
    }
}

// Feedback echo of the send bus; in loop mode run it twice so the wrapped
// repeats from the end of the loop are present at its start.
void applyEcho(const Song& song, std::vector<float>& left, std::vector<float>& right,
               const std::vector<float>& send) {
    if (song.echoMix <= 0) return;
    const long len = static_cast<long>(left.size());
    // At least one sample, because a delay of 0 would read the value just being written.
    const long delay = std::max(1L, std::lround(song.echoDelay * song.rate));
    std::vector<float> wet(len, 0.f);
    // In loop mode the first pass finds only silence before its start. Each further pass begins
    // with the end of the one before, which carries the repeats across the seam.
    int passes = song.loop ? 3 : 1;
    for (int p = 0; p < passes; ++p) {
        for (long i = 0; i < len; ++i) {
            long from = i - delay;
            float fed = 0;
            if (from >= 0) fed = wet[from];
            else if (song.loop) fed = wet[from + len];
            wet[i] = static_cast<float>(send[i] + fed * song.echoFeedback);
        }
    }
    for (long i = 0; i < len; ++i) {
        // The wet signal is read one delay late, so the first repeat sounds one delay after the
        // note: 11025 samples at the default settings.
        long from = i - delay;
        float w = from >= 0 ? wet[from] : (song.loop ? wet[from + len] : 0.f);
        // Ping-pong feel: the echo sits a little wider than the dry voice.
        left[i] += static_cast<float>(w * song.echoMix * 1.1);
        right[i] += static_cast<float>(w * song.echoMix * 0.9);
    }
}

void applyLowpass(const Song& song, std::vector<float>& buf) {
    if (song.lowpass <= 0) return;
    // The share of the old output kept at each sample. A cut-off of 1000 Hz at 44100 gives about
    // 0.87, so each new sample counts for 0.13; a lower cut-off keeps more and dulls the sound
    // further.
    const double x = std::exp(-2 * kPi * song.lowpass / song.rate);
    float state = 0;
    int passes = song.loop ? 2 : 1;  // settle the filter across the seam
    for (int p = 0; p < passes; ++p) {
        for (float& s : buf) {
            state = static_cast<float>((1 - x) * s + x * state);
            // Only the last pass writes. The one before it in loop mode just brings the state to
            // where the end of the loop leaves it, and the buffer is not filtered twice.
            if (p == passes - 1) s = state;
        }
    }
}

// WAV wants the low byte first; writing byte by byte gives that on any machine.
void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)); out.put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) { put16(out, uint16_t(v & 0xffff)); put16(out, uint16_t(v >> 16)); }

bool writeWav(const char* path, const Song& song, const std::vector<float>& left, const std::vector<float>& right) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::cerr << "chipsynth: cannot write " << path << "\n";
        return false;
    }
    const uint32_t frames = static_cast<uint32_t>(left.size());
    // Two channels of two bytes each make 4 bytes a frame.
    const uint32_t bytes = frames * 4;
    // The RIFF size leaves out its own first 8 bytes, so of the 44-byte header 36 are counted.
    out.write("RIFF", 4); put32(out, 36 + bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); put32(out, 16); put16(out, 1); put16(out, 2);
    put32(out, song.rate); put32(out, song.rate * 4); put16(out, 4); put16(out, 16);
    out.write("data", 4); put32(out, bytes);
    long clipped = 0;
    for (uint32_t i = 0; i < frames; ++i) {
        for (float s : {left[i], right[i]}) {
            double x = s * song.gain;
            // Counted after the gain and for each channel separately. Clipping brings a warning,
            // but the file is still written.
            if (x > 1 || x < -1) ++clipped;
            x = std::clamp(x, -1.0, 1.0);
            put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767))));
        }
    }
    if (clipped > 0) std::cerr << "chipsynth: " << clipped << " samples clipped in " << path << "\n";
    return static_cast<bool>(out);
}

}  // namespace

// Exits with 2 for wrong usage and 1 when reading, the length check or writing fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: chipsynth notes.txt out.wav\n";
        return 2;
    }
    Song song;
    if (!readSong(argv[1], song)) return 1;
    long length = song.length;
    if (length <= 0) {
        double end = 0;
        for (const Note& n : song.notes) end = std::max(end, n.t + n.d + n.r);
        // Room for six repeats. At the default feedback of 0.35 the sixth is down to about 0.005
        // of the first, so cutting there is not heard.
        if (song.echoMix > 0) end += song.echoDelay * 6;
        length = static_cast<long>(end * song.rate) + 1;
    }
    // The limit is one hour at the song's rate, checked before the buffers are allocated. Refusing
    // 0 also keeps the modulo in renderNote from dividing by zero.
    if (length <= 0 || length > 60L * 60 * song.rate) {
        std::cerr << "chipsynth: unreasonable length " << length << "\n";
        return 1;
    }
    std::vector<float> left(length, 0.f), right(length, 0.f), send(length, 0.f);
    for (const Note& n : song.notes) renderNote(n, song, left, right, send);
    // The echo needs the finished send bus, so it follows the last note; the low-pass comes after
    // it and dulls the repeats along with the dry voices.
    applyEcho(song, left, right, send);
    applyLowpass(song, left);
    applyLowpass(song, right);
    return writeWav(argv[2], song, left, right) ? 0 : 1;
}
