/*
 * Holds a tune as text and turns it into a list of timed notes. For each bar the singers add the
 * melody, then the bass, strings and harp are added, all placed from `score.length`. That length
 * moves on by one bar only when the bar's parts are all in, so it serves as the start of the
 * current bar and, at the end, as the length of the whole piece.
 */
#include "platform/sound/score.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

namespace plumwick {
namespace {

// A bar of six quavers lasts 2 seconds, so the 32 bars below take 64.
constexpr Seconds kQuaver{1.0 / 3};
constexpr int kQuaversInABar = 6;

struct Bar {
    const char* bass;
    std::array<const char*, 3> chord;
    const char* melody;  ///< PITCH:QUAVERS ..., with "-" for a rest
};

struct Verse {
    std::vector<Instrument> singers;
    double strings;  ///< how strongly they hold the chords
    std::array<Bar, 8> bars;
};

// A question, its answer, a turn to the minor, and the answer once more with everyone playing.
std::vector<Verse> verses() {
    using enum Instrument;
    return {
        {{Celesta},
         0.5,
         {{{"F3", {"A3", "C4", "F4"}, "C5:3 A4:1 C5:1 F5:1"},
           {"E3", {"A3", "C4", "E4"}, "E5:4 C5:2"},
           {"D3", {"A3", "C4", "F4"}, "D5:3 A4:1 D5:1 F5:1"},
           {"C3", {"A3", "C4", "E4"}, "E5:2 C5:2 A4:2"},
           {"Bb2", {"F3", "Bb3", "D4"}, "D5:3 C5:1 Bb4:1 D5:1"},
           {"A2", {"F3", "A3", "C4"}, "C5:2 A4:2 F4:2"},
           {"G2", {"F3", "Bb3", "D4"}, "G4:2 Bb4:1 A4:1 G4:1 F4:1"},
           {"C3", {"G3", "C4", "E4"}, "G4:4 -:2"}}}},
        {{Celesta},
         0.8,
         {{{"F3", {"A3", "C4", "F4"}, "C5:3 A4:1 C5:1 F5:1"},
           {"E3", {"G3", "C4", "E4"}, "E5:4 G5:2"},
           {"D3", {"A3", "D4", "F4"}, "A5:3 G5:1 F5:1 E5:1"},
           {"C3", {"A3", "Eb4", "F4"}, "F5:2 Eb5:2 C5:2"},
           {"Bb2", {"Bb3", "D4", "F4"}, "D5:3 F5:1 D5:1 Bb4:1"},
           {"C3", {"A3", "C4", "F4"}, "A4:2 C5:2 F5:2"},
           {"C3", {"G3", "Bb3", "E4"}, "E5:1 D5:1 C5:1 Bb4:1 G4:2"},
           {"F2", {"F3", "A3", "C4"}, "F4:4 -:2"}}}},
        {{Flute},
         0.9,
         {{{"D3", {"A3", "D4", "F4"}, "-:1 A4:1 D5:1 E5:1 F5:2"},
           {"A2", {"A3", "C4", "E4"}, "E5:3 D5:1 C5:2"},
           {"Bb2", {"F3", "Bb3", "D4"}, "-:1 F4:1 Bb4:1 C5:1 D5:2"},
           {"F2", {"F3", "A3", "C4"}, "C5:3 Bb4:1 A4:2"},
           {"G2", {"G3", "Bb3", "D4"}, "-:1 G4:1 Bb4:1 D5:1 G5:2"},
           {"A2", {"A3", "D4", "F4"}, "F5:3 E5:1 D5:2"},
           {"B2", {"G3", "D4", "F4"}, "D5:2 G5:2 F5:2"},
           {"C3", {"G3", "Bb3", "E4"}, "E5:4 D5:2"}}}},
        {{Celesta, Flute},
         1.0,
         {{{"F3", {"A3", "C4", "F4"}, "C5:3 A4:1 C5:1 F5:1"},
           {"E3", {"G3", "C4", "E4"}, "E5:4 G5:2"},
           {"D3", {"A3", "D4", "F4"}, "A5:3 G5:1 F5:1 E5:1"},
           {"C3", {"A3", "Eb4", "F4"}, "F5:2 Eb5:2 C5:2"},
           {"Bb2", {"Bb3", "D4", "F4"}, "D5:3 F5:1 Bb5:2"},
           {"Bb2", {"Bb3", "Db4", "F4"}, "G5:2 F5:2 Db5:2"},
           {"C3", {"G3", "Bb3", "E4"}, "C5:3 Bb4:1 G4:2"},
           {"F2", {"F3", "A3", "C4"}, "F4:4 -:2"}}}},
    };
}

// A letter's index in the string is its distance in semitones from C, with dots for the black
// keys, so Bb4 gives 12 * 5 + 11 - 1 = 70. The octave must be a single last digit. Flats are
// understood, sharps are not.
int pitchOf(std::string_view name) {
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    const int octave = name.back() - '0';
    return 12 * (octave + 1) + static_cast<int>(kSemitones.find(name[0])) - (name[1] == 'b' ? 1 : 0);
}

void addMelody(Score& score, const Bar& bar, Instrument singer, double strength) {
    std::istringstream words(bar.melody);
    int quaver = 0;
    for (std::string word; words >> word;) {
        // One digit, so a note or rest can last at most 9 quavers.
        const int quavers = word.back() - '0';
        // The bar's first quaver gets 1, the third and fifth 0.88, and the second, fourth and
        // sixth 0.76.
        const double stress = quaver == 0 ? 1 : quaver % 2 == 0 ? 0.88 : 0.76;
        if (word[0] != '-') {
            score.notes.push_back({singer, pitchOf(word.substr(0, word.find(':'))),
                                   score.length + quaver * kQuaver, quavers * kQuaver, strength * stress});
        }
        // Rests are counted too, or the notes after them would come early.
        quaver += quavers;
    }
    // "C5:3 A4:1 C5:1 F5:1" passes, as 3 + 1 + 1 + 1 = 6. A bar that is short or too long would
    // put the melody out of step with the chords, so a slip in the table stops the whole score
    // from being made.
    if (quaver != kQuaversInABar) throw std::logic_error(std::string("not a full bar: ") + bar.melody);
}

// The bass has the first quaver; the harp climbs the chord and comes down again, ringing to the bar's end.
void addAccompaniment(Score& score, const Bar& bar, double strings) {
    const Seconds start = score.length;
    score.notes.push_back({Instrument::Bass, pitchOf(bar.bass), start, kQuaversInABar * kQuaver});
    for (const char* name : bar.chord) {
        score.notes.push_back({Instrument::Strings, pitchOf(name), start, kQuaversInABar * kQuaver, strings});
    }
    int quaver = 1;
    // These are indices into the chord, played on quavers 1 to 5. The notes last 3, 3, 3, 2 and 1
    // quavers, so none is written past the bar line, and the last two are softer.
    for (const std::size_t string : {0U, 1U, 2U, 1U, 0U}) {
        score.notes.push_back({Instrument::Harp, pitchOf(bar.chord.at(string)), start + quaver * kQuaver,
                               std::min(3, kQuaversInABar - quaver) * kQuaver, quaver <= 3 ? 1 : 0.7});
        ++quaver;
    }
}

}  // namespace

Score bgSound() {
    Score score;
    for (const Verse& verse : verses()) {
        // Two singers play the same notes at the same moment, so each is turned down to keep the
        // doubled melody from swamping the rest.
        const double strength = verse.singers.size() == 1 ? 1 : 0.65;
        for (const Bar& bar : verse.bars) {
            for (const Instrument singer : verse.singers) addMelody(score, bar, singer, strength);
            addAccompaniment(score, bar, verse.strings);
            score.length += kQuaversInABar * kQuaver;
        }
    }
    return score;
}

}  // namespace plumwick
