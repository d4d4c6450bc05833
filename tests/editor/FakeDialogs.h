#pragma once

#include "editor/dialogs/Dialogs.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// Answers the program's modal windows from a script and records what they would have shown.
class TFakeDialogs : public TDialogs {
 public:
  void Information(QWidget*, const QString& text) override { Informations << text; }
  bool Confirm(QWidget*, const QString& title, const QString& text) override {
    Confirmations << title + QStringLiteral(": ") + text;
    if (OnConfirm) OnConfirm();
    return ConfirmAnswer;
  }
  // Recorded as Confirm records; the check box is left as it came unless CheckAnswer says.
  bool ConfirmChecked(QWidget* parent, const QString& title, const QString& text, const QString& check,
                      bool& checked) override {
    CheckCaptions << check;
    if (CheckAnswer) checked = *CheckAnswer;
    return Confirm(parent, title, text);
  }
  void Warning(QWidget*, const QString& text) override { Warnings << text; }
  void Error(QWidget*, const QString& text) override { Errors << text; }
  QString OpenFileName(QWidget*, const TFileDialogOptions& options) override {
    LastOpen = options;
    ++OpenDialogs;
    return Next();
  }
  QString SaveFileName(QWidget*, const TFileDialogOptions& options) override {
    LastSave = options;
    ++SaveDialogs;
    return Next();
  }
  void ShowModal(QDialog& dialog) override {
    Shown << dialog.objectName();
    if (OnModal) OnModal(dialog);
  }

  std::deque<QString> FileAnswers;  // an empty string cancels the dialog
  bool ConfirmAnswer = true;
  std::optional<bool> CheckAnswer;  // how a question's check box is left; none: as it came
  std::function<void(QDialog&)> OnModal;  // fills in and closes a dialog as the user would
  std::function<void()> OnConfirm;        // what happens while a question is open
  QStringList Informations, Confirmations, CheckCaptions, Warnings, Errors, Shown;
  TFileDialogOptions LastOpen, LastSave;
  int OpenDialogs = 0, SaveDialogs = 0;

 private:
  QString Next() {
    if (FileAnswers.empty()) return {};
    QString answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
  }
};
