#!/usr/bin/env bash
# Checks the layers: core, the command-line tool, the Linux side of the link
# (src/wine) and the Win32 parts (src/windows) include no Qt header; core
# includes nothing but itself; src/wine and src/windows nothing but core and
# themselves; the command-line tool nothing of the platform or user-interface
# layers; the platform layer no Qt Widgets or Qt GUI header and nothing of the
# user interface.
#   check_layers.sh SOURCE_ROOT [QT_INCLUDE_ROOT]
# QT_INCLUDE_ROOT is the directory holding QtWidgets/ and QtGui/; without it
# the platform check is skipped.
set -euo pipefail
root=$1
qt=${2:-}
failures=0

fail() {
  echo "layering: $*" >&2
  failures=$((failures + 1))
}

# Quoted includes of one tree that name a file of another layer's tree (and
# none of the allowed trees).
check_quoted() {
  local dir=$1 forbidden=$2 allowed=$3
  while IFS=: read -r file line text; do
    local header
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$text")
    local found_allowed=0
    for tree in $allowed; do
      [[ -e "$root/$tree/$header" ]] && found_allowed=1
    done
    [[ $found_allowed -eq 1 ]] && continue
    for tree in $forbidden; do
      [[ -e "$root/$tree/$header" ]] && fail "$file:$line includes $tree/$header"
    done
  done < <(grep -rnE '^\s*#\s*include\s+"' "$root/$dir" --include='*.h' --include='*.cpp' || true)
  # The loop's status is that of its last test, not a failure.
  return 0
}

# A tree that has moved away would pass every check unseen.
for dir in src/core src/wine src/windows src/platform src/ui tools/cli; do
  [[ -d "$root/$dir" ]] || fail "$dir is missing"
done

for dir in src/core tools/cli src/wine src/windows; do
  while IFS= read -r hit; do fail "$hit includes Qt"; done < <(
    grep -rnE '^\s*#\s*include\s+<Q' "$root/$dir" --include='*.h' --include='*.cpp' || true)
done
check_quoted src/core "src/wine src/windows src/platform src/ui" "src/core"
check_quoted src/wine "src/windows src/platform src/ui" "src/core src/wine"
check_quoted src/windows "src/wine src/platform src/ui" "src/core src/windows"
check_quoted tools/cli "src/platform src/ui" "src/core src/wine src/windows tools/cli"
check_quoted src/platform "src/ui" "src/core src/wine src/windows src/platform"

if [[ -n "$qt" ]]; then
  while IFS=: read -r file line text; do
    header=$(sed -E 's/.*#include\s*<([^>]+)>.*/\1/' <<<"$text")
    header=${header##*/}
    for module in QtWidgets QtGui; do
      [[ -e "$qt/$module/$header" ]] && fail "$file:$line includes $module/$header"
    done
  done < <(grep -rnE '^\s*#\s*include\s*<Q' "$root/src/platform" --include='*.h' --include='*.cpp' || true)
fi

if [[ $failures -gt 0 ]]; then
  echo "layering: $failures include(s) cross a layer" >&2
  exit 1
fi
echo "layering: core, wine, windows, command-line tool and platform keep to their layers"
