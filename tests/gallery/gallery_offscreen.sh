#!/usr/bin/env bash
# Runs the gallery driver on the offscreen platform: every window it expects
# must open and draw something, no message box may come up, and the pictures
# carry the names the gallery promises.
#
# usage: gallery_offscreen.sh TESSALY-GALLERY
set -euo pipefail

driver=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

QT_QPA_PLATFORM=offscreen "$driver" --timeout 240 "$out"

expected=(main-1-cover main-2-genotype main-3-gene-editor main-4-biochemistry main-5-poses main-6-export
          editor-frmSpecies options notes readme
          editor-frmAppearance editor-frmPose editor-frmGait editor-frmColour editor-frmColourBleed chromosome-map)
expected+=(editor-frmReceptor editor-frmEmitter editor-frmReaction editor-frmHalfLives editor-frmInject)
for name in "${expected[@]}"; do
  if [[ ! -s "$out/$name.png" ]]; then
    echo "FAIL: no $name.png; the gallery wrote:"
    ls "$out"
    exit 1
  fi
done
