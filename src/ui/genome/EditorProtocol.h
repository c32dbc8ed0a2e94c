#pragma once

#include <functional>
#include <map>
#include <utility>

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
  ~EditorProtocol();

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

  AppContext& context() { return context_; }
  EditorHost& host() { return host_; }

 private:
  AppContext& context_;
  EditorHost& host_;
  std::map<std::pair<int, int>, WindowMaker> makers_;
};

}  // namespace tessaly
