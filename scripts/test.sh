#!/usr/bin/env bash
# Builds the game and runs the whole test suite: once normally, once with
# AddressSanitizer + UndefinedBehaviorSanitizer. Pass --quick to skip the sanitizer run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
werror=OFF
flags=()
if [ "${CI:-}" = "true" ]; then
  werror=ON
  # Line tables only: stack traces keep their files and lines, and the build is a quarter
  # cheaper. A developer's own trees keep the full debug information.
  flags+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
fi

run_suite() {  # dir sanitize [cmake options...]
  local dir=$1 san=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DGAME_WERROR=$werror -DGAME_SANITIZE=$san -DGAME_BUILD_BENCH=$([ "$san" = ON ] && echo OFF || echo ON) \
        ${flags[@]+"${flags[@]}"} "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  local envs=(SDL_AUDIODRIVER=dummy)
  if [ "$san" = ON ]; then
    envs+=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
          LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
          # The soak plays fewer frames under the sanitizers (the normal run plays its default).
          GAME_SOAK_FRAMES=${GAME_SOAK_FRAMES:-1000})
  fi
  if command -v xvfb-run >/dev/null; then
    env "${envs[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
  else
    env "${envs[@]}" ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
  fi
}

# The normal tree is the one whose warnings count: no precompiled headers, which make g++ 12
# silence three warnings (cmake/Precompile.cmake).
run_suite build OFF -DGAME_PREBUILT_PACKAGE= -DGAME_PCH=OFF
if [ "${1:-}" != "--quick" ]; then
  # The same sources make the same asset pack: the sanitizer tree uses the one just made (and
  # runs its own generator as a test that it writes that very pack). It builds on precompiled
  # headers, about a third cheaper.
  run_suite build-asan ON -DGAME_PREBUILT_PACKAGE="$PWD/build/package" -DGAME_PCH=ON
fi
