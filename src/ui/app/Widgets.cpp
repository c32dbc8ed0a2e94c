#include "app/Widgets.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tessaly {

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent, const std::function<void()>& command) {
  QPushButton* button = MakeButton(name, caption, parent);
  QObject::connect(button, &QPushButton::clicked, button, command);
  return button;
}

QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, const std::function<void()>& command) {
  QAction* item = menu.addAction(QString::fromLatin1(caption), &menu, command);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  if (name != nullptr) label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return text;
  // Qt wraps a tooltip given as markup at its word breaks once the text is
  // long (a path breaks after "C:" or at a blank), and
  // Qt::convertFromPlainText keeps no style for that: the paragraph itself
  // must say it is not to be wrapped. "pre" also keeps every blank of the
  // text, where markup would run them together.
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace tessaly
