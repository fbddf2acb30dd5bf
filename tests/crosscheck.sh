#!/usr/bin/env bash
# Random dialogues, the same for every build, compared across builds: the
# standard output, the standard error and the exit status of each must be
# those of the first build, byte for byte. A build marked crlf writes its
# standard output with CR LF line ends (Windows text mode); that, and
# nothing else, may differ.
#   tests/crosscheck.sh COUNT SEED 'NAME[:crlf] COMMAND...' ...
# Example, the native build against the 64-bit ARM one under qemu-user:
#   tests/crosscheck.sh 300 2026 'native build/calc/threadlen' \
#       'aarch64 qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/calc/threadlen'
set -euo pipefail
count=$1 seed=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# $RANDOM is seeded: the same dialogues on every run with the same seed. A
# subshell would draw from a fresh seed, so each helper leaves its text in
# $text rather than print it.
RANDOM=$seed
pick() {
    local -n from=$1
    text=${from[RANDOM % ${#from[@]}]}
}
keys=(m M i I '' x 7 $'\e')
plain=(4 6 0.25 0.5 1 2 10 20 0.7 1.25 13 0.086 1.5 64 0.35)
extreme=(0 -0 -4 1e308 -1e308 1.7976931348623157e308 1e-308 5e-324 2.2250738585072014e-308 1e200 1e-200
    1e154 1e-160 1e400 -1e400 1e-400 0.64952 1.2990400000000001 999999999999999.9 123456789012345678901234567890
    3.33914343745e-23 0.1e1 .5 -.5 1e 1e+ 0x10 nan inf -inf abc '' ' ' '   7' $'0.5\r' '1,5' '3/8')
number() {
    # A decimal of up to 17 digits with an exponent anywhere in the range, and beyond.
    local digits=$((RANDOM % 17 + 1)) n='' e=$((RANDOM % 660 - 330))
    for ((d = 0; d < digits; d++)); do n+=$((RANDOM % 10)); done
    [ $((RANDOM % 4)) -eq 0 ] && n=-$n
    text="${n:0:1}.${n:1}e$e"
}
answer() {
    case $((RANDOM % 4)) in
    0) pick plain ;;
    1) pick extreme ;;
    2) number ;;
    3)
        pick plain
        local first=$text
        pick extreme
        text=$first$text
        ;;
    esac
}
for ((i = 0; i < count; i++)); do
    pick keys
    key=$text
    case $((RANDOM % 5)) in
    0) printf '%s\n\n' "$key" ;; # defaults
    1)
        answer
        printf '%s%s\n0\n' "$key" "$text" # a zero pitch or tpi
        ;;
    *)
        answer
        first=$text
        answer
        printf '%s%s\n%s\n' "$key" "$first" "$text"
        ;;
    esac >"$work/$i.in"
done

run_one() { # name crlf i command... : one dialogue's outcome into $work/name.i.*
    local name=$1 crlf=$2 i=$3 status=0
    shift 3
    "$@" <"$work/$i.in" >"$work/$name.$i.out" 2>"$work/$name.$i.err" || status=$?
    echo $status >"$work/$name.$i.status"
    if [ "$crlf" = crlf ]; then
        # Back to LF, where every LF must have had its CR.
        if perl -0777 -ne 'exit(/(?<!\r)\n/ ? 0 : 1)' "$work/$name.$i.out"; then
            echo "$name: a line end without CR in dialogue $i" >"$work/$name.$i.status"
        fi
        perl -0777 -pi -e 's/\r\n/\n/g' "$work/$name.$i.out"
    fi
}

run() { # name crlf command... : each dialogue's outcome into $work/name.*
    local name=$1 crlf=$2
    shift 2
    for ((i = 0; i < count; i++)); do run_one "$name" "$crlf" "$i" "$@"; done
}

same() { # first name i : whether the two builds' outcomes of dialogue i are alike
    local part
    for part in out err status; do
        cmp -s "$work/$1.$3.$part" "$work/$2.$3.$part" || return 1
    done
}

builds=()
declare -A commands crlfs
for build in "$@"; do
    read -r -a words <<<"$build"
    name=${words[0]%%:*} crlf=
    [ "${words[0]}" != "$name" ] && crlf=${words[0]#*:}
    run "$name" "${crlf:-lf}" "${words[@]:1}"
    builds+=("$name")
    commands[$name]="${words[*]:1}"
    crlfs[$name]=${crlf:-lf}
done

first=${builds[0]} differences=0
echo "crosscheck: exit statuses of $first: $(cat "$work/$first".*.status | sort -n | uniq -c | awk '{ printf "%s%s x %s", (NR > 1 ? ", " : ""), $1, $2 }')"
for name in "${builds[@]:1}"; do
    differ=0
    for ((i = 0; i < count; i++)); do
        same "$first" "$name" "$i" && continue
        # An emulator now and then fails to start a program (wine: status 1,
        # no byte on either stream): a dialogue that differs is run once
        # more, and counts only where it differs again; each retry is told.
        read -r -a again <<<"${commands[$name]}"
        run_one "$name" "${crlfs[$name]}" "$i" "${again[@]}"
        if same "$first" "$name" "$i"; then
            echo "dialogue $i: $name differed once, and was the same when run again"
            continue
        fi
        for part in out err status; do
            if ! cmp -s "$work/$first.$i.$part" "$work/$name.$i.$part"; then
                if [ $differ -lt 5 ]; then
                    echo "dialogue $i ($(od -An -c "$work/$i.in" | tr -s ' ' | tr -d '\n')): $part of $name differs from $first:"
                    for build in "$first" "$name"; do
                        echo "  $build: status $(cat "$work/$build.$i.status"), $(wc -c <"$work/$build.$i.out") bytes out," \
                            "standard error: $(od -An -c "$work/$build.$i.err" | tr -s ' ' | tr -d '\n' | cut -c1-200)"
                    done
                    diff <(od -An -c "$work/$first.$i.$part") <(od -An -c "$work/$name.$i.$part") | head -6 || true
                fi
                differ=$((differ + 1))
                break
            fi
        done
    done
    echo "crosscheck: $count dialogues, $first against $name: $((count - differ)) the same, $differ different"
    differences=$((differences + differ))
done
[ $differences -eq 0 ]
