#pragma once
// The language of the editor's texts: English (the program's own texts) or one of the languages
// the program carries a translation for, embedded as :/translations/torvanic_<code>.qm beside Qt's
// own qtbase_<code>.qm (the buttons of message boxes and file dialogs) and torvanic-cli_<code>.qm
// (the connection check's findings and the libraries' messages, kept with the command line's). The desktop's language is
// followed unless the user picked one in Help > Language, which is remembered between runs and
// applies from the next start.

#include "common/Phrase.h"

#include <QString>
#include <QStringList>

#include <vector>

class QDateTime;

namespace Language {

struct TLanguage {
  const char* Code;  // "en", "de", ...
  const char* Name;  // in its own language: "Deutsch"
};

// English first, then the translations.
const std::vector<TLanguage>& Offered();

// The language of the first of the desktop's languages (QLocale::uiLanguages(), best first) that
// the program speaks; English when English comes first or none is spoken.
QString FromDesktop(const QStringList& uiLanguages);

// The user's choice in Help > Language; empty while the desktop's language is followed.
QString Chosen();
void Choose(const QString& code);

// Installs the program's and Qt's translators for `code` in the running application, taking out
// those installed before; "en" (or a code without translation) leaves the English texts.
void Install(const QString& code);

// Phrases (a finding, a library's error message) in the installed language, one after the other;
// the control characters that names and the system's words may carry shown escaped (ShownLines).
QString Said(const TPhrases& phrases);

// A name from outside the program (a file's, a port's) as the window shows it: its control
// characters escaped (ShownText).
QString ShownName(const QString& name);

// The language installed last ("en" before any).
QString Active();

// A date and time as a person reads it: in English as the program always wrote it
// ("2026-12-13 10:15", with `seconds` "2026-12-13 10:15:02"), in a translation in the language's
// own short form ("13.12.26 10:15").
QString DateTimeText(const QDateTime& when, bool seconds = false);

}  // namespace Language
