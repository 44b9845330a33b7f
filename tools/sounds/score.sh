# The game's music: four worlds of layers and the two end tunes, written in
# the pattern language of music.sh. Every loop of a world has the world's
# length; the ambience holds a chord that fits the whole progression, since
# it starts at no particular beat; the build intro ends where the build loop
# begins; the danger layers add, in turn, percussion, a higher voice, and a
# denser, harsher one.
#
# Rhythm strings have one character per step (STEP steps per beat), bars
# separated by "|": x note, X accent, - hold, . rest.

# The files, their levels (see `finish`) and the functions that make them.
MUSIC=(
    "menu_layer0|r-30|menu_ambience"       "menu_layer1_build|r-24/-7|menu_intro"   "menu_layer1_loop|r-24/-7|menu_build"
    "menu_layer2|r-28/-10|menu_danger1"        "menu_layer3|r-29/-10|menu_danger2"       "menu_layer4|r-29/-10|menu_danger3"
    "w1_layer_0_loop|r-30|forest_ambience" "w1_layer_1_build|r-24/-7|forest_intro"  "w1_layer_1_loop|r-24/-7|forest_build"
    "w1_layer_2_danger1|r-28/-10|forest_danger1" "w1_layer_3_danger2|r-29/-10|forest_danger2" "w1_layer_4_danger3|r-29/-10|forest_danger3"
    "w2_layer_0_loop|r-30|farm_ambience"   "w2_layer_1_build|r-24/-7|farm_intro"    "w2_layer_1_loop|r-24/-7|farm_build"
    "w2_layer_2_danger1|r-28/-10|farm_danger1" "w2_layer_3_danger2|r-29/-10|farm_danger2" "w2_layer_4_danger3|r-29/-10|farm_danger3"
    "w3_layer_0_loop|r-30|town_ambience"   "w3_layer_1_build|r-24/-7|town_intro"    "w3_layer_1_loop|r-24/-7|town_build"
    "w3_layer_2_danger1|r-28/-10|town_danger1" "w3_layer_3_danger2|r-29/-10|town_danger2" "w3_layer_4_danger3|r-29/-10|town_danger3"
    "winsound|r-19|win_tune"               "losesound|r-20|lose_tune"
)

loop_len() { echo $((BEAT * BAR * BARS)); }

# Mixes finished parts, each first set to its peak: combine OUT FILE:DB...
combine() {
    local out=$1 item ins=() i=0; shift
    for item in "$@"; do
        i=$((i + 1))
        fx "${item%:*}" "$WORK/cb$i.wav" gain -n "${item##*:}"
        ins+=("$WORK/cb$i.wav")
    done
    mix "$out" "${ins[@]}"
}

# --- world 0: the title screens. Calm: D major, an electric piano, a flute. ---

menu_world() {
    BEAT=$((24 * MP3_FRAME)) BAR=4 BARS=4 STEP=4   # 95.7 beats a minute, 10.0 s
    CHORDS=("$(chord D3 A3 C#4 E4 F#4)" "$(chord B2 F#3 A3 D4 F#4)" "$(chord G2 D3 F#3 A3 B3)" "$(chord A2 E3 G3 C#4 E4)")
}

menu_ambience() {
    menu_world
    render_layer "$WORK/notes.wav" "$(loop_len)" loop 70 \
        "pad -3 0 melody '0:15.2:D2:0.7 0:15.2:A2:0.7 0:15.2:D3:0.5 0.5:15:E4:0.25 8:7.5:A3:0.35'" \
        "bell -10 0.4 scatter 6 '74 76 78 81 83 86' 0.6 11" \
        "bell -12 -0.4 scatter 5 '69 71 74 76 78' 0.5 12"
    render_bed "$WORK/air.wav" "$(loop_len)" pinknoise 20 lowpass 700 highpass 80
    combine "$1" "$WORK/notes.wav:-3" "$WORK/air.wav:-22"
}

menu_intro() { # a rising arpeggio on A that lands on the loop's D
    menu_world
    render_layer "$1" $((BEAT * 4)) once 50 \
        "epiano -4 -0.2 melody '0:0.5:A3 0.5:0.5:C#4 1:0.5:E4 1.5:0.5:G4 2:0.5:A4 2.5:0.5:C#5 3:0.5:E5 3.5:0.45:G5'" \
        "bass -5 0 melody '0:2:A2:0.7 2:2:A2:0.8'" \
        "swell -14 0.3 melody '2:2:0:0.6'" \
        "shaker -14 0.3 STEP=4 pattern '..x...x...x.x.xx' root 0 1 0.5"
}

menu_build() {
    menu_world
    render_layer "$1" "$(loop_len)" loop 55 \
        "epiano -5 -0.25 pattern 'x-------x-----x-' all 0 0 0.6" \
        "bass -4 0 pattern 'x-------x-----x-' root -1 0 0.8" \
        "flute -4 0.2 melody '0:1:F#5 1:0.5:E5 1.5:0.5:D5 2:2:A4 4:1:B4 5:1:D5 6:2:F#5 8:1.5:G5 9.5:0.5:F#5 10:2:D5 12:1:E5 13:1:C#5 14:1.8:A4'" \
        "shaker -16 0.35 pattern 'x.x.x.x.x.x.x.x.' root 0 1 0.45"
}

menu_danger1() { # percussion: a heartbeat kick, rim on the backbeat, hats
    menu_world
    render_layer "$1" "$(loop_len)" loop 35 \
        "kick -3 0 pattern 'X.......x.......|X.......x.......|X.......x.......|X.......x...x.x.' root 0 1 0.9" \
        "rim -9 -0.2 pattern '....x.......x...' root 0 1 0.7" \
        "hat -13 0.3 pattern 'x.xxx.xxx.xxx.xx' root 0 1 0.5" \
        "tom -8 0.1 pattern '................|................|................|............x.xx' 0 -1 2 0.8"
}

menu_danger2() { # a higher voice: plucked strings running up and down
    menu_world
    render_layer "$1" "$(loop_len)" loop 50 \
        "pizz -4 0.3 pattern 'x.x.x.x.x.x.x.x.' '0 1 2 3 4 3 2 1' 1 2 0.8" \
        "strings -9 -0.3 pattern 'x---------------' '2 3 4' 1 0 0.5"
}

menu_danger3() { # denser and harsher: sixteenths, a creeping line, timpani
    menu_world
    render_layer "$1" "$(loop_len)" loop 45 \
        "synth -7 -0.35 pattern 'xxxxxxxxxxxxxxxx' '0 1 2 3 4 3 2 1' 1 1 0.6" \
        "tremolo -6 0.35 melody '0:4:A4 4:4:A#4 8:4:B4 12:4:C5 0:4:E5 4:4:F5 8:4:F#5 12:4:G5'" \
        "timpani -6 0 pattern 'x.......x.......|x.......x.......|x.......x.......|x...x...x.x.x.x.' root -1 2 0.8"
}

# --- world 1: the forest. Airy: E minor in three, harp, flute, wind. ---------

forest_world() {
    BEAT=$((23 * MP3_FRAME)) BAR=3 BARS=6 STEP=2   # 99.9 beats a minute, 10.8 s
    CHORDS=("$(chord E2 B2 E3 G3 B3 F#4)" "$(chord C3 G3 B3 E4 G4)" "$(chord G2 D3 G3 B3 D4)"
            "$(chord D3 A3 D4 F#4 A4)" "$(chord A2 E3 G3 C4 E4)" "$(chord B2 F#3 A3 D#4 F#4)")
}

forest_ambience() { # wind in the trees, birds, an open fifth on E
    forest_world
    render_layer "$WORK/notes.wav" "$(loop_len)" loop 80 \
        "pad -4 0 melody '0:17.2:E2:0.6 0:17.2:B2:0.6 0:17.2:E3:0.4 9:8.5:B3:0.3'" \
        "bird -6 -0.6 scatter 4 '60 61 62' 0.8 21" \
        "bird -8 0.6 scatter 3 '63 64 65' 0.6 22" \
        "flute -12 0.2 melody '4:3:B5:0.4 13:3:E6:0.3'"
    render_bed "$WORK/wind.wav" "$(loop_len)" pinknoise 30 bandpass 500 0.6q tremolo 0.13 60
    render_bed "$WORK/leaves.wav" "$(loop_len)" whitenoise 32 highpass 3000 lowpass 9000 tremolo 0.21 70
    combine "$1" "$WORK/notes.wav:-3" "$WORK/wind.wav:-10" "$WORK/leaves.wav:-22"
}

forest_intro() { # two bars on A minor and B that fall into E minor
    forest_world
    render_layer "$1" $((BEAT * 6)) once 65 \
        "harp -3 -0.2 melody '0:0.5:A2 0.5:0.5:E3 1:0.5:A3 1.5:0.5:C4 2:0.5:E4 2.5:0.5:G4 3:0.5:B2 3.5:0.5:F#3 4:0.5:A3 4.5:0.5:D#4 5:0.5:F#4 5.5:0.5:A4'" \
        "flute -6 0.25 melody '3:1.5:F#5:0.6 4.5:0.5:E5:0.6 5:0.9:D#5:0.7'" \
        "framedrum -8 0 melody '0:1:0:0.6 3:1:0:0.7 5:0.5:0:0.6 5.5:0.5:0:0.8'" \
        "swell -16 0.3 melody '4:2:0:0.6'"
}

forest_build() {
    forest_world
    render_layer "$1" "$(loop_len)" loop 65 \
        "harp -4 -0.3 pattern 'xxxxxx' '0 1 2 3 4 3' 0 0 0.7" \
        "bass -6 0 pattern 'x-----' root 0 0 0.7" \
        "flute -3 0.25 melody '0:1.5:B4 1.5:0.5:A4 2:1:G4 3:2:E4 5:1:G4 6:1.5:D5 7.5:0.5:B4 8:1:G4 9:2:A4 11:1:F#4 12:1:E5 13:1:D5 14:1:C5 15:1:B4 16:0.5:A4 16.5:0.5:F#4 17:0.9:D#4'" \
        "kalimba -12 0.5 pattern '....x.' '5 4' 1 2 0.5"
}

forest_danger1() { # percussion: a hand drum and a shaker, like a heartbeat
    forest_world
    render_layer "$1" "$(loop_len)" loop 45 \
        "framedrum -3 0 pattern 'X...x.|X...x.|X...x.|X...x.|X...x.|X.x.xx' root 0 1 0.9" \
        "shaker -12 0.3 STEP=4 pattern 'x.xxx.xxx.xx' root 0 1 0.5" \
        "tom -9 -0.2 pattern '......|......|......|......|......|...x.x' 0 -1 1 0.7"
}

forest_danger2() { # a higher voice: a kalimba ostinato over high strings
    forest_world
    render_layer "$1" "$(loop_len)" loop 60 \
        "kalimba -4 0.3 pattern 'xxxxxx' '2 4 3 5 4 2' 1 1 0.8" \
        "strings -10 -0.3 pattern 'x-----' '3 4 5' 1 0 0.5"
}

forest_danger3() { # denser: running sixteenths, a nervous line, deep drums
    forest_world
    render_layer "$1" "$(loop_len)" loop 55 \
        "pizz -6 -0.35 STEP=4 pattern 'xxxxxxxxxxxx' '0 1 2 3 4 3' 1 1 0.6" \
        "tremolo -6 0.35 melody '0:3:F5 3:3:F#5 6:3:G5 9:3:G#5 12:3:A5 15:3:A#5 0:3:B4 3:3:C5 6:3:D5 9:3:D#5 12:3:E5 15:3:F5'" \
        "tom -5 0 pattern 'x.x.x.|x.x.x.|x.x.x.|x.x.x.|x.x.x.|xxx.xx' root -1 1 0.8"
}

# --- world 2: the farmland. Warm: G major, guitar, fiddle, crickets. --------

farm_world() {
    BEAT=$((21 * MP3_FRAME)) BAR=4 BARS=4 STEP=4   # 109.4 beats a minute, 8.8 s
    CHORDS=("$(chord G2 D3 G3 B3 D4)" "$(chord E2 B2 E3 G3 B3)" "$(chord C3 G3 C4 E4 G4)" "$(chord D3 A3 D4 F#4 A4)")
}

farm_ambience() { # a warm evening: crickets, a breeze, a low fifth on G
    farm_world
    render_layer "$WORK/notes.wav" "$(loop_len)" loop 70 \
        "pad -4 0 melody '0:15.3:G2:0.6 0:15.3:D3:0.6 0:15.3:G3:0.4 7:8:B3:0.3'" \
        "cricket -10 -0.7 scatter 9 '10 20 30' 0.7 41" \
        "cricket -12 0.7 scatter 7 '40 50 60' 0.6 42" \
        "bird -14 0.3 scatter 2 '66 67' 0.5 43"
    render_bed "$WORK/breeze.wav" "$(loop_len)" pinknoise 50 lowpass 600 tremolo 0.11 50
    combine "$1" "$WORK/notes.wav:-3" "$WORK/breeze.wav:-16"
}

farm_intro() { # a bar on D: the bass walks up, the fiddle picks up
    farm_world
    render_layer "$1" $((BEAT * 4)) once 50 \
        "guitar -5 -0.3 STEP=4 pattern 'x...x...x.x.x.x.' strum 0 2 0.7" \
        "bass -4 0 melody '0:1:D2 1:1:E2 2:1:F#2 3:1:A2'" \
        "fiddle -4 0.3 melody '2:1:D5:0.6 3:0.5:F#5:0.7 3.5:0.45:A5:0.8'" \
        "brush -12 0.2 pattern 'x...x...x.x.xxxx' root 0 1 0.6"
}

farm_build() {
    farm_world
    render_layer "$1" "$(loop_len)" loop 50 \
        "guitar -5 -0.35 pattern 'x...x.x.x...x.x.' strum 0 2 0.7" \
        "bass -4 0 pattern 'x.......x.......' '0 1' -1 7 0.8" \
        "fiddle -4 0.3 melody '0:1:D5 1:0.5:B4 1.5:0.5:D5 2:2:G5 4:1:E5 5:1:G5 6:2:B4 8:1:C5 9:0.5:E5 9.5:0.5:G5 10:1:E5 11:1:C5 12:1.5:D5 13.5:0.5:E5 14:1:F#5 15:0.9:A5'" \
        "brush -13 0.15 pattern '....x.......x...' root 0 1 0.6"
}

farm_danger1() { # percussion: a stomp, claps, a tambourine
    farm_world
    render_layer "$1" "$(loop_len)" loop 40 \
        "kick -3 0 pattern 'X.......x.x.....' root 0 1 0.9" \
        "clap -8 -0.2 pattern '....x.......x...' root 0 1 0.8" \
        "tambourine -12 0.35 pattern '..x...x...x...xx' root 0 1 0.6"
}

farm_danger2() { # a higher voice: the fiddle saws an ostinato
    farm_world
    render_layer "$1" "$(loop_len)" loop 50 \
        "fiddle -4 0.35 pattern 'x.x.x.x.x.x.x.x.' '2 3 4 3' 1 2 0.7" \
        "strings -10 -0.3 pattern 'x---------------' '1 2 3' 1 0 0.5"
}

farm_danger3() { # denser: a banjo roll, a droning pedal, toms
    farm_world
    render_layer "$1" "$(loop_len)" loop 45 \
        "banjo -5 -0.35 pattern 'xxxxxxxxxxxxxxxx' '0 2 4 1 3 5 2 4' 1 1 0.7" \
        "tremolo -7 0.3 melody '0:16:D3:0.7 0:4:F#5 4:4:G5 8:4:G#5 12:4:A5'" \
        "tom -6 0 pattern 'x.......x.......|x.......x.......|x.......x.......|x...x...x.x.xxxx' root -1 2 0.8"
}

# --- world 3: the rural town. Brisker: A major, organ, walking bass. -------

town_world() {
    BEAT=$((18 * MP3_FRAME)) BAR=4 BARS=8 STEP=4   # 127.6 beats a minute, 15.0 s
    CHORDS=("$(chord A2 E3 A3 C#4 E4)" "$(chord D3 A3 D4 F#4 A4)" "$(chord E2 B2 E3 G#3 B3)" "$(chord A2 E3 A3 C#4 E4)"
            "$(chord F#2 C#3 F#3 A3 C#4)" "$(chord D3 A3 D4 F#4 A4)" "$(chord B2 F#3 A3 D#4 F#4)" "$(chord E2 B2 D3 G#3 B3)")
}

town_ambience() { # the town from a porch: a far hum, a far bird, an organ's fifth
    town_world
    render_layer "$WORK/notes.wav" "$(loop_len)" loop 75 \
        "organ -6 0 melody '0:30:A2:0.5 0:30:E3:0.5 14:15:A3:0.3'" \
        "pad -6 0 melody '0:31:E2:0.5 16:15:C#4:0.25'" \
        "bird -7 0.5 scatter 3 '68 69 70' 0.5 61" \
        "bell -8 -0.5 scatter 3 '81 88 76' 0.5 62"
    render_bed "$WORK/hum.wav" "$(loop_len)" brownnoise 70 lowpass 300 highpass 40 tremolo 0.07 40
    combine "$1" "$WORK/notes.wav:-3" "$WORK/hum.wav:-12"
}

town_intro() { # a bar on E7, the bass climbing, a snare building up
    town_world
    render_layer "$1" $((BEAT * 4)) once 45 \
        "organ -5 -0.2 pattern 'x.x.....x.x.....' all 0 1 0.7" \
        "bass -4 0 melody '0:1:E2 1:1:G#2 2:1:B2 3:1:D3'" \
        "snare -8 0.1 pattern '........x.x.xxxx' root 0 1 0.6" \
        "swell -14 0.3 melody '2:2:0:0.6'"
}

town_build() {
    town_world
    render_layer "$1" "$(loop_len)" loop 45 \
        "organ -6 -0.3 pattern '..x-..x-..x-..x-' all 0 0 0.6" \
        "bass -4 0 pattern 'x...x...x...x...' '0 1 2 1' -1 3 0.8" \
        "guitar -4 0.3 melody '0:1:E5 1:0.5:C#5 1.5:0.5:E5 2:1.5:A5 3.5:0.5:E5 4:1:F#5 5:1:A5 6:1:F#5 7:1:D5 8:1.5:E5 9.5:0.5:B4 10:1:G#4 11:1:B4 12:1:C#5 13:1:E5 14:2:A4 16:1:C#5 17:0.5:F#5 17.5:0.5:E5 18:1:C#5 19:1:A4 20:1:D5 21:1:F#5 22:2:A5 24:1:F#5 25:1:D#5 26:1:B4 27:1:A4 28:1:G#4 29:1:B4 30:1:D5 31:0.9:E5'" \
        "rim -12 -0.15 pattern '....x.......x...' root 0 1 0.6"
}

town_danger1() { # percussion: a backbeat kit
    town_world
    render_layer "$1" "$(loop_len)" loop 35 \
        "kick -3 0 pattern 'X.....x.x.......' root 0 1 0.9" \
        "snare -6 0.1 pattern '....x.......x...|....x.......x...|....x.......x...|....x.......x...|....x.......x...|....x.......x...|....x.......x...|....x.......x.xx' root 0 1 0.8" \
        "hat -12 0.35 pattern 'x.x.x.x.x.x.x.x.' root 0 1 0.55" \
        "tom -8 -0.25 pattern '................|................|................|................|................|................|................|........x.x.x...' '0 0 0' -1 2 0.8"
}

town_danger2() { # a higher voice: brass stabs on the offbeats
    town_world
    render_layer "$1" "$(loop_len)" loop 45 \
        "brass -3 0.3 pattern 'x..x......x..x..' '2 3 4' 1 1 0.8" \
        "strings -15 -0.3 pattern 'x---------------' '2 4' 1 0 0.5"
}

town_danger3() { # denser: a racing arpeggio, a line that climbs, open hats
    town_world
    render_layer "$1" "$(loop_len)" loop 40 \
        "synth -7 -0.35 pattern 'xxxxxxxxxxxxxxxx' '0 1 2 3 4 3 2 1' 1 1 0.6" \
        "tremolo -6 0.35 melody '0:4:A4 4:4:A#4 8:4:B4 12:4:C5 16:4:C#5 20:4:D5 24:4:D#5 28:4:E5'" \
        "openhat -12 0.2 pattern '..x...x...x...x.' root 0 1 0.6" \
        "timpani -6 0 pattern 'x.......x.......' root -1 2 0.8"
}

# --- the end tunes -----------------------------------------------------------

win_tune() { # a bright brass fanfare in C, timpani and a sparkle
    BEAT=$((20 * MP3_FRAME)) BAR=4 BARS=1 STEP=4 CHORDS=("$(chord C3 G3 C4 E4)")
    render_layer "$1" $((BEAT * 9)) once 60 \
        "brass -3 0.1 melody '0:0.45:G4 0.5:0.45:C5 1:0.45:E5 1.5:0.9:G5 2.5:0.45:E5 3:3:G5:0.9'" \
        "brass -7 -0.2 melody '0:0.45:E4 0.5:0.45:G4 1:0.45:C5 1.5:0.9:E5 2.5:0.45:C5 3:3:E5:0.8 3:3:C5:0.7'" \
        "strings -8 -0.3 melody '3:4:C4:0.7 3:4:E4:0.6 3:4:G4:0.6 3:4:C3:0.7'" \
        "timpani -5 0 melody '0:1:C3:0.7 1.5:1:G2:0.7 3:1:C3:0.9'" \
        "cymbal -12 0.3 melody '3:2:0:0.7'" \
        "bell -10 0.45 melody '3:0.5:C6 3.25:0.5:E6 3.5:0.5:G6 3.75:0.5:C7'"
}

lose_tune() { # a sinking trombone, a minor chord, a soft drum
    BEAT=$((24 * MP3_FRAME)) BAR=4 BARS=1 STEP=4 CHORDS=("$(chord G2 D3 G3 A#3)")
    render_layer "$1" $((BEAT * 7)) once 55 \
        "sadbrass -3 0 melody '0:0.85:A#3 1:0.85:A3 2:0.85:G#3 3:2.6:G3'" \
        "sadbrass -8 0 melody '0:0.85:A#2 1:0.85:A2 2:0.85:G#2 3:2.6:G2'" \
        "strings -9 -0.3 melody '3:2.8:G2:0.6 3:2.8:D3:0.5 3:2.8:A#3:0.5'" \
        "timpani -6 0 melody '3:1:G2:0.8'"
}

ins_sadbrass() { # a muted trombone that wavers on its last note
    gen $MR "$1.s.wav" synth "$(calc "$3 + 0.2")" sawtooth "$2" sawtooth mix "$(calc "$2 * 1.004")" \
        gain -22 lowpass 1100 lowpass 2000 tremolo 5 25
    fx "$1.s.wav" "$1" fade q 0.08 "$(calc "$3 + 0.2")" 0.25 gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}
