/*
 * Keeps the editor's language. The user's choice is stored under one settings key, and the
 * installed translators live in one function-local static, so each Install takes out the previous
 * ones. Active reports the code the last Install left. Said renders phrases through the installed
 * translations, and DateTimeText formats by the active code.
 */
#include "Language.h"

#include "common/ShownText.h"
#include "settings/SharedSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

constexpr char LanguageKey[] = "Language/Name";

struct TInstalled {
  QString Code = QStringLiteral("en");
  std::unique_ptr<QTranslator> Program, Messages, Qt;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

// True only for an offered code other than English; a code not offered is false.
bool Translated(const QString& code) {
  for (const auto& l : Language::Offered())
    if (code == QLatin1String(l.Code)) return code != QLatin1String("en");
  return false;
}

std::unique_ptr<QTranslator> Loaded(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  // A translator that fails to load or to install gives nullptr, and the unique_ptr deletes it.
  if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) return nullptr;
  return translator;
}

}  // namespace

namespace Language {

const std::vector<TLanguage>& Offered() {
  static const std::vector<TLanguage> languages = {
      {"en", "English"},  {"de", "Deutsch"}, {"fr", "Français"},  {"es", "Español"},
      {"it", "Italiano"}, {"pl", "Polski"},  {"nl", "Nederlands"},
  };
  return languages;
}

QString FromDesktop(const QStringList& uiLanguages) {
  for (const QString& language : uiLanguages) {
    // Keeps the part before the first '-' or '_', lower-cased: "de-AT" and "de_at" both give "de".
    const QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (code == QLatin1String("en") || Translated(code)) return code;
  }
  return QStringLiteral("en");
}

QString Chosen() {
  const QString code = QString::fromStdString(SharedSettings::ReadText(LanguageKey).value_or(""));
  // Nothing stored, or a code no longer offered, counts as no choice.
  return code == QLatin1String("en") || Translated(code) ? code : QString();
}

void Choose(const QString& code) { SharedSettings::WriteText(LanguageKey, code.toStdString()); }

void Install(const QString& code) {
  TInstalled& installed = Installed();
  installed.Program.reset();  // a translator deleted is taken out of the application
  installed.Messages.reset();
  installed.Qt.reset();
  installed.Code = QStringLiteral("en");
  if (!Translated(code)) return;
  installed.Program = Loaded(QStringLiteral(":/translations/torvanic_%1.qm").arg(code));
  // Without the program's own translation nothing else is installed and Code stays "en". The other
  // two may fail alone, which leaves their texts English while Code names the language.
  if (!installed.Program) return;
  installed.Messages = Loaded(QStringLiteral(":/translations/torvanic-cli_%1.qm").arg(code));
  installed.Qt = Loaded(QStringLiteral(":/translations/qtbase_%1.qm").arg(code));
  installed.Code = code;
}

QString Said(const TPhrases& phrases) {
  const std::string text = PhrasesText(phrases, [](const char* source) {
    // The findings' patterns and the libraries' messages are kept in contexts of their own.
    QString pattern = QCoreApplication::translate("Finding", source);
    // When the Finding context returns the source unchanged, the Message context is tried.
    if (pattern == QLatin1String(source)) pattern = QCoreApplication::translate("Message", source);
    return pattern.toStdString();
  });
  // The libraries part a message's lines with carriage returns, which stay.
  std::string shown;
  // The <= bound lets the text after the last '\r', or the whole text, be handled too. "a\rb"
  // becomes ShownLines("a") + "\r" + ShownLines("b").
  for (size_t at = 0, end; at <= text.size(); at = end + 1) {
    end = std::min(text.find('\r', at), text.size());
    shown += ShownLines(std::string_view(text).substr(at, end - at)) + (end < text.size() ? "\r" : "");
  }
  return QString::fromStdString(shown);
}

QString ShownName(const QString& name) { return QString::fromStdString(ShownText(name.toStdString())); }

QString Active() { return Installed().Code; }

QString DateTimeText(const QDateTime& when, bool seconds) {
  if (Active() == QLatin1String("en"))
    return when.toString(seconds ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd HH:mm"));
  const QLocale locale(Active());
  QString time = locale.timeFormat(QLocale::ShortFormat);
  // Each "mm" in the locale's short time format gains ":ss": "HH:mm" becomes "HH:mm:ss".
  if (seconds) time.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
  return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(when.time(), time);
}

}  // namespace Language
