#!/usr/bin/env bash
# The asset generator against misbehaving sound programs, put first on its PATH:
#  - sox that fails, and sox that exits 0 but writes nothing: the run fails naming the file, and
#    the pack folder keeps what it held (no half-written file, no staging folder left);
#  - espeak-ng that now and then speaks a line with other samples: the pack's voices are still
#    the very bytes of the reference pack.
# usage: generator_programs.sh ASSETGEN SOURCE_DIR REFERENCE_PACK WORK_DIR
set -u
gen=$1 source=$2 reference=$3 work=$4
rm -rf "$work" && mkdir -p "$work/bin"
real_espeak=$(command -v espeak-ng) || { echo "no espeak-ng"; exit 1; }
real_sox=$(command -v sox) || { echo "no sox"; exit 1; }
fails=0
check() {  # description, condition result
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAILED: $1"; fails=$((fails + 1)); fi
}

# A pack folder as a finished earlier run leaves it.
old_pack() {
  rm -rf "$work/pack" "$work/pack.partial"
  mkdir -p "$work/pack/sound"
  echo "written by assetgen" > "$work/pack/.assetgen"
  echo "old take" > "$work/pack/sound/fx_click.ogg"
}

run_with_sox() {  # name, body of the fake sox
  rm -rf "$work/bin" && mkdir -p "$work/bin"
  printf '#!/bin/sh\n%s\n' "$2" > "$work/bin/sox"
  chmod +x "$work/bin/sox"
  old_pack
  PATH="$work/bin:$PATH" "$gen" --out "$work/pack" --source "$source" > "$work/$1.out" 2> "$work/$1.err"
  local rc=$?
  check "$1: the run fails" "$([ $rc -ne 0 ]; echo $?)"
  check "$1: the message names a sound file" "$(grep -q 'sound/.*\.ogg' "$work/$1.err"; echo $?)"
  check "$1: the pack keeps what it held" "$([ "$(cat "$work/pack/sound/fx_click.ogg" 2>/dev/null)" = "old take" ]; echo $?)"
  check "$1: no staging folder is left" "$([ ! -e "$work/pack.partial" ]; echo $?)"
}

run_with_sox "sox fails" 'exit 3'
run_with_sox "sox writes nothing" 'for a; do case "$a" in *.ogg) : > "$a";; esac; done; exit 0'
check "an empty output is reported as such" "$(grep -q 'sox wrote nothing for' "$work/sox writes nothing.err"; echo $?)"

# espeak-ng whose first take of every line is another one (a lower pitch); later takes are true.
rm -rf "$work/bin" && mkdir -p "$work/bin" "$work/takes"
cat > "$work/bin/espeak-ng" <<SCRIPT
#!/bin/sh
wav=""; prev=""; key=""
for a; do [ "\$prev" = "-w" ] && wav=\$a || key="\$key|\$a"; prev=\$a; done
id=\$(printf '%s' "\$key" | md5sum | cut -c1-32)
if mkdir "$work/takes/\$id" 2>/dev/null; then
  exec "$real_espeak" -v en -p 20 -w "\$wav" "odd take"
fi
exec "$real_espeak" "\$@"
SCRIPT
chmod +x "$work/bin/espeak-ng"
rm -rf "$work/pack" "$work/pack.partial"
PATH="$work/bin:$PATH" "$gen" --out "$work/pack" --source "$source" > "$work/espeak.out" 2> "$work/espeak.err"
check "odd takes: the run succeeds" "$?"
check "odd takes: every voice is the reference pack's" "$(diff -rq "$reference/sound" "$work/pack/sound" >&2; echo $?)"
check "odd takes: the vote is logged" "$(grep -q 'different takes of' "$work/espeak.err"; echo $?)"

[ "$fails" -eq 0 ] && rm -rf "$work"
echo "$fails failed"
exit $(( fails > 0 ))
