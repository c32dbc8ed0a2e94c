#include "settings/QtSettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <cerrno>

#include "PlatformText.h"

namespace tessaly {

namespace {

// Keys are used as given: a section or key holding '/' or '\' would
// otherwise name a sub-group, so those are escaped.
QString SettingsName(const std::string& text) {
  QString name = DecodeAnsi(text);
  name.replace(QLatin1Char('%'), QStringLiteral("%25"));
  name.replace(QLatin1Char('/'), QStringLiteral("%2F"));
  name.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
  return name;
}

QString KeyName(const std::string& section, const std::string& key) {
  return SettingsName(section) + QLatin1Char('/') + SettingsName(key);
}

IoError ErrorOf(QSettings::Status status) {
  switch (status) {
    case QSettings::NoError:
      return {};
    case QSettings::AccessError:
      return IoError{EACCES, "The settings store could not be written (access denied)"};
    case QSettings::FormatError:
      return IoError{EIO, "The settings store is damaged"};
  }
  return IoError{EIO, "The settings store could not be written"};
}

// QSettings opens its files as they are: a named pipe in place of one would
// block the program, a device would be read without end. Where the store is
// kept in files, every file it would read must be a regular file (or not be
// there at all).
IoError RefuseSpecialFiles(const QString& application) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  // The registry and property lists: no files of ours to open.
  (void)application;
  return {};
#else
  // The folder QSettings keeps the user's files in, as it would choose it
  // (honouring QSettings::setPath): asked of a store nobody has, whose own
  // file is never there.
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("Tessaly settings location probe"));
  const QString directory = QFileInfo(probe.fileName()).path();
  const QString organisation = QString::fromLatin1(QtSettingsStore::Organisation);
  for (const QString& file : {directory + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
                                  QStringLiteral(".conf"),
                              directory + QLatin1Char('/') + organisation + QStringLiteral(".conf")}) {
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
      return IoError{EINVAL, "The settings file " + PathTextFromQString(file) +
                                 " is not a regular file (a folder, a named pipe or a device)"};
    }
  }
  return {};
#endif
}

}  // namespace

std::string QtSettingsStore::Read(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) {
  return ReadChecked(application, section, key, defaultValue).value;
}

SettingsStore::Checked QtSettingsStore::ReadChecked(const std::string& application, const std::string& section,
                                                    const std::string& key, const std::string& defaultValue) {
  if (IoError refused = RefuseSpecialFiles(DecodeAnsi(application))) return {defaultValue, true, refused};
  QSettings settings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromLatin1(Organisation),
                     DecodeAnsi(application));
  if (settings.status() != QSettings::NoError) return {defaultValue, true, {}};
  const QVariant value = settings.value(KeyName(section, key));
  if (!value.isValid()) return {defaultValue, false, {}};
  return {EncodeAnsi(VariantText(value)), false, {}};
}

IoError QtSettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                               const std::string& value) {
  if (IoError refused = RefuseSpecialFiles(DecodeAnsi(application))) return refused;
  QSettings settings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromLatin1(Organisation),
                     DecodeAnsi(application));
  settings.setValue(KeyName(section, key), DecodeAnsi(value));
  settings.sync();
  return ErrorOf(settings.status());
}

}  // namespace tessaly
