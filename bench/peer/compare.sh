#!/usr/bin/env bash
# Hexpop beside Frozen Bubble, the best-known open bubble shooter, measured
# from outside under Xvfb, in interleaved rounds: the time from exec to the
# first full picture, the CPU used idle and while aiming, and the resident
# memory. Prints one table of medians with the ratio of each figure and the
# machine's load. Frozen Bubble comes from Debian's package (installed here
# when missing); it is only run, never read.
#
#   bench/peer/compare.sh [ROUNDS]          (default 3)
#
# Environment: HEXPOP (the binary; default build/release/hexpop),
# HEXPOP_DISPLAY / PEER_DISPLAY (default :105 / :115; started when not
# running), PHASE_SECONDS (seconds of each CPU measurement; default 20),
# PEER=0 (measure Hexpop alone, for a quick look while working).
set -euo pipefail
cd "$(dirname "$0")/../.."

rounds=${1:-3}
hexpop=${HEXPOP:-build/release/hexpop}
hexpop_display=${HEXPOP_DISPLAY:-:105}
peer_display=${PEER_DISPLAY:-:115}
phase=${PHASE_SECONDS:-20}
with_peer=${PEER:-1}
peer=/usr/games/frozen-bubble

[ -x "$hexpop" ] || { echo "no $hexpop: build the release tree first (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }

# --- what the comparison needs ---
need=()
[ "$with_peer" = 0 ] || [ -x "$peer" ] || need+=(frozen-bubble)
command -v Xvfb > /dev/null || need+=(xvfb)
command -v cc > /dev/null || need+=(gcc)
[ -f /usr/include/X11/extensions/XTest.h ] || need+=(libxtst-dev)
[ -f /usr/include/X11/Xlib.h ] || need+=(libx11-dev)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "installing ${need[*]}" >&2
    $sudo apt-get install -y -q "${need[@]}" > /dev/null
fi

work=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2> /dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

probe=$work/peerprobe
cc -O2 -o "$probe" bench/peer/peerprobe.c -lX11 -lXtst

ensure_display() {
    if ! DISPLAY=$1 "$probe" window > /dev/null 2>&1 && ! [ -e "/tmp/.X11-unix/X${1#:}" ]; then
        Xvfb "$1" -screen 0 1280x1024x24 -br -nolisten tcp > /dev/null 2>&1 &
        started+=($!)
        sleep 1
    fi
}
ensure_display "$hexpop_display"
[ "$with_peer" = 0 ] || ensure_display "$peer_display"

ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks (the name in /proc/PID/stat may hold spaces).
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
# Percent of one core used by PID over SECONDS.
cpu_percent() {
    local a b
    a=$(cpu_ticks "$1")
    sleep "$2"
    b=$(cpu_ticks "$1")
    awk -v d=$((b - a)) -v t="$ticks" -v s="$2" 'BEGIN { printf "%.1f", 100 * d / t / s }'
}
rss_mb() { awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
# Starts a program on a display; sets $pid and $first_ms.
launch() {
    local display=$1
    shift
    local out
    out=$(DISPLAY=$display SDL_AUDIODRIVER=dummy "$probe" launch 30000 -- "$@")
    pid=$(awk '/^pid/ { print $2 }' <<< "$out")
    first_ms=$(awk '/^first_picture_ms/ { print $2 }' <<< "$out")
}
# Stops a program and waits (up to 5 s) until it is gone: a game saves as it
# quits, and its data folder is emptied only after that.
stop() {
    kill "$1" 2> /dev/null || true
    for _ in $(seq 50); do
        [ -e "/proc/$1" ] || break
        sleep 0.1
    done
    wait "$1" 2> /dev/null || true
}
record() { echo "$1 $2" >> "$work/figures"; }

run_hexpop() {
    local data=$work/hexpop-data
    rm -rf "$data" && mkdir -p "$data"
    # A later launch at level 2: the home screen after the loading bar. Level
    # 1 shows the tutorial hand moving until the player aims, which is not idle.
    echo '{"string":{"firstGame":"firstGame"},"int":{"hightScore":2},"float":{}}' > "$data/prefs.json"
    launch "$hexpop_display" "$hexpop" --data-dir "$data"
    record hexpop.first "$first_ms"
    sleep 6  # the loading bar
    record hexpop.home "$(cpu_percent "$pid" "$phase")"
    DISPLAY=$hexpop_display "$probe" tap Return  # the home screen's start
    sleep 4  # the level's intro
    record hexpop.idle "$(cpu_percent "$pid" "$phase")"
    record hexpop.rss "$(rss_mb "$pid")"
    local x y w h
    read -r x y w h < <(DISPLAY=$hexpop_display "$probe" window)
    # Aim: hold inside the aim band and sweep across the board.
    DISPLAY=$hexpop_display "$probe" drag $((phase + 2)) $((x + w * 2 / 10)) $((y + h * 5 / 10)) \
        $((x + w * 8 / 10)) $((y + h * 4 / 10)) &
    local drag=$!
    sleep 1
    record hexpop.aim "$(cpu_percent "$pid" "$phase")"
    wait "$drag" || true
    record hexpop.rss_after "$(rss_mb "$pid")"
    stop "$pid"

    # The first launch: the consent window over the loading screen.
    rm -rf "$data" && mkdir -p "$data"
    launch "$hexpop_display" "$hexpop" --data-dir "$data"
    sleep 4
    record hexpop.consent "$(cpu_percent "$pid" "$phase")"
    stop "$pid"
}

run_peer() {
    launch "$peer_display" "$peer" --no-fullscreen
    record peer.first "$first_ms"
    sleep 3
    record peer.menu "$(cpu_percent "$pid" "$phase")"
    stop "$pid"
    launch "$peer_display" "$peer" --no-fullscreen --level 1 --no-time-limit
    sleep 4
    record peer.idle "$(cpu_percent "$pid" "$phase")"
    record peer.rss "$(rss_mb "$pid")"
    # Its launcher turns with the arrow keys: keep it turning.
    DISPLAY=$peer_display "$probe" keys $((phase + 2)) Left Right &
    local keys=$!
    sleep 1
    record peer.aim "$(cpu_percent "$pid" "$phase")"
    wait "$keys" || true
    stop "$pid"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for ((r = 1; r <= rounds; ++r)); do
    echo "round $r of $rounds" >&2
    run_hexpop
    [ "$with_peer" = 0 ] || run_peer
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

median() { awk -v k="$1" '$1 == k { print $2 }' "$work/figures" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2); else print "-" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.2f", a / b; else print "-" }'; }
row() { printf "| %s | %s | %s | %s |\n" "$1" "$2" "$3" "$(ratio "$2" "$3")"; }

echo
echo "Hexpop ($hexpop, 450 x 800 window, 60 fps) beside Frozen Bubble $(dpkg-query -W -f '${Version}' frozen-bubble 2> /dev/null || echo '?') (640 x 480, 50 fps), Xvfb, $rounds interleaved rounds, medians; CPU in % of one core over ${phase} s"
echo "machine: $(nproc) cores, load average $load_before before, $load_after after"
echo
echo "| figure | Hexpop | Frozen Bubble | ratio |"
echo "|---|---|---|---|"
row "exec → first full picture (ms; Frozen Bubble: its menu)" "$(median hexpop.first)" "$(median peer.first)"
row "CPU idle in a level (Hexpop: level 2)" "$(median hexpop.idle)" "$(median peer.idle)"
row "CPU idle on a screen (Hexpop: consent window; Frozen Bubble: menu)" "$(median hexpop.consent)" "$(median peer.menu)"
row "CPU idle on the home screen (Frozen Bubble: menu)" "$(median hexpop.home)" "$(median peer.menu)"
row "CPU aiming" "$(median hexpop.aim)" "$(median peer.aim)"
row "resident memory (MB, in a level)" "$(median hexpop.rss)" "$(median peer.rss)"
row "resident memory (MB, after aiming)" "$(median hexpop.rss_after)" "$(median peer.rss)"
