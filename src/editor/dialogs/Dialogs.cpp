/*
 * Implements TDialogs with real Qt message boxes and file dialogs. Each one is built on the stack
 * and run with exec, so every call returns only after the user has closed it. Information, Warning
 * and Error use AppTitle as their caption; Confirm and ConfirmChecked take the caller's title.
 */
#include "dialogs/Dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

void TQtDialogs::Information(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, AppTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

bool TQtDialogs::Confirm(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  return box.exec() == QMessageBox::Ok;
}

bool TQtDialogs::ConfirmChecked(QWidget* parent, const QString& title, const QString& text, const QString& check,
                                bool& checked) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  // The box owns the check box. Its state is read after exec and before the box is destroyed, and
  // `checked` is updated on Cancel as well as on OK.
  auto* checkBox = new QCheckBox(check, &box);
  checkBox->setChecked(checked);
  box.setCheckBox(checkBox);
  const bool ok = box.exec() == QMessageBox::Ok;
  checked = checkBox->isChecked();
  return ok;
}

void TQtDialogs::Warning(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, AppTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

void TQtDialogs::Error(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, AppTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

namespace {

// Shared by the open and save dialogs. MustExist selects ExistingFile; otherwise any name is
// accepted. It returns an empty string when the dialog is cancelled or nothing is selected, and
// the first selected path otherwise.
QString RunFileDialog(QWidget* parent, const TFileDialogOptions& options, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setNameFilter(options.Filter);
  dialog.setDefaultSuffix(options.DefaultSuffix);
  dialog.setFileMode(options.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // A save dialog asks before it replaces an existing file, with the platform's own question.
  if (!options.DefaultName.isEmpty()) dialog.selectFile(options.DefaultName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString TQtDialogs::OpenFileName(QWidget* parent, const TFileDialogOptions& options) {
  return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QString TQtDialogs::SaveFileName(QWidget* parent, const TFileDialogOptions& options) {
  return RunFileDialog(parent, options, QFileDialog::AcceptSave);
}

// The dialog's result code is not passed on; callers read what they need from the dialog itself.
void TQtDialogs::ShowModal(QDialog& dialog) { dialog.exec(); }
