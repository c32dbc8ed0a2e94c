#!/usr/bin/env bash
# Runs the gallery driver on the offscreen platform: every window it expects
# must open and draw something, no message box may come up, and the
# pictures it writes are exactly the ones listed here, none of them blank.
#
# usage: gallery_offscreen.sh TESSALY-GALLERY
set -euo pipefail

driver=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

QT_QPA_PLATFORM=offscreen "$driver" --timeout 240 "$out"

# The main window's pages, an editor of every gene kind (one picture per tab
# page of the brain lobe's), the dialogs and the other windows.
expected=(main-1-cover main-2-genotype main-3-gene-editor main-4-biochemistry main-5-poses main-6-export
          readme options notes new-gene rule-editor about help busy chromosome-map brain-map link-progress
          gene-filter chemical-used-by compare
          editor-frmSpecies editor-frmStimulus editor-frmInstinct
          editor-frmBrainLobe-1-general editor-frmBrainLobe-2-cell-body editor-frmBrainLobe-3-d0-growth
          editor-frmBrainLobe-4-d0-dynamics editor-frmBrainLobe-5-d1-growth editor-frmBrainLobe-6-d1-dynamics
          editor-frmReceptor editor-frmEmitter editor-frmReaction editor-frmHalfLives editor-frmInject
          editor-frmAppearance editor-frmPose editor-frmGait editor-frmColour editor-frmColourBleed)

failed=0
written=$(cd "$out" && ls)
listed=$(printf '%s.png\n' "${expected[@]}" | sort)
if [[ "$(sort <<<"$written")" != "$listed" ]]; then
  echo "FAIL: the gallery's pictures differ from the list (< missing, > not listed):"
  diff <(echo "$listed") <(sort <<<"$written") || true
  failed=1
fi

# Below its title bar a picture of a window that drew nothing is one colour;
# a background and its frame are two at most.
for picture in "$out"/*.png; do
  colours=$(convert "$picture" -crop +0+40 +repage -format '%k' info:)
  if (( colours <= 2 )); then
    echo "FAIL: $(basename "$picture") is blank ($colours colours below its title bar)"
    failed=1
  fi
done
exit "$failed"
