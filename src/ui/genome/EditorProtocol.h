#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {

class AppContext;
class EditorHost;
class Gene;
class GeneEditWindow;

// Opens, counts, places and closes the gene editor windows (one per gene,
// any number at once) and runs the gene notes window.
class EditorProtocol {
 public:
  // Makes the editor window of one gene kind.
  using WindowMaker = std::function<GeneEditWindow*(AppContext&, EditorProtocol&)>;

  EditorProtocol(AppContext& context, EditorHost& host);
  // Closes (without taking their values) and deletes any window still open.
  ~EditorProtocol();
  EditorProtocol(const EditorProtocol&) = delete;
  EditorProtocol& operator=(const EditorProtocol&) = delete;

  // Registers the editor window of a (type, subtype) pair. Kinds without one
  // say so in a message when opened.
  void RegisterWindow(int type, int subtype, WindowMaker maker);
  bool HasWindow(int type, int subtype) const;

  // The gene protocol's window half.
  void OpenView(Gene& gene);
  void CloseView(Gene& gene);
  // "Close all Gene Windows": CloseView of every open gene, in slot order.
  void CloseAllGeneWindows();

  // The gene notes window for the gene's key.
  void EditGeneNotes(Gene& gene);

  // The gene's open editor window, or nullptr.
  static GeneEditWindow* WindowOf(const Gene& gene);

  // "(ID # <slot>) <caption> (<description>)".
  std::string EditorCaption(const Gene& gene) const;
  // The message for a kind that has no editor window.
  static std::string NoEditorText(const char* displayName);

  AppContext& context() { return context_; }
  EditorHost& host() { return host_; }

 private:
  AppContext& context_;
  EditorHost& host_;
  std::map<std::pair<int, int>, WindowMaker> makers_;
  // Every window made, for the destructor; closed ones are deleted later.
  std::vector<QPointer<GeneEditWindow>> windows_;
};

}  // namespace tessaly
