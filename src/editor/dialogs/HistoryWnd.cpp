/*
 * Lists the history entries newest first, at most MaxEntries of them, one row each, with the
 * entry's file path stored in column 0's UserRole data. A TCurvePictures thread at low priority
 * draws the curve pictures. They arrive in batches through Drawn and replace the blank icons in
 * row order. Open, Open as background, Compare and activating a row all accept the window first
 * and then call OnOpen or OnCompare with the current row's path. The destructor stops the drawing
 * thread before the list is destroyed.
 */
#include "dialogs/HistoryWnd.h"

#include "Language.h"
#include "dialogs/CurvePictures.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One size for the blank icon, the list's icon size and the drawn pictures, so a drawn picture
// takes exactly the blank's place.
constexpr QSize PictureSize(48, 24);

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

THistoryW::THistoryW(QWidget* parent, const QString& folder, const std::vector<History::TEntry>& entries)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FFolder(folder) {
  setObjectName(QStringLiteral("HistoryW"));
  setWindowTitle(tr("History"));

  auto* caption = new QLabel(entries.empty() ? tr("The history is empty: no profile was read or written yet.")
                                             : tr("&Profiles read from and written to the ESC, newest first:"),
                             this);
  HistoryList = new QTreeWidget(this);
  HistoryList->setObjectName(QStringLiteral("HistoryList"));
  HistoryList->setAccessibleName(tr("History entries"));
  HistoryList->setHeaderLabels({tr("Date"), tr("Command"), tr("Port"),
                                tr("Adapter")});
  HistoryList->setRootIsDecorated(false);
  HistoryList->setUniformRowHeights(true);
  HistoryList->setIconSize(PictureSize);
  HistoryList->setSelectionMode(QAbstractItemView::SingleSelection);
  caption->setBuddy(HistoryList);
  // The newest as many as the history keeps; their pictures come from a thread of their own, each
  // in place of a blank one as soon as it is drawn.
  const size_t shown = std::min(entries.size(), History::TBounds{}.MaxEntries);
  QPixmap blank(PictureSize);
  blank.fill(Qt::white);
  QStringList files;
  for (size_t i = 0; i < shown; ++i) {
    const History::TEntry& e = entries[i];
    const QString path = QString::fromStdString(e.Path);
    auto* item = new QTreeWidgetItem(HistoryList, {Language::DateTimeText(QDateTime(QDate(e.Time.Year, e.Time.Month, e.Time.Day),
                                                                           QTime(e.Time.Hour, e.Time.Minute, e.Time.Second)),
                                                                 true),
                                                   e.Kind == History::hkRead ? tr("Read") : tr("Write"),
                                                   Language::ShownName(QString::fromStdString(e.Port)),
                                                   Language::ShownName(QString::fromStdString(e.Adapter))});
    item->setIcon(0, blank);
    // Open and Compare read the file from this data, not from the shown texts, which are formatted
    // for display.
    item->setData(0, Qt::UserRole, path);
    files << path;
    item->setToolTip(0, Language::ShownName(QDir::toNativeSeparators(path)));
  }
  HistoryList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Making the newest row current enables the buttons, and Enter opens it.
  if (HistoryList->topLevelItemCount() > 0) HistoryList->setCurrentItem(HistoryList->topLevelItem(0));
  FPictures = std::make_unique<TCurvePictures>(files, PictureSize);
  // Drawn is emitted on the drawing thread, so with this window as context the lambda runs queued
  // on the window's thread. topLevelItem returns null past the last row, which the if skips.
  connect(FPictures.get(), &TCurvePictures::Drawn, this, [this](int first, const QList<QImage>& pictures) {
    // The columns are measured again once a batch, not for each picture (which takes no room of
    // its own: it replaces a blank one of its size).
    HistoryList->header()->setSectionResizeMode(QHeaderView::Fixed);
    for (int i = 0; i < pictures.size(); ++i)
      if (QTreeWidgetItem* item = HistoryList->topLevelItem(first + i))
        item->setIcon(0, QPixmap::fromImage(pictures[i]));
    HistoryList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  });
  // Started only after the connection is made, so no batch is sent before anything is connected to
  // receive it.
  FPictures->start(QThread::LowPriority);

  HistoryFolder = new QLabel(QDir::toNativeSeparators(folder), this);
  HistoryFolder->setObjectName(QStringLiteral("HistoryFolder"));
  HistoryFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

  OpenEntry = Button(this, "OpenEntry", tr("&Open"));
  OpenBackground = Button(this, "OpenBackground", tr("Open as &background"));
  CompareEntry = Button(this, "CompareEntry", tr("&Compare with the open profile"));
  ShowFolder = Button(this, "ShowFolder", tr("&Show in file manager"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(OpenEntry, QDialogButtonBox::ActionRole);
  buttons->addButton(OpenBackground, QDialogButtonBox::ActionRole);
  buttons->addButton(CompareEntry, QDialogButtonBox::ActionRole);
  buttons->addButton(ShowFolder, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(OpenEntry, &QPushButton::clicked, this, [this] { Open(false); });
  connect(OpenBackground, &QPushButton::clicked, this, [this] { Open(true); });
  // The path is read before accept, while the current item is still certain to exist.
  connect(CompareEntry, &QPushButton::clicked, this, [this] {
    const QTreeWidgetItem* item = HistoryList->currentItem();
    if (!item) return;
    const QString file = item->data(0, Qt::UserRole).toString();
    accept();
    if (OnCompare) OnCompare(file);
  });
  // Activation (a double-click or Enter on a row) opens the entry as the profile, not as the
  // background.
  connect(HistoryList, &QTreeWidget::itemActivated, this, [this] { Open(false); });
  connect(HistoryList, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
  connect(ShowFolder, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(FFolder)); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption);
  layout->addWidget(HistoryList);
  layout->addWidget(HistoryFolder);
  layout->addWidget(buttons);
  resize(560, 360);
  UpdateButtons();
}

// Resetting first stops the drawing thread and waits for it, before the list and the other members
// are destroyed.
THistoryW::~THistoryW() { FPictures.reset(); }

void THistoryW::UpdateButtons() {
  const bool chosen = HistoryList->currentItem() != nullptr;
  OpenEntry->setEnabled(chosen);
  OpenBackground->setEnabled(chosen);
  CompareEntry->setEnabled(chosen);
  // Depends only on the folder existing, not on the selection.
  ShowFolder->setEnabled(QDir(FFolder).exists());
}

// Without a current row nothing happens. Otherwise the window is accepted before OnOpen runs, and
// a missing OnOpen just closes it.
void THistoryW::Open(bool background) {
  const QTreeWidgetItem* item = HistoryList->currentItem();
  if (!item) return;
  const QString file = item->data(0, Qt::UserRole).toString();
  accept();
  if (OnOpen) OnOpen(file, background);
}
