#pragma once
// The History window's small pictures of its entries' curves, drawn on a thread of their own: the
// files are read and their pictures drawn one after the other, the first first, and handed to the
// window a few at a time as they are drawn, so that the window shows its list and answers at once
// however many entries there are. (Each handing over makes the list measure its rows again; one a
// picture would cost the window seconds for a thousand entries.)

#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QThread>

class TCurvePictures : public QThread {
  Q_OBJECT
 public:
  TCurvePictures(QStringList files, QSize size);
  // Stops after the picture being drawn and waits for it.
  ~TCurvePictures() override;

  // The picture of a profile's curve: its 96 output values, stick to the right, in a frame; white
  // for a file that cannot be read (opening it says why).
  static QImage Draw(const QString& file, QSize size);

 signals:
  // The pictures of files[first], files[first + 1], ..., sent from the drawing thread.
  void Drawn(int first, const QList<QImage>& pictures);

 protected:
  void run() override;

 private:
  const QStringList FFiles;
  const QSize FSize;
};
