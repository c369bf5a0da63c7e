#!/usr/bin/env bash
# Checks the layout of every C++ file of src/, tests/ and tools/ with clang-format (a few seconds; part of ./test.sh).
# With --tidy it then runs clang-tidy over every source of the debug build, as .clang-tidy says (tens of minutes;
# needs the clang-tidy package; JOBS sets how many run at once, and further arguments narrow the run to the sources
# whose paths match them). Prints each finding and exits non-zero when there is any.
set -euo pipefail
cd "$(dirname "$0")/../.."
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
[ "${1:-}" = --tidy ] || exit 0
shift
# The debug build's settings in a folder of their own without precompiled headers: clang cannot read the ones GCC
# writes, and it does not know GCC's own warning options.
cmake --preset debug -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
# clang 14 cannot compile the range views of GCC 12's standard library; the one source that instantiates them (the
# test of MyLinq::MyWhere) is left to the compiler.
[ $# -gt 0 ] || set -- '^(?!.*/tests/ui/tools/gs_data_utils_test[.]cpp$)'
report=$(mktemp)
trap 'rm -f "$report"' EXIT
run-clang-tidy -p build-tidy -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option "$@" >"$report" 2>&1 || true
if grep -E '(warning|error): ' "$report"; then exit 1; fi
echo "clang-tidy: no findings"
