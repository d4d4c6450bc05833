#include "dialogs/HistoryWnd.h"

#include "Language.h"
#include "SpedV4Device.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QSize PictureSize(48, 24);

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

QPixmap THistoryW::CurvePicture(const QString& file, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  TSpedV4Device profile;
  profile.Clear();
  try {
    if (profile.LoadFromFile(file.toStdString()) != 0) return picture;
  } catch (const std::exception&) {
    return picture;  // an entry that cannot be read shows an empty picture; opening it says why
  }
  QPainter painter(&picture);
  painter.setPen(QColor(0xC0, 0xC0, 0xC0));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  QPolygonF curve;
  const int last = profile.LastIndex();
  for (int i = 0; i <= last; ++i) {
    const TPoint p = profile.GetPoint(i);
    curve << QPointF(1 + p.X * (size.width() - 3) / 127.0, size.height() - 2 - p.Y * (size.height() - 3) / 255.0);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x00, 0x00, 0xFF), 1));
  painter.drawPolyline(curve);
  return picture;
}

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
  for (const auto& e : entries) {
    const QString path = QString::fromStdString(e.Path);
    auto* item = new QTreeWidgetItem(HistoryList, {Language::DateTimeText(QDateTime(QDate(e.Time.Year, e.Time.Month, e.Time.Day),
                                                                           QTime(e.Time.Hour, e.Time.Minute, e.Time.Second)),
                                                                 true),
                                                   e.Kind == History::hkRead ? tr("Read") : tr("Write"),
                                                   Language::ShownName(QString::fromStdString(e.Port)),
                                                   Language::ShownName(QString::fromStdString(e.Adapter))});
    item->setIcon(0, CurvePicture(path, PictureSize));
    item->setData(0, Qt::UserRole, path);
    item->setToolTip(0, Language::ShownName(QDir::toNativeSeparators(path)));
  }
  HistoryList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (HistoryList->topLevelItemCount() > 0) HistoryList->setCurrentItem(HistoryList->topLevelItem(0));

  HistoryFolder = new QLabel(QDir::toNativeSeparators(folder), this);
  HistoryFolder->setObjectName(QStringLiteral("HistoryFolder"));
  HistoryFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

  OpenEntry = Button(this, "OpenEntry", tr("&Open"));
  OpenBackground = Button(this, "OpenBackground", tr("Open as &background"));
  ShowFolder = Button(this, "ShowFolder", tr("&Show in file manager"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(OpenEntry, QDialogButtonBox::ActionRole);
  buttons->addButton(OpenBackground, QDialogButtonBox::ActionRole);
  buttons->addButton(ShowFolder, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(OpenEntry, &QPushButton::clicked, this, [this] { Open(false); });
  connect(OpenBackground, &QPushButton::clicked, this, [this] { Open(true); });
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

void THistoryW::UpdateButtons() {
  const bool chosen = HistoryList->currentItem() != nullptr;
  OpenEntry->setEnabled(chosen);
  OpenBackground->setEnabled(chosen);
  ShowFolder->setEnabled(QDir(FFolder).exists());
}

void THistoryW::Open(bool background) {
  const QTreeWidgetItem* item = HistoryList->currentItem();
  if (!item) return;
  const QString file = item->data(0, Qt::UserRole).toString();
  accept();
  if (OnOpen) OnOpen(file, background);
}
