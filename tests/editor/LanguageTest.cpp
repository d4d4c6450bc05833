// The window in every language: no text wider than its place, the fixed window sizes kept, Qt's own
// texts translated with the program's, and English (the program's own texts) whenever the desktop
// speaks no language the program carries.
#include "FakeDialogs.h"
#include "controller/ConnectionCheck.h"
#include "editor/Language.h"
#include "editor/Main.h"
#include "editor/dialogs/About.h"
#include "editor/dialogs/ConnectionCheckWnd.h"
#include "editor/dialogs/HistoryWnd.h"
#include "editor/dialogs/InfoWnd.h"
#include "editor/dialogs/ProgressWnd.h"
#include "editor/dialogs/ShapeDlg.h"
#include "editor/dialogs/TableWnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString Shown(QString text) { return text.remove(QLatin1Char('&')); }

int Widest(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// "Label2 'Versione 2.0' needs 80 pixels, has 70" for each text wider than its widget.
QStringList CutTexts(const QWidget& window) {
  QStringList cut;
  const auto check = [&](const QWidget* w, const QString& text, int room) {
    const int needed = Widest(w->fontMetrics(), Shown(text));
    if (w->isVisibleTo(&window) && needed > room)
      cut << QStringLiteral("%1 '%2' needs %3 pixels, has %4").arg(w->objectName(), text).arg(needed).arg(room);
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->wordWrap() || !label->pixmap().isNull()) continue;
    check(label, label->text(), label->contentsRect().width());
    // A label sized to its text must not run into the control beside it.
    const int textWidth = Widest(label->fontMetrics(), Shown(label->text()));
    const QRect text(label->pos() + label->contentsRect().topLeft(), QSize(textWidth, label->contentsRect().height()));
    for (const QObject* o : label->parent()->children()) {
      const auto* sibling = qobject_cast<const QWidget*>(o);
      if (sibling && sibling != label && sibling->isVisibleTo(&window) && !(label->alignment() & Qt::AlignHCenter) &&
          sibling->geometry().intersects(text))
        cut << QStringLiteral("%1 '%2' runs into %3").arg(label->objectName(), label->text(), sibling->objectName());
    }
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    int room = button->contentsRect().width();
    if (!button->icon().isNull() && !button->text().isEmpty()) room -= button->iconSize().width();
    if (qobject_cast<const QPushButton*>(button)) room -= 6;  // the frame and the text's margin
    if (button->inherits("QCheckBox") || button->inherits("QRadioButton")) room -= 20;  // the box
    if (!button->inherits("QToolButton")) check(button, button->text(), room);
  }
  for (const QGroupBox* box : window.findChildren<QGroupBox*>()) check(box, box->title(), box->width() - 8);
  return cut;
}

// Every text a person reads on the window: menus, actions with their hints, widgets' texts and
// accessible names.
QStringList Texts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QAction* a : window.findChildren<QAction*>()) texts << a->text() << a->toolTip() << a->statusTip();
  for (const QMenu* m : window.findChildren<QMenu*>()) texts << m->title();
  for (const QLabel* l : window.findChildren<QLabel*>()) texts << l->text();
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) texts << b->text();
  for (const QGroupBox* g : window.findChildren<QGroupBox*>()) texts << g->title();
  for (const QWidget* w : window.findChildren<QWidget*>()) texts << w->accessibleName();
  return texts;
}

class LanguageTest : public ::testing::TestWithParam<const char*> {
 protected:
  ~LanguageTest() override { Language::Install(QStringLiteral("en")); }
  TFakeDialogs Dialogs;
};

std::unique_ptr<TMainForm> ShownForm(TDialogs& dialogs) {
  auto form = std::make_unique<TMainForm>(dialogs, [] { return std::vector<std::string>{}; });
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  return form;
}

TEST_P(LanguageTest, EveryWindowHoldsItsTextsAndKeepsItsSize) {
  const QSize english = ShownForm(Dialogs)->size();
  Language::Install(QString::fromLatin1(GetParam()));
  ASSERT_EQ(Language::Active(), QString::fromLatin1(GetParam()));
  auto form = ShownForm(Dialogs);
  EXPECT_EQ(form->size(), english);
  EXPECT_LE(form->menuBar()->sizeHint().width(), form->width());
  EXPECT_EQ(CutTexts(*form).join(u'\n').toStdString(), "");

  form->findChild<QAction*>(QStringLiteral("ShowTable"))->trigger();
  TAboutBox about(form.get());
  TInfoDlg info(form.get());
  TShapeDlg shape(form.get());
  TConnectionCheckW check(form.get());
  check.OfferSearch([] {});
  History::TEntry entry;
  entry.Time = {2026, 12, 13, 10, 15, 2};
  THistoryW history(form.get(), QStringLiteral("/tmp"), {entry});
  THistoryW emptyHistory(form.get(), QStringLiteral("/tmp"), {});
  TProgressW progress(form.get());
  const QSize aboutSize = about.size(), progressSize = progress.size();
  for (QWidget* w : std::initializer_list<QWidget*>{&about, &info, &shape, &check, &history, &emptyHistory,
                                                    form->findChild<TTableWnd*>()}) {
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(CutTexts(*w).join(u'\n').toStdString(), "") << w->objectName().toStdString();
    w->hide();
  }
  EXPECT_EQ(about.size(), aboutSize);
  // The progress window with each of its messages.
  progress.show();
  for (const char* message : {"Reading profile", "Writing profile", "Write fail", "Readback fail",
                              "Reading the ESC's profile for the backup"}) {
    progress.SetProgressMessage(QCoreApplication::translate("Transfer", message));
    EXPECT_EQ(CutTexts(progress).join(u'\n').toStdString(), "") << message;
  }
  EXPECT_EQ(progress.size(), progressSize);
}

// Each translation is embedded whole: every text of the main window changes but for the few that
// read the same in the language (names, "ESC", "X"), and Qt's own buttons are translated too.
TEST_P(LanguageTest, TranslatesTheWindowAndQtsOwnTexts) {
  const QStringList english = Texts(*ShownForm(Dialogs));
  Language::Install(QString::fromLatin1(GetParam()));
  const QStringList translated = Texts(*ShownForm(Dialogs));
  ASSERT_EQ(translated.size(), english.size());
  int same = 0, texts = 0;
  for (qsizetype i = 0; i < english.size(); ++i) {
    if (english[i].size() < 4) continue;
    ++texts;
    same += translated[i] == english[i];
  }
  EXPECT_LT(same * 5, texts) << same << " of " << texts << " texts left in English";
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// What the libraries say (a file that cannot be opened) and the connection check's findings come in
// the language too, the file's and the port's names put into the translated sentence.
TEST_P(LanguageTest, MessagesAndFindingsTranslated) {
  Language::Install(QString::fromLatin1(GetParam()));
  auto form = ShownForm(Dialogs);
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("folder.spp"));  // a folder is no file to read
  ASSERT_TRUE(QDir().mkpath(folder));
  Dialogs.FileAnswers.push_back(folder);
  form->findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();
  ASSERT_EQ(Dialogs.Errors.size(), 1);
  const QString pattern = QCoreApplication::translate("Message", "Cannot read file \"%1\": %2");
  EXPECT_NE(pattern, QStringLiteral("Cannot read file \"%1\": %2"));
  EXPECT_TRUE(Dialogs.Errors[0].startsWith(pattern.left(pattern.indexOf(QStringLiteral("%1")))))
      << Dialogs.Errors[0].toStdString();
  EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("folder.spp")));

  const TFinding silent = CheckReply("COM7", {0, 0, 0}, 0, false, TCheckInput{});
  TConnectionCheckW check(form.get());
  check.SetFindings({silent});
  const QString shown = check.findChild<QPlainTextEdit*>()->toPlainText();
  EXPECT_NE(shown.toStdString(), silent.Text);
  EXPECT_TRUE(shown.contains(QStringLiteral("COM7"))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::Values("de", "fr", "es", "it", "pl", "nl"));

// English stays exactly the program's own texts: after a translation was installed and taken out
// again, every text is what it was before any.
TEST(LanguageEnglishTest, EnglishIsTheSourceTextsAgain) {
  TFakeDialogs dialogs;
  const QStringList before = Texts(*ShownForm(dialogs));
  Language::Install(QStringLiteral("de"));
  Language::Install(QStringLiteral("en"));
  EXPECT_EQ(Language::Active(), QStringLiteral("en"));
  EXPECT_EQ(Texts(*ShownForm(dialogs)), before);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Help > Language keeps the choice for the next start and says when it applies.
TEST(LanguageEnglishTest, TheChoiceInTheHelpMenuIsRemembered) {
  TFakeDialogs dialogs;
  auto form = ShownForm(dialogs);
  for (const char* code : {"fr", "en"}) {
    auto* item = form->findChild<QAction*>(QStringLiteral("Language_") + QLatin1String(code));
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_EQ(Language::Chosen(), QLatin1String(code));
    EXPECT_TRUE(item->isChecked());
  }
  EXPECT_EQ(dialogs.Informations.size(), 2);
  EXPECT_EQ(Language::Active(), QStringLiteral("en"));  // nothing changes before the next start
  Language::Choose({});
}

TEST(LanguageEnglishTest, FollowsTheFirstDesktopLanguageTheProgramSpeaks) {
  const struct {
    QStringList Desktop;
    const char* Language;
  } cases[] = {
      {QLocale::c().uiLanguages(), "en"},  // LANG=C
      {{}, "en"},
      {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, "en"},
      {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, "de"},
      {{QStringLiteral("pt-BR"), QStringLiteral("nl_BE"), QStringLiteral("fr")}, "nl"},
      {{QStringLiteral("ja-JP")}, "en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Language::FromDesktop(c.Desktop), QString::fromLatin1(c.Language)) << c.Desktop.join(u',').toStdString();
}

TEST(LanguageEnglishTest, DatesFollowTheLanguage) {
  const QDateTime when(QDate(2026, 12, 13), QTime(10, 15, 2));
  EXPECT_EQ(Language::DateTimeText(when, true), QStringLiteral("2026-12-13 10:15:02"));
  Language::Install(QStringLiteral("de"));
  const QString german = Language::DateTimeText(when, true);
  Language::Install(QStringLiteral("en"));
  EXPECT_TRUE(german.startsWith(QStringLiteral("13.12.")) && german.endsWith(QStringLiteral("10:15:02")))
      << german.toStdString();
}

}  // namespace
