#pragma once

#include "platform/report/ReportDocument.h"

#include <QList>
#include <QString>

class QPrinter;
class QWidget;

// The one way reports reach the user: the preview window, the printer, a PDF
// file. With no printer installed, printing offers the PDF file instead.
//
// In test mode no window or dialog opens: every report sent out is recorded
// with its pages for the test to read, a PDF goes to the file the test named
// (if any), and the test says whether a printer is installed.
namespace report {

struct CapturedReport {
    enum class Action { Preview, Print, Pdf };
    Action action = Action::Preview;
    ReportDocument document;
    qreal zoom = 0;   // Preview: 0 fits the page
    int copies = 1;   // Print
    int fromPage = 0; // Print: the range asked for, 0 for all
    int toPage = 0;
    QString file;     // Pdf
};

class ReportOutput {
public:
    // The preview window, maximised; zoom 0 fits the page, 0.8 is 80 %.
    static void preview(const ReportDocument &document, QWidget *parent = nullptr, qreal zoom = 0);
    // Prints on the printer a print dialog set up (copies, page range), else
    // on the default printer.
    static void print(const ReportDocument &document, QWidget *parent = nullptr, QPrinter *printer = nullptr);
    // The printer dialog first (printer, copies, page range), then print.
    static void printWithDialog(const ReportDocument &document, QWidget *parent = nullptr);
    // Asks for a file name and saves the pages as PDF.
    static void savePdf(const ReportDocument &document, QWidget *parent = nullptr);
    // Writes the pages to a PDF file; throws when it cannot be written.
    static void writePdf(const ReportDocument &document, const QString &fileName);
    // The printer dialog, with a page range; false when cancelled.
    static bool choosePrinter(QPrinter &printer, QWidget *parent = nullptr);
    static bool printerInstalled();

    // --- Tests ---
    static void setTestMode(bool on);
    static bool testMode();
    // Whether a printer counts as installed in test mode (none by default).
    static void setTestPrinterInstalled(bool installed);
    // Where a PDF is written in test mode; empty writes none.
    static void setTestPdfFile(const QString &fileName);
    static QList<CapturedReport> captured();
    static CapturedReport last();
    static void clear();
};

} // namespace report
