/*
 * Builds, once per process, the table that pairs gene kinds with the makers of their editor
 * windows, and hands its entries to a protocol. Each registration passes through Add, which keeps
 * a pair only if its kind is new and the gene type registry makes the class the window edits. A
 * rejected pair leaves a fault text instead of an entry, so the table can still be used and the
 * faults can be read afterwards.
 */
#include "genome/EditorWindows.h"

#include "app/Formatting.h"
#include "genes/biochemistry/frmEmitter.h"
#include "genes/biochemistry/frmHalfLives.h"
#include "genes/biochemistry/frmInject.h"
#include "genes/biochemistry/frmReaction.h"
#include "genes/biochemistry/frmReceptor.h"
#include "genes/body/frmAppearance.h"
#include "genes/body/frmColour.h"
#include "genes/body/frmColourBleed.h"
#include "genes/body/frmGait.h"
#include "genes/body/frmPose.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/clsInstinct.h"
#include "genes/brain/clsStimulus.h"
#include "genes/brain/frmBrainLobe.h"
#include "genes/brain/frmInstinct.h"
#include "genes/brain/frmStimulus.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/clsSpecies.h"
#include "genome/frmSpecies.h"

namespace tessaly {

namespace {

std::string KindText(int type, int subtype) {
  return "type " + PlainDecimal(type) + ", subtype " + PlainDecimal(subtype);
}

}  // namespace

void EditorWindowTable::Add(int type, int subtype, EditorProtocol::WindowMaker maker,
                            bool (*editsClassOf)(const Gene&)) {
  // The first window registered for a kind stays; a later one is dropped before any gene is made
  // for it.
  if (HasWindow(type, subtype)) {
    faults_.push_back("a second editor window is registered for the kind of " + KindText(type, subtype));
    return;
  }
  // The registry must make genes of the very class the window edits.
  const std::unique_ptr<Gene> made = GeneTypeRegistry::MakeGene(type, subtype);
  // The null test must come first, because editsClassOf takes a reference. It is a dynamic_cast,
  // so a gene of a class derived from the edited one passes too.
  if (!made || !editsClassOf(*made)) {
    faults_.push_back("the gene type registry has no row for the gene class of the editor window of " +
                      KindText(type, subtype));
    return;
  }
  entries_.push_back({type, subtype, std::move(maker)});
}

bool EditorWindowTable::HasWindow(int type, int subtype) const {
  for (const Entry& entry : entries_) {
    if (entry.type == type && entry.subtype == subtype) return true;
  }
  return false;
}

void EditorWindowTable::RegisterInto(EditorProtocol& protocol) const {
  // Each maker is copied, so the table stays whole and can serve another protocol.
  for (const Entry& entry : entries_) protocol.RegisterWindow(entry.type, entry.subtype, entry.maker);
}

const EditorWindowTable& BuiltEditorWindows() {
  // Filled on the first call and constant from then on; the returned reference stays valid until
  // static objects are destroyed.
  static const EditorWindowTable table = [] {
    EditorWindowTable windows;
    windows.Register<frmBrainLobe>();
    windows.Register<frmSpecies>();
    windows.Register<frmStimulus>();
    windows.Register<frmInstinct>();
    windows.Register<frmReceptor>();
    windows.Register<frmEmitter>();
    windows.Register<frmReaction>();
    windows.Register<frmHalfLives>();
    windows.Register<frmInject>();
    windows.Register<frmAppearance>();
    windows.Register<frmPose>();
    windows.Register<frmGait>();
    windows.Register<frmColour>();
    windows.Register<frmColourBleed>();
    return windows;
  }();
  return table;
}

void RegisterBuiltEditorWindows(EditorProtocol& protocol) { BuiltEditorWindows().RegisterInto(protocol); }

}  // namespace tessaly
