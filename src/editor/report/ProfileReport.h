#pragma once
// The profile on one printable page, as a PDF: the file name and the date, the deadband and the
// frequencies, the diagram as the window draws it (with the background profile's bars while they
// are shown), drawn as vectors, and the table of entries as the table window shows it. Text stays
// text, so the PDF can be searched. GUI thread only (the diagram is drawn by the diagram's code).

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QIODevice;
class TProfileDocument;

// Letter where the locale's people use it (the US measurement system, Canada, Mexico, the
// Philippines), A4 elsewhere.
QPageSize ReportPageSize(const QLocale& locale);

// Where the diagram's 741 x 280 logical pixels stand on a page of `size`, in points from the
// page's top-left corner.
QRectF ReportDiagramRect(const QPageSize& size);

// Writes the report of `document`'s profiles onto `device` (opened for writing), dated `when`, on a
// page for `locale`. False when the PDF could not be made; the device then holds no whole report.
bool WriteProfileReport(TProfileDocument& document, QIODevice& device, const QDateTime& when,
                        const QLocale& locale);

// Saves the report as `fileName`, replacing it only once the whole report is written. Empty when
// it was saved; otherwise why not, in words for the user.
QString SaveProfileReport(TProfileDocument& document, const QString& fileName, const QDateTime& when,
                          const QLocale& locale);
