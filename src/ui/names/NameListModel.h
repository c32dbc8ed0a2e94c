#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <span>
#include <string>

namespace tessaly {

// The names of one name list (the 256 chemicals, the 100 poses) as a list
// model that every picker of that list shares: row = number. The model reads
// the list's own entries; Refresh() tells the views which names changed, so
// an open window shows a renamed entry at once and keeps its selection.
//
// A name may be up to 65,535 bytes long. Pickers show at most ShownLength
// characters of it, the rest cut off behind "…", so that the lists open and
// drop down quickly whatever the names hold.
class NameListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int ShownLength = 64;

  // `names` must outlive the model (the name list's own entries).
  explicit NameListModel(std::span<const std::string> names, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Takes the names as they are now and signals every row whose shown text
  // changed. Call it after the list was changed, reset or loaded.
  void Refresh();

  // The shown texts of all rows, as last refreshed.
  const QStringList& ShownNames() const { return shown_; }

  // The text a picker shows for a name: the name itself, or its first
  // ShownLength - 1 characters followed by "…" when it is longer.
  static QString ShownName(const std::string& name);

 private:
  std::span<const std::string> names_;
  QStringList shown_;
};

}  // namespace tessaly
