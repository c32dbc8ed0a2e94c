#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tessaly {

class AppContext;
class EditorHost;
class Gene;
class GeneEditWindow;
class GenomeDocument;

// Opens, counts, places and closes the gene editor windows (one per gene,
// any number at once), keeps the bookkeeping of each gene's window (its
// View, whether it IsOpen, whether closing it WriteChanges) and runs the
// gene notes window. A window never changes its gene itself: what it holds
// reaches the gene through the document, as one step of the history, when
// the window closes with "&Close" or its values are taken before the genome
// is written.
class EditorProtocol : public QObject {
  Q_OBJECT

 public:
  // Makes the editor window of one gene kind.
  using WindowMaker = std::function<GeneEditWindow*(AppContext&, EditorProtocol&)>;

  EditorProtocol(AppContext& context, EditorHost& host);
  // Closes (without taking their values) and deletes any window still open.
  ~EditorProtocol() override;
  EditorProtocol(const EditorProtocol&) = delete;
  EditorProtocol& operator=(const EditorProtocol&) = delete;

  // Registers the editor window of a (type, subtype) pair. Kinds without one
  // say so in a message when opened.
  void RegisterWindow(int type, int subtype, WindowMaker maker);
  bool HasWindow(int type, int subtype) const;

  // The gene protocol's window half.
  void OpenView(const Gene& gene);
  void CloseView(const Gene& gene);
  // "Close all Gene Windows": CloseView of every open gene in slots 0 to
  // GeneCount - 1, in slot order. Windows of deleted genes stay open; they go
  // when the history forgets their genes.
  void CloseAllGeneWindows();
  // Hands the values of every open window to the document (one step per
  // window whose values differ from its gene's), in slot order.
  void CommitOpenWindows();
  // Whether an open window holds values its gene lacks: what
  // CommitOpenWindows would store. Nothing is taken.
  bool HasUncommittedValues() const;
  // The values the gene's open window holds, when they differ from the
  // gene's; nullptr otherwise. Nothing is taken.
  std::unique_ptr<Gene> UncommittedValues(const Gene& gene) const;

  // The gene's open editor window, or nullptr.
  GeneEditWindow* View(const Gene& gene) const;
  bool IsOpen(const Gene& gene) const { return View(gene) != nullptr; }
  // Whether closing the gene's window takes its values ("C&ancel" clears it).
  bool WriteChanges(const Gene& gene) const;
  void SetWriteChanges(const Gene& gene, bool write);
  // The same as View, under the name the windows' tests know.
  GeneEditWindow* WindowOf(const Gene& gene) const { return View(gene); }

  // The gene notes window for the gene's key.
  void EditGeneNotes(const Gene& gene);

  // Stores values into the gene at once, as one step of the history (the
  // rule buttons of a window do this while the window stays open).
  void StoreNow(const Gene& gene, const std::function<void(Gene&)>& change);

  // "(ID # <slot>) <caption> (<description>)".
  std::string EditorCaption(const Gene& gene) const;
  // The message for a kind that has no editor window.
  static std::string NoEditorText(const char* displayName);

  // The number of open editor windows.
  int OpenWindowCount() const { return openWindowCount_; }
  AppContext& context() { return context_; }
  EditorHost& host() { return host_; }
  GenomeDocument& document();

 signals:
  // The number of open editor windows changed.
  void openWindowCountChanged(int count);
  // A gene's editor window closed (its list row is rewritten).
  void windowClosed(const tessaly::Gene* gene);

 private:
  struct Session {
    QPointer<GeneEditWindow> view;
    bool writeChanges = false;
  };
  // The window's values into the gene, through the document.
  void Commit(const Gene& gene, GeneEditWindow& window);
  // The gene is gone: its window closes without taking values or touching
  // the gene list.
  void DiscardView(const Gene* gene);
  void Uncount();
  void RefreshFromGene(const Gene* gene);
  // The open windows, those of genes in slots first, in slot order.
  std::vector<const Gene*> OpenGenes() const;
  // The gene's values with the window's controls taken over them.
  static std::unique_ptr<Gene> ValuesOf(const Gene& gene, const GeneEditWindow& window);

  AppContext& context_;
  EditorHost& host_;
  std::map<std::pair<int, int>, WindowMaker> makers_;
  std::unordered_map<const Gene*, Session> sessions_;
  // Every window made, for the destructor; closed ones are deleted later.
  std::vector<QPointer<GeneEditWindow>> windows_;
  int openWindowCount_ = 0;
};

}  // namespace tessaly
