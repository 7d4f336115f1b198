#!/usr/bin/env bash
# Builds the game and runs the whole test suite: once normally, once with
# AddressSanitizer + UndefinedBehaviorSanitizer. Pass --quick to skip the sanitizer run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

run_suite() {  # dir sanitize
  local dir=$1 san=$2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DGAME_WERROR=$werror -DGAME_SANITIZE=$san -DGAME_BUILD_BENCH=$([ "$san" = ON ] && echo OFF || echo ON) >/dev/null
  cmake --build "$dir" -j "$jobs"
  local envs=(SDL_AUDIODRIVER=dummy)
  if [ "$san" = ON ]; then
    envs+=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
          LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0)
  fi
  if command -v xvfb-run >/dev/null; then
    env "${envs[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
  else
    env "${envs[@]}" ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
  fi
}

run_suite build OFF
if [ "${1:-}" != "--quick" ]; then
  run_suite build-asan ON
fi
