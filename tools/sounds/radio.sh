# The radio news of the round summary: the stories in tools/sounds/radio/, read
# by a newsreader over a light bed, and the voices on the line through a
# telephone band; then the whole through the band of a small radio.
# Sourced by tools/make-sounds.

RADIO_DIR=$HERE/radio

# Which stories each level's segment may play, one picked at random: forest
# stories for levels 01-08, farmland 09-16, the town 17-24, and the bomber's
# story told in order as the levels go on.
RADIO_LEVELS=(
    "01|Benefits to Economy|General Industry Benefits 1"
    "02|First Nations Concerns|Wildlife Displacement"
    "03|Deforestation|General Industry Benefits 2|Industry Response to Noise Pollution Concerns"
    "04|Environmental Concerns (Minor)|Protests"
    "05|Industry Response to Protests 1|Industry Response to Environmentalists 2|Water Table Concerns"
    "06|Environmental Concerns (major)|Raising Protests"
    "07|Industry Response to Environmentalists 1|Industry Response to Water Table Concerns|Acts of Vandalism (Defacing)"
    "08|Industry Response to Protests 2|Acts of Vandalism (Possible Tampering)"
    "09|Note on Subsurface Rights 1|General Struggles of Farming Industry"
    "10|Early Stage Story of Bomber|Claims of Safety Measures"
    "11|Note on Subsurface Rights 2|Claims of Livestock Death"
    "12|Bombing Threats|Industry Response to Livestock Death Claims"
    "13|SubStandard Material Concerns|Fines Issued"
    "14|Industry Counters Claims Regarding Quality Standards|Self Regulation of Industry"
    "15|Late Stage Story of Bomber|Injunctions Issued Against Companies"
    "16|Note on Subsurface Rights 2|General Struggles of Farming Industry|Injunctions Issued Against Companies"
    "17|Size of Industry|Benefits to Local Residents"
    "18|Industry and Community Partnerships|Proximity of Lines to Community"
    "19|Reward etc|Accidents"
    "20|Burned Lungs|Claims of Miscarriage"
    "21|Lack of Regulation|Industry Sponsorship of Universities"
    "22|US Pipeline Plans|Plans for US to be Net Exporter of Gas"
    "23|Arrest in Bombing|Export to Asia"
    "24|Export to Asia|Industry and Community Partnerships|Size of Industry"
)

# Newsreaders take turns by story; each story's callers differ from its reader.
READERS=("en-us+m3 40" "en-gb+f4 48" "en-gb+m2 38" "en-us+f2 52")
CALLERS=("en-gb+f3 60" "en-us+m1 35" "en-us+f5 62" "en-gb+m6 45" "en-us+grandpa 55" "en-us+m4 40")

radio_section_rows() {
    local row level rest story
    for row in "${RADIO_LEVELS[@]}"; do
        level=${row%%|*}
        rest=${row#*|}
        while IFS= read -r story; do
            printf '    <sound id="radio%s" url="sounds/radio/%s.mp3" loops="false"/>\n' "$level" "$story"
        done < <(tr '|' '\n' <<<"$rest")
    done
}

# The station's ident and the bed under the voice: a soft chord that breathes,
# a quiet tick of a news desk clock.
radio_bed() { # OUT SECONDS
    local out=$1 len=$2 spec="" i t
    partials "$WORK/i1.wav" 784 "1:0:1.4 2:-10:0.6 3:-18:0.3"
    partials "$WORK/i2.wav" 987.8 "1:0:1.4 2:-10:0.6 3:-18:0.3"
    partials "$WORK/i3.wav" 1174.7 "1:0:1.8 2:-10:0.7 3:-18:0.3"
    gen $FX_RATE "$WORK/pad.wav" synth "$len" sine 293.7 sine mix 349.2 sine mix 440 sine mix 523.3 \
        gain -30 tremolo 0.25 30 fade q 1.5 "$len" 2
    partials "$WORK/tick.wav" 3000 "1:-8:0.02"
    spec="$WORK/i1.wav@0 $WORK/i2.wav@0.14 $WORK/i3.wav@0.28 $WORK/pad.wav@0.5"
    for ((i = 2; i < ${len%.*}; i++)); do
        spec+=" $WORK/tick.wav@$i"
    done
    arrange "$WORK/bed_raw.wav" "$spec"
    fx "$WORK/bed_raw.wav" "$out" gain -n -22
}

# One story: READER and CALLER are "voice pitch"; speed grows with the length.
radio_story() { # NAME OUT INDEX
    local name=$1 out=$2 index=$3
    local reader=${READERS[$((index % ${#READERS[@]}))]}
    local caller=${CALLERS[$(((index * 5 + 1) % ${#CALLERS[@]}))]}
    local words speed line n=0 parts=()
    words=$(grep -v '^#' "$RADIO_DIR/$name.txt" | sed 's/^> //' | wc -w)
    speed=$((150 + (words - 60) * 3 / 4))
    ((speed < 150)) && speed=150
    silence $VOICE_RATE "$WORK/gap.wav" 0.4
    silence $VOICE_RATE "$WORK/lead.wav" 1.3
    parts=("$WORK/lead.wav")
    while IFS= read -r line; do
        [[ -z $line || $line == \#* ]] && continue
        n=$((n + 1))
        if [[ $line == "> "* ]]; then
            espeak-ng -v "${caller% *}" -p "${caller#* }" -s $((speed - 5)) -a 120 -w "$WORK/l$n.raw.wav" "${line#> }"
            fx "$WORK/l$n.raw.wav" "$WORK/l$n.wav" gain -10 rate $VOICE_RATE sinc 450-2800 overdrive 4 8 \
                silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse gain -2
        else
            espeak-ng -v "${reader% *}" -p "${reader#* }" -s "$speed" -a 120 -w "$WORK/l$n.raw.wav" "$line"
            fx "$WORK/l$n.raw.wav" "$WORK/l$n.wav" gain -10 rate $VOICE_RATE highpass 120 equalizer 2500 1q 3 \
                silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
        fi
        parts+=("$WORK/l$n.wav" "$WORK/gap.wav")
    done <"$RADIO_DIR/$name.txt"
    cat_files "$WORK/voice.wav" "${parts[@]}"
    fx "$WORK/voice.wav" "$WORK/voice2.wav" compand 0.005,0.15 -60,-60,-36,-20,0,-6 -3 -30 0.03 rate $FX_RATE gain -n -3
    radio_bed "$WORK/bed.wav" "$(awk -v d="$(soxi -D "$WORK/voice2.wav")" 'BEGIN { printf "%.2f", d + 0.8 }')"
    mix "$WORK/both.wav" "$WORK/voice2.wav" "$WORK/bed.wav"
    # The radio: a narrow band, a little drive, a little room.
    fx "$WORK/both.wav" "$out" sinc 300-3400 overdrive 3 5 sinc -4000 \
        compand 0.003,0.12 6:-60,-60,-30,-16,-12,-10,0,-7 -3 -30 0.02 rate $VOICE_RATE
}

make_radio_story() { # INDEX|NAME
    local index=${1%%|*} name=${1#*|}
    local WORK="$SCRATCH/work/radio_$index"
    rm -rf "$WORK"; mkdir -p "$WORK"
    radio_story "$name" "$WORK/raw.wav" "$index"
    finish "$WORK/raw.wav" "$WORK/out.wav" r-19
    encode "$WORK/out.wav" "$APP/sounds/radio/$name.mp3" voice
    cp "$WORK/_enc.wav" "$SCRATCH/final/radio_$name.wav"
    printf '  %-60s %6ss\n' "$name" "$(soxi -D "$WORK/out.wav" | cut -c1-5)"
}

make_radio() {
    echo "Radio stories:"
    local rows=() i=0 f
    while IFS= read -r f; do
        rows+=("$i|$(basename "$f" .txt)")
        i=$((i + 1))
    done < <(ls "$RADIO_DIR"/*.txt | sort)
    run_rows make_radio_story "${rows[@]}"
}
