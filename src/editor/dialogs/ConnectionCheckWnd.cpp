/*
 * Shows the connection check's findings as read-only text that can be selected, and uses that text
 * as the window's accessible description. The text is rebuilt in full from FShown each time
 * findings are set or one is added. OfferSearch stores a callback and shows the search button. A
 * click hides the button again and runs the stored callback at most once.
 */
#include "dialogs/ConnectionCheckWnd.h"

#include "Language.h"
#include "WindowLook.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TConnectionCheckW::TConnectionCheckW(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("CheckW"));
  setWindowTitle(tr("Connection check"));
  Findings = new QPlainTextEdit(this);
  Findings->setObjectName(QStringLiteral("Findings"));
  Findings->setReadOnly(true);
  Findings->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Findings->setMinimumSize(540, 240);
  Findings->setAccessibleName(tr("Findings"));
  SearchBtn = new QPushButton(tr("Look on the other ports"), this);
  SearchBtn->setObjectName(QStringLiteral("SearchBtn"));
  SearchBtn->hide();
  CloseBtn = new QPushButton(tr("Close"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SearchBtn);
  buttons->addStretch();
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Findings);
  layout->addLayout(buttons);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  // std::exchange leaves FSearch empty before the call, so a second click cannot run the same
  // search again, and an OfferSearch made from inside search keeps its new callback.
  connect(SearchBtn, &QPushButton::clicked, this, [this] {
    SearchBtn->hide();
    if (auto search = std::exchange(FSearch, {})) search();
  });
  CentreOnScreen(*this);
}

QString TConnectionCheckW::FindingsText(const std::vector<TFinding>& findings) {
  QStringList paragraphs;
  for (const auto& f : findings) {
    // A finding with phrases is worded through Language::Said; otherwise its stored Text is used.
    // Each command goes on its own line, indented four spaces, and findings are separated by a
    // blank line.
    QString p = f.Phrases.empty() ? QString::fromStdString(f.Text) : Language::Said(f.Phrases);
    for (const auto& command : f.Commands) p += QStringLiteral("\n    ") + QString::fromStdString(command);
    paragraphs << p;
  }
  return paragraphs.join(QStringLiteral("\n\n"));
}

void TConnectionCheckW::SetFindings(const std::vector<TFinding>& findings) {
  FShown = findings;
  Findings->setPlainText(FindingsText(FShown));
  setAccessibleDescription(Findings->toPlainText());  // read with the window when it appears
}

// The whole text is rebuilt instead of appended to, so the window always shows exactly
// FindingsText(FShown).
void TConnectionCheckW::AddFinding(const TFinding& finding) {
  FShown.push_back(finding);
  Findings->setPlainText(FindingsText(FShown));
  setAccessibleDescription(Findings->toPlainText());
}

void TConnectionCheckW::OfferSearch(std::function<void()> search) {
  FSearch = std::move(search);
  SearchBtn->setVisible(static_cast<bool>(FSearch));
}
